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
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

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

// The client size that shows a picture box of size `box` within `room`: the box's own
// size where it fits, else what fits, with a scroll bar in each direction the box
// overflows (`bars`: the thickness of the vertical and of the horizontal one). A room
// smaller than the window's design size counts as that size.
struct Fit {
    QSize client;
    bool across = false; // a horizontal scroll bar
    bool down = false;   // a vertical one
};
Fit fitted(QSize box, QSize room, QSize bars) {
    room = room.expandedTo(QSize(twipsToPx(kClientWidthTwips), twipsToPx(kClientHeightTwips)));
    Fit f;
    // A bar in one direction takes room from the other: two passes settle both.
    for (int pass = 0; pass < 2; ++pass) {
        f.across = box.width() + (f.down ? bars.width() : 0) > room.width();
        f.down = box.height() + (f.across ? bars.height() : 0) > room.height();
    }
    f.client = QSize(box.width() + (f.down ? bars.width() : 0),
                     box.height() + (f.across ? bars.height() : 0))
                   .boundedTo(room);
    return f;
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

    // The picture box scrolls only when the window cannot take its size.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_->setFocusPolicy(Qt::NoFocus);

    picKAIROZU_ = new QLabel;
    picKAIROZU_->setObjectName(QStringLiteral("picKAIROZU"));
    picKAIROZU_->setFrameStyle(QFrame::Box | QFrame::Plain);
    picKAIROZU_->setLineWidth(1);
    picKAIROZU_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picKAIROZU_->setAutoFillBackground(true);
    picKAIROZU_->setBackgroundRole(QPalette::Window);
    picKAIROZU_->resize(twipsToPx(kClientWidthTwips), twipsToPx(kClientHeightTwips));
    scroll_->setWidget(picKAIROZU_);

    // The overlay lies inside the diagram's border, on the diagram itself.
    picHalf_ = new QLabel(picKAIROZU_);
    picHalf_->setObjectName(QStringLiteral("picHalf"));
    picHalf_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picHalf_->hide();

    scroll_->setGeometry(QRect(QPoint(0, 0), picKAIROZU_->size()));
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

    // The new picture shows from its top-left corner.
    picKAIROZU_Resize();
    scroll_->horizontalScrollBar()->setValue(0);
    scroll_->verticalScrollBar()->setValue(0);

    placeInClientArea();
    app_.windows().bringToFront(board_windows::frmKAIROZU);
}

void FrmKairozu::changeKAIROZU(int intIndex) {
    if (index_->needsRedraw(intIndex, app_.windows().isShown(board_windows::frmKAIROZU)))
        setKAIROZU(intIndex);
}

// The window fits the diagram: its client area is the picture box, border and all, as
// far as the main window's client area takes the whole window.
void FrmKairozu::picKAIROZU_Resize() {
    Fit fit{picKAIROZU_->size()};
    QMdiSubWindow* sub = subWindow();
    if (sub && sub->mdiArea()) {
        const QMargins frame = sub->contentsMargins();
        const QSize room = sub->mdiArea()->viewport()->size() -
                           QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
        const QSize bars(scroll_->verticalScrollBar()->sizeHint().width(),
                         scroll_->horizontalScrollBar()->sizeHint().height());
        fit = fitted(picKAIROZU_->size(), room, bars);
    }
    // The bars as the size was reckoned with them, not as the scroll area would weigh
    // them again at the edge.
    scroll_->setHorizontalScrollBarPolicy(fit.across ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(fit.down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scroll_->resize(fit.client);
    setFixedSize(fit.client);
    if (sub) sub->adjustSize();
}

// At its place in the main window's client area, or further left where the whole window
// would not fit there, so that its close box stays in view.
void FrmKairozu::placeInClientArea() {
    int leftPx = twipsToPx(kLeftTwips);
    if (QMdiSubWindow* sub = subWindow(); sub && sub->mdiArea()) {
        const QMargins frame = sub->contentsMargins();
        const int outer = width() + frame.left() + frame.right();
        leftPx = std::max(0, std::min(leftPx, sub->mdiArea()->viewport()->width() - outer));
    }
    app_.windows().move(board_windows::frmKAIROZU, kTopTwips, pxToTwips(leftPx));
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
