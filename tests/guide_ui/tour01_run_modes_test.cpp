// The run-mode tour walked as a learner walks it: the windows after the restart, a
// window dragged by its title bar and the tour window moved aside, the boards with the
// main area scrolled down to Board-5 and back, the scan LED, the tick mark, SCR and SSR,
// the run modes STOP, 1-Time, SLOW and RUN, the memory-window selector, the register
// hints brought in front of the C1～C7 window and out from under the tour window, and
// the end of the tour.

#include "board/ui/board_windows.h"
#include "core/ui/frm_mdi.h"
#include "guide/ui/guide_windows.h"
#include "memwin/ui/memwin_windows.h"
#include "tour_scenario.h"

using namespace sertavo;
using namespace sertavo::test;

namespace {

// The SA that comes after sa in a continuous scan of SA 1 to 5, as SSR shows it (81H to
// 85H).
int nextSsr(int ssr) {
    return ssr == 0x85 ? 0x81 : ssr + 1;
}

// Where a board's picture carries its name ("Center-Board", "Board-1" ..), its bottom left
// corner.
bool seesBoardName(TourScenario& p, int board) {
    const QRect name = board == 0 ? QRect(6, 150, 90, 16) : QRect(4, 170, 56, 18);
    return p.sees(p.part(PartKind::picBoard, board), name);
}

} // namespace

class Tour01RunModesTest : public QObject {
    Q_OBJECT
private slots:
    void walk();
};

