// The serial data tour walked as a learner walks it: the memory window kept on top, a
// word sent in through Board-1's serial data generator lights its SE LED and the
// station's request bit, a second word into Board-3, stepped with "1-Time", shows DREQF
// in SSR for one cycle, a pending word refuses the generator, and commands 7 and 15
// fetch both words into C7, whose rows at the bottom of the tall C1～C7 window come into
// view on a small screen with the boards scrolled down and the tour window dragged aside.

#include "board/ui/board_windows.h"
#include "board/ui/frm_edit_serial.h"
#include "memwin/ui/memwin_windows.h"
#include "tour_scenario.h"

using namespace sertavo;
using namespace sertavo::test;

namespace {

struct Sent {
    QString title;
    bool seen = false;       // the learner saw the generator
    bool drawn = false;      // Set drew a wave
    bool arrowShown = false; // the SERIAL DATA arrow while the wave scrolls out
};

// Double-clicks board b's serial input, types the word, presses Set and then Start;
// returns once the wave has scrolled out and the generator has closed.
Sent sendSerial(TourScenario& p, int b, const QString& word) {
    Sent sent;
    onNextModal([&, b, word](QWidget* m) {
        auto* g = qobject_cast<FrmEditSerial*>(m);
        if (!g) qFatal("the modal window is not the serial data generator");
        g->activateWindow();
        if (!QTest::qWaitForWindowActive(g)) qFatal("the generator never became active");
        sent.title = g->windowTitle();
        sent.seen = p.sees(g);
        const QImage before = g->diagram().toImage();
        QTest::keyClicks(g->txtWriteData(), word);
        p.clickSeen(g->cmdAction(SerialGenerator::kSet));
        sent.drawn = g->diagram().toImage() != before;
        p.clickSeen(g->cmdAction(SerialGenerator::kStart));
        sent.arrowShown = p.sees(PartKind::picSerialInt, b);
    });
    p.dblClickSeen(PartKind::picSDI, b);
    return sent;
}

bool seLit(TourScenario& p, int b) {
    return p.parts().picSE[b].picture == kLedGreen;
}

// The rows of the C1～C7 window from its first, 18x: C7 is the row of 48x.
constexpr int kC7Row = 0x48 - 0x18;

} // namespace

class Tour09SerialTest : public QObject {
    Q_OBJECT
private slots:
    void walk();
};

