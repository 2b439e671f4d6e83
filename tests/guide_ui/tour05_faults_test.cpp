// The faults tour walked as a learner walks it: a pulled cable, a duplicate station
// address on Board-5 (below a small screen's edge until the boards are scrolled), a
// clock that differs from the center's and the noise button, each seen in the failure
// counts of the control words, the C1 and C2 events (Chk1, Chk2, C1CR, C2CR) and
// INT0R's request bit 5 with the interrupt lamp.

#include "tour_scenario.h"

using namespace sertavo;
using namespace sertavo::test;

namespace {

// The control word of SA n in the row "00x".
int control(int sa) {
    return TourScenario::wordCell(0, sa + 1);
}

} // namespace

class Tour05FaultsTest : public QObject {
    Q_OBJECT
private slots:
    void walk();
};

void Tour05FaultsTest::walk() {
    TourScenario p;
    p.startTour(QStringLiteral("NAVI05.TXT"));
    auto word = [&](int sa) { return p.memWord(kCdio, control(sa)); };
    auto c1cr = [&] { return int(p.mem(addr::kC1CR)); };
    auto c2cr = [&] { return int(p.mem(addr::kC2CR)); };
    // The SA list of Board-5 or the clock list of Board-1, opened with a double-click
    // on its part and an item chosen; then the setting holds value.
    auto choose = [&](PartKind part, int partIndex, PartKind list, int listIndex, int item,
                      const int16_t& setting, int value) {
        p.choose(part, partIndex, list, listIndex, item);
        QTRY_COMPARE(setting, int16_t(value));
    };
    const Settings& settings = p.app->sim.settings;

    QVERIFY(p.says(QStringLiteral("ケーブル抜け")));
    QVERIFY(p.says(QStringLiteral("SA の重複")));
    QVERIFY(p.says(QStringLiteral("クロックの違い")));
    QVERIFY(p.says(QStringLiteral("ノイズ")));
    QVERIFY(p.says(QStringLiteral("センタボードの TQ230 の数え方")));

    p.turnTo(2);
    QVERIFY(p.says(QStringLiteral("コントロールワードの上位バイト")));
    QVERIFY(p.says(QStringLiteral("コントロール+DI+DO のメモリウィンドウの 00x～07x の行")));
    QCOMPARE(p.dump(kCdio)->windowTitle(), QStringLiteral("Memory dump - Control + DI + DO"));
    QVERIFY(p.says(QStringLiteral("00x～07x の行がコントロール領域")));
    QVERIFY(p.says(QStringLiteral("SA 1～5 は 00x の行")));
    p.ticks(1);
    for (int sa = 1; sa <= 5; ++sa)
        QCOMPARE(word(sa), QStringLiteral("0000"));
    // The control area (cells 0 to 127) holds the rows 00x to 07x; DO begins at 08x.
    QCOMPARE(p.cellAt(kCdio, "00x", "-3,2"), control(1));
    QCOMPARE(p.cellAt(kCdio, "07x", "-F,E"), 16 * 7);
    QCOMPARE(p.cellAt(kCdio, "08x", "-1,0"), 16 * 8 + 14);

    p.turnTo(3);
    p.followKeepOnTopPage();

    p.turnTo(4);
    QVERIFY(p.asks(QStringLiteral("INT0R の値をダブルクリック")));
    QVERIFY(p.asks(QStringLiteral("2000")));
    QVERIFY(p.says(QStringLiteral("C1 イベント（初めての失敗）")));
    p.writeRegister(kRowINT0R, kHigh, "2000");
    QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("2000"));
    QVERIFY(p.seesRegister(kRowINT0R));

    p.turnTo(5);
    QVERIFY(p.asks(QStringLiteral("Board-5 の左上のコネクタをダブルクリック")));
    p.activateMain(); // as the click does, after the Register Write dialog
    p.dblClickSeen(PartKind::picBOARD2_RXD, 4);
    QVERIFY(p.shows(QStringLiteral("Board-3 とつなぐケーブルが抜け")));
    QVERIFY(!p.model(PartKind::picBOARD2_RXD, 3).isOn());
    QVERIFY(p.shows(PartKind::picCableDn, 2, {Ils::Cable, 3}));
    // The Chk LEDs light at the first failures, while the learner still looks at this page.
    p.ticks(1);
    QVERIFY(
        p.shows(QStringLiteral("同時にセンタボードの Chk1 と Chk2 が赤く光り、1.5 秒ほどで消え")));
    QVERIFY(p.shows(PartKind::picChkLED, 0, kLedRed));
    QVERIFY(p.shows(PartKind::picChkLED, 1, kLedRed));
    QVERIFY(p.sees(PartKind::picChkLED, 0));
    QVERIFY(p.sees(PartKind::picChkLED, 1));
    p.ticks(72); // 1.5 seconds of RUN from the first failure...
    QVERIFY(p.shows(PartKind::picChkLED, 0, kLedRed));
    p.ticks(3); // ...and no more
    QVERIFY(p.shows(PartKind::picChkLED, 0, kLedRedDark));
    QVERIFY(p.shows(PartKind::picChkLED, 1, kLedRedDark));

    p.turnTo(6);
    QVERIFY(p.says(QStringLiteral("SA 5 にはどのボードも応答しません")));
    p.followFirstFailureCountersPage();

    p.turnTo(7);
    QVERIFY(
        p.says(QStringLiteral("上位バイト 7CH のビット 6～4（ワードでは 14～12）が失敗回数の 7")));
    QVERIFY(p.says(QStringLiteral("ビット 3 と 2 がエラーの印")));
    QVERIFY(p.says(QStringLiteral("失敗の回数は 7 で止まります")));
    QVERIFY(p.shows(QStringLiteral("00x の行「-B,A」の列（SA 5）が 7C00 に")));
    QVERIFY(p.seesCells(kCdio, "00x", "-B,A"));
    QCOMPARE(p.heading(kCdio, control(5), 2), QStringLiteral("-B,A"));
    QCOMPARE(word(5), QStringLiteral("7C00"));
    QCOMPARE(word(3), QStringLiteral("0000"));
    const int status = p.mem(addr::kControl + 2 * 5 + 1);
    QCOMPARE((status >> 4) & 7, 7); // the count in bits 6-4 of the high byte
    QCOMPARE(status & 0x0C, 0x0C);  // and both error marks
    p.ticks(10);
    QCOMPARE(word(5), QStringLiteral("7C00")); // the count stays at 7

    p.turnTo(8);
    QVERIFY(p.says(QStringLiteral("要求ビット 5")));
    QVERIFY(p.shows(
        QStringLiteral("TQ230 と User CPU の間の割り込みランプ（INT0 と書かれた赤い矢印）が点き")));
    QVERIFY(p.lampShows(2));
    QVERIFY(p.sees(PartKind::picInt));
    QVERIFY(p.shows(QStringLiteral("INT0R は 2020 に")));
    QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("2020"));
    QVERIFY(p.seesRegister(kRowINT0R));

    p.turnTo(9);
    QVERIFY(p.asks(QStringLiteral("Board-5 の左上のコネクタをもう一度ダブルクリック")));
    p.dblClickSeen(PartKind::picBOARD2_RXD, 4);
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("SA 5 が 0000 に戻り")));
    QCOMPARE(word(5), QStringLiteral("0000"));
    QVERIFY(p.seesCells(kCdio, "00x", "-B,A"));
    QVERIFY(p.says(QStringLiteral("C1CR と C2CR は数えた回数を持ったまま")));
    QCOMPARE(c1cr(), 1);
    QCOMPARE(c2cr(), 1);

    p.turnTo(10);
    QVERIFY(p.asks(QStringLiteral("INT0R の値をダブルクリック")));
    QVERIFY(p.asks(QStringLiteral("2020 のまま Write")));
    QCOMPARE(p.writeRegister(kRowINT0R, kLow, "").data, QStringLiteral("2020"));
    QVERIFY(p.shows(QStringLiteral("割り込みランプが消え")));
    QVERIFY(p.lampHidden());
    QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("2000"));
    QCOMPARE(p.regValue(kRowC1CR), QStringLiteral("0001"));
    QCOMPARE(p.regValue(kRowC2CR), QStringLiteral("0001"));
    // Board-5 lies at the bottom of the boards, on a small screen below its edge. The
    // memory window kept on top and the register window stay where they are.
    QVERIFY(p.says(QStringLiteral("次は Board-5 の SA です。画面の下にはみ出ていたら")));
    QVERIFY(p.asks(QStringLiteral("右端のスクロールバーを一番下まで下げ")));
    p.scrollMainAreaToBottom();
    QVERIFY(p.sees(PartKind::picBoard, 5));

    p.turnTo(11);
    QVERIFY(p.asks(QStringLiteral("Board-5 の SA. のロータリースイッチをダブルクリック")));
    QVERIFY(p.asks(QStringLiteral("0x03 を選んで")));
    QVERIFY(p.asks(QStringLiteral("OK")));
    // Frames run while the warning is up, so count from before the choice.
    int c1Before = c1cr();
    int c2Before = c2cr();
    QString warning;
    answerNextDialog(0, &warning);
    p.activateMain(); // as the click does, after the Register Write dialog
    choose(PartKind::picSA, 4, PartKind::cmbSA, 2, 2, settings.satSA[2], 3);
    QVERIFY(p.shows(QStringLiteral("「ボード3と、ボード5のＳＡが重複しています｡…」")));
    QTRY_VERIFY(!warning.isEmpty());
    QVERIFY(warning.contains(QStringLiteral("ボード3と、ボード5のＳＡが重複しています｡")));

    p.turnTo(12);
    QVERIFY(p.says(QStringLiteral("SA 3 では 2 枚の応答がぶつかって")));
    QVERIFY(p.says(QStringLiteral("応答がないのと同じになり、SA 5 にはどのボードも応答しない")));
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("SA 3 と SA 5 が 7C00 になり")));
    QVERIFY(p.shows(QStringLiteral("C1CR と C2CR が 2 つ増え")));
    QCOMPARE(word(3), QStringLiteral("7C00"));
    QCOMPARE(word(5), QStringLiteral("7C00"));
    QCOMPARE(word(4), QStringLiteral("0000"));
    QCOMPARE(c1cr(), c1Before + 2);
    QCOMPARE(c2cr(), c2Before + 2);
    QVERIFY(p.seesCells(kCdio, "00x", "-7,6"));
    QVERIFY(p.seesCells(kCdio, "00x", "-B,A"));
    QVERIFY(p.seesRegister(kRowC1CR));
    QVERIFY(p.seesRegister(kRowC2CR));

    p.turnTo(13);
    QVERIFY(p.asks(QStringLiteral("ロータリースイッチを 0x05 に戻して")));
    QVERIFY(p.says(QStringLiteral("INT0R のビット 13（許可）は 1 のまま")));
    choose(PartKind::picSA, 4, PartKind::cmbSA, 2, 4, settings.satSA[2], 5);
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("SA 3 と SA 5 が 0000 に戻り")));
    QVERIFY(p.says(QStringLiteral("重複の間に")));
    QVERIFY(p.shows(QStringLiteral("INT0R はまた 2020 に")));
    QCOMPARE(word(3), QStringLiteral("0000"));
    QCOMPARE(word(5), QStringLiteral("0000"));
    // The C1 events of the duplicate SA raised request bit 5 again.
    QVERIFY(p.lampShows(2));
    QCOMPARE(p.regValue(kRowINT0R), QStringLiteral("2020"));
    QVERIFY(p.seesRegister(kRowINT0R));

    p.turnTo(14);
    QVERIFY(p.asks(QStringLiteral("Board-1 の発振器（48MHz）をダブルクリック")));
    QVERIFY(p.asks(QStringLiteral("24MHz を選んで")));
    QVERIFY(p.says(QStringLiteral("Board-2 も Board-1 のクロックで動く")));
    QCOMPARE(p.model(PartKind::lblClock, 1).caption, std::string("48MHz"));
    choose(PartKind::picClock, 1, PartKind::cmbClock, 1, 1, settings.boardClock[1], 1);
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("SA 1 と SA 2 が 7C00 に")));
    QCOMPARE(p.model(PartKind::lblClock, 1).caption, std::string("24MHz"));
    QCOMPARE(word(1), QStringLiteral("7C00"));
    QCOMPARE(word(2), QStringLiteral("7C00"));
    QCOMPARE(word(3), QStringLiteral("0000"));
    QVERIFY(p.seesCells(kCdio, "00x", "-3,2"));
    QVERIFY(p.seesCells(kCdio, "00x", "-5,4"));

    p.turnTo(15);
    QVERIFY(p.asks(QStringLiteral("発振器を 48MHz に戻して")));
    QVERIFY(p.says(QStringLiteral("センタボードのクロックは BCR で決まります")));
    QVERIFY(p.asks(QStringLiteral("48MHz")));
    choose(PartKind::picClock, 1, PartKind::cmbClock, 1, 0, settings.boardClock[1], 0);
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("SA 1 と SA 2 が 0000 に戻り")));
    QCOMPARE(word(1), QStringLiteral("0000"));
    QCOMPARE(word(2), QStringLiteral("0000"));
    QCOMPARE(p.regValue(kRowBCR), QStringLiteral("0013")); // bits 1-0 set: 48MHz
    QCOMPARE(settings.boardClock[0], int16_t(0));
    QVERIFY(p.seesRegister(kRowBCR));

    p.turnTo(16);
    QVERIFY(p.asks(QStringLiteral("NOISE の稲妻を数秒押したまま")));
    QVERIFY(p.says(QStringLiteral("離すとノイズは止まります")));
    QVERIFY(p.onLastPage());
    c1Before = c1cr();
    c2Before = c2cr();
    QWidget* noise = p.part(PartKind::picNoise);
    QVERIFY(p.sees(PartKind::picNoise)); // pressed and held, where the learner sees it
    QTest::mousePress(noise, Qt::LeftButton, {}, noise->rect().center());
    p.ticks(150); // three seconds of RUN
    // About one frame in 195 is lost, each loss a first failure; every eleventh
    // loss takes four more frames of its SA along, a third failure in a row.
    QVERIFY2(c1cr() - c1Before > 30, qPrintable(QString::number(c1cr() - c1Before)));
    QVERIFY2(c2cr() - c2Before >= 3, qPrintable(QString::number(c2cr() - c2Before)));
    QVERIFY2(c2cr() - c2Before <= 6, qPrintable(QString::number(c2cr() - c2Before)));
    QTest::mouseRelease(noise, Qt::LeftButton, {}, noise->rect().center());
    QVERIFY(p.shows(QStringLiteral("C1CR は 1 秒に十数ずつ、C2CR も 1～2 ずつ増え")));
    QVERIFY(!p.st().noiseOn);
    p.ticks(1);
    const int after = c1cr();
    p.ticks(100);
    QCOMPARE(c1cr(), after);
    QVERIFY(p.everyPageChecked());
    QVERIFY(p.clickedOnlyWhatTheySaw());
}

QTEST_MAIN(Tour05FaultsTest)
#include "tour05_faults_test.moc"
