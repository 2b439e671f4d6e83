// The run-mode tour walked as a learner walks it: the windows after the restart and a
// window dragged by its title bar, the scan LED, the tick mark, SCR and SSR, and the run
// modes STOP, 1-Time, SLOW and RUN, the memory-window selector, the register hints
// brought in front of the C1～C7 window, and the end of the tour.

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
    QVERIFY(p.says(QStringLiteral("HardWare")));
    QVERIFY(p.says(QStringLiteral("Register Window")));
    QVERIFY(p.says(QStringLiteral("メモリウィンドウ")));
    const Settings& s = p.app->sim.settings;
    QCOMPARE(s.cpuType, int16_t(0));
    QCOMPARE(p.st().board5IOS, int16_t(5));
    QCOMPARE(s.satSA, (std::array<int16_t, 3>{1, 3, 5}));
    QVERIFY(p.windows().isShown(board_windows::frmHard));
    QVERIFY(p.windows().isShown(memwin_windows::frmRegister));
    QVERIFY(p.windows().isShown(memwin_windows::frmDumpCDIO));

    p.turnTo(3);
    QVERIFY(p.says(QStringLiteral("窓を上へずらす")));
    QVERIFY(p.says(QStringLiteral("スクロールバー")));
    QVERIFY(p.asks(QStringLiteral("メモリウィンドウのタイトルバーをドラッグ")));
    // A frame keeps its title bar inside the client area, which on the test's
    // narrow screen ends where the memory window starts: give the main window
    // the client area of a full-HD screen.
    main->showNormal();
    main->resize(1920, 1050);
    const QPoint framePlace = p.windows().frame(memwin_windows::frmDumpCDIO)->pos();
    p.dragTitle(memwin_windows::frmDumpCDIO, QPoint(-40, 30));
    QVERIFY(p.shows(QStringLiteral("窓がついて動き")));
    QCOMPARE(p.windows().frame(memwin_windows::frmDumpCDIO)->pos(), framePlace + QPoint(-40, 30));

    p.turnTo(4);
    QVERIFY(p.says(QStringLiteral("Center-Board")));
    QVERIFY(p.says(QStringLiteral("Board-1")));
    QVERIFY(p.says(QStringLiteral("Board-3")));
    QVERIFY(p.says(QStringLiteral("Board-5")));
    QVERIFY(p.says(QStringLiteral("Board-2")));
    QVERIFY(p.says(QStringLiteral("Board-4")));
    for (int b = 0; b <= 5; ++b)
        QVERIFY(p.part(PartKind::picBoard, b)->isVisible());

    p.turnTo(5);
    QVERIFY(p.says(QStringLiteral("SA（ステーション・アドレス）1～5")));
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("SCAN の LED が緑に点いて")));
    QVERIFY(p.scanLedLit());
    QVERIFY(p.st().scanContinuous);
    QCOMPARE(p.st().scanLastSA, int16_t(5));

    p.turnTo(6);
    QVERIFY(p.says(QStringLiteral("Simurator Mode")));
    QVERIFY(p.says(QStringLiteral("RUN")));
    int tickLeft = main->shpTick()->x();
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("桃色の目印が動いて")));
    QVERIFY(main->shpTick()->x() != tickLeft);
    QCOMPARE(main->shpTick()->fillColor(), QColor(255, 192, 192));
    QCOMPARE(main->lblRunMode(kRun)->palette().color(QPalette::Window), QColor(255, 224, 192));

    p.turnTo(7);
    QVERIFY(p.says(QStringLiteral("SCR は 0005")));
    QVERIFY(p.says(QStringLiteral("SA 1～5 を連続スキャン")));
    QCOMPARE(p.regValue(kRowSCR), QStringLiteral("0005"));

    p.turnTo(8);
    QVERIFY(p.says(QStringLiteral("SSR の下位バイト")));
    QVERIFY(p.shows(QStringLiteral("81～85 の間で目まぐるしく変わり")));
    for (int i = 0; i < 6; ++i) {
        const int before = p.ssrLow();
        p.ticks(1);
        QCOMPARE(p.reg()->lblValH(kRowSSR)->text(), QStringLiteral("00"));
        QVERIFY(p.ssrLow() >= 0x81 && p.ssrLow() <= 0x85);
        QVERIFY(p.ssrLow() != before);
    }

    p.turnTo(9);
    QVERIFY(p.asks(QStringLiteral("STOP")));
    QVERIFY(p.says(QStringLiteral("点いたまま")));
    p.clickRunMode(kStop);
    QVERIFY(p.shows(QStringLiteral("目印が止まり、SSR も止まり")));
    tickLeft = main->shpTick()->x();
    int ssrBefore = p.ssrLow();
    p.ticks(3);
    QCOMPARE(main->shpTick()->x(), tickLeft);
    QCOMPARE(p.ssrLow(), ssrBefore);
    QVERIFY(p.scanLedLit());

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
        p.ticks(1);
        QCOMPARE(p.ssrLow(), nextSsr(before));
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
    QVERIFY(p.asks(QStringLiteral("C1～C7")));
    QVERIFY(p.says(QStringLiteral("Memory dump - C1～C7")));
    click(main->lblMemoryWindow());
    QVERIFY(p.windows().isShown(memwin_windows::frmDumpSel));
    QCOMPARE(p.selector()->cmdAREA(1)->text(), QStringLiteral("C1～C7"));
    click(p.selector()->cmdAREA(1));
    QVERIFY(p.shows(QStringLiteral("その下にボタンが並び")));
    QVERIFY(p.windows().isShown(memwin_windows::frmDumpC17));
    QCOMPARE(p.dump(kC17)->windowTitle(), QStringLiteral("Memory dump - C1～C7"));

    p.turnTo(15);
    QVERIFY(p.says(QStringLiteral("「Register Hint」が C1～C7 の窓に隠れました")));
    QVERIFY(p.windows().isShown(guide_windows::frmHint));
    HintTabs* tabs = p.hintTabs();
    QPoint ssrTab;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->caption(i) == QStringLiteral("SSR")) ssrTab = tabs->tabRect(i).center();
    QVERIFY(!ssrTab.isNull());
    // The C1～C7 window opened in front of the hint window and hides its tabs.
    QVERIFY(!p.inSight(tabs, ssrTab));
    QVERIFY(p.asks(QStringLiteral("Register Hint")));
    click(main->lblRegisterHint());
    QVERIFY(p.inSight(tabs, ssrTab));
    QVERIFY(p.asks(QStringLiteral("SSR のタブ")));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, ssrTab);
    QVERIFY(p.shows(QStringLiteral("SSR の説明に切り替わり")));
    QCOMPARE(p.hintTabs()->caption(p.hintTabs()->currentIndex()), "SSR");

    p.turnTo(16);
    QVERIFY(p.asks(QStringLiteral("to Menu List")));
    QVERIFY(p.asks(QStringLiteral("Navi 終了")));
    QVERIFY(p.onLastPage());
    click(p.tour()->cmdAction(3));
    QTRY_VERIFY(!p.tour());
    QVERIFY(p.everyPageChecked());
}

QTEST_MAIN(Tour01RunModesTest)
#include "tour01_run_modes_test.moc"