void Tour09SerialTest::walk() {
    TourScenario p;
    p.startTour(QStringLiteral("NAVI09.TXT"));
    QVERIFY(p.says(QStringLiteral("TQ230 はコマンド 7 で C7 に読み込みます")));

    p.turnTo(2);
    p.followKeepOnTopPage();

    // The generator is modal: the page tells all that happens before it closes.
    p.turnTo(3);
    QVERIFY(p.asks(QStringLiteral("Board-1 の右側、SE の LED の下にある回路")));
    QVERIFY(p.shows(QStringLiteral("Serial Data Generator")));
    QVERIFY(p.asks(QStringLiteral("12AB")));
    QVERIFY(p.asks(QStringLiteral("Set")));
    QVERIFY(p.shows(QStringLiteral("波形")));
    QVERIFY(p.asks(QStringLiteral("Start")));
    QVERIFY(p.shows(QStringLiteral("波形が流れ、SERIAL DATA の矢印")));
    // The generator opens right of Board-1's serial input, below the SE LED.
    QVERIFY(p.part(PartKind::picSDI, 0)->y() > p.part(PartKind::picSE, 0)->y());
    const Sent first = sendSerial(p, 0, "12AB");
    QCOMPARE(first.title, QStringLiteral("Serial Data Generator"));
    QVERIFY(first.seen);
    QVERIFY(first.drawn);
    QVERIFY(first.arrowShown);

    p.turnTo(4);
    QVERIFY(p.says(QStringLiteral("Set で描かれたのは SDI、SCK、SLD の波形です")));
    QVERIFY(p.says(QStringLiteral("約 3 秒でウィンドウが閉じ")));
    QVERIFY(!p.app->windows().isShown(board_windows::frmEditSerial));
    QVERIFY(!p.part(PartKind::picSerialInt, 0)->isVisible());

    p.turnTo(5);
    p.ticks(2);
    QVERIFY(p.shows(QStringLiteral("Board-1 の SE の LED が緑に点灯")));
    QVERIFY(seLit(p, 0));
    QVERIFY(p.sees(PartKind::picSE, 0));
    QVERIFY(p.says(QStringLiteral("ボードがデータを預かっている印")));
    QVERIFY(p.shows(
        QStringLiteral("「00x」の行、見出し「-3,2」の列（SA 1 のコントロールワード）が 0100 に")));
    QCOMPARE(p.shownAt(kCdio, "00x", "-3,2"), QStringLiteral("0100"));
    QVERIFY(p.seesCells(kCdio, "00x", "-3,2"));

    p.turnTo(6);
    QVERIFY(p.says(QStringLiteral("ボードがシリアルデータを持っている")));
    QVERIFY(p.says(QStringLiteral("SSR の上位バイトのビット 1（DREQF）")));

    p.turnTo(7);
    QVERIFY(p.asks(QStringLiteral("STOP")));
    p.clickRunMode(kStop);
    QCOMPARE(p.st().runMode, int16_t{kStop});
    QVERIFY(p.asks(QStringLiteral("Board-3 の SE の下の回路")));
    QVERIFY(p.asks(QStringLiteral("5678")));
    const uint64_t steps = p.mainWindow()->simulationSteps();
    const Sent second = sendSerial(p, 2, "5678");
    QVERIFY(second.seen);
    QCOMPARE(p.mainWindow()->simulationSteps(), steps); // stopped: no frame yet

    p.turnTo(8);
    QVERIFY(p.shows(QStringLiteral("Board-3 の SE が点灯")));
    QVERIFY(seLit(p, 2));
    QVERIFY(p.sees(PartKind::picSE, 2));
    QVERIFY(p.asks(QStringLiteral("1-Time")));
    // One frame a click: SA 3 reports the word, the cycle ends with DREQF in SSR, and
    // the next cycle's end clears it again.
    QStringList ssr;
    bool sa3Seen = false;
    for (int i = 0; i < 15; ++i) {
        p.clickRunMode(kOneTime);
        if (p.shownAt(kCdio, "00x", "-7,6") == QStringLiteral("0100")) sa3Seen = true;
        if (sa3Seen) ssr << p.regValue(kRowSSR);
    }
    QVERIFY(p.shows(QStringLiteral("「-7,6」の列（SA 3 のコントロールワード）が 0100 に")));
    QVERIFY(sa3Seen);
    QVERIFY(p.seesCells(kCdio, "00x", "-7,6"));

    p.turnTo(9);
    QVERIFY(p.shows(QStringLiteral("「Register Window」の SSR は 0281 に")));
    QVERIFY(p.says(QStringLiteral("下位 81 は SCAN（80H）と次の SA 1 です。")));
    const int dreqf = ssr.indexOf(QStringLiteral("0281"));
    QVERIFY2(dreqf >= 0, qPrintable(ssr.join(' ')));
    QVERIFY(p.shows(QStringLiteral("次のサイクルの終わりに上位は 00 に")));
    const int later = ssr.indexOf(QStringLiteral("0081"), dreqf);
    QVERIFY2(later == dreqf + 5, qPrintable(ssr.join(' ')));
    for (int i = dreqf + 1; i < later; ++i)
        QVERIFY(ssr[i].startsWith(QStringLiteral("02")));
    QVERIFY(p.seesRegister(kRowSSR));

    p.turnTo(10);
    QVERIFY(p.asks(QStringLiteral("Board-3 の回路")));
    p.dblClickSeen(PartKind::picSDI, 2);
    QVERIFY(p.shows(QStringLiteral("「SEがローレベル(LED点灯)中は入力できません。」")));
    QCOMPARE(p.message(), QStringLiteral("SEがローレベル(LED点灯)中は入力できません。"));
    QVERIFY(!p.app->windows().isShown(board_windows::frmEditSerial));

    p.turnTo(11);
    QVERIFY(p.asks(QStringLiteral("RUN")));
    p.clickRunMode(kRun);
    QCOMPARE(p.st().runMode, int16_t{kRun});
    QVERIFY(p.asks(QStringLiteral("「-3,2」の列の右の 2 桁")));
    QVERIFY(p.asks(QStringLiteral("8 bit")));
    QVERIFY(p.says(QStringLiteral("Address が 002")));
    QVERIFY(p.asks(QStringLiteral("07")));
    QVERIFY(p.asks(QStringLiteral("Write")));
    QCOMPARE(p.writeMemory(kCdio, "00x", "-3,2", "07", kAccess8, kLow).address,
             QStringLiteral("002"));
    p.ticks(2);

    p.turnTo(12);
    QVERIFY(p.shows(QStringLiteral("Board-1 の SE の LED が消え")));
    QVERIFY(!seLit(p, 0));
    QVERIFY(p.sees(PartKind::picSE, 0));
    QVERIFY(p.shows(QStringLiteral("コントロールワードは 0000 に")));
    QCOMPARE(p.shownAt(kCdio, "00x", "-3,2"), QStringLiteral("0000"));
    QVERIFY(p.seesCells(kCdio, "00x", "-3,2"));
    QVERIFY(p.asks(QStringLiteral("Memory Window")));
    QVERIFY(p.asks(QStringLiteral("C1～C7")));
    p.clickSeen(p.mainWindow()->lblMemoryWindow());
    QCOMPARE(p.selector()->cmdAREA(1)->text(), QStringLiteral("C1～C7"));
    p.clickSeen(p.selector()->cmdAREA(1));
    QVERIFY(p.dump(kC17) && p.dump(kC17)->isShown());
    QCOMPARE(p.dump(kC17)->windowTitle(), QStringLiteral("Memory dump - C1～C7"));
    // It opens in front of the client area's windows, but not of the control window
    // kept on top.
    const QList<QWidget*> front = p.childWindowsFrontFirst();
    QCOMPARE(front.value(0), p.app->windows().frame(memwin_windows::frmDumpCDIO));
    QCOMPARE(front.value(1), p.app->windows().frame(memwin_windows::frmDumpC17));

    // C7 lies at the bottom of the tall window: on a small screen below the screen's
    // edge, and with the boards scrolled down, under the tour window.
    p.turnTo(13);
    QVERIFY(p.says(QStringLiteral("C7 の行は C1～C7 のメモリウィンドウの一番下です")));
    QVERIFY(p.asks(QStringLiteral("右端のスクロールバーを一番下まで下げ")));
    p.scrollMainAreaToBottom();
    QVERIFY(p.asks(QStringLiteral("この説明のウィンドウのタイトルバー")));
    QVERIFY(p.says(QStringLiteral("画面の左上（ツールバーの下）へドラッグ")));
    p.dragTourWindow(p.belowToolBar());
    QVERIFY(p.shows(QStringLiteral("「48x」の行")));
    QVERIFY(p.rowLabelInSight(kC17, "48x"));

    // The window's column headings stay above the screen: the page counts the words.
    p.turnTo(14);
    QVERIFY(p.shows(QStringLiteral(
        "C1～C7 のメモリウィンドウの「48x」の行、右から 2 番目のワード（SA 1 の C7）が 12AB")));
    const int sa1 = TourScenario::wordCell(kC7Row, 2);
    QCOMPARE(p.cellAt(kC17, "48x", "-3,2"), sa1);
    QCOMPARE(p.memWord(kC17, sa1), QStringLiteral("12AB"));
    DumpPicture* c17 = p.dump(kC17)->picture1();
    QVERIFY(p.sees(c17, c17->cellRect(sa1).united(c17->cellRect(sa1 + 1))));
    QVERIFY(p.rowLabelInSight(kC17, "48x"));
    QVERIFY(p.says(QStringLiteral("右から「-1,0」が SA 0、「-3,2」が SA 1 です")));
    QCOMPARE(p.heading(kCdio, TourScenario::wordCell(0, 1), 2), QStringLiteral("-1,0"));
    QCOMPARE(p.heading(kCdio, TourScenario::wordCell(0, 2), 2), QStringLiteral("-3,2"));
    QCOMPARE(p.heading(kC17, sa1, 2), QStringLiteral("-3,2"));
    QVERIFY(p.seesCells(kCdio, "00x", "-3,2"));

    p.turnTo(15);
    QVERIFY(p.says(QStringLiteral("Board-3 のデータはコマンド 15 で読みます")));
    QVERIFY(p.asks(QStringLiteral("「00x」の行「-7,6」の列の右の 2 桁（006H）")));
    QVERIFY(p.asks(QStringLiteral("0F")));
    QVERIFY(p.asks(QStringLiteral("Write")));
    QCOMPARE(p.writeMemory(kCdio, "00x", "-7,6", "0F", kAccess8, kLow).address,
             QStringLiteral("006"));
    p.ticks(2);

    p.turnTo(16);
    QVERIFY(p.shows(QStringLiteral("Board-3 の SE が消え")));
    QVERIFY(!seLit(p, 2));
    QVERIFY(p.sees(PartKind::picSE, 2));
    QVERIFY(p.shows(QStringLiteral("「48x」の行の右から 4 番目（SA 3 の C7）に 5678 が")));
    const int sa3 = TourScenario::wordCell(kC7Row, 4);
    QCOMPARE(p.cellAt(kC17, "48x", "-7,6"), sa3);
    QCOMPARE(p.memWord(kC17, sa3), QStringLiteral("5678"));
    QVERIFY(p.sees(c17, c17->cellRect(sa3).united(c17->cellRect(sa3 + 1))));
    QVERIFY(p.says(QStringLiteral("1 回読むとコマンド 0 に戻ります")));
    QCOMPARE(p.mem(addr::kControl + 2 * 3), uint8_t{0}); // SA 3: command 0
    QVERIFY(p.onLastPage());
    QVERIFY(p.everyPageChecked());
    QVERIFY(p.clickedOnlyWhatTheySaw());
}

QTEST_MAIN(Tour09SerialTest)
#include "tour09_serial_test.moc"
