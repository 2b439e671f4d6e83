#include "board/ui/frm_kairozu.h"

#include "board/ui/board_windows.h"
#include "core/twips.h"
#include "core/ui/app.h"
#include "platform/ui/outside_picture.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>

namespace sertavo {

namespace {

constexpr int kClientWidthTwips = 4680;
constexpr int kClientHeightTwips = 3195;
constexpr int kTopTwips = 0;
constexpr int kLeftTwips = 10050;

// The picture of a file of the Kairozu folder; null when it is missing, unreadable or
// damaged.
QPixmap loadDiagram(const App& app, const std::string& name) {
    return QPixmap::fromImage(
        readOutsidePicture(kairozuPath(app.programFolder().toStdString(), name)));
}

} // namespace

FrmKairozu::FrmKairozu(App& app, std::shared_ptr<KairozuIndex> index)
    : app_(app), index_(std::move(index)) {
    setWindowTitle(QStringLiteral("回路図"));
    // Fixed single border: a caption with the close box, no minimize or maximize button.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The program has no icon of its own: an empty one, not the toolkit's logo.
    QPixmap noIcon(16, 16);
    noIcon.fill(Qt::transparent);
    setWindowIcon(QIcon(noIcon));

    picKAIROZU_ = new QLabel(this);
    picKAIROZU_->setObjectName(QStringLiteral("picKAIROZU"));
    picKAIROZU_->setFrameStyle(QFrame::Box | QFrame::Plain);
    picKAIROZU_->setLineWidth(1);
    picKAIROZU_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picKAIROZU_->setAutoFillBackground(true);
    picKAIROZU_->setBackgroundRole(QPalette::Window);
    picKAIROZU_->setGeometry(0, 0, twipsToPx(kClientWidthTwips), twipsToPx(kClientHeightTwips));

    // The overlay lies inside the diagram's border, on the diagram itself.
    picHalf_ = new QLabel(picKAIROZU_);
    picHalf_->setObjectName(QStringLiteral("picHalf"));
    picHalf_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picHalf_->hide();

    setFixedSize(picKAIROZU_->size());
}

FrmKairozu::~FrmKairozu() = default;

QMdiSubWindow* FrmKairozu::subWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void FrmKairozu::setKAIROZU(int intIndex) {
    const KairozuFiles f = index_->show(intIndex, kairozuInputs(app_.sim));
    if (f.main.empty()) return; // no such board
    files_ = f;

    const QSize before = picKAIROZU_->size();
    picKAIROZU_->move(0, 0);
    QPixmap main = loadDiagram(app_, f.main);
    const bool unreadable = main.isNull();
    // Without its picture the window says which file it could not show, at its design size.
    if (unreadable)
        main =
            unreadablePicture(QString::fromStdString(std::string(kKairozuFolder) + "/" + f.main),
                              QSize(twipsToPx(kClientWidthTwips), twipsToPx(kClientHeightTwips)) -
                                  QSize(2, 2) * picKAIROZU_->frameWidth(),
                              devicePixelRatioF());
    picKAIROZU_->setPixmap(main);
    // The box follows its picture.
    const int border = 2 * picKAIROZU_->frameWidth();
    picKAIROZU_->resize(main.deviceIndependentSize().toSize() + QSize(border, border));

    // The overlay belongs on the diagram; it would cover the words that stand in for one.
    if (f.overlay.empty() || unreadable) {
        picHalf_->hide();
    } else {
        const QPixmap overlay = loadDiagram(app_, f.overlay);
        picHalf_->setPixmap(overlay);
        picHalf_->resize(overlay.isNull() ? QSize(0, 0) : overlay.deviceIndependentSize().toSize());
        picHalf_->move(picKAIROZU_->contentsRect().topLeft());
        picHalf_->setVisible(!overlay.isNull());
    }

    if (picKAIROZU_->size() != before) picKAIROZU_Resize();

    WindowRegistry& w = app_.windows();
    w.move(board_windows::frmKAIROZU, kTopTwips, kLeftTwips);
    w.bringToFront(board_windows::frmKAIROZU);
}

void FrmKairozu::changeKAIROZU(int intIndex) {
    if (index_->needsRedraw(intIndex, app_.windows().isShown(board_windows::frmKAIROZU)))
        setKAIROZU(intIndex);
}

// The window fits the diagram: its client area is the picture box, border and all.
void FrmKairozu::picKAIROZU_Resize() {
    setFixedSize(picKAIROZU_->size());
    if (QMdiSubWindow* sub = subWindow()) sub->adjustSize();
}

bool FrmKairozu::event(QEvent* e) {
    if (e->type() == QEvent::ParentChange) {
        // Activation is the frame's: follow it from the moment the window has one, so
        // that the first showing counts too.
        QMdiSubWindow* sub = subWindow();
        if (sub && sub != connectedSub_) {
            connectedSub_ = sub;
            connect(sub, &QMdiSubWindow::windowStateChanged, this,
                    [this](Qt::WindowStates before, Qt::WindowStates now) {
                        if (!(before & Qt::WindowActive) && (now & Qt::WindowActive))
                            Form_Activate();
                    });
        }
    }
    return QWidget::event(e);
}

void FrmKairozu::Form_Activate() {
    app_.services().memory.hideSelector();
}

} // namespace sertavo
