// The first tour, followed in the whole program: the windows after the restart and a
// window dragged by its title bar, the scan LED, the tick mark, SCR and SSR, and the run
// modes STOP, 1-Time, SLOW and RUN, the memory-window selector, the register hints
// brought in front of the C1～C7 window, and the end of the tour.

#include "core/ui/frm_mdi.h"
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

class TourRunModesTest : public QObject {
    Q_OBJECT
private slots:
    void followTheTour();
};

void TourRunModesTest::followTheTour() {
    TourScenario p;
    p.startTour("NAVI01.TXT");
    FrmMDI* main = p.mainWindow();
    int ssrBefore = 0;
    int tickLeft = 0;
    QPoint framePlace;
    QPoint ssrTab;

    p.follow({
        {1, {"Next"}, {}, [&] { QCOMPARE(p.st().runMode, int16_t(kRun)); }},
        {2,
         {"メーカ推奨値", "HardWare", "Register Window", "メモリウィンドウ"},
         {},
         [&] {
             const Settings& s = p.app->sim.settings;
             QCOMPARE(s.cpuType, int16_t(0));
             QCOMPARE(p.st().board5IOS, int16_t(5));
             QCOMPARE(s.satSA, (std::array<int16_t, 3>{1, 3, 5}));
             QVERIFY(p.windows().isShown(WindowId::frmHard));
             QVERIFY(p.windows().isShown(WindowId::frmRegister));
             QVERIFY(p.windows().isShown(WindowId::frmDumpCDIO));
         }},
        {3,
         {"メモリウィンドウのタイトルバーをドラッグ", "窓がついて動き", "窓を上へずらす",
          "スクロールバー"},
         [&] {
             QVERIFY(p.asks("メモリウィンドウのタイトルバーをドラッグ"));
             // A frame keeps its title bar inside the client area, which on the test's
             // narrow screen ends where the memory window starts: give the main window
             // the client area of a full-HD screen.
             main->showNormal();
             main->resize(1920, 1050);
             framePlace = p.windows().frame(WindowId::frmDumpCDIO)->pos();
             p.dragTitle(WindowId::frmDumpCDIO, QPoint(-40, 30));
         },
         [&] {
             QVERIFY(p.shows("窓がついて動き"));
             QCOMPARE(p.windows().frame(WindowId::frmDumpCDIO)->pos(),
                      framePlace + QPoint(-40, 30));
         }},
        {4,
         {"Center-Board", "Board-1", "Board-3", "Board-5", "Board-2", "Board-4"},
         {},
         [&] {
             for (int b = 0; b <= 5; ++b)
                 QVERIFY(p.part(PartKind::picBoard, b)->isVisible());
         }},
        {5,
         {"SA（ステーション・アドレス）1～5", "SCAN の LED が緑に点いて"},
         [&] { p.ticks(1); },
         [&] {
             QVERIFY(p.scanLedLit());
             QVERIFY(p.st().scanContinuous);
             QCOMPARE(p.st().scanLastSA, int16_t(5));
         }},
        {6,
         {"Simurator Mode", "桃色の目印が動いて", "RUN"},
         [&] {
             tickLeft = main->shpTick()->x();
             p.ticks(1);
         },
         [&] {
             QVERIFY(main->shpTick()->x() != tickLeft);
             QCOMPARE(main->shpTick()->fillColor(), QColor(255, 192, 192));
             QCOMPARE(main->lblRunMode(kRun)->palette().color(QPalette::Window),
                      QColor(255, 224, 192));
         }},
        {7,
         {"SCR は 0005", "SA 1～5 を連続スキャン"},
         {},
         [&] { QCOMPARE(p.regValue(1), QStringLiteral("0005")); }},
        {8,
         {"SSR の下位バイト", "81～85 の間で目まぐるしく変わり"},
         {},
         [&] {
             for (int i = 0; i < 6; ++i) {
                 const int before = p.ssrLow();
                 p.ticks(1);
                 QCOMPARE(p.reg()->lblValH(2)->text(), QStringLiteral("00"));
                 QVERIFY(p.ssrLow() >= 0x81 && p.ssrLow() <= 0x85);
                 QVERIFY(p.ssrLow() != before);
             }
         }},
        {9,
         {"STOP", "目印が止まり、SSR も止まり", "点いたまま"},
         [&] { p.clickRunMode(kStop); },
         [&] {
             tickLeft = main->shpTick()->x();
             ssrBefore = p.ssrLow();
             p.ticks(3);
             QCOMPARE(main->shpTick()->x(), tickLeft);
             QCOMPARE(p.ssrLow(), ssrBefore);
             QVERIFY(p.scanLedLit());
         }},
        {10,
         {"1-Time", "1 ステップだけ進みます", "SSR の下位バイトが 1 つ進み"},
         [&] {
             ssrBefore = p.ssrLow();
             tickLeft = main->shpTick()->x();
             p.clickRunMode(kOneTime);
         },
         [&] {
             QCOMPARE(p.ssrLow(), nextSsr(ssrBefore));
             QVERIFY(main->shpTick()->x() != tickLeft);
         }},
        {11,
         {"1-Time", "85 の次は 81 に戻り"},
         [&] {
             for (int i = 0; i < 5 && p.ssrLow() != 0x85; ++i)
                 p.clickRunMode(kOneTime);
             QCOMPARE(p.ssrLow(), 0x85);
             p.clickRunMode(kOneTime);
         },
         [&] { QCOMPARE(p.ssrLow(), 0x81); }},
        {12,
         {"SLOW", "0.3 秒ごとに 1 ステップ", "ゆっくり数え"},
         [&] { p.clickRunMode(kSlow); },
         [&] {
             QCOMPARE(main->timTick().interval(), 300);
             for (int i = 0; i < 5; ++i) {
                 const int before = p.ssrLow();
                 p.ticks(1);
                 QCOMPARE(p.ssrLow(), nextSsr(before));
             }
         }},
        {13,
         {"RUN", "元の速さに戻り", "20 ミリ秒ごとに 67 ステップ"},
         [&] { p.clickRunMode(kRun); },
         [&] {
             QCOMPARE(main->timTick().interval(), 20);
             const uint64_t before = main->simulationSteps();
             p.ticks(1);
             QCOMPARE(main->simulationSteps() - before, uint64_t(67));
         }},
        {14,
         {"Memory Window", "その下にボタンが並び", "C1～C7", "Memory dump - C1～C7"},
         [&] {
             click(main->lblMemoryWindow());
             QVERIFY(p.windows().isShown(WindowId::frmDumpSel));
             QCOMPARE(p.selector()->cmdAREA(1)->text(), QStringLiteral("C1～C7"));
             click(p.selector()->cmdAREA(1));
         },
         [&] {
             QVERIFY(p.windows().isShown(WindowId::frmDumpC17));
             QCOMPARE(p.dump(1)->windowTitle(), QStringLiteral("Memory dump - C1～C7"));
         }},
        {15,
         {"「Register Hint」が C1～C7 の窓に隠れました", "Register Hint", "SSR のタブ",
          "SSR の説明に切り替わり"},
         [&] {
             QVERIFY(p.windows().isShown(WindowId::frmHint));
             HintTabs* tabs = p.hintTabs();
             for (int i = 0; i < tabs->count(); ++i)
                 if (tabs->caption(i) == QStringLiteral("SSR")) ssrTab = tabs->tabRect(i).center();
             QVERIFY(!ssrTab.isNull());
             // The C1～C7 window opened in front of the hint window and hides its tabs.
             QVERIFY(!p.inSight(tabs, ssrTab));
             QVERIFY(p.asks("Register Hint"));
             click(main->lblRegisterHint());
             QVERIFY(p.inSight(tabs, ssrTab));
             QVERIFY(p.asks("SSR のタブ"));
             QTest::mouseClick(tabs, Qt::LeftButton, {}, ssrTab);
         },
         [&] {
             QVERIFY(p.shows("SSR の説明に切り替わり"));
             QCOMPARE(p.hintTabs()->caption(p.hintTabs()->currentIndex()), "SSR");
         }},
        {16,
         {"to Menu List", "Navi 終了"},
         [&] { click(p.tour()->cmdAction(3)); },
         [&] { QTRY_VERIFY(!p.tour()); }},
    });
}

QTEST_MAIN(TourRunModesTest)
#include "tour01_run_modes_test.moc"
