/*
 * Builds the tour window and keeps its outer size and place fixed in twips, even when the window
 * system's frame is unknown at first or changes later. The constructor makes the four buttons, the
 * page label and two rows. fitOuterSize then sets the client size from the frame margins and calls
 * Form_Resize, which lays out the children by outer width and puts the window at the tour corner.
 * event and eventFilter compare the current margins with fittedMargins_ on show, move, activation
 * and exposure, and refit when they differ. setNavigation loads a tour, showNaviPage prints its
 * current page, and cmdAction_Click pages, goes back to the list or ends the tour.
 */
#include "guide/ui/frm_navigation.h"

#include "core/twips.h"
#include "core/ui/app.h"
#include "core/ui/fonts.h"
#include "core/ui/outer_place.h"
#include "core/ui/twips_rect.h"
#include "core/ui/window_look.h"
#include "guide/navi_line.h"
#include "guide/tour_corner.h"
#include "guide/ui/guide_windows.h"
#include "guide/ui/navi_row.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace sertavo {

namespace {

const QColor kBackground(255, 255, 192);
constexpr int kDesignClientWidthTwips = 10800;
constexpr int kMinOuterWidthTwips = 11205;
constexpr int kOuterHeightTwips = 1785;
// The rows and buttons that keep their design height and top.
constexpr int kRowLeftTwips = 105;
constexpr int kRowHeightTwips = 255;
constexpr std::array<int, 2> kRowTopTwips = {120, 480};
constexpr int kButtonTopTwips = 870;
constexpr int kButtonHeightTwips = 375;
constexpr int kBackWidthTwips = 1575;
constexpr int kNextLeftTwips = 1905;
constexpr int kMenuWidthTwips = 1335;
constexpr int kEndWidthTwips = 1095;
constexpr int kIndexTopTwips = 960;
constexpr int kIndexWidthTwips = 1215;
constexpr int kIndexHeightTwips = 225;

QColor naviColour(const NaviRgb& c) {
    return QColor(c.red, c.green, c.blue);
}

} // namespace

// The lambda turns the outer size into a top-left point with tourCornerTopLeft over the screen's
// whole geometry, not its available area.
void placeAtTourCorner(QWidget* w, const QScreen* screen) {
    const QRect r = (screen ? screen : QGuiApplication::primaryScreen())->geometry();
    placeOuter(w, [r](QSize outer) {
        const ScreenPoint p = tourCornerTopLeft({r.left(), r.top(), r.width(), r.height()},
                                                outer.width(), outer.height());
        return QPoint(p.x, p.y);
    });
}

FrmNavigation::FrmNavigation(App& app, std::shared_ptr<const NaviData> navi)
    : app_(app), navi_(std::move(navi)) {
    setWindowTitle(QStringLiteral("Navigation"));
    // A fixed single border with a close box, and on top of all other windows.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setAutoFillBackground(true);
    setColours(this, kBackground, Qt::black);

    // Created in tab order: "Back" first.
    static constexpr std::array<const char*, 4> kCaptions = {"Back", "Next", "to Menu List",
                                                             "Navi 終了"};
    static constexpr std::array<double, 4> kPoints = {9.75, 11.25, 9.75, 9.75};
    static constexpr std::array<bool, 4> kBold = {false, true, false, true};
    // Each lambda captures its own i, so one handler tells the four buttons apart by index.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kCaptions[i]), this);
        b->setObjectName(QStringLiteral("cmdAction%1").arg(i));
        b->setFont(layoutFont(kFontPGothic, kPoints[i], kBold[i]));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdAction_Click(i); });
        cmdAction_[i] = b;
    }
    // Only Back has a fixed place. The other three buttons and the label depend on the outer
    // width, so Form_Resize places them.
    cmdAction_[0]->setGeometry(
        twipsRect(kRowLeftTwips, kButtonTopTwips, kBackWidthTwips, kButtonHeightTwips));

    lblIndex_ = new QLabel(this);
    lblIndex_->setObjectName(QStringLiteral("lblIndex"));
    lblIndex_->setAlignment(Qt::AlignCenter);
    lblIndex_->setFont(layoutFont(kFontPGothic, 11.25, true));

    for (int r = 0; r < 2; ++r) {
        auto* row = new NaviRow(this);
        row->setObjectName(QStringLiteral("picNav%1").arg(r));
        row->setFont(layoutFont(kFontPGothic, 11.25));
        picNav_[r] = row;
    }

    // The first fit uses whatever margins the window system reports now. The event handlers refit
    // once it reports others.
    fitOuterSize();
    // The window system may frame the window without moving it, so that no event of the
    // widget follows; the first exposure of the framed window comes in any case.
    if (QWindow* handle = windowHandle()) handle->installEventFilter(this);
}

