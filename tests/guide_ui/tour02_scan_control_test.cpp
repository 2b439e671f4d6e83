// The scan control tour walked as a learner walks it: SCR written in the Register Write
// dialog stops the continuous scan at the end of its cycle, runs one cycle of SA 1 to
// 3 step by step, starts the continuous scan again and refuses a single cycle during
// it, and a last SA of 1 while BCR says Full; the center board's reset stops the scan
// at once.

#include "core/ui/frm_mdi.h"
#include "core/ui/frm_message.h"
#include "tour_scenario.h"

using namespace sertavo;
using namespace sertavo::test;

// Qt Test runs each private slot as a test function, so walk() is the only test and the whole tour
// is one test case; Q_OBJECT in a .cpp file is why the generated .moc is included at the end.
class Tour02ScanControlTest : public QObject {
    Q_OBJECT
private slots:
    void walk();
};

// Every page runs against the one TourScenario p, so each page starts from the state the previous
// page left: the SCR written on page 2, for example, only stops the scan at the tick on page 3.
void Tour02ScanControlTest::walk() {
    TourScenario p;
    p.startTour(QStringLiteral("NAVI02.TXT"));
    // Every refused write shows this one message, so the refusal is checked by the message text,
    // and the SCR comparisons that follow check that nothing was written.
    const QString refused = QStringLiteral("入力された値が不適切であるため、書き込まれません。");
    // The refusal shows where the learner looks, beside the dialog they just closed.
    auto seesRefusal = [&] { return p.message() == refused && p.sees(p.app->messageWindow()); };

    // Page one is checked before any turnTo; one tick runs before the SCR row and the LED are
    // read.
    QVERIFY(p.says(QStringLiteral("SCR が 0005")));
    QVERIFY(p.says(QStringLiteral("センタボード左下の SCAN の LED が点いて")));
    p.ticks(1);
    QCOMPARE(p.regValue(kRowSCR), QStringLiteral("0005"));
    QVERIFY(p.seesRegister(kRowSCR));
    QVERIFY(p.scanLedLit());
    QVERIFY(p.sees(PartKind::picScanLed));

    p.turnTo(2);
    QVERIFY(p.asks(QStringLiteral("SCR の値 0005 をダブルクリック")));
    QVERIFY(p.asks(QStringLiteral("0000 と打って Write")));
    // The returned SeenDialog holds what the dialog showed before the write: the data field still
    // reads the old 0005.
    const SeenDialog seen = p.writeRegister(kRowSCR, kLow, "0000");
    QCOMPARE(seen.title, QStringLiteral("Register Write"));
    QCOMPARE(seen.address, QStringLiteral("580H SCR 15-0"));
    QCOMPARE(seen.data, QStringLiteral("0005"));
    QVERIFY(p.shows(QStringLiteral("「Register Write」が開き")));
    QCOMPARE(p.mem(addr::kSCR), uint8_t(0));

    p.turnTo(3);
    QVERIFY(p.says(QStringLiteral("サイクルを最後まで送ってから")));
    // Clearing SCR takes effect at this tick, not at the write, which matches the page's words
    // about finishing the cycle first.
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("SCAN の LED が消え、SCR も SSR も 0000 に")));
    QVERIFY(p.scanLedDark());
    QVERIFY(p.sees(PartKind::picScanLed));
    QCOMPARE(p.regValue(kRowSCR), QStringLiteral("0000"));
    QCOMPARE(p.regValue(kRowSSR), QStringLiteral("0000"));
    QVERIFY(p.seesRegister(kRowSSR));

    p.turnTo(4);
    QVERIFY(p.asks(QStringLiteral("1-Time")));
    // With no scan requested, a single step leaves SSR at 0000.
    p.clickRunMode(kOneTime);
    QVERIFY(p.shows(QStringLiteral("SSR は 0000 のまま")));
    QCOMPARE(p.st().runMode, int16_t(kOneTime));
    QCOMPARE(p.regValue(kRowSSR), QStringLiteral("0000"));

    p.turnTo(5);
    QVERIFY(p.says(QStringLiteral("次は 1 回スキャンです")));
    QVERIFY(p.asks(QStringLiteral("SCR の値をダブルクリック")));
    QVERIFY(p.asks(QStringLiteral("0300 と打って Write")));
    // The high byte 03 sets the last SA of a single cycle; the LED stays dark until a step is
    // taken.
    p.writeRegister(kRowSCR, kHigh, "0300");
    QVERIFY(p.shows(QStringLiteral("SCR が 0300 に")));
    QCOMPARE(p.regValue(kRowSCR), QStringLiteral("0300"));
    QVERIFY(p.scanLedDark());

    p.turnTo(6);
    QVERIFY(p.says(
        QStringLiteral("SCR の上位バイトは、1 回スキャン（1 サイクルだけのスキャン）の最後の SA")));
    QVERIFY(p.says(QStringLiteral("SA 1～3")));

    p.turnTo(7);
    QVERIFY(p.asks(QStringLiteral("1-Time")));
    QVERIFY(p.says(QStringLiteral("SA 1 にフレームを送り")));
    // After a frame goes to SA 1, SSR shows 80H plus the next SA: 0x80 + 2 = 0082.
    p.clickRunMode(kOneTime);
    QVERIFY(p.shows(QStringLiteral("SCAN の LED が点き、SSR が 0082 に")));
    QVERIFY(p.scanLedLit());
    QCOMPARE(p.regValue(kRowSSR), QStringLiteral("0082"));
    QCOMPARE(p.regValue(kRowSCR), QStringLiteral("0300"));
    // While the single cycle runs, not even the low byte takes a last SA (page 11 tells
    // so).
    p.writeRegister(kRowSCR, kLow, "0005");
    QCOMPARE(p.message(), refused);
    QCOMPARE(p.regValue(kRowSCR), QStringLiteral("0300"));

    p.turnTo(8);
    QVERIFY(p.asks(QStringLiteral("1-Time")));
    QVERIFY(p.says(QStringLiteral("あと 2 回")));
    // SA 3 is the last of the cycle, so the second step here ends it and clears both SCR and SSR
    // instead of showing 0084.
    p.clickRunMode(kOneTime);
    QVERIFY(p.scanLedLit());
    QCOMPARE(p.regValue(kRowSSR), QStringLiteral("0083"));
    p.clickRunMode(kOneTime);
    QVERIFY(p.shows(QStringLiteral("SCAN の LED が消え、SCR も SSR も 0000 に戻り")));
    QVERIFY(p.scanLedDark());
    QCOMPARE(p.regValue(kRowSCR), QStringLiteral("0000"));
    QCOMPARE(p.regValue(kRowSSR), QStringLiteral("0000"));

    p.turnTo(9);
    QVERIFY(p.asks(QStringLiteral("RUN")));
    QVERIFY(p.asks(QStringLiteral("SCR に 0005 を書き込んで")));
    // RUN is chosen before the write; two ticks give the scan time to start and move SSR into 81
    // to 85.
    p.clickRunMode(kRun);
    p.writeRegister(kRowSCR, kLow, "0005");
    p.ticks(2);
    QVERIFY(p.shows(QStringLiteral("SCAN の LED が点き")));
    QVERIFY(p.shows(QStringLiteral("81～85")));
    QVERIFY(p.scanLedLit());
    QCOMPARE(p.regValue(kRowSCR), QStringLiteral("0005"));
    QVERIFY(p.ssrLow() >= 0x81 && p.ssrLow() <= 0x85);

    p.turnTo(10);
    QVERIFY(p.asks(QStringLiteral("SCR に 0300 を書き込んで")));
    QVERIFY(p.shows("「" + refused + "」"));
    QVERIFY(p.says(QStringLiteral("0005 のまま")));
    // A single cycle cannot start during a continuous scan, so SCR keeps 0005.
    p.writeRegister(kRowSCR, kHigh, "0300");
    QVERIFY(seesRefusal());
    QCOMPARE(p.regValue(kRowSCR), QStringLiteral("0005"));

    p.turnTo(11);
    QVERIFY(p.says(QStringLiteral("スキャン中は 1 回スキャンを始められません")));
    QVERIFY(p.says(QStringLiteral("上位と下位を一度に両方 0 以外にするのも不可")));
    QVERIFY(p.says(QStringLiteral("連続スキャン中も書け、次のサイクルから効きます")));
    QVERIFY(p.says(QStringLiteral("1 回スキャン中は不可")));
    // 0305 sets both bytes non-zero and is refused; 0003 changes only the low byte and is
    // accepted, taking effect from the next cycle, so scanLastSA is read after three ticks;
    // writing 0005 back restores 5.
    p.writeRegister(kRowSCR, kHigh, "0305");
    QCOMPARE(p.message(), refused);
    p.writeRegister(kRowSCR, kLow, "0003");
    QCOMPARE(p.regValue(kRowSCR), QStringLiteral("0003"));
    p.ticks(3);
    QCOMPARE(p.st().scanLastSA, int16_t(3));
    p.writeRegister(kRowSCR, kLow, "0005");
    p.ticks(3);
    QCOMPARE(p.st().scanLastSA, int16_t(5));

    p.turnTo(12);
    QVERIFY(p.says(QStringLiteral("いまの BCR は 0013 で、ビット 4 が 1（Full）")));
    QCOMPARE(p.regValue(kRowBCR), QStringLiteral("0013"));
    QVERIFY(p.seesRegister(kRowBCR));
    QVERIFY(p.says(QStringLiteral("最後の SA を 1 にする値も不可")));
    QVERIFY(p.asks(QStringLiteral("SCR に 0001 を書き込んで")));
    // BCR 0013 is binary 1 0011, so bit 4 is set and a last SA of 1 is refused.
    p.writeRegister(kRowSCR, kLow, "0001");
    QVERIFY(p.shows(QStringLiteral("同じメッセージが出て")));
    QVERIFY(seesRefusal());
    QVERIFY(p.says(QStringLiteral("0005 のまま")));
    QCOMPARE(p.regValue(kRowSCR), QStringLiteral("0005"));

    p.turnTo(13);
    QVERIFY(p.says(QStringLiteral("センタボード右上の")));
    QVERIFY(p.asks(QStringLiteral("RESET ボタンをダブルクリック")));
    // The LED and scanContinuous change at the double click itself, before any tick; the register
    // rows are read after one tick, and BCR keeps 0013 through the reset.
    p.dblClickSeen(PartKind::picReset, 0);
    QVERIFY(p.shows(QStringLiteral("SCAN の LED がすぐ消え、SCR が 0000 に")));
    QVERIFY(p.scanLedDark());
    QVERIFY(!p.st().scanContinuous);
    p.ticks(1);
    QCOMPARE(p.regValue(kRowSCR), QStringLiteral("0000"));
    QCOMPARE(p.regValue(kRowSSR), QStringLiteral("0000"));
    QCOMPARE(p.regValue(kRowBCR), QStringLiteral("0013"));

    p.turnTo(14);
    QVERIFY(p.says(QStringLiteral("サイクルの途中でも")));
    QVERIFY(p.says(QStringLiteral("レジスタを初期値に戻します")));
    QVERIFY(p.says(QStringLiteral("下位バイトに最後の SA")));
    QVERIFY(p.onLastPage());
    // Two ticks on the last page show the scan stays stopped; after the refused 0305, a plain 0005
    // starts it again within one tick.
    p.ticks(2);
    QVERIFY(p.scanLedDark());
    // Both bytes at once are refused with no scan running as well.
    p.writeRegister(kRowSCR, kHigh, "0305");
    QCOMPARE(p.message(), refused);
    QCOMPARE(p.regValue(kRowSCR), QStringLiteral("0000"));
    p.writeRegister(kRowSCR, kLow, "0005");
    p.ticks(1);
    QVERIFY(p.scanLedLit());
    QVERIFY(p.everyPageChecked());
    QVERIFY(p.clickedOnlyWhatTheySaw());
}

// QTEST_MAIN generates main() to construct the test object and run its slots.
QTEST_MAIN(Tour02ScanControlTest)
#include "tour02_scan_control_test.moc"
