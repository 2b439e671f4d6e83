#pragma once
// A tour walked by a learner in the whole program: every subsystem's windows, the tours
// and hints the build converts, start-up with the recommended settings, the tour started
// from the tour list with "Navigation Start", then page after page what the page asks
// for, done with the mouse and the keyboard on the real windows, and what the page says
// the learner will see, checked.
//
// A tour's test walks the pages in order: turnTo(k), then asks(s) (s is in the page's
// blue text, what the learner clicks or types), says(s) (in any colour) and shows(s) (in
// its red text, what the learner will see) around the step it does and checks, so that
// an edit of the text without the test, or of the test without the text, fails. On the
// last page onLastPage(), and in the end everyPageChecked() demands that it checked
// what every page says.
//
// Each tour runs on the smallest screen learners use, 1366x768, and on a large one, as
// the learner's window manager frames and stacks the windows (learner_eye.h). A page must
// be followable as written on both: every click of the scenario (clickSeen, dblClickSeen
// and the write and choose steps) goes to a spot the learner sees, and the test asks
// sees() of everything else a page names, after the steps the page itself asks for
// (scroll the main window's area, drag a window aside, bring one forward). At the end,
// clickedOnlyWhatTheySaw() demands that no click went to a hidden spot.

#include "board/board_parts.h"
#include "board/ui/board_windows.h"
#include "board/ui/frm_hard.h"
#include "board/ui/register_board_windows.h"
#include "core/ui/frm_dialog.h"
#include "core/ui/frm_message.h"
#include "core/ui/register_core_windows.h"
#include "guide/navi_index.h"
#include "guide/ui/frm_hint.h"
#include "guide/ui/frm_navi_list.h"
#include "guide/ui/frm_navigation.h"
#include "guide/ui/guide_windows.h"
#include "guide/ui/hint_tabs.h"
#include "guide/ui/navi_row.h"
#include "guide/ui/register_guide_windows.h"
#include "learner_eye.h"
#include "memwin/dump_layout.h"
#include "memwin/ui/dump_picture.h"
#include "memwin/ui/dump_window_table.h"
#include "memwin/ui/frm_dump.h"
#include "memwin/ui/frm_dump_sel.h"
#include "memwin/ui/frm_edit_memory.h"
#include "memwin/ui/frm_edit_register.h"
#include "memwin/ui/frm_register.h"
#include "memwin/ui/memwin_windows.h"
#include "memwin/ui/register_memwin_windows.h"
#include "program.h"
#include "support/part_spot_input.h"
#include "support/shell.h"
#include "support/user_input.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <set>
#include <type_traits>
#include <vector>

namespace sertavo::test {

// The memory windows by area.
inline constexpr int kCdio = 0;
inline constexpr int kC17 = 1;
inline constexpr int kDrc = 2;
// The register window's rows.
inline constexpr int kRowSCR = 1;
inline constexpr int kRowSSR = 2;
inline constexpr int kRowHPR = 3;
inline constexpr int kRowINT0R = 4;
inline constexpr int kRowC1CR = 6;
inline constexpr int kRowC2CR = 7;
inline constexpr int kRowBCR = 8;
// The halves of a register row and of a memory word.
inline constexpr int kHigh = 0;
inline constexpr int kLow = 1;
// The access options of the Memory Write dialog.
inline constexpr int kAccess16 = 0;
inline constexpr int kAccess8 = 1;

// What a write dialog showed while it was up.
struct SeenDialog {
    QString title;
    QString address;
    QString data;
};

// Answers the message dialogs that open while it lives with OK, up to `count` of them,
// and keeps what each said as "title|message".
class AnsweredDialogs {
public:
    explicit AnsweredDialogs(int count) : left_(count) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<FrmDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || left_ == 0) return;
            texts.append(d->lblDialogTitle()->text().trimmed() + QLatin1Char('|') +
                         d->lblMessage()->text().trimmed());
            if (--left_ == 0) timer_.stop();
            QTest::mouseClick(d->cmdAction(0), Qt::LeftButton);
        });
        timer_.start();
    }
    QStringList texts;

private:
    int left_;
    QTimer timer_;
};