void Tour01RunModesTest::walk() {
    TourScenario p;
    p.startTour(QStringLiteral("NAVI01.TXT"));
    FrmMDI* main = p.mainWindow();

    QVERIFY(p.asks(QStringLiteral("Next")));
    QCOMPARE(p.st().runMode, int16_t(kRun));

    p.turnTo(2);
    QVERIFY(p.says(QStringLiteral("メーカ推奨値")));
    QVERIFY(p.says(QStringLiteral("左が「HardWare」")));
    QVERIFY(p.says(QStringLiteral("上の中ほどが「Register Window」")));
    QVERIFY(p.says(QStringLiteral("右上がメモリウィンドウ")));
    const Settings& s = p.app->sim.settings;
    QCOMPARE(s.cpuType, int16_t(0));
    QCOMPARE(p.st().board5IOS, int16_t(5));
    QCOMPARE(s.satSA, (std::array<int16_t, 3>{1, 3, 5}));
    QWidget* hard = p.windows().frame(board_windows::frmHard);
    QWidget* cdio = p.windows().frame(memwin_windows::frmDumpCDIO);
    QVERIFY(p.sees(hard, QRect(0, 0, hard->width(), 40)));
    QVERIFY(p.sees(p.reg(), QRect(0, 0, p.reg()->width(), 40)));
    QVERIFY(p.sees(cdio, QRect(0, 0, cdio->width(), 40)));
    // Left, in the middle at the top, at the right at the top.
    const auto left = [](QWidget* w) { return w->mapToGlobal(QPoint(0, 0)).x(); };
    QVERIFY(left(hard) < left(p.reg()));
    QVERIFY(left(p.reg()) + p.reg()->width() < left(cdio));

    p.turnTo(3);
    QVERIFY(p.asks(QStringLiteral("メモリウィンドウのタイトルバーをドラッグ")));
    const QPoint framePlace = cdio->pos();
    p.dragTitle(memwin_windows::frmDumpCDIO, QPoint(-40, 30));
    QVERIFY(p.shows(QStringLiteral("ウィンドウがついて動き")));
    QCOMPARE(cdio->pos(), framePlace + QPoint(-40, 30));
    QVERIFY(p.says(QStringLiteral("このウィンドウも、邪魔なときはタイトルバーで脇へ動かせます")));
    const QPoint tourPlace = p.learnerFrame(p.tour()).topLeft();
    p.dragTourWindow(p.belowToolBar());
    p.dragTourWindow(tourPlace);

    p.turnTo(4);
    QVERIFY(p.says(QStringLiteral("一番上がセンタボード（Center-Board）")));
    QVERIFY(p.says(QStringLiteral("左の列に Board-1、Board-3、Board-5")));
    QVERIFY(p.says(QStringLiteral("右の列に Board-2、Board-4")));
    for (int b = 0; b <= 5; ++b)
        QVERIFY(p.part(PartKind::picBoard, b)->isVisible());
    for (int b : {0, 1, 2, 3, 4})
        QVERIFY(seesBoardName(p, b));
    for (int b : {3, 5})
        QCOMPARE(p.part(PartKind::picBoard, b)->x(), p.part(PartKind::picBoard, 1)->x());
    QCOMPARE(p.part(PartKind::picBoard, 4)->x(), p.part(PartKind::picBoard, 2)->x());

    // On the small screen Board-5 lies below the screen's edge until the area is scrolled.
    p.turnTo(5);
    QVERIFY(p.asks(QStringLiteral("右端のスクロールバーを一番下まで下げ")));
    p.scrollMainAreaToBottom();
    QVERIFY(p.sees(PartKind::picBoard, 5));
    QVERIFY(p.asks(QStringLiteral("スクロールバーを一番上に戻し")));
    p.scrollMainAreaToTop();
    QVERIFY(seesBoardName(p, 0));

    p.turnTo(6);
    QVERIFY(p.says(QStringLiteral("SA（ステーション・アドレス）1～5")));
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("SCAN の LED が緑に点いて")));
    QVERIFY(p.scanLedLit());
    QVERIFY(p.sees(PartKind::picScanLed));
    QVERIFY(p.st().scanContinuous);
    QCOMPARE(p.st().scanLastSA, int16_t(5));

    p.turnTo(7);
    QVERIFY(p.says(QStringLiteral("Simurator Mode")));
    QVERIFY(p.says(QStringLiteral("RUN")));
    int tickLeft = main->shpTick()->x();
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("桃色の目印が動いて")));
    QVERIFY(main->shpTick()->x() != tickLeft);
    QVERIFY(p.sees(main->toolBox(), main->shpTick()->geometry()));
    QCOMPARE(main->shpTick()->fillColor(), QColor(255, 192, 192));
    QCOMPARE(main->lblRunMode(kRun)->palette().color(QPalette::Window), QColor(255, 224, 192));

    p.turnTo(8);
    QVERIFY(p.says(QStringLiteral("SCR は 0005")));
    QVERIFY(p.says(QStringLiteral("SA 1～5 を連続スキャンする指示")));
    QCOMPARE(p.regValue(kRowSCR), QStringLiteral("0005"));
    QVERIFY(p.seesRegister(kRowSCR));
    QVERIFY(p.says(QStringLiteral("SSR の下位バイト")));
    QVERIFY(p.shows(QStringLiteral("81～85 の間で目まぐるしく変わり")));
    QVERIFY(p.says(QStringLiteral("80H＋次にフレームを送る SA")));
    QVERIFY(p.seesRegister(kRowSSR));
    for (int i = 0; i < 6; ++i) {
        const int before = p.ssrLow();
        p.ticks(1);
        QCOMPARE(p.reg()->lblValH(kRowSSR)->text(), QStringLiteral("00"));
        QVERIFY(p.ssrLow() >= 0x81 && p.ssrLow() <= 0x85);
        QVERIFY(p.ssrLow() != before);
        QCOMPARE(p.ssrLow(), 0x80 + p.st().scanSA);
    }

    p.turnTo(9);
    QVERIFY(p.asks(QStringLiteral("STOP")));
    QVERIFY(p.says(QStringLiteral("点いたまま")));
    const int wideTick = main->shpTick()->width();
    p.clickRunMode(kStop);
    QVERIFY(p.shows(QStringLiteral("目印が細くなって止まり、SSR も止まり")));
    QVERIFY(main->shpTick()->width() < wideTick);
    tickLeft = main->shpTick()->x();
    int ssrBefore = p.ssrLow();
    p.ticks(3);
    QCOMPARE(main->shpTick()->x(), tickLeft);
    QCOMPARE(p.ssrLow(), ssrBefore);
    QVERIFY(p.scanLedLit());
    QVERIFY(p.sees(PartKind::picScanLed));

    p.turnTo(10);
    QVERIFY(p.asks(QStringLiteral("1-Time")));
    QVERIFY(p.says(QStringLiteral("1 ステップだけ進みます")));
    ssrBefore = p.ssrLow();
    tickLeft = main->shpTick()->x();
    p.clickRunMode(kOneTime);
    QVERIFY(p.shows(QStringLiteral("SSR の下位バイトが 1 つ進み")));
    QCOMPARE(p.ssrLow(), nextSsr(ssrBefore));
    QVERIFY(main->shpTick()->x() != tickLeft);

    p.turnTo(11);
    QVERIFY(p.asks(QStringLiteral("1-Time")));
    for (int i = 0; i < 5 && p.ssrLow() != 0x85; ++i)
        p.clickRunMode(kOneTime);
    QCOMPARE(p.ssrLow(), 0x85);
    p.clickRunMode(kOneTime);
    QVERIFY(p.shows(QStringLiteral("85 の次は 81 に戻り")));
    QCOMPARE(p.ssrLow(), 0x81);

    p.turnTo(12);
    QVERIFY(p.asks(QStringLiteral("SLOW")));
    QVERIFY(p.says(QStringLiteral("0.3 秒ごとに 1 ステップ")));
    p.clickRunMode(kSlow);
    QVERIFY(p.shows(QStringLiteral("ゆっくり数え")));
    QCOMPARE(main->timTick().interval(), 300);
    for (int i = 0; i < 5; ++i) {
        const int before = p.ssrLow();
        tickLeft = main->shpTick()->x();
        p.ticks(1);
        QCOMPARE(p.ssrLow(), nextSsr(before));
        QVERIFY(main->shpTick()->x() != tickLeft);
    }

    p.turnTo(13);
    QVERIFY(p.asks(QStringLiteral("RUN")));
    QVERIFY(p.says(QStringLiteral("20 ミリ秒ごとに 67 ステップ")));
    p.clickRunMode(kRun);
    QVERIFY(p.shows(QStringLiteral("元の速さに戻り")));
    QCOMPARE(main->timTick().interval(), 20);
    const uint64_t before = main->simulationSteps();
    p.ticks(1);
    QCOMPARE(main->simulationSteps() - before, uint64_t(67));

    p.turnTo(14);
    QVERIFY(p.asks(QStringLiteral("Memory Window")));
    p.clickSeen(main->lblMemoryWindow());
    QVERIFY(p.shows(QStringLiteral("その下にボタンが並び")));
    QVERIFY(p.windows().isShown(memwin_windows::frmDumpSel));
    QVERIFY(p.sees(p.windows().frame(memwin_windows::frmDumpSel)));
    QVERIFY(p.asks(QStringLiteral("C1～C7")));
    QCOMPARE(p.selector()->cmdAREA(1)->text(), QStringLiteral("C1～C7"));
    p.clickSeen(p.selector()->cmdAREA(1));
    QVERIFY(p.says(QStringLiteral("カウンタの値が並ぶ C1～C7 のメモリウィンドウが開きます")));
    QVERIFY(p.windows().isShown(memwin_windows::frmDumpC17));
    QCOMPARE(p.dump(kC17)->windowTitle(), QStringLiteral("Memory dump - C1～C7"));
    QVERIFY(p.seesCells(kC17, "18x", "-1,0"));

    // The C1～C7 window opened in front of the hint window and hides its tabs; brought
    // forward, the hint window's lower part lies under the tour window on the small
    // screen until it is dragged up to the tool bar.
    p.turnTo(15);
    QVERIFY(p.says(QStringLiteral("「Register Hint」が隠れました")));
    QVERIFY(p.windows().isShown(guide_windows::frmHint));
    HintTabs* tabs = p.hintTabs();
    QPoint ssrTab;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->caption(i) == QStringLiteral("SSR")) ssrTab = tabs->tabRect(i).center();
    QVERIFY(!ssrTab.isNull());
    QVERIFY(!p.inSight(tabs, ssrTab));
    QVERIFY(p.asks(QStringLiteral("Register Hint")));
    p.clickSeen(main->lblRegisterHint());
    QVERIFY(p.inSight(tabs, ssrTab));
    QVERIFY(
        p.asks(QStringLiteral("「Register Hint」のタイトルバーをツールバーのすぐ下へドラッグ")));
    QWidget* hint = p.windows().frame(guide_windows::frmHint);
    p.dragTitle(guide_windows::frmHint, QPoint(0, -hint->y()));
    QCOMPARE(hint->y(), 0);
    QVERIFY(p.seesHintPage());

    p.turnTo(16);
    QVERIFY(p.asks(QStringLiteral("SSR のタブ")));
    p.clickSeen(tabs, ssrTab);
    QVERIFY(p.shows(QStringLiteral("SSR の説明に切り替わり")));
    QCOMPARE(p.hintTabs()->caption(p.hintTabs()->currentIndex()), "SSR");
    QVERIFY(p.seesHintPage());
    QVERIFY(p.asks(QStringLiteral("to Menu List")));
    QVERIFY(p.asks(QStringLiteral("Navi 終了")));
    QVERIFY(p.onLastPage());
    p.clickSeen(p.tour()->cmdAction(3));
    QTRY_VERIFY(!p.tour());
    QVERIFY(p.everyPageChecked());
    QVERIFY(p.clickedOnlyWhatTheySaw());
}

QTEST_MAIN(Tour01RunModesTest)
#include "tour01_run_modes_test.moc"
