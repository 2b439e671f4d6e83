// The cascade tour walked as a learner walks it: a DO word and a DIP switch of SA 2
// reach Board-2, the memory window kept on top shows its rows, detaching Board-2 makes
// SA 2 fail, attaching it again brings the answers back, and moving Board-1 to SA 2
// makes Board-2 collide with Board-3 and hands SA 2's words to Board-1.

#include "board/part_kinds.h"
#include "tour_scenario.h"

using namespace sertavo;
using namespace sertavo::test;

class Tour06CascadeTest : public QObject {
    Q_OBJECT
private slots:
    // The whole tour runs in this one slot because each page builds on the state the earlier pages
    // left. For example, the FF00 DO word written on page 3 is checked again on page 13, after SA
    // 2 has moved to Board-1.
    void walk();
};

void Tour06CascadeTest::walk() {
    TourScenario p;
    p.startTour(QStringLiteral("NAVI06.TXT"));
    p.ticks(2);

    QVERIFY(p.says(
        QStringLiteral("「HardWare」の右の列の 2 枚、カスケードボード（Board-2 と Board-4）")));
    QVERIFY(p.part(PartKind::picBoard, 2)->isVisible());
    QVERIFY(p.part(PartKind::picBoard, 4)->isVisible());
    // The boards' own words: the chips' hover texts.
    QVERIFY(
        p.says(QStringLiteral("チップにマウスを乗せると「ボード接続図(TQ210)-スレーブ」と出ます")));
    QVERIFY(p.says(QStringLiteral("Board-1 と Board-3 がそのマスタです")));
    // Boards 2 and 4 must show the slave hover text and also be in sight. Boards 1 and 3 only need
    // the master text, so their visibility is not checked.
    for (int board : {2, 4}) {
        QCOMPARE(p.hoverText(PartKind::picTQ2, board),
                 QStringLiteral("ボード接続図(TQ210)-スレーブ"));
        QVERIFY(p.sees(PartKind::picTQ2, board));
    }
    for (int board : {1, 3})
        QCOMPARE(p.hoverText(PartKind::picTQ2, board),
                 QStringLiteral("ボード接続図(TQ210)-マスタ"));

    // Board-2 answers at Board-1's SA + 1.
    p.turnTo(2);
    QVERIFY(p.says(QStringLiteral("マスタの SA + 1")));
    // Under the page's rule (master SA plus one), satSA[0] = 1 and satSA[1] = 3 put the cascade
    // boards at SA 2 and SA 4. Page 11 later moves satSA[0] to 2.
    QCOMPARE(p.app->sim.settings.satSA[0], 1);
    QCOMPARE(p.app->sim.settings.satSA[1], 3);
    // Each SA's control word sits at kControl + 2·sa, and the +1 byte is its high byte, where the
    // failure count lives. For SA 2 that byte is kControl + 5, and zero there means no failures
    // yet.
    for (int sa = 1; sa <= 5; ++sa)
        QCOMPARE(p.mem(addr::kControl + 2 * sa + 1), uint8_t{0}); // every station answers

    p.turnTo(3);
    QVERIFY(p.says(QStringLiteral("コントロール+DI+DO のメモリウィンドウで")));
    QVERIFY(p.asks(QStringLiteral("DO 領域「08x」の行、見出し「-5,4」の列")));
    QVERIFY(p.seesCells(kCdio, "08x", "-5,4"));
    QVERIFY(p.asks(QStringLiteral("FF00")));
    QVERIFY(p.asks(QStringLiteral("Write")));
    // Row 08x plus column "-5,4" is the word whose low byte is 084, so the returned address is
    // 084.
    QCOMPARE(p.writeMemory(kCdio, "08x", "-5,4", "FF00").address, QStringLiteral("084"));
    p.ticks(2);

    p.turnTo(4);
    QVERIFY(p.shows(QStringLiteral("Board-2 の LED 8～15 が緑に点灯")));
    for (int pin = 0; pin < 16; ++pin) {
        // Board-1's output LEDs are picPO[0..15] and Board-2's are picPO[16..31]. FF00 sets only
        // bits 8–15, so only Board-2's LEDs 8–15 turn green.
        QCOMPARE(p.parts().picPO[16 + pin].picture, pin >= 8 ? kLedGreen : kLedDark);
        QCOMPARE(p.parts().picPO[pin].picture, kLedDark); // Board-1
        if (pin >= 8) QVERIFY(p.sees(PartKind::picPO, 16 + pin));
    }

    p.turnTo(5);
    p.followKeepOnTopPage();

    p.turnTo(6);
    QVERIFY(p.asks(QStringLiteral("Board-2 の一番左の DIP スイッチ（15 番）")));
    p.activateMain(); // as the click does, after the Memory Write dialog
    // Index 16 + 15 = 31 is Board-2's DIP switch 15. Setting bit 15 makes SA 2's DI word at 104
    // read 8000.
    p.clickSeen(PartKind::picPI, 16 + 15);
    p.ticks(2);
    QVERIFY(p.seesCells(kCdio, "10x", "-5,4"));
    QVERIFY(
        p.shows(QStringLiteral("DI 領域「10x」の行「-5,4」の列（SA 2 の DI ワード）が 8000 に")));
    QCOMPARE(p.shownAt(kCdio, "10x", "-5,4"), QStringLiteral("8000"));
    QCOMPARE(p.dump(kCdio)->cellColour(p.cellAt(kCdio, "10x", "-5,4")), QColor(255, 0, 0));

    p.turnTo(7);
    QVERIFY(p.asks(QStringLiteral("Board-1 と Board-2 の間のケーブル")));
    QCOMPARE(p.hoverText(PartKind::picBridge, 0), QStringLiteral("スレーブ基盤接続ケーブル"));
    p.dblClickSeen(PartKind::picBridge, 0);
    QVERIFY(p.shows(QStringLiteral("Board-2 が消え")));
    QVERIFY(!p.part(PartKind::picBoard, 2)->isVisible());
    // The Chk LEDs light at the first failures, while the learner still looks at this page.
    p.ticks(1);
    QVERIFY(
        p.shows(QStringLiteral("同時にセンタボードの Chk1 と Chk2 が赤く光り、1.5 秒ほどで消え")));
    QCOMPARE(p.parts().picChkLED[0].picture, kLedRed);
    QCOMPARE(p.parts().picChkLED[1].picture, kLedRed);
    QVERIFY(p.sees(PartKind::picChkLED, 0));
    QVERIFY(p.sees(PartKind::picChkLED, 1));
    QVERIFY(p.says(QStringLiteral("SA 2 に応答するボードはありません")));
    p.ticks(80); // 5000 steps
    // Once the 80 ticks have passed, both Chk LEDs must have gone from lit red to dark red.
    QCOMPARE(p.parts().picChkLED[0].picture, kLedRedDark);
    QCOMPARE(p.parts().picChkLED[1].picture, kLedRedDark);

    p.turnTo(8);
    QVERIFY(
        p.shows(QStringLiteral("「00x」の行「-5,4」の列（SA 2 のコントロールワード）が 7C00 に")));
    // 7C00 has a high byte of 7C = 0111 1100. Bits 6–4 give 7, the failure count where it stops,
    // and bits 3 and 2 are the two error marks. The low byte is 00.
    QCOMPARE(p.shownAt(kCdio, "00x", "-5,4"), QStringLiteral("7C00"));
    QVERIFY(p.seesCells(kCdio, "00x", "-5,4"));
    QVERIFY(p.says(QStringLiteral("上位バイトのビット 6～4（ワードでは 14～12）が失敗回数")));
    QVERIFY(p.says(QStringLiteral("失敗回数（7 で止まる）、ビット 3 と 2 はエラーの印")));

    p.turnTo(9);
    p.followFirstFailureCountersPage();

    p.turnTo(10);
    QVERIFY(p.asks(QStringLiteral("Board-1 の右端の縦長の黒いコネクタ")));
    QVERIFY(p.says(QStringLiteral("（「スレーブ基盤接続コネクタ」）")));
    QCOMPARE(p.hoverText(PartKind::picFConn, 0), QStringLiteral("スレーブ基盤接続コネクタ"));
    p.dblClickSeen(PartKind::picFConn, 0);
    p.ticks(2);
    QVERIFY(p.shows(QStringLiteral("Board-2 とケーブルが戻り")));
    QVERIFY(p.part(PartKind::picBoard, 2)->isVisible());
    QVERIFY(p.part(PartKind::picBridge, 0)->isVisible());
    QVERIFY(p.shows(QStringLiteral("SA 2 のコントロールワードは 0000 に")));
    QCOMPARE(p.shownAt(kCdio, "00x", "-5,4"), QStringLiteral("0000"));
    // The check passes if either the board itself or its chip is in sight.
    QVERIFY(p.sees(PartKind::picBoard, 2) || p.sees(PartKind::picTQ2, 2));

    p.turnTo(11);
    QVERIFY(p.asks(QStringLiteral("Board-1 の SA. のロータリースイッチ")));
    QVERIFY(p.asks(QStringLiteral("0x02")));
    QVERIFY(p.shows(QStringLiteral("「ボード2と、ボード3のＳＡが重複しています｡…」")));
    QVERIFY(p.asks(QStringLiteral("OK")));
    {
        // The block confines the dialog collector to this one choice, so it cannot catch a dialog
        // from a later step. QTRY_COMPARE waits until the warning has been recorded.
        AnsweredDialogs warning(1);
        // Item 1 of the SA list is the 0x02 the page asks for, which the satSA[0] == 2 check below
        // confirms.
        p.choose(PartKind::picSA, 0, PartKind::cmbSA, 0, 1);
        QTRY_COMPARE(warning.texts.size(), 1);
        QVERIFY2(
            warning.texts[0].contains(QStringLiteral("ボード2と、ボード3のＳＡが重複しています")),
            qPrintable(warning.texts[0]));
    }
    QCOMPARE(p.app->sim.settings.satSA[0], 2);
    p.ticks(3);

    p.turnTo(12);
    QVERIFY(p.says(QStringLiteral("Board-2 は 03 になり")));
    QVERIFY(p.says(QStringLiteral("どのボードも応答しない SA 1 も失敗し")));
    QVERIFY(p.shows(QStringLiteral("コントロールワードが 7C00 に")));
    // Columns map to SAs as "-3,2" for SA 1, "-5,4" for SA 2 and "-7,6" for SA 3, each the word at
    // 2·sa in row 00x. After the move, SA 1 fails because no board answers it, SA 3 fails because
    // two boards collide on it, and SA 2 succeeds through Board-1.
    QCOMPARE(p.shownAt(kCdio, "00x", "-3,2"), QStringLiteral("7C00")); // SA 1: nobody
    QCOMPARE(p.shownAt(kCdio, "00x", "-7,6"), QStringLiteral("7C00")); // SA 3: collision
    QCOMPARE(p.shownAt(kCdio, "00x", "-5,4"), QStringLiteral("0000")); // SA 2: Board-1
    QVERIFY(p.seesCells(kCdio, "00x", "-3,2"));
    QVERIFY(p.seesCells(kCdio, "00x", "-7,6"));

    // SA 2's words now travel between the center and Board-1.
    p.turnTo(13);
    QVERIFY(p.says(QStringLiteral("SA 2 の DO ワード FF00 は Board-1 が受け取り")));
    QVERIFY(p.shows(QStringLiteral("その LED 8～15 が点き")));
    QVERIFY(p.says(QStringLiteral("Board-2 の LED は消えます")));
    for (int pin = 0; pin < 16; ++pin) {
        // The LED pattern has moved to Board-1: picPO[8..15] are green, while Board-2's
        // picPO[24..31] are now dark.
        QCOMPARE(p.parts().picPO[pin].picture, pin >= 8 ? kLedGreen : kLedDark); // Board-1
        QCOMPARE(p.parts().picPO[16 + pin].picture, kLedDark);                   // Board-2
        if (pin >= 8) QVERIFY(p.sees(PartKind::picPO, pin));
    }
    QVERIFY(p.says(QStringLiteral("SA 2 の DI ワードも Board-1 のスイッチの 0000 になり")));
    QVERIFY(p.shows(QStringLiteral("10x の行「-5,4」の列は 8000 から 0000 に")));
    QCOMPARE(p.shownAt(kCdio, "10x", "-5,4"), QStringLiteral("0000"));
    QVERIFY(p.seesCells(kCdio, "10x", "-5,4"));

    p.turnTo(14);
    QVERIFY(p.asks(QStringLiteral("ロータリースイッチ")));
    QVERIFY(p.asks(QStringLiteral("0x01")));
    {
        // This time the collector must stay empty, meaning no dialog appears at all.
        AnsweredDialogs none(1);
        p.choose(PartKind::picSA, 1, PartKind::cmbSA, 0, 0);
        QCOMPARE(p.app->sim.settings.satSA[0], 1);
        p.ticks(2);
        QVERIFY(none.texts.isEmpty()); // "今度は警告は出ません"
    }
    QVERIFY(p.shows(QStringLiteral("SA 1 と SA 3 のコントロールワードも 0000 に")));
    QCOMPARE(p.shownAt(kCdio, "00x", "-3,2"), QStringLiteral("0000"));
    QCOMPARE(p.shownAt(kCdio, "00x", "-7,6"), QStringLiteral("0000"));

    p.turnTo(15);
    QVERIFY(p.says(QStringLiteral("「No2.カスケード接続」")));
    // These closing checks require that the tour ended on its last page, that every page was
    // checked, and that the learner clicked only on things they could see.
    QVERIFY(p.onLastPage());
    QVERIFY(p.everyPageChecked());
    QVERIFY(p.clickedOnlyWhatTheySaw());
}

QTEST_MAIN(Tour06CascadeTest)
#include "tour06_cascade_test.moc"
