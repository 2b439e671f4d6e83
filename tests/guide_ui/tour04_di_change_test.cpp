// The fourth tour, followed in the whole program: the memory window kept on top,
// Board-1's input switches read into the DI word of SA 1, the DRC mask that watches
// bit 0, INT0R's request bit 0 with the interrupt lamp, cleared by writing 1, and
// request bit 2, which halts the scan until it is cleared.

#include "tour_scenario.h"

using namespace sertavo;
using namespace sertavo::test;

namespace {

const int kDISA1 = TourScenario::wordCell(16, 2); // "10x", SA 1

} // namespace

class TourDIChangeTest : public QObject {
    Q_OBJECT
private slots:
    void followTheTour();
};

void TourDIChangeTest::followTheTour() {
    TourScenario p;
    p.startTour("NAVI04.TXT");
    auto di = [&] { return p.memWord(kCdio, kDISA1); };
    auto flip = [&](int pin) {
        click(p.spot(PartKind::picPI, pin));
        p.ticks(1);
    };
    int ssr = 0;

    p.follow({
        {1, {"DIP スイッチ", "DI（入力）", "割り込み"}, {}, {}},
        {2,
         {"ボードをクリックすると「HardWare」が前に出て", "行の見出し（00x など）が隠れます",
          "常に手前に表示", "いつも前に見え"},
         [&] { p.keepOnTop(kCdio); },
         {}},
        {3,
         {"Board-1 の「PIO-Pin Signal」の上の列、0 番のスイッチ", "10x の行「-3,2」の列が 0001 に"},
         [&] { flip(0); },
         [&] {
             QVERIFY(p.rowLabelInSight(kCdio, "10x"));
             QVERIFY(p.shows(PartKind::picPI, 0, {Ils::DIP1, 2}));
             QCOMPARE(p.heading(kCdio, kDISA1, 2), QStringLiteral("-3,2"));
             QCOMPARE(di(), QStringLiteral("0001"));
         }},
        {4,
         {"100H＋2n", "コントロールワードが 0000（コマンド 0）"},
         {},
         [&] { QCOMPARE(p.memWord(kCdio, TourScenario::wordCell(0, 2)), QStringLiteral("0000")); }},
        {5,
         {"8 番のスイッチ", "DI ワードが 0101 に", "ビット 15～0"},
         [&] { flip(8); },
         [&] { QCOMPARE(di(), QStringLiteral("0101")); }},
        {6,
         {"Memory Window", "DRC", "「Memory dump - DRC」が開き", "はみ出たら上へずらします"},
         [&] {
             click(p.mainWindow()->lblMemoryWindow());
             QCOMPARE(p.selector()->cmdAREA(2)->text(), QStringLiteral("DRC"));
             click(p.selector()->cmdAREA(2));
         },
         [&] {
             QVERIFY(p.windows().isShown(WindowId::frmDumpDRC));
             QCOMPARE(p.dump(kDrc)->windowTitle(), QStringLiteral("Memory dump - DRC"));
         }},
        {7,
         {"50x の行の「-3,2」の列（SA 1）", "0001", "SA 1 の DI のビット 0"},
         [&] {
             const SeenDialog seen = p.writeMemory(kDrc, TourScenario::wordCell(0, 2), "0001");
             QCOMPARE(seen.address, QStringLiteral("502"));
         },
         [&] {
             QCOMPARE(p.heading(kDrc, TourScenario::wordCell(0, 2), 2), QStringLiteral("-3,2"));
             QCOMPARE(p.st().chipMem[0x502], uint8_t(0x01));
         }},
        {8,
         {"INT0R の値をダブルクリック", "0100", "ヒントも INT0R に切り替わり"},
         [&] { p.writeRegister(kRowINT0R, 0, "0100"); },
         [&] {
             QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0100"));
             QCOMPARE(p.hintTabs()->caption(p.hintTabs()->currentIndex()), QStringLiteral("INT0R"));
         }},
        {9,
         {"0 番のスイッチ", "TQ230 から User CPU へ INT0 の矢印が出て、INT0R が 0101 に"},
         [&] { flip(0); },
         [&] {
             QVERIFY(p.lampShows(2)); // the arrow INT0
             QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0101"));
         }},
        {10,
         {"INT0R の値をダブルクリック", "0101 のまま Write", "INT0 の矢印が消え、INT0R が 0100 に",
          "1 を書くと消えます"},
         [&] {
             const SeenDialog seen = p.writeRegister(kRowINT0R, 1, "");
             QCOMPARE(seen.data, QStringLiteral("0101"));
         },
         [&] {
             QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0100"));
             QVERIFY(p.lampHidden());
         }},
        {11,
         {"8 番のスイッチ", "DI ワードは変わっても、矢印は出ません", "ビット 8 を見張っていない"},
         [&] { flip(8); },
         [&] {
             QCOMPARE(di(), QStringLiteral("0000"));
             p.ticks(2);
             QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0100"));
             QVERIFY(p.lampHidden());
         }},
        {12,
         {"INT0R に 0400 を書いて", "要求ビット 2", "スキャンを止めます"},
         [&] { p.writeRegister(kRowINT0R, 0, "0400"); },
         [&] { QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0400")); }},
        {13,
         {"0 番のスイッチ", "SSR の下位バイトが止まり", "INT0 の矢印が出て、INT0R が 0404 に",
          "SCAN の LED は点いたまま"},
         [&] { flip(0); },
         [&] {
             QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0404"));
             QVERIFY(p.lampShows(2));
             ssr = p.ssrLow();
             p.ticks(3);
             QCOMPARE(p.ssrLow(), ssr);
             QVERIFY(p.scanLedLit());
         }},
        {14,
         {"INT0R に 0404 を書いて", "矢印が消え、SSR がまた回り出し"},
         [&] {
             p.writeRegister(kRowINT0R, 0, "0404");
             p.ticks(1);
         },
         [&] {
             QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0400"));
             QVERIFY(p.lampHidden());
             QVERIFY(p.ssrLow() != ssr);
         }},
    });
}

QTEST_MAIN(TourDIChangeTest)
#include "tour04_di_change_test.moc"
