// The DI change tour walked as a learner walks it: the memory window kept on top,
// Board-1's input switches read into the DI word of SA 1, the DRC window brought up from
// below the screen's edge and the DRC mask that watches bit 0, INT0R's request bit 0
// with the interrupt lamp, cleared by writing 1, and request bit 2, which halts the scan
// with the DI change marked in SA 1's control word and in SSR until it is cleared.

#include "memwin/ui/memwin_windows.h"
#include "tour_scenario.h"

using namespace sertavo;
using namespace sertavo::test;

namespace {

const int kDISA1 = TourScenario::wordCell(16, 2); // "10x", SA 1

// The tour window's frame at the bottom-left corner of the learner's screen.
QPoint bottomLeftCorner(TourScenario& p) {
    return QPoint(0, p.screenRect().bottom() + 1 - p.learnerFrame(p.tour()).height());
}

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
        p.clickSeen(PartKind::picPI, pin);
        p.ticks(1);
    };

    QVERIFY(p.says(QStringLiteral("DIP スイッチ")));
    QVERIFY(p.says(QStringLiteral("DI（入力）")));
    QVERIFY(p.says(QStringLiteral("センタボードの TQ230 が見つけて割り込みにする")));

    p.turnTo(2);
    p.followKeepOnTopPage();

    p.turnTo(3);
    QVERIFY(p.asks(QStringLiteral("Board-1 の「PIO-Pin Signal」の上の列、0 番のスイッチ")));
    flip(0);
    QVERIFY(p.shows(QStringLiteral("10x の行「-3,2」の列が 0001 に")));
    QVERIFY(p.seesCells(kCdio, "10x", "-3,2"));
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
    QVERIFY(p.seesCells(kCdio, "10x", "-3,2"));

    // The DRC window opens low in the main window's area: on a small screen its title
    // bar runs under the tour window, all but its left end.
    p.turnTo(6);
    QVERIFY(p.asks(QStringLiteral("Memory Window")));
    QVERIFY(p.asks(QStringLiteral("DRC")));
    p.clickSeen(p.mainWindow()->lblMemoryWindow());
    QCOMPARE(p.selector()->cmdAREA(2)->text(), QStringLiteral("DRC"));
    p.clickSeen(p.selector()->cmdAREA(2));
    QVERIFY(p.shows(QStringLiteral("「Memory dump - DRC」が開き")));
    QVERIFY(p.windows().isShown(memwin_windows::frmDumpDRC));
    QCOMPARE(p.dump(kDrc)->windowTitle(), QStringLiteral("Memory dump - DRC"));
    QVERIFY(p.says(QStringLiteral("下にはみ出ていたら")));
    QVERIFY(p.asks(QStringLiteral("タイトルバーの左端")));
    QVERIFY(p.says(QStringLiteral("画面の左上へドラッグします")));
    QWidget* drc = p.windows().frame(memwin_windows::frmDumpDRC);
    if (drc->mapToGlobal(QPoint(0, drc->height())).y() > p.screenRect().bottom()) {
        p.dragTitleByLeftEnd(memwin_windows::frmDumpDRC, -drc->pos());
        QCOMPARE(drc->mapToGlobal(QPoint(0, 0)), p.belowToolBar());
    }

    p.turnTo(7);
    QVERIFY(p.asks(QStringLiteral("50x の行の「-3,2」の列（SA 1）")));
    QVERIFY(p.seesCells(kDrc, "50x", "-3,2"));
    QVERIFY(p.asks(QStringLiteral("0001")));
    QVERIFY(p.says(QStringLiteral("SA 1 の DI のビット 0")));
    QCOMPARE(p.writeMemory(kDrc, "50x", "-3,2", "0001").address, QStringLiteral("502"));
    QCOMPARE(p.mem(addr::kDRC + 2), uint8_t(0x01));

    p.turnTo(8);
    QVERIFY(p.asks(QStringLiteral("INT0R の値をダブルクリック")));
    QVERIFY(p.asks(QStringLiteral("0100")));
    p.writeRegister(kRowINT0R, kHigh, "0100");
    QVERIFY(p.shows(QStringLiteral("「Register Hint」も INT0R の説明に切り替わり")));
    QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0100"));
    QVERIFY(p.seesRegister(kRowINT0R));
    QCOMPARE(p.hintTabs()->caption(p.hintTabs()->currentIndex()), QStringLiteral("INT0R"));

    // The hint window lies low at the right, under the tour window on a small screen; the
    // rest of the tour needs only the upper boards.
    p.turnTo(9);
    QVERIFY(p.says(QStringLiteral("「Register Hint」がほかのウィンドウの陰になっていたら")));
    QVERIFY(p.asks(QStringLiteral("そのタイトルバー")));
    p.clickTitle(guide_windows::frmHint);
    QVERIFY(p.says(QStringLiteral("この説明に隠れていたら")));
    QVERIFY(p.asks(QStringLiteral("このウィンドウのタイトルバー")));
    QVERIFY(p.says(QStringLiteral("画面の左下へ")));
    p.dragTourWindow(bottomLeftCorner(p));
    QVERIFY(p.seesHintPage());
    QVERIFY(p.says(QStringLiteral("この先は Board-1 から上だけ")));
    QVERIFY(p.sees(PartKind::picPI, 0));
    QVERIFY(p.sees(PartKind::picPI, 8));

    p.turnTo(10);
    QVERIFY(p.asks(QStringLiteral("Board-1 の 0 番のスイッチ")));
    p.activateMain(); // as the click does, after the Register Write dialog
    flip(0);
    QVERIFY(p.shows(QStringLiteral("INT0R が 0101 に")));
    QVERIFY(p.shows(
        QStringLiteral("TQ230 と User CPU の間に割り込みランプ（INT0 と書かれた赤い矢印）が点き")));
    QVERIFY(p.lampShows(2)); // the arrow INT0
    QVERIFY(p.sees(PartKind::picInt));
    QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0101"));
    QVERIFY(p.seesRegister(kRowINT0R));

    p.turnTo(11);
    QVERIFY(p.asks(QStringLiteral("INT0R の値をダブルクリック")));
    QVERIFY(p.asks(QStringLiteral("0101 のまま Write")));
    QVERIFY(p.says(QStringLiteral("1 を書くと消えます")));
    QCOMPARE(p.writeRegister(kRowINT0R, kLow, "").data, QStringLiteral("0101"));
    QVERIFY(p.shows(QStringLiteral("割り込みランプが消え、INT0R が 0100 に")));
    QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0100"));
    QVERIFY(p.lampHidden());

    p.turnTo(12);
    QVERIFY(p.asks(QStringLiteral("8 番のスイッチ")));
    QVERIFY(p.says(QStringLiteral("ビット 8 を見張っていない")));
    flip(8);
    QVERIFY(p.shows(QStringLiteral("DI ワードは変わっても、割り込みランプは点きません")));
    QCOMPARE(di(), QStringLiteral("0000"));
    QVERIFY(p.seesCells(kCdio, "10x", "-3,2"));
    p.ticks(2);
    QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0100"));
    QVERIFY(p.lampHidden());

    p.turnTo(13);
    QVERIFY(p.asks(QStringLiteral("INT0R に 0400 を書いて")));
    QVERIFY(p.says(QStringLiteral("要求ビット 2")));
    QVERIFY(p.says(
        QStringLiteral("見張っている DI が変化したサイクルの終わりに立ち、スキャンを止めます")));
    p.writeRegister(kRowINT0R, kHigh, "0400");
    QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0400"));

    p.turnTo(14);
    QVERIFY(p.asks(QStringLiteral("0 番のスイッチ")));
    QVERIFY(p.says(QStringLiteral("SCAN の LED は点いたまま")));
    flip(0);
    QVERIFY(p.shows(QStringLiteral("SSR の下位バイトが止まり")));
    QVERIFY(p.shows(QStringLiteral("割り込みランプが点いて、INT0R が 0404 に")));
    QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0404"));
    QVERIFY(p.lampShows(2));
    QVERIFY(p.sees(PartKind::picInt));
    const int ssr = p.ssrLow();
    p.ticks(3);
    QCOMPARE(p.ssrLow(), ssr);
    QVERIFY(p.scanLedLit());
    QVERIFY(p.sees(PartKind::picScanLed));
    QVERIFY(p.seesRegister(kRowSSR));

    // Halted at the start of the next cycle: SA 1's answer marked the watched change in
    // its status byte, and the cycle's end in SSR.
    p.turnTo(15);
    QVERIFY(p.shows(
        QStringLiteral("SSR は 0181、00x の行「-3,2」の列（SA 1 のコントロールワード）は 0200")));
    QCOMPARE(p.regValue(kRowSSR), QStringLiteral("0181"));
    QCOMPARE(p.shownAt(kCdio, "00x", "-3,2"), QStringLiteral("0200"));
    QVERIFY(p.seesRegister(kRowSSR));
    QVERIFY(p.seesCells(kCdio, "00x", "-3,2"));
    QVERIFY(p.says(QStringLiteral("SSR の 01 はビット 8 の DRF、0200 はビット 9 の DI 変化")));

    p.turnTo(16);
    QVERIFY(p.asks(QStringLiteral("INT0R に 0404 を書いて")));
    QVERIFY(p.onLastPage());
    p.writeRegister(kRowINT0R, kHigh, "0404");
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("割り込みランプが消え、SSR がまた回り出し")));
    QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("0400"));
    QVERIFY(p.lampHidden());
    QVERIFY(p.ssrLow() != ssr);
    QVERIFY(p.everyPageChecked());
    QVERIFY(p.clickedOnlyWhatTheySaw());
}

QTEST_MAIN(Tour04DIChangeTest)
#include "tour04_di_change_test.moc"