FrmNavigation::~FrmNavigation() = default;

// --- the tour

void FrmNavigation::clearNavigation() {
    tour_ = NaviTour();
    for (NaviRow* row : picNav_)
        row->clear();
    lblIndex_->setText(QString());
}

void FrmNavigation::setNavigation(const QString& sFileName) {
    // Clearing first means a failed load shows no leftover page number or lines from the previous
    // tour.
    clearNavigation();
    const std::string name = sFileName.toStdString();
    tour_ = NaviTour::load(navi_->stepFilePath(name));
    // On failure the label stays empty from clearNavigation, and the buttons still follow
    // tour_.buttons() of the failed tour.
    if (tour_.status != TextFileStatus::Read) {
        // Gone or unreadable since start-up: say so where the tour would be, in the tour
        // list's words, with no page to count or go to.
        picNav_[0]->setTextColour(naviColour(kNaviRed));
        picNav_[0]->print(QStringLiteral("ファイルが見つかりません。"));
        picNav_[1]->print(sFileName);
        setNaviButtons();
        return;
    }
    showNaviPage();
    setNaviButtons();
}

void FrmNavigation::showNaviPage() {
    lblIndex_->setText(QString::fromStdString(tour_.pageLabel()));
    // Each row is cleared and set back to black before printing, because printNaviLine appends
    // after whatever the row already holds.
    for (int r = 0; r < 2; ++r) {
        picNav_[r]->clear();
        picNav_[r]->setTextColour(Qt::black);
        printNaviLine(r, tour_.pageLine(r));
    }
}

void FrmNavigation::printNaviLine(int row, const std::string& text) {
    NaviRow* r = picNav_.at(row);
    // Each run sets the colour and then prints, so the runs join left to right on the row in their
    // marker colours.
    for (const NaviRun& run : naviLineRuns(text)) {
        r->setTextColour(naviColour(run.colour));
        r->print(QString::fromStdString(run.text));
    }
}

void FrmNavigation::setNaviButtons() {
    // Only Back and Next depend on the tour; "to Menu List" and "Navi 終了" stay enabled.
    const NaviButtons b = tour_.buttons();
    cmdAction_[0]->setEnabled(b.back);
    cmdAction_[1]->setEnabled(b.next);
}

void FrmNavigation::cmdAction_Click(int index) {
    WindowRegistry& w = app_.windows();
    switch (index) {
    case 0:
        // When the tour cannot move, neither the page nor the buttons are redrawn.
        if (!tour_.back()) return;
        showNaviPage();
        setNaviButtons();
        break;
    case 1:
        if (!tour_.next()) return;
        showNaviPage();
        setNaviButtons();
        break;
    case 2:
        // A tour started from the list loads into this window and shows it again.
        hide();
        w.showModal(guide_windows::frmNaviList);
        break;
    case 3:
        hide();
        // The registry's own instance is released through the registry. Any other instance deletes
        // itself later, after this click handler has returned.
        if (w.existing(guide_windows::frmNavigation) == this)
            w.release(guide_windows::frmNavigation);
        else
            deleteLater();
        break;
    default:
        break;
    }
}

// --- size and place

