// The main window as the learner meets it: the tool bar, the run modes and the tick
// mark, the tool-bar actions and the exit question. The core runs with its own stand-ins
// for the other subsystems (stand_ins.h), except where a test names the program's own
// windows.

#include "assets/mouse_cursors.h"
#include "board/ui/board_windows.h"
#include "board/ui/register_board_windows.h"
#include "core/twips.h"
#include "core/ui/core_windows.h"
#include "core/ui/frm_version.h"
#include "core/ui/startup.h"
#include "guide/ui/guide_windows.h"
#include "guide/ui/register_guide_windows.h"
#include "memwin/ui/memwin_windows.h"
#include "memwin/ui/register_memwin_windows.h"
#include "program.h"
#include "stand_ins.h"

#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

using namespace sertavo;
using namespace sertavo::test;

namespace {

const QColor kSelected(255, 224, 192);
const QColor kUnselected(255, 255, 192);

QColor background(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void toolBarLayout();
    void toolBarPaintsTheMarkOverTheLabels();
    void startsInRun();
    void tickMarkPositions();
    void stopAndSlow();
    void oneTimeStepsOncePerClick();
    void toolBarActions();
    void navigatorDoubleClick();
    void toolBarOpensTheProgramsWindows();
    void exitQuestion();
    void windowsPastTheEdgeScrollIntoView();

private:
    std::unique_ptr<Shell> shell_;
    App* app_ = nullptr;
    Calls calls_;
    FrmMDI* mdi_ = nullptr;
};

void MainWindowTest::init() {
    shell_ = std::make_unique<Shell>();
    app_ = shell_->app.get();
    calls_ = {};
    installStandIns(*app_, calls_);
    shell_->boot();
    mdi_ = app_->existingMainWindow();
}

void MainWindowTest::cleanup() {
    shell_.reset();
}

void MainWindowTest::toolBarLayout() {
    QCOMPARE(mdi_->toolBox()->height(), 15);
    QCOMPARE(mdi_->toolBox()->width(), mdi_->width());
    QCOMPARE(background(mdi_->toolBox()), QColor(64, 64, 64));
    QCOMPARE(mdi_->mdiArea()->background().color(), QColor(Qt::black));

    struct Label {
        QLabel* label;
        const char* caption;
        int left, width;
        QColor color;
        int cursor; // 0 default, 1 click, 2 double-click
    };
    const Label labels[] = {
        {mdi_->lblSimulationTick(), "Simurator Mode", 0, 153, kUnselected, 0},
        {mdi_->lblRunMode(0), " RUN ", 161, 57, kSelected, 1},
        {mdi_->lblRunMode(1), "STOP", 218, 57, kUnselected, 1},
        {mdi_->lblRunMode(2), "SLOW", 275, 57, kUnselected, 1},
        {mdi_->lblRunMode(3), "1-Time", 332, 57, kUnselected, 1},
        {mdi_->lblMemoryWindow(), "Memory Window", 394, 104, kUnselected, 1},
        {mdi_->lblRegisterWindow(), "Register Window", 502, 109, kUnselected, 1},
        {mdi_->lblRegisterHint(), "Register Hint", 616, 79, kUnselected, 1},
        {mdi_->lblVersion(), "Version", 698, 79, QColor(233, 255, 246), 1},
        {mdi_->lblDefault(), "Simurator Default Set", 780, 135, kUnselected, 1},
        {mdi_->lblNagigator(), "Navigator", 919, 79, QColor(255, 192, 192), 2},
    };
    const QImage click = clickCursor().pixmap().toImage();
    const QImage dblClick = dblClickCursor().pixmap().toImage();
    for (const Label& l : labels) {
        const QByteArray name = l.caption;
        QVERIFY2(l.label, name);
        QCOMPARE(l.label->text(), QString::fromLatin1(l.caption));
        QCOMPARE(l.label->geometry(), QRect(l.left, 0, l.width, 15));
        QCOMPARE(background(l.label), l.color);
        QCOMPARE(l.label->frameShape(), QFrame::Box);
        QVERIFY2(l.label->alignment() & Qt::AlignHCenter, name);
        if (l.cursor == 0) {
            QVERIFY2(!l.label->testAttribute(Qt::WA_SetCursor), name);
        } else {
            QCOMPARE(l.label->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(l.label->cursor().pixmap().toImage(), l.cursor == 1 ? click : dblClick);
            QCOMPARE(l.label->cursor().hotSpot(), QPoint(0, 0));
        }
    }
    QCOMPARE(mdi_->shpTick()->fillColor(), QColor(255, 192, 192));
}

void MainWindowTest::toolBarPaintsTheMarkOverTheLabels() {
    // What the learner sees: every label in its colour, the mark over the one beneath it.
    QTest::mouseClick(mdi_->lblRunMode(1), Qt::LeftButton); // STOP: the mark stands still
    const QRect mark = mdi_->shpTick()->geometry();
    const QImage bar = mdi_->toolBox()->grab().toImage();
    QCOMPARE(bar.pixelColor(mark.center()), QColor(255, 192, 192));
    QCOMPARE(bar.pixelColor(mark.center().x() > 76 ? 4 : 148, 2), kUnselected);
    // A recoloured label shows its new colour; the tool bar's own grey between labels.
    QCOMPARE(bar.pixelColor(222, 2), kSelected);   // STOP
    QCOMPARE(bar.pixelColor(163, 2), kUnselected); // " RUN "
    QCOMPARE(bar.pixelColor(157, 7), QColor(64, 64, 64));

    // Moving the mark redraws the rectangles it leaves and covers, nothing else. What
    // the clicks left to draw is drawn first, so that the spy sees only the move.
    QCoreApplication::processEvents();
    mdi_->toolBox()->repaint();
    QRegion painted;
    struct Spy : QObject {
        QRegion* painted;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) *painted += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } spy;
    spy.painted = &painted;
    mdi_->toolBox()->installEventFilter(&spy);
    mdi_->moveTickShape();
    const QRect moved = mdi_->shpTick()->geometry();
    QTRY_COMPARE(painted, QRegion(mark) + moved);
    QCoreApplication::processEvents(); // and no more passes after it
    QCOMPARE(painted, QRegion(mark) + moved);

    // A tick draws the mark within itself, not in a later pass of the event loop.
    mdi_->lblRunMode_Click(kSlow);
    QCoreApplication::processEvents();
    mdi_->toolBox()->repaint(); // the labels recoloured by the click
    painted = QRegion();
    const QRect before = mdi_->shpTick()->geometry(); // where a SLOW tick meanwhile left it
    mdi_->timTick_Timer();
    QCOMPARE(painted, QRegion(before) + mdi_->shpTick()->geometry());
}

void MainWindowTest::startsInRun() {
    // Nothing clicked: RUN, 67 steps a tick every 20 ms.
    QCOMPARE(app_->sim.st.runMode, int16_t{kRun});
    QCOMPARE(mdi_->timTick().interval(), 20);
    QVERIFY(mdi_->timTick().isActive());
    QCOMPARE(mdi_->shpTick()->width(), 51);
    const uint64_t before = mdi_->simulationSteps();
    QTRY_VERIFY(mdi_->simulationSteps() >= before + 3 * 67);
    QCOMPARE((mdi_->simulationSteps() - before) % 67, uint64_t{0});
}

void MainWindowTest::tickMarkPositions() {
    // A main window of its own, its mark at the design position; no event is processed
    // below, so only the ticks called here move the mark.
    App app(shell_->folder());
    FrmMDI* mdi_ = app.mainWindow();
    QCOMPARE(mdi_->shpTick()->geometry(), QRect(2, 1, 51, 13));
    // RUN: 2, 53, 104, then 0, 51, 102 over and over.
    QList<int> seen;
    for (int i = 0; i < 7; ++i) {
        seen << mdi_->shpTick()->x();
        mdi_->timTick_Timer();
    }
    QCOMPARE(seen, (QList<int>{2, 53, 104, 0, 51, 102, 0}));
    mdi_->timTick_Timer(); // from 51 to 102
    QCOMPARE(mdi_->shpTick()->x(), 102);

    // SLOW keeps the Left and goes on in steps of 9, then 0, 9, ... 144 (17 positions).
    QTest::mouseClick(mdi_->lblRunMode(2), Qt::LeftButton);
    QCOMPARE(mdi_->shpTick()->geometry(), QRect(102, 1, 9, 13));
    seen.clear();
    for (int i = 0; i < 5; ++i) {
        mdi_->timTick_Timer();
        seen << mdi_->shpTick()->x();
    }
    QCOMPARE(seen, (QList<int>{111, 120, 129, 138, 0}));
    seen.clear();
    for (int i = 0; i < 17; ++i) {
        mdi_->timTick_Timer();
        seen << mdi_->shpTick()->x();
    }
    QCOMPARE(seen.first(), 9);
    QCOMPARE(seen.at(15), 144);
    QCOMPARE(seen.last(), 0);

    // Back in RUN from 135 the mark reaches past its label, over " RUN ", until the
    // next tick takes it back to 0.
    for (int i = 0; i < 15; ++i)
        mdi_->timTick_Timer();
    QCOMPARE(mdi_->shpTick()->x(), 135);
    QTest::mouseClick(mdi_->lblRunMode(0), Qt::LeftButton);
    QCOMPARE(mdi_->shpTick()->geometry(), QRect(135, 1, 51, 13));
    const QImage bar = mdi_->toolBox()->grab().toImage();
    QCOMPARE(bar.pixelColor(157, 7), QColor(255, 192, 192)); // between the labels
    QCOMPARE(bar.pixelColor(183, 2), QColor(255, 192, 192)); // on " RUN "
    QCOMPARE(bar.pixelColor(214, 2), kSelected);             // " RUN " beyond the mark
}

void MainWindowTest::stopAndSlow() {
    // STOP: no steps, the mark stays, 9 px wide; ticks refresh nothing either.
    QTest::mouseClick(mdi_->lblRunMode(1), Qt::LeftButton);
    QCOMPARE(app_->sim.st.runMode, int16_t{kStop});
    QVERIFY(!mdi_->timTick().isActive());
    QCOMPARE(background(mdi_->lblRunMode(1)), kSelected);
    QCOMPARE(background(mdi_->lblRunMode(0)), kUnselected);
    const QRect mark = mdi_->shpTick()->geometry();
    QCOMPARE(mark.width(), 9);
    const uint64_t steps = mdi_->simulationSteps();
    const int refreshes = calls_.refreshAllDumps;
    letTimersRun(20, 3); // three RUN ticks' time
    QCOMPARE(mdi_->simulationSteps(), steps);
    QCOMPARE(calls_.refreshAllDumps, refreshes);
    QCOMPARE(mdi_->shpTick()->geometry(), mark);

    // SLOW: one step a tick, every 300 ms.
    QTest::mouseClick(mdi_->lblRunMode(2), Qt::LeftButton);
    QCOMPARE(app_->sim.st.runMode, int16_t{kSlow});
    QCOMPARE(mdi_->timTick().interval(), 300);
    QVERIFY(mdi_->timTick().isActive());
    QTRY_VERIFY(mdi_->simulationSteps() > steps);
    const uint64_t ticked = mdi_->simulationSteps();
    mdi_->timTick_Timer();
    QCOMPARE(mdi_->simulationSteps(), ticked + 1);

    // Back to RUN: 20 ms, 51 px, from the mark's current Left.
    const int left = mdi_->shpTick()->x();
    QTest::mouseClick(mdi_->lblRunMode(0), Qt::LeftButton);
    QCOMPARE(mdi_->timTick().interval(), 20);
    QCOMPARE(mdi_->shpTick()->geometry(), QRect(left, 1, 51, 13));
}

void MainWindowTest::oneTimeStepsOncePerClick() {
    const int beeps = app_->beep().count();
    QTest::mouseClick(mdi_->lblRunMode(3), Qt::LeftButton);
    QCOMPARE(app_->sim.st.runMode, int16_t{kOneTime});
    QVERIFY(!mdi_->timTick().isActive());
    QCOMPARE(app_->beep().count(), beeps + 1);
    uint64_t steps = mdi_->simulationSteps();
    int left = mdi_->shpTick()->x();
    int refreshes = calls_.refreshAllDumps;
    int registerRedraws = calls_.showRegisterValues;

    // Each click: the release refreshes, then the click beeps, steps, moves, refreshes.
    for (int i = 1; i <= 3; ++i) {
        QTest::mouseClick(mdi_->lblRunMode(3), Qt::LeftButton);
        QCOMPARE(mdi_->simulationSteps(), steps + i);
        QCOMPARE(app_->beep().count(), beeps + 1 + i);
        QCOMPARE(calls_.refreshAllDumps, refreshes + 2 * i);
        QCOMPARE(calls_.showRegisterValues, registerRedraws + 2 * i);
        left = left + 9 > 144 ? 0 : left + 9;
        QCOMPARE(mdi_->shpTick()->x(), left);
    }
    steps = mdi_->simulationSteps();
    refreshes = calls_.refreshAllDumps;

    // A double-click is one step; both releases refresh.
    dblClick(mdi_->lblRunMode(3));
    QCOMPARE(mdi_->simulationSteps(), steps + 1);
    QCOMPARE(calls_.refreshAllDumps, refreshes + 3);

    // Any button released over any run-mode label refreshes once more, without a step.
    refreshes = calls_.refreshAllDumps;
    QTest::mouseClick(mdi_->lblRunMode(1), Qt::RightButton);
    QCOMPARE(calls_.refreshAllDumps, refreshes + 1);
    QCOMPARE(mdi_->simulationSteps(), steps + 1);
    QCOMPARE(app_->sim.st.runMode, int16_t{kOneTime});

    // Outside 1-Time a release does nothing of itself.
    mdi_->lblRunMode_Click(kStop);
    refreshes = calls_.refreshAllDumps;
    QTest::mouseClick(mdi_->lblRunMode(2), Qt::RightButton);
    QCOMPARE(calls_.refreshAllDumps, refreshes);
}

void MainWindowTest::toolBarActions() {
    // "Memory Window" drops the selector down with its left edge 900 twips left of the
    // label's, again and again.
    calls_.log.clear();
    QTest::mouseClick(mdi_->lblMemoryWindow(), Qt::LeftButton);
    QTest::mouseClick(mdi_->lblMemoryWindow(), Qt::LeftButton);
    QCOMPARE(calls_.log, (QStringList{"openSelector 5010", "openSelector 5010"}));

    // Every other action hides the selector first.
    const struct {
        QLabel* label;
        QStringList calls;
    } actions[] = {
        {mdi_->lblRunMode(0), {"hideSelector"}},
        {mdi_->lblRegisterWindow(), {"hideSelector", "showRegisterWindow"}},
        {mdi_->lblRegisterHint(), {"hideSelector", "showHintWindow"}},
        {mdi_->lblDefault(), {"hideSelector", "openDefaultSettings"}},
        {mdi_->lblVersion(), {"hideSelector"}},
    };
    for (const auto& a : actions) {
        calls_.log.clear();
        QTest::mouseClick(a.label, Qt::LeftButton);
        QCOMPARE(calls_.log, a.calls);
    }

    // The version window is the core's own.
    auto* v = app_->windows().existingAs<FrmVersion>(core_windows::frmVersion);
    QVERIFY(v && v->isVisible());
    QVERIFY(!v->picProgress()->isVisible());
    QVERIFY(v->parentWidget() == nullptr);
    QVERIFY(v->windowFlags() & Qt::WindowStaysOnTopHint);
}

void MainWindowTest::navigatorDoubleClick() {
    // A single click does nothing.
    calls_.log.clear();
    QTest::mouseClick(mdi_->lblNagigator(), Qt::LeftButton);
    QVERIFY(calls_.log.isEmpty());

    // Nor does a double-click while the version window or a tour is up, selector
    // untouched.
    QTest::mouseClick(mdi_->lblVersion(), Qt::LeftButton);
    calls_.log.clear();
    dblClick(mdi_->lblNagigator());
    QVERIFY(calls_.log.isEmpty());
    app_->windows().existingAs<FrmVersion>(core_windows::frmVersion)->hideVersion();
    calls_.tourShown = true;
    dblClick(mdi_->lblNagigator());
    QVERIFY(calls_.log.isEmpty());
    calls_.tourShown = false;

    // Otherwise the selector goes and the tour list opens; the tick runs on under a
    // modal window.
    uint64_t stepsWhileOpen = 0;
    app_->services().guide.openTourList = [&] {
        calls_.record(QStringLiteral("openTourList"));
        QDialog list;
        onNextModal([&](QWidget* m) {
            const uint64_t s = mdi_->simulationSteps();
            if (QTest::qWaitFor([&] { return mdi_->simulationSteps() > s; }, 5000))
                stepsWhileOpen = mdi_->simulationSteps() - s;
            m->hide();
        });
        list.exec();
    };
    dblClick(mdi_->lblNagigator());
    QCOMPARE(calls_.log, (QStringList{"hideSelector", "openTourList"}));
    QVERIFY(stepsWhileOpen > 0);
}

void MainWindowTest::toolBarOpensTheProgramsWindows() {
    // The program's own windows, as the tool bar's actions bring them up.
    Shell shell(iniWith(), {registerEveryWindow});
    shell.boot();
    App& app = *shell.app;
    FrmMDI* mdi = app.existingMainWindow();
    WindowRegistry& w = app.windows();

    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(mdi->lblMemoryWindow(), Qt::LeftButton);
        QVERIFY(w.isShown(memwin_windows::frmDumpSel));
        QCOMPARE(clientPos(app, memwin_windows::frmDumpSel), QPoint(334, 0)); // 5910 - 900 twips
    }
    QTest::mouseClick(mdi->lblRunMode(0), Qt::LeftButton);
    QVERIFY(!w.isShown(memwin_windows::frmDumpSel));

