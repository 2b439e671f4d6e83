#include "memwin/ui/caption_pictures.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPainter>

namespace sertavo {

namespace {

// Bytes in hex and in bits, black and red, in a few columns: far fewer than this. The
// bound only keeps labels that were handed texts of every kind from growing it for ever.
constexpr qsizetype kMostPictures = 4096;

} // namespace

CaptionPictures::CaptionPictures(QObject* parent)
    : QObject(parent), stamp_(std::make_unique<QLabel>()) {
    stamp_->setAttribute(Qt::WA_OpaquePaintEvent);
}

CaptionPictures::~CaptionPictures() = default;

void CaptionPictures::add(QLabel* label) {
    label->setFixedSize(label->size());
    // The picture covers the whole label, background included: nothing beneath it needs
    // painting first.
    label->setAttribute(Qt::WA_OpaquePaintEvent);
    label->installEventFilter(this);
}

const QPixmap& CaptionPictures::pictureOf(QLabel* l) {
    const QPalette& pal = l->palette();
    const qreal dpr = l->devicePixelRatioF();
    Key key{l->text(),
            pal.color(l->foregroundRole()).rgba(),
            pal.color(l->backgroundRole()).rgba(),
            l->size(),
            dpr,
            l->isEnabled()};
    auto it = pictures_.constFind(key);
    if (it != pictures_.constEnd()) return *it;
    if (pictures_.size() >= kMostPictures) pictures_.clear();
    QPixmap pm(l->size() * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(QColor::fromRgba(key.paper));
    // A label cannot be drawn into a picture while it paints; a stand-in that shows what
    // it shows is. It holds as its own what the label inherits from its window, and the
    // colours the label shows now (active, inactive or disabled) in every state.
    QFont font = l->font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    QPalette palette;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setColor(r, pal.color(r));
    }
    stamp_->setFont(font);
    stamp_->setPalette(palette);
    stamp_->setEnabled(key.enabled);
    stamp_->setAlignment(l->alignment());
    stamp_->setIndent(l->indent());
    stamp_->setMargin(l->margin());
    stamp_->setTextFormat(l->textFormat());
    stamp_->setLayoutDirection(l->layoutDirection());
    stamp_->setText(l->text());
    stamp_->resize(l->size());
    stamp_->render(&pm, QPoint(), QRegion(), QWidget::RenderFlags());
    return *pictures_.insert(key, pm);
}

bool CaptionPictures::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::Paint: {
        auto* l = static_cast<QLabel*>(watched);
        QPainter p(l);
        p.drawPixmap(0, 0, pictureOf(l));
        return true;
    }
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        // What the key does not hold: the pictures are drawn anew.
        pictures_.clear();
        break;
    default:
        break;
    }
    return false;
}

} // namespace sertavo
