// The DI change tour walked as a learner walks it: the memory window kept on top,
// Board-1's input switches read into the DI word of SA 1, the DRC mask that watches
// bit 0, INT0R's request bit 0 with the interrupt lamp, cleared by writing 1, and
// request bit 2, which halts the scan until it is cleared.

#include "memwin/ui/memwin_windows.h"
#include "tour_scenario.h"

using namespace sertavo;
using namespace sertavo::test;

namespace {

const int kDISA1 = TourScenario::wordCell(16, 2); // "10x", SA 1

} // namespace

class Tour04DIChangeTest : public QObject {
    Q_OBJECT
private slots:
    void walk();
};

void Tour04DIChangeTest::walk() {
    TourScenario p;
    p.startTour(QStringLiteral("NAVI04.TXT"));
    auto di = [&] { return p.memWord(kCdio, kDISA1); };
    auto flip = [&](int pin) {
        click(p.spot(PartKind::picPI, pin));
        p.ticks(1);
    };

    QVERIFY(p.says(QStringLiteral("DIP スイッチ")));
    QVERIFY(p.says(QStringLiteral("DI（入力）")));
    QVERIFY(p.says(QStringLiteral("割り込み")));

    p.turnTo(2);
    QVERIFY(p.says(QStringLiteral("ボードをクリックすると「HardWare」が前に出て")));
    QVERIFY(p.says(QStringLiteral("行の見出し（00x など）が隠れます")));
    QVERIFY(p.asks(QStringLiteral("常に手前に表示")));
    p.keepOnTop(kCdio);
    QVERIFY(p.shows(QStringLiteral("いつも前に見え")));

    p.turnTo(3);
    QVERIFY(p.asks(QStringLiteral("Board-1 の「PIO-Pin Signal」の上の列、0 番のスイッチ")));
    flip(0);
    QVERIFY(p.shows(QStringLiteral("10x の行「-3,2」の列が 0001 に")));
    QVERIFY(p.rowLabelInSight(kCdio, "10x"));
    QVERIFY(p.shows(PartKind::picPI, 0, {Ils::DIP1, 2}));
    QCOMPARE(p.heading(kCdio, kDISA1, 2), QStringLiteral("-3,2"));
    QCOMPARE(di(), QStringLiteral("0001"));

    p.turnTo(4);
    QVERIFY(p.says(QStringLiteral("100H＋2n")));
    QVERIFY(p.says(QStringLiteral("コントロールワードが 0000（コマンド 0）")));
    QCOMPARE(p.memWord(kCdio, TourScenario::wordCell(0, 2)), QStringLiteral("0000"));

    p.turnTo(5);
    QVERIFY(p.asks(QStringLiteral("8 番のスイッチ")));
    QVERIFY(p.says(QStringLiteral("ビット 15～0")));
    flip(8);
    QVERIFY(p.shows(QStringLiteral("DI ワードが 0101 に")));
    QCOMPARE(di(), QStringLiteral("0101"));

    p.turnTo(6);
    QVERIFY(p.asks(QStringLiteral("Memory Window")));
    QVERIFY(p.asks(QStringLiteral("DRC")));
    QVERIFY(p.says(QStringLiteral("はみ出たら上へずらします")));
    click(p.mainWindow()->lblMemoryWindow());
    QCOMPARE(p.selector()->cmdAREA(2)->text(), QStringLiteral("DRC"));
    click(p.selector()->cmdAREA(2));
    QVERIFY(p.shows(QStringLiteral("「Memory dump - DRC」が開き")));
    QVERIFY(p.windows().isShown(memwin_windows::frmDumpDRC));
    QCOMPARE(p.dump(kDrc)->windowTitle(), QStringLiteral("Memory dump - DRC"));

    p.turnTo(7);
    QVERIFY(p.asks(QStringLiteral("50x の行の「-3,2」の列（SA 1）")));
    QVERIFY(p.asks(QStringLiteral("0001")));
    QVERIFY(p.says(QStringLiteral("SA 1 の DI のビット 0")));
    QCOMPARE(p.writeMemory(kDrc, TourScenario::wordCell(0, 2), "0001").address,
             QStringLiteral("502"));
    QCOMPARE(p.heading(kDrc, TourScenario::wordCell(0, 2), 2), QStringLiteral("-3,2"));
    QCOMPARE(p.mem(addr::kDRC + 2), uint8_t(0x01));

    p.turnTo(8);
    QVERIFY(p.asks(QStringLiteral("INT0R の値をダブルクリック")));
    QVERIFY(p.asks(QStringLiteral("0100")));
    p.writeRegister(kRowINT0R, kHigh, "0100");
    QVERIFY(p.shows(QStringLiteral("ヒントも INT0R に切り替わり")));
    QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0100"));
    QCOMPARE(p.hintTabs()->caption(p.hintTabs()->currentIndex()), QStringLiteral("INT0R"));

    p.turnTo(9);
    QVERIFY(p.asks(QStringLiteral("0 番のスイッチ")));
    flip(0);
    QVERIFY(p.shows(QStringLiteral("TQ230 から User CPU へ INT0 の矢印が出て、INT0R が 0101 に")));
    QVERIFY(p.lampShows(2)); // the arrow INT0
    QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0101"));

    p.turnTo(10);
    QVERIFY(p.asks(QStringLiteral("INT0R の値をダブルクリック")));
    QVERIFY(p.asks(QStringLiteral("0101 のまま Write")));
    QVERIFY(p.says(QStringLiteral("1 を書くと消えます")));
    QCOMPARE(p.writeRegister(kRowINT0R, kLow, "").data, QStringLiteral("0101"));
    QVERIFY(p.shows(QStringLiteral("INT0 の矢印が消え、INT0R が 0100 に")));
    QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0100"));
    QVERIFY(p.lampHidden());

    p.turnTo(11);
    QVERIFY(p.asks(QStringLiteral("8 番のスイッチ")));
    QVERIFY(p.says(QStringLiteral("ビット 8 を見張っていない")));
    flip(8);
    QVERIFY(p.shows(QStringLiteral("DI ワードは変わっても、矢印は出ません")));
    QCOMPARE(di(), QStringLiteral("0000"));
    p.ticks(2);
    QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0100"));
    QVERIFY(p.lampHidden());

    p.turnTo(12);
    QVERIFY(p.asks(QStringLiteral("INT0R に 0400 を書いて")));
    QVERIFY(p.says(QStringLiteral("要求ビット 2")));
    QVERIFY(p.says(QStringLiteral("スキャンを止めます")));
    p.writeRegister(kRowINT0R, kHigh, "0400");
    QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0400"));

    p.turnTo(13);
    QVERIFY(p.asks(QStringLiteral("0 番のスイッチ")));
    QVERIFY(p.says(QStringLiteral("SCAN の LED は点いたまま")));
    flip(0);
    QVERIFY(p.shows(QStringLiteral("SSR の下位バイトが止まり")));
    QVERIFY(p.shows(QStringLiteral("INT0 の矢印が出て、INT0R が 0404 に")));
    QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0404"));
    QVERIFY(p.lampShows(2));
    const int ssr = p.ssrLow();
    p.ticks(3);
    QCOMPARE(p.ssrLow(), ssr);
    QVERIFY(p.scanLedLit());

    p.turnTo(14);
    QVERIFY(p.asks(QStringLiteral("INT0R に 0404 を書いて")));
    QVERIFY(p.onLastPage());
    p.writeRegister(kRowINT0R, kHigh, "0404");
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("矢印が消え、SSR がまた回り出し")));
    QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0400"));
    QVERIFY(p.lampHidden());
    QVERIFY(p.ssrLow() != ssr);
    QVERIFY(p.everyPageChecked());
}

QTEST_MAIN(Tour04DIChangeTest)
#include "tour04_di_change_test.moc"