class TourScenario : public Shell {
public:
    TourScenario() : Shell(iniWith(), {registerEveryWindow}) {
        // The tours, hints and circuit diagrams as the build made them, beside the program.
        for (const char* folder : {"NaviData", "HintData", "Kairozu"})
            linkBuilt(QString::fromLatin1(folder));
        boot();
        eye_.watch(mainWindow());
    }

    // --- the tour

    // Opens the tour list with a double-click on "Navigator", clicks the tour of
    // stepFile and "Navigation Start".
    void startTour(const QString& stepFile) {
        const NaviData index = loadNaviIndex(folder().toStdString());
        int row = -1;
        for (size_t n = 1; n < index.naviIndex.size(); ++n)
            if (index.naviIndex[n].naviFile == stepFile.toStdString()) row = int(n) - 1;
        QVERIFY2(row >= 0, qPrintable(stepFile + " is not in the index"));
        bool started = false;
        onNextModal([&](QWidget* m) {
            auto* list = qobject_cast<FrmNaviList*>(m);
            QVERIFY(list);
            QListWidget* titles = list->lstTitle();
            QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                              titles->visualItemRect(titles->item(row)).center());
            QCOMPARE(titles->currentRow(), row);
            click(list->cmdStart());
            started = true;
        });
        dblClickSeen(mainWindow()->lblNagigator());
        QVERIFY(started);
        QVERIFY(tour() && windows().isShown(guide_windows::frmNavigation));
        QCOMPARE(page(), 1);
        pageCount_ = pageCount();
        checked_.clear();
        activateMain();
    }

    FrmNavigation* tour() {
        return windows().existingAs<FrmNavigation>(guide_windows::frmNavigation);
    }
    int page() { return tour()->tour().naviPage; }
    int pageCount() { return tour()->tour().naviPageCount; }
    // The two lines the page shows, as one text.
    QString pageText() { return tour()->picNav(0)->text() + tour()->picNav(1)->text(); }

    // Turns the pages with "Next" (or "Back") until page k is shown.
    void turnTo(int k) {
        while (page() < k && tour()->cmdAction(1)->isEnabled())
            clickSeen(tour()->cmdAction(1));
        while (page() > k && tour()->cmdAction(0)->isEnabled())
            clickSeen(tour()->cmdAction(0));
        QCOMPARE(page(), k);
    }
    // The page shown asks the learner to click or type s: s is blue.
    bool asks(const QString& s) { return inColour(s, QColor(0, 0, 255)); }
    // The page shown tells the learner they will see s: s is red.
    bool shows(const QString& s) { return inColour(s, QColor(255, 0, 0)); }
    // The page shown names s, in any colour.
    bool says(const QString& s) {
        checked_.insert(page());
        if (pageText().contains(s)) return true;
        qWarning("page %d does not say \"%s\": %s", page(), qPrintable(s), qPrintable(pageText()));
        return false;
    }
    // What every page of the tour says has been checked.
    bool everyPageChecked() const {
        for (int p = 1; p <= pageCount_; ++p)
            if (!checked_.count(p)) {
                qWarning("nothing that page %d says was checked", p);
                return false;
            }
        return true;
    }
    // The page shown is the tour's last: "Next" is disabled and the index reads n/n.
    bool onLastPage() {
        return !tour()->cmdAction(1)->isEnabled() && page() == pageCount() &&
               tour()->lblIndex()->text() == QStringLiteral("%1/%1").arg(pageCount());
    }

    // --- the program

    WindowRegistry& windows() { return app->windows(); }
    SimState& st() { return app->sim.st; }
    BoardParts& parts() { return board()->parts(); }
    FrmHard* board() { return windows().existingAs<FrmHard>(board_windows::frmHard); }
    FrmRegister* reg() { return windows().existingAs<FrmRegister>(memwin_windows::frmRegister); }
    FrmDump* dump(int area) { return windows().existingAs<FrmDump>(dumpWindowId(area)); }
    FrmDumpSel* selector() { return windows().as<FrmDumpSel>(memwin_windows::frmDumpSel); }
    HintTabs* hintTabs() {
        auto* hint = windows().existingAs<FrmHint>(guide_windows::frmHint);
        return hint ? hint->tabHint() : nullptr;
    }

    // Ticks of the main window, as its timer runs them in the run mode chosen.
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            mainWindow()->timTick_Timer();
    }
    void clickRunMode(int mode) { clickSeen(mainWindow()->lblRunMode(mode)); }

    // The register window's value of row 1 (SCR) .. 8 (BCR): high and low byte as shown.
    QString regValue(int row) { return reg()->lblValH(row)->text() + reg()->lblValL(row)->text(); }
    // The low byte of SSR as a number.
    int ssrLow() { return reg()->lblValL(kRowSSR)->text().toInt(nullptr, 16); }

    // A double-click on the high (0) or low (1) byte of a register row; once the Register
    // Write dialog is up, typed goes into it and Enter presses "Write".
    SeenDialog writeRegister(int row, int half, const QString& typed) {
        SeenDialog seen;
        answerWriteDialog<FrmEditRegister>(typed, seen);
        dblClickSeen(half == 0 ? reg()->lblValH(row) : reg()->lblValL(row));
        return seen;
    }

    // The left cell of a word of a memory window on the 16-bit little-endian bus: the
    // word fromRight (1 the rightmost) of row `row` (0 the window's first row).
    static int wordCell(int row, int fromRight) { return 16 * row + 16 - 2 * fromRight; }
    // The column heading a memory window shows over its left cell k ("-3,2" over a word,
    // "-B" over a byte), as the tours name the columns.
    QString heading(int area, int k, int cells) {
        const DumpHeader h = dumpHeader(app->sim.settings.cpuType, dump(area)->piMode());
        QString text;
        for (int c = k % 16; c < k % 16 + cells; ++c)
            text += QString::fromStdString(h.columnCaptions[c]);
        return text;
    }
    // The word a memory window shows at its left cell k, high byte first.
    QString memWord(int area, int k) {
        return dump(area)->cellCaption(k) + dump(area)->cellCaption(k + 1);
    }
    // A double-click on hexadecimal cell k; once the Memory Write dialog is up, typed goes
    // into it and Enter presses "Write".
    SeenDialog writeMemory(int area, int k, const QString& typed) {
        SeenDialog seen;
        answerWriteDialog<FrmEditMemory>(typed, seen);
        dblClickCell(area, k);
        return seen;
    }
    // The mouse over hexadecimal cell k, arriving from beside it. The window visits the
    // client area's corner meanwhile, where the test screen reports the pointer, and
    // returns to where the learner has it.
    void pointAt(int area, int k) {
        QWidget* frame = windows().frame(dumpWindowId(area));
        const QPoint was = frame->pos();
        windows().move(dumpWindowId(area), 0, 0);
        DumpPicture* picture = dump(area)->picture1();
        const QPoint at = picture->cellRect(k).center();
        QTest::mouseMove(picture, at + QPoint(1, 0));
        QTest::mouseMove(picture, at);
        frame->move(was);
    }

    uint8_t mem(int address) const { return app->sim.st.chipMem[address]; }

    // The cells of a memory window under a row label ("08x") and a column header as
    // the window shows it: "-5,4" names both cells of a word, "-B" one byte. Returns
    // the first of them, -1 when the window shows no such row or header.
    int cellAt(int area, const QString& rowLabel, const QString& header, int* second = nullptr) {
        FrmDump* d = dump(area);
        const int firstRow = d->rowText().left(2).toInt(nullptr, 16);
        const int row = rowLabel.left(2).toInt(nullptr, 16) - firstRow;
        if (row < 0 || row >= kDumpAreas[area].rows) return -1;
        const DumpHeader& h = d->picture1()->header();
        for (int c = 0; c < 16; ++c) {
            QString captions = QString::fromStdString(h.columnCaptions[c]);
            if (c < 15 && header.size() > captions.size())
                captions += QString::fromStdString(h.columnCaptions[c + 1]);
            if (captions != header) continue;
            if (second) *second = header.size() > 2 ? 16 * row + c + 1 : 16 * row + c;
            return 16 * row + c;
        }
        return -1;
    }
    // What the cells under a row label and header show: "7C00", "FF".
    QString shownAt(int area, const QString& rowLabel, const QString& header) {
        int second = -1;
        const int first = cellAt(area, rowLabel, header, &second);
        if (first < 0) return QStringLiteral("no such cell");
        QString s = dump(area)->cellCaption(first);
        if (second != first) s += dump(area)->cellCaption(second);
        return s;
    }
    // A double-click on the cell under rowLabel and header (the byte of `half` of a
    // word); once the Memory Write dialog is up, the access option (-1: as the dialog
    // opens) is clicked, typed goes in and Enter presses "Write".
    SeenDialog writeMemory(int area, const QString& rowLabel, const QString& header,
                           const QString& typed, int access = -1, int half = kHigh) {
        int second = -1;
        const int first = cellAt(area, rowLabel, header, &second);
        if (first < 0) {
            qWarning("no cell under %s %s", qPrintable(rowLabel), qPrintable(header));
            return {};
        }
        SeenDialog seen;
        answerWriteDialog<FrmEditMemory>(typed, seen, access);
        dblClickCell(area, half == kHigh ? first : second);
        return seen;
    }

    // Opens a board list by double-clicking its part and chooses item `index` with the
    // mouse; the choice applies once the list has lost the focus.
    void choose(PartKind opener, int openerIndex, PartKind listKind, int listIndex, int item) {
        dblClickSeen(spot(opener, openerIndex));
        QComboBox* l = list(listKind, listIndex);
        QVERIFY(l->isVisible());
        // Offscreen, a hidden dialog can stay the active window; the learner's board
        // window is the active one when they pick from its list.
        QApplication::setActiveWindow(l->window());
        QVERIFY(QTest::qWaitForWindowActive(l->window()));
        chooseItem(l, item);
    }
    QComboBox* list(PartKind kind, int index = 0) { return board()->list({kind, uint8_t(index)}); }

    QWidget* part(PartKind kind, int index = 0) {
        return board()->partWidget({kind, uint8_t(index)});
    }
    // Where a part shows: the pins share one widget per row.
    FrmHard::PartSpot spot(PartKind kind, int index = 0) {
        return board()->partSpot({kind, uint8_t(index)});
    }
    Part& model(PartKind kind, int index = 0) {
        Part* p = parts().find({kind, uint8_t(index)});
        Q_ASSERT(p);
        return *p;
    }
    // What a part shows when the mouse rests on it.
    QString hoverText(PartKind kind, int index = 0) {
        return sertavo::test::hoverText(spot(kind, index));
    }
    bool shows(PartKind kind, int index, Picture picture) {
        return model(kind, index).picture == picture;
    }
    // Sixteen pins of a board as the board shows them, pin 15 at the left: "1" for an
    // LED lit green with its "O1" tag, "0" for a dark one with "O0", "?" for anything
    // else. first is the part index of pin 0 (picPO 16(n - 1) for board n, picPI 64 for
    // board No5).
    QString pins(PartKind kind, int first) {
        QString s;
        for (int i = 15; i >= 0; --i) {
            const Part& p = model(kind, first + i);
            s += p.picture == kLedGreen && p.tag == "O1"  ? u'1'
                 : p.picture == kLedDark && p.tag == "O0" ? u'0'
                                                          : u'?';
        }
        return s;
    }
    // The interrupt lamp on the center board: shown with its picture, or hidden.
    bool lampShows(int picture) {
        return part(PartKind::picInt)->isVisible() &&
               shows(PartKind::picInt, 0, {Ils::Int, int16_t(picture)});
    }
    bool lampHidden() { return !part(PartKind::picInt)->isVisible(); }
    bool scanLedLit() {
        return app->sim.wiring.scanLed() && shows(PartKind::picScanLed, 0, kLedGreen);
    }
    bool scanLedDark() {
        return !app->sim.wiring.scanLed() && shows(PartKind::picScanLed, 0, kLedDark);
    }

    // --- what the learner sees (learner_eye.h: a 1366x768 screen, the window manager's
    // frames, the windows in front)

    // Whether the learner sees rectangle r of w (its middle and most of it), or point at.
    // What hides it is told when it is hidden.
    bool sees(QWidget* w, const QRect& r) { return reported(eye_.hidden(w, r), w); }
    bool sees(QWidget* w, QPoint at) { return reported(eye_.hidden(w, at), w); }
    bool sees(QWidget* w) { return sees(w, w->rect()); }
    bool sees(const FrmHard::PartSpot& s) { return sees(s.widget, s.rect); }
    bool sees(PartKind kind, int index = 0) { return sees(spot(kind, index)); }
    // Kept for the checks that a spot is hidden: the learner does not see point at of w.
    bool inSight(QWidget* w, QPoint at) { return eye_.hidden(w, at).isEmpty(); }
    bool inSight(const FrmHard::PartSpot& s) { return eye_.hidden(s.widget, s.rect).isEmpty(); }
    // Whether the learner sees a memory window's row label ("08x"), by which a page
    // names a row.
    bool rowLabelInSight(int area, const QString& rowLabel) {
        DumpPicture* picture = dump(area)->picture1();
        const int row =
            rowLabel.left(2).toInt(nullptr, 16) - dump(area)->rowText().left(2).toInt(nullptr, 16);
        const QRect first = picture->cellRect(16 * row);
        return eye_.hidden(picture, QPoint(first.left() / 2, first.center().y())).isEmpty();
    }
    // Whether the learner sees the cells under a row label and a column header, with the
    // label and the header by which the page names them.
    bool seesCells(int area, const QString& rowLabel, const QString& header) {
        int second = -1;
        const int first = cellAt(area, rowLabel, header, &second);
        if (first < 0) {
            qWarning("no cell under %s %s", qPrintable(rowLabel), qPrintable(header));
            return false;
        }
        DumpPicture* picture = dump(area)->picture1();
        const QRect cells = picture->cellRect(first).united(picture->cellRect(second));
        const QRect rowHead = picture->cellRect(16 * (first / 16));
        const QRect label(0, cells.top(), rowHead.left(), cells.height());
        const QRect column = picture->cellRect(first % 16)
                                 .united(picture->cellRect(second % 16))
                                 .translated(0, -picture->cellRect(0).height());
        return sees(picture, cells) && sees(picture, label.adjusted(label.width() / 3, 0, 0, 0)) &&
               sees(picture, column);
    }
    // Whether the learner sees a register row of the register window: name and value.
    bool seesRegister(int row) { return sees(reg()->lblValH(row)) && sees(reg()->lblValL(row)); }
    // Whether the learner sees the top of the hint page shown: its heading and first lines.
    // The rest of the page may run off a small screen's bottom edge (or the main window's
    // area), but no window may cover it.
    bool seesHintPage() {
        QWidget* picture = windows().existingAs<FrmHint>(guide_windows::frmHint)->picHint();
        const int top = std::min(picture->height(), 120);
        if (!sees(picture, QRect(0, 0, picture->width(), top))) return false;
        for (int y = top; y < picture->height(); y += 40)
            for (int x : {picture->width() / 5, picture->width() / 2, picture->width() * 4 / 5})
                if (const QString why = eye_.hidden(picture, QPoint(x, y));
                    why.startsWith(QLatin1String("under")))
                    return reported(why, picture);
        return true;
    }
    // The child windows shown in the main window, front first.
    QList<QWidget*> childWindowsFrontFirst() const { return eye_.childWindowsFrontFirst(); }
    // The learner's screen and their frame of a window.
    QRect screenRect() const { return eye_.screen(); }
    QRect learnerFrame(QWidget* top) const { return eye_.frame(top); }

    // The learner's clicks: on what they see only. A click on a spot hidden from them is
    // done as the test asks, but remembered (clickedOnlyWhatTheySaw), with what hid it.
    void clickSeen(QWidget* w, QPoint at) {
        lookAt(w, at);
        click(w, at);
    }
    void clickSeen(QWidget* w) { clickSeen(w, w->rect().center()); }
    void clickSeen(const FrmHard::PartSpot& s) { clickSeen(s.widget, s.rect.center()); }
    void clickSeen(PartKind kind, int index = 0) { clickSeen(spot(kind, index)); }
    void dblClickSeen(QWidget* w, QPoint at) {
        lookAt(w, at);
        dblClick(w, at);
    }
    void dblClickSeen(QWidget* w) { dblClickSeen(w, w->rect().center()); }
    void dblClickSeen(const FrmHard::PartSpot& s) { dblClickSeen(s.widget, s.rect.center()); }
    void dblClickSeen(PartKind kind, int index = 0) { dblClickSeen(spot(kind, index)); }
    // Every click of the walk was on a spot the learner saw.
    bool clickedOnlyWhatTheySaw() const {
        for (const QString& blind : blindClicks_)
            qWarning("%s", qPrintable(blind));
        return blindClicks_.isEmpty();
    }

    // The main window's area scrolled with its scroll bar to the bottom (or the top).
    void scrollMainAreaToBottom() { scrollMainArea(QAbstractSlider::SliderToMaximum); }
    void scrollMainAreaToTop() { scrollMainArea(QAbstractSlider::SliderToMinimum); }
    // The screen's top-left corner just below the main window's tool bar.
    QPoint belowToolBar() {
        QMdiArea* area = mainWindow()->mdiArea();
        return QPoint(0, area->mapToGlobal(QPoint(0, 0)).y());
    }
    // The tour window dragged by its title bar so that its frame's top-left corner lies at
    // `frameTopLeft` on the learner's screen.
    void dragTourWindow(QPoint frameTopLeft) {
        QWidget* w = tour();
        QVERIFY(w->isVisible());
        w->move(frameTopLeft);
        QCOMPARE(learnerFrame(w).topLeft(), frameTopLeft);
    }

    // A click on the title bar of a child window. The learner's click also activates the
    // main window, which the test's screen never does by itself.
    void clickTitle(WindowId id) {
        activateMain();
        clickSeen(windows().frame(id), titleSpot(id));
    }
    // The main window active, as the learner's clicks make it; then a click on a child
    // window brings it to the front. The test's screen activates no window by itself.
    void activateMain() {
        QApplication::setActiveWindow(mainWindow());
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    }
    // The title bar of a child window dragged by `by`.
    void dragTitle(WindowId id, QPoint by) { dragTitleFrom(id, titleSpot(id), by); }
    // The same, grabbed near the title bar's left end: what a learner does when the rest
    // of it lies under another window.
    void dragTitleByLeftEnd(WindowId id, QPoint by) {
        dragTitleFrom(id, QPoint(kTitleLeftEnd, titleSpot(id).y()), by);
    }
    // Ticks a memory window's keep-on-top box, as the tours ask before the board clicks
    // that would bring the board window in front of it.
    void keepOnTop(int area) {
        QVERIFY(!dump(area)->chkTopMost()->isChecked());
        QCOMPARE(dump(area)->chkTopMost()->text(), QStringLiteral("常に手前に表示"));
        clickSeen(dump(area)->chkTopMost());
        QVERIFY(dump(area)->chkTopMost()->isChecked());
        QCOMPARE(windows().frame(dumpWindowId(area))->parentWidget(),
                 static_cast<QWidget*>(mainWindow()));
    }

    // The tours' page on the keep-on-top box, followed: a click on a board would bring the
    // board window in front of the memory window's row labels, so the learner ticks the
    // box of the control+DI+DO memory window first.
    void followKeepOnTopPage() {
        QVERIFY(says(QStringLiteral("ボードをクリックすると「HardWare」が前に出て")));
        QVERIFY(says(QStringLiteral("行の見出し（00x など）が隠れます")));
        QVERIFY(asks(QStringLiteral("常に手前に表示")));
        keepOnTop(kCdio);
        QVERIFY(shows(QStringLiteral("常に手前に表示され")));
    }

    // The page both fault tours share: one failed answer has raised both event counters.
    void followFirstFailureCountersPage() {
        QVERIFY(shows(QStringLiteral("「Register Window」の C1CR と C2CR が 0001 に")));
        QCOMPARE(regValue(kRowC1CR), QStringLiteral("0001"));
        QCOMPARE(regValue(kRowC2CR), QStringLiteral("0001"));
        QVERIFY(seesRegister(kRowC1CR));
        QVERIFY(seesRegister(kRowC2CR));
        QVERIFY(says(QStringLiteral(
            "1 回目の失敗が C1 イベント（Chk1）、3 回続いた失敗が C2 イベント（Chk2）")));
    }

    // The transient message up now; empty when none is.
    QString message() {
        FrmMessage* m = app->messageWindow();
        return m->isVisible() ? m->lblMessage()->text() : QString();
    }