QMargins FrmNavigation::frameMarginsNow() {
    // winId() forces the native window to exist, so the margins can be read. Without a handle the
    // margins are empty.
    winId();
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

void FrmNavigation::fitOuterSize() {
    const QMargins m = frameMarginsNow();
    // Recorded so that event and eventFilter can tell when the window system reports a different
    // frame.
    fittedMargins_ = m;
    const int frameWidth = m.left() + m.right();
    // The minimum wins whenever the frame is narrower than 405 twips (11205 − 10800). The client
    // then grows wider than the 10800-twip design; a wider frame keeps the client at 10800 twips.
    const int outerWidth =
        std::max(twipsToPx(kMinOuterWidthTwips), twipsToPx(kDesignClientWidthTwips) + frameWidth);
    // The client height is what remains of the fixed 1785-twip outer height after the top and
    // bottom margins, so a taller title bar shrinks the client.
    const QSize client(outerWidth - frameWidth,
                       twipsToPx(kOuterHeightTwips) - m.top() - m.bottom());
    // Resizing only on a real change avoids a needless Resize event. Form_Resize still runs, since
    // new margins alone change the outer width and the place.
    if (size() != client) setFixedSize(client);
    Form_Resize();
}

void FrmNavigation::Form_Resize() {
    const QMargins m = fittedMargins_;
    const int outerWidthPx = width() + m.left() + m.right();
    // W is the outer width in twips, rebuilt from the client width and the margins last fitted.
    const int W = pxToTwips(outerWidthPx);

    for (int r = 0; r < 2; ++r)
        picNav_[r]->setGeometry(
            twipsRect(kRowLeftTwips, kRowTopTwips[r], W - 2 * kRowLeftTwips, kRowHeightTwips));
    // Worked for W = 11205: endLeft 9900, menuLeft 8465, indexLeft 7150, Next width 7150 − 200 −
    // 1905 = 5045, and each row 11205 − 210 = 10995 twips wide.
    const int endLeft = W - kEndWidthTwips - 210;
    const int menuLeft = endLeft - kMenuWidthTwips - 100;
    const int indexLeft = menuLeft - kIndexWidthTwips - 100;
    cmdAction_[3]->setGeometry(
        twipsRect(endLeft, kButtonTopTwips, kEndWidthTwips, kButtonHeightTwips));
    cmdAction_[2]->setGeometry(
        twipsRect(menuLeft, kButtonTopTwips, kMenuWidthTwips, kButtonHeightTwips));
    lblIndex_->setGeometry(
        twipsRect(indexLeft, kIndexTopTwips, kIndexWidthTwips, kIndexHeightTwips));
    cmdAction_[1]->setGeometry(twipsRect(kNextLeftTwips, kButtonTopTwips,
                                         indexLeft - 200 - kNextLeftTwips, kButtonHeightTwips));

    // Placing on every layout pulls the window back to the corner after any new size or frame.
    placeAtTourCorner(this, screen());
}

bool FrmNavigation::event(QEvent* e) {
    // The base class handles the event first; the extra work below never changes what is returned.
    const bool handled = QWidget::event(e);
    switch (e->type()) {
    case QEvent::Resize:
        Form_Resize();
        break;
    case QEvent::Show:
    case QEvent::Move:
        // The window system may tell the frame only once the window is on the screen.
        if (frameMarginsNow() != fittedMargins_) fitOuterSize();
        break;
    case QEvent::WindowActivate:
        // Activation may also bring a new frame, and raising keeps the window over the others.
        if (frameMarginsNow() != fittedMargins_) fitOuterSize();
        raise();
        break;
    default:
        break;
    }
    return handled;
}

bool FrmNavigation::eventFilter(QObject* watched, QEvent* e) {
    // Only exposures of this window's own native handle can report the frame after framing without
    // a move.
    if (watched == windowHandle() && e->type() == QEvent::Expose &&
        frameMarginsNow() != fittedMargins_)
        fitOuterSize();
    return QWidget::eventFilter(watched, e);
}

} // namespace sertavo