    w.hide(memwin_windows::frmRegister);
    QTest::mouseClick(mdi->lblMemoryWindow(), Qt::LeftButton);
    QTest::mouseClick(mdi->lblRegisterWindow(), Qt::LeftButton);
    QVERIFY(!w.isShown(memwin_windows::frmDumpSel));
    QVERIFY(w.isShown(memwin_windows::frmRegister));

    w.hide(guide_windows::frmHint);
    QTest::mouseClick(mdi->lblRegisterHint(), Qt::LeftButton);
    QVERIFY(w.isShown(guide_windows::frmHint));
    QCOMPARE(mdi->mdiArea()->activeSubWindow(), w.frame(guide_windows::frmHint));
    // Shown already: the click activates it.
    mdi->mdiArea()->setActiveSubWindow(
        qobject_cast<QMdiSubWindow*>(w.frame(memwin_windows::frmDumpCDIO)));
    QTest::mouseClick(mdi->lblRegisterHint(), Qt::LeftButton);
    QCOMPARE(mdi->mdiArea()->activeSubWindow(), w.frame(guide_windows::frmHint));

    QTest::mouseClick(mdi->lblDefault(), Qt::LeftButton);
    QVERIFY(w.isShown(board_windows::frmDefault));
    QCOMPARE(w.frame(board_windows::frmDefault)->pos(), QPoint(313, 267)); // Left 4700, Top 4000
    w.hide(board_windows::frmDefault);