private:
    static constexpr int kTitleLeftEnd = 30; // pixels into a title bar from its left edge
    LearnerEye eye_;
    QStringList blindClicks_;
    int pageCount_ = 0;
    std::set<int> checked_; // pages whose text a check has read

    // The title bar of a child window grabbed at `from` (in its frame) and dragged by `by`.
    void dragTitleFrom(WindowId id, QPoint from, QPoint by) {
        QWidget* frame = windows().frame(id);
        // The frame learns what a press will do from the pointer hovering first.
        auto moveTo = [frame](QPoint at, Qt::MouseButtons held) {
            QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(frame->mapToGlobal(at)),
                          Qt::NoButton, held, Qt::NoModifier);
            QApplication::sendEvent(frame, &e);
        };
        lookAt(frame, from);
        moveTo(from, Qt::NoButton);
        QTest::mousePress(frame, Qt::LeftButton, {}, from);
        moveTo(from + by, Qt::LeftButton);
        QTest::mouseRelease(frame, Qt::LeftButton, {}, from);
    }

    // The middle of a child window's title bar, above its contents.
    QPoint titleSpot(WindowId id) {
        auto* frame = qobject_cast<QMdiSubWindow*>(windows().frame(id));
        Q_ASSERT(frame && frame->widget());
        return {frame->width() / 2, frame->widget()->y() / 2};
    }
    void lookAt(QWidget* w, QPoint at) {
        if (const QString why = eye_.hidden(w, at); !why.isEmpty())
            blindClicks_ << QStringLiteral("page %1: a click on %2 %3, which is %4")
                                .arg(tour() ? page() : 0)
                                .arg(QString::fromLatin1(w->metaObject()->className()),
                                     w->objectName(), why);
    }
    void scrollMainArea(QAbstractSlider::SliderAction action) {
        // The area measures its windows again when it is resized. On the learner's screen
        // the window manager's late resize of the maximised main window does that after
        // start-up; the test's screen sends none, so the test does.
        QMdiArea* area = mainWindow()->mdiArea();
        const QSize size = area->size();
        area->resize(size + QSize(0, 1));
        area->resize(size);
        area->verticalScrollBar()->triggerAction(action);
    }
    // True when nothing hides the spot; otherwise says what does, on the page shown.
    bool reported(const QString& why, const QWidget* w) {
        if (why.isEmpty()) return true;
        qWarning("page %d: %s is %s", tour() ? page() : 0,
                 qPrintable(QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                            w->objectName()),
                 qPrintable(why));
        return false;
    }
    void dblClickCell(int area, int k) {
        DumpPicture* picture = dump(area)->picture1();
        dblClickSeen(picture, picture->cellRect(k).center());
    }
    bool inColour(const QString& s, const QColor& colour) {
        checked_.insert(page());
        for (int r = 0; r < 2; ++r)
            for (const NaviRow::Piece& piece : tour()->picNav(r)->pieces())
                if (piece.colour == colour && piece.text.contains(s)) return true;
        qWarning("page %d has no \"%s\" in %s: %s", page(), qPrintable(s),
                 qPrintable(colour.name()), qPrintable(pageText()));
        return false;
    }
    template <class Dialog>
    void answerWriteDialog(const QString& typed, SeenDialog& seen, int access = -1) {
        app->messageWindow()->hide();
        onNextModal([typed, &seen, access](QWidget* m) {
            auto* d = qobject_cast<Dialog*>(m);
            QVERIFY(d);
            if constexpr (std::is_same_v<Dialog, FrmEditMemory>) {
                if (access >= 0) QTest::mouseClick(d->opnAccess(access), Qt::LeftButton);
            } else {
                Q_UNUSED(access); // the register dialog has no access options
            }
            seen.title = d->windowTitle();
            seen.address = d->lblAdr()->text();
            seen.data = d->txtWriteData()->text();
            QTest::keyClicks(d->txtWriteData(), typed);
            QTest::keyClick(d->txtWriteData(), Qt::Key_Return);
        });
    }
};

} // namespace sertavo::test
