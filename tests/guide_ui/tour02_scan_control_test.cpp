// The second tour, followed in the whole program: SCR written in the Register Write
// dialog stops the continuous scan at the end of its cycle, runs one cycle of SA 1 to
// 3 step by step, starts the continuous scan again and refuses a single cycle during
// it; the center board's reset stops the scan at once.

#include "core/ui/frm_mdi.h"
#include "tour_scenario.h"

using namespace sertavo;
using namespace sertavo::test;

class TourScanControlTest : public QObject {
    Q_OBJECT
private slots:
    void followTheTour();
};

void TourScanControlTest::followTheTour() {
    TourScenario p;
    p.startTour("NAVI02.TXT");
    const QString refused = QStringLiteral("入力された値が不適切であるため、書き込まれません。");

    p.follow({
        {1,
         {"SCR が 0005", "SCAN の LED が点いて"},
         [&] { p.ticks(1); },
         [&] {
             QCOMPARE(p.regValue(1), QStringLiteral("0005"));
             QVERIFY(p.scanLedLit());
         }},
        {2,
         {"SCR の値 0005 をダブルクリック", "「Register Write」が開き", "0000 と打って Write"},
         [&] {
             const SeenDialog seen = p.writeRegister(1, 1, "0000");
             QCOMPARE(seen.title, QStringLiteral("Register Write"));
             QCOMPARE(seen.address, QStringLiteral("580H SCR 15-0"));
             QCOMPARE(seen.data, QStringLiteral("0005"));
         },
         [&] { QCOMPARE(p.st().chipMem[0x580], uint8_t(0)); }},
        {3,
         {"SCAN の LED が消え、SCR も SSR も 0000 に", "サイクルを最後まで送ってから"},
         [&] { p.ticks(1); },
         [&] {
             QVERIFY(p.scanLedDark());
             QCOMPARE(p.regValue(1), QStringLiteral("0000"));
             QCOMPARE(p.regValue(2), QStringLiteral("0000"));
         }},
        {4,
         {"1-Time", "SSR は 0000 のまま"},
         [&] { p.clickRunMode(kOneTime); },
         [&] {
             QCOMPARE(p.st().runMode, int16_t(kOneTime));
             QCOMPARE(p.regValue(2), QStringLiteral("0000"));
         }},
        {5,
         {"SCR の値をダブルクリック", "0300 と打って Write", "SCR が 0300 に"},
         [&] { p.writeRegister(1, 0, "0300"); },
         [&] {
             QCOMPARE(p.regValue(1), QStringLiteral("0300"));
             QVERIFY(p.scanLedDark());
         }},
        {6, {"上位バイト", "1 サイクルだけスキャンする最後の SA", "SA 1～3"}, {}, {}},
        {7,
         {"1-Time", "SCAN の LED が点き、SSR が 0082 に", "SA 1 にフレームを送り"},
         [&] { p.clickRunMode(kOneTime); },
         [&] {
             QVERIFY(p.scanLedLit());
             QCOMPARE(p.regValue(2), QStringLiteral("0082"));
             QCOMPARE(p.regValue(1), QStringLiteral("0300"));
             // While the single cycle runs, not even the low byte takes a last SA (the
             // page 11 tells so).
             p.writeRegister(kRowSCR, kLow, "0005");
             QCOMPARE(p.message(), refused);
             QCOMPARE(p.regValue(1), QStringLiteral("0300"));
         }},
        {8,
         {"1-Time", "あと 2 回", "SCAN の LED が消え、SCR も SSR も 0000 に戻り"},
         [&] {
             p.clickRunMode(kOneTime);
             QVERIFY(p.scanLedLit());
             QCOMPARE(p.regValue(2), QStringLiteral("0083"));
             p.clickRunMode(kOneTime);
         },
         [&] {
             QVERIFY(p.scanLedDark());
             QCOMPARE(p.regValue(1), QStringLiteral("0000"));
             QCOMPARE(p.regValue(2), QStringLiteral("0000"));
         }},
        {9,
         {"RUN", "SCR に 0005 を書き込んで", "SCAN の LED が点き", "81～85"},
         [&] {
             p.clickRunMode(kRun);
             p.writeRegister(1, 1, "0005");
             p.ticks(2);
         },
         [&] {
             QVERIFY(p.scanLedLit());
             QCOMPARE(p.regValue(1), QStringLiteral("0005"));
             QVERIFY(p.ssrLow() >= 0x81 && p.ssrLow() <= 0x85);
         }},
        {10,
         {"SCR に 0300 を書き込んで", "「" + refused + "」", "0005 のまま"},
         [&] { p.writeRegister(1, 0, "0300"); },
         [&] {
             QCOMPARE(p.message(), refused);
             QCOMPARE(p.regValue(1), QStringLiteral("0005"));
         }},
        {11,
         {"スキャン中は 1 回だけのスキャンを始められません", "両方 0 以外にするのは、いつでも不可",
          "連続スキャン中も書け、次のサイクルから効きます", "1 回だけのスキャン中は不可"},
         {},
         [&] {
             p.writeRegister(1, 0, "0305");
             QCOMPARE(p.message(), refused);
             p.writeRegister(1, 1, "0003");
             QCOMPARE(p.regValue(1), QStringLiteral("0003"));
             p.ticks(3);
             QCOMPARE(p.st().scanLastSA, int16_t(3));
             p.writeRegister(1, 1, "0005");
             p.ticks(3);
             QCOMPARE(p.st().scanLastSA, int16_t(5));
         }},
        {12,
         {"センタボード右上の", "RESET ボタンをダブルクリック",
          "SCAN の LED がすぐ消え、SCR が 0000 に"},
         [&] { dblClick(p.part(PartKind::picReset, 0)); },
         [&] {
             QVERIFY(p.scanLedDark());
             QVERIFY(!p.st().scanContinuous);
             p.ticks(1);
             QCOMPARE(p.regValue(1), QStringLiteral("0000"));
             QCOMPARE(p.regValue(2), QStringLiteral("0000"));
             QCOMPARE(p.regValue(8), QStringLiteral("0013"));
         }},
        {13,
         {"サイクルの途中でも", "レジスタを初期値に戻します", "下位バイトに最後の SA"},
         [&] { p.ticks(2); },
         [&] {
             QVERIFY(p.scanLedDark());
             // Both bytes at once are refused with no scan running as well.
             p.writeRegister(kRowSCR, kHigh, "0305");
             QCOMPARE(p.message(), refused);
             QCOMPARE(p.regValue(1), QStringLiteral("0000"));
             p.writeRegister(1, 1, "0005");
             p.ticks(1);
             QVERIFY(p.scanLedLit());
         }},
    });
}

QTEST_MAIN(TourScanControlTest)
#include "tour02_scan_control_test.moc"