    // The tour list opens modal at the screen's bottom right, and comes up there again.
    QRect placed, again;
    onNextModal([&](QWidget* m) {
        placed = m->frameGeometry();
        m->hide();
    });
    dblClick(mdi->lblNagigator());
    const QRect screen = mdi->screen()->geometry();
    QCOMPARE(placed.bottom() + 1, screen.height() - twipsToPx(500));
    QCOMPARE(placed.right() + 1, screen.width() - twipsToPx(50));
    onNextModal([&](QWidget* m) {
        again = m->frameGeometry();
        m->hide();
    });
    dblClick(mdi->lblNagigator());
    QCOMPARE(again, placed);
}

void MainWindowTest::exitQuestion() {
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool okIsDefault = false;
    bool aboveAll = false; // also above the windows kept on top of all others
    uint64_t stepsWhileAsking = 0;
    auto answer = [&](QMessageBox::StandardButton button) {
        onNextModal([&, button](QWidget* m) {
            auto* box = qobject_cast<QMessageBox*>(m);
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
            aboveAll = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            const uint64_t s = mdi_->simulationSteps();
            // The tick runs on under the modal window: its steps advance, however slowly.
            if (QTest::qWaitFor([&] { return mdi_->simulationSteps() > s; }, 5000))
                stepsWhileAsking = mdi_->simulationSteps() - s;
            box->button(button)->click();
        });
    };

    answer(QMessageBox::Cancel);
    mdi_->close();
    QCOMPARE(text, QStringLiteral("アプリケーションを終了します。よろしいですか？"));
    QCOMPARE(title, QStringLiteral("SERTAVO終了確認"));
    QCOMPARE(icon, QMessageBox::Question);
    QVERIFY(okIsDefault);
    QVERIFY(aboveAll);
    QVERIFY(stepsWhileAsking > 0);
    QVERIFY(mdi_->isVisible());
    QVERIFY(!app_->ended());
    QVERIFY(mdi_->timTick().isActive());

    // Escape is Cancel too.
    onNextModal([](QWidget* m) { QTest::keyClick(m, Qt::Key_Escape); });
    mdi_->close();
    QVERIFY(mdi_->isVisible());
    QVERIFY(!app_->ended());

    bool quitCalled = false;
    app_->quit = [&] { quitCalled = true; };
    app_->windows().show(kStandInChild);
    app_->windows().show(kStandInOwned);
    QPointer<FrmMDI> mdi = mdi_;
    answer(QMessageBox::Ok);
    mdi_->close();
    QVERIFY(app_->ended());
    QVERIFY(quitCalled);
    const std::vector<WindowId> registered = app_->windows().registered();
    QVERIFY(!registered.empty());
    for (WindowId id : registered)
        QVERIFY2(!app_->windows().existing(id), windowName(id));
    QTRY_VERIFY(mdi.isNull());
}

void MainWindowTest::windowsPastTheEdgeScrollIntoView() {
    // A small screen: the boards (875 pixels tall) run past the client area's bottom.
    mdi_->showNormal();
    mdi_->resize(1366, 700);
    QMdiArea* area = mdi_->mdiArea();
    app_->windows().show(kStandInChild);
    QWidget* board = app_->windows().frame(kStandInChild);
    QVERIFY(board);
    board->resize(1000, 875);
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(board->geometry().bottom() > area->viewport()->height());

    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QTRY_VERIFY(board->geometry().bottom() <= area->viewport()->height());
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
