/*
 * Takes over the painting of labels on the tool bar. Each label is rendered once into a cached
 * pixmap, and the tool bar's paintEvent draws these pixmaps and then the tick rectangle over them.
 * An event filter on each label stops the label from painting itself. When the label's text,
 * palette, font, style, enabled state or size changes, the filter drops the cached pixmap so the
 * next paint renders it again. The copying_ flag lets that single render call pass through the
 * filter.
 */
#include "core/ui/tool_box.h"

#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

namespace sertavo {

ToolBox::ToolBox(QWidget* parent) : QWidget(parent) {}

void ToolBox::paintLabel(QLabel* label) {
    // The tool bar paints the label's background with the rest of it.
    label->setAutoFillBackground(false);
    label->installEventFilter(this);
    faces_.push_back({label, {}, {}});
    update(label->geometry());
}

void ToolBox::setTickColor(const QColor& c) {
    tick_.fill_ = c;
    update(tick_.rect_);
}

void ToolBox::setTickGeometry(const QRect& r) {
    if (r == tick_.rect_) return;
    // Both the old and the new rectangle are marked dirty, so the labels beneath paint over the
    // spot the mark left.
    QRegion dirty(tick_.rect_);
    dirty += r;
    tick_.rect_ = r;
    update(dirty);
}

ToolBox::Face* ToolBox::faceOf(const QObject* label) {
    for (Face& f : faces_)
        if (f.label == label) return &f;
    return nullptr;
}

void ToolBox::renew(Face& f) {
    f.picture = QPixmap();
    update(f.label->geometry());
}

const QPixmap& ToolBox::pictureOf(Face& f, qreal dpr) {
    QLabel* l = f.label;
    // The cached picture is reused only at the current device pixel ratio; at a ratio of 2.0 a new
    // pixmap of twice the label's size is rendered.
    if (!f.picture.isNull() && f.picture.devicePixelRatio() == dpr) return f.picture;
    QPixmap pm(l->size() * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    copying_ = true;
    l->render(&pm, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    copying_ = false;
    f.picture = pm;
    f.text = l->text();
    return f.picture;
}

void ToolBox::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRect dirty = e->rect();
    const qreal dpr = devicePixelRatioF();
    for (Face& f : faces_)
        if (f.label->isVisibleTo(this) && f.label->geometry().intersects(dirty))
            p.drawPixmap(f.label->pos(), pictureOf(f, dpr));
    if (tick_.rect_.intersects(dirty)) p.fillRect(tick_.rect_, tick_.fill_);
}

bool ToolBox::eventFilter(QObject* watched, QEvent* e) {
    Face* f = faceOf(watched);
    if (!f) return false;
    switch (e->type()) {
    case QEvent::Paint:
        if (copying_) return false;
        // Only the copy into its picture paints the label. A new text comes without an
        // event of its own, only with this request to paint.
        if (f->text != f->label->text()) renew(*f);
        return true;
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
        renew(*f);
        break;
    case QEvent::Resize:
        // update() repaints the whole tool bar, which covers both the label's old area and its new
        // one.
        f->picture = QPixmap();
        update();
        break;
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
        update();
        break;
    default:
        break;
    }
    return false;
}

} // namespace sertavo
