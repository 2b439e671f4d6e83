// The DO word tour walked as a learner walks it: DO words written in the control+DI+DO
// memory window light the output LEDs of Board-1, the cascade board Board-2 and
// Board-5 at the next frames; Board-1's CLR button held keeps them dark, and its
// release lets the next frame light them again. The board window brought to the front
// shows the LEDs that the memory window hid; kept on top, the memory window stays in
// front of the board window and where it is while the boards scroll down to Board-5.

#include "board/part_kinds.h"
#include "board/ui/board_windows.h"
#include "core/ui/frm_mdi.h"
#include "memwin/ui/memwin_windows.h"
#include "tour_scenario.h"

#include <QCheckBox>
#include <QMdiArea>

using namespace sertavo;
using namespace sertavo::test;

namespace {

constexpr int kDORow = 8; // "08x"

// Sixteen output LEDs of a board seen by the learner: board 1 to 4 from picPO, board 5
// from picPI.
bool seesLeds(TourScenario& p, int board, int from, int to) {
    for (int pin = from; pin <= to; ++pin)
        if (board == 5 ? !p.sees(PartKind::picPI, 64 + pin)
                       : !p.sees(PartKind::picPO, 16 * (board - 1) + pin))
            return false;
    return true;
}

} // namespace

class Tour03DOWordTest : public QObject {
    Q_OBJECT
private slots:
    void walk();
};

void Tour03DOWordTest::walk() {
    TourScenario p;
    p.startTour(QStringLiteral("NAVI03.TXT"));
    const int sa1 = TourScenario::wordCell(kDORow, 2);

    QVERIFY(p.says(QStringLiteral("センタボードから各ボードへ DO ワードを送り")));
    QVERIFY(p.says(QStringLiteral("コントロール+DI+DO のメモリウィンドウの真ん中、「DO」の段")));
    QVERIFY(p.windows().isShown(memwin_windows::frmDumpCDIO));
    QCOMPARE(p.dump(kCdio)->windowTitle(), QStringLiteral("Memory dump - Control + DI + DO"));
    QVERIFY(p.sees(p.dump(kCdio)->picture1(), p.dump(kCdio)->picture1()->cellRect(16 * kDORow)));
    QVERIFY(p.rowLabelInSight(kCdio, "08x"));

    p.turnTo(2);
    QVERIFY(p.says(QStringLiteral("080H＋2n")));
    QVERIFY(p.says(QStringLiteral("1 行に 8 ワード")));
    QVERIFY(p.says(QStringLiteral("16bit-Bus Little")));
    QVERIFY(p.says(QStringLiteral("「-3,2」の列が 082H 番地のワード")));
    p.pointAt(kCdio, 16 * kDORow + 15);
    QCOMPARE(p.dump(kCdio)->lblCPUType()->text(), QStringLiteral("16bit-Bus Little"));
    QVERIFY(p.sees(p.dump(kCdio)->lblCPUType()));
    QVERIFY(p.dump(kCdio)->lblPointAddress()->text().contains("080H"));
    QCOMPARE(p.heading(kCdio, sa1, 2), QStringLiteral("-3,2"));
    QVERIFY(p.seesCells(kCdio, "08x", "-3,2"));

    p.turnTo(3);
    QVERIFY(p.asks(QStringLiteral("08x の行の「-3,2」の列のワード")));
    p.pointAt(kCdio, sa1 + 1);
    QVERIFY(p.says(QStringLiteral("ウィンドウの下の欄")));
    QVERIFY(p.shows(QStringLiteral("Pointing SA = 01H")));
    QVERIFY(p.dump(kCdio)->lblPointSA()->text().contains("Pointing SA = 01H"));
    QVERIFY(p.sees(p.dump(kCdio)->lblPointSA()));
    QVERIFY(p.dump(kCdio)->lblPointAddress()->text().contains("082H"));

    p.turnTo(4);
    QVERIFY(p.asks(QStringLiteral("そのワードをダブルクリック")));
    QVERIFY(p.asks(QStringLiteral("00FF と打って Write")));
    const SeenDialog seen = p.writeMemory(kCdio, "08x", "-3,2", "00FF");
    QCOMPARE(seen.title, QStringLiteral("Memory Write"));
    QCOMPARE(seen.address, QStringLiteral("082"));
    QVERIFY(p.shows(QStringLiteral("「Memory Write」が開き")));
    QVERIFY(p.shows(QStringLiteral("書き換わったバイトは数秒赤く")));
    QCOMPARE(p.mem(addr::kDO + 2), uint8_t(0xFF));
    QCOMPARE(p.mem(addr::kDO + 3), uint8_t(0x00));
    QCOMPARE(p.memWord(kCdio, sa1), QStringLiteral("00FF"));
    QCOMPARE(p.dump(kCdio)->cellColour(sa1 + 1), QColor(255, 0, 0));
    QVERIFY(p.seesCells(kCdio, "08x", "-3,2"));

    p.turnTo(5);
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("Board-1 の「PIO-Pin Signal」の下の列")));
    QVERIFY(p.shows(QStringLiteral("LED の 0～7 が緑に点き")));
    QVERIFY(p.says(QStringLiteral("センタボードが SA 1 の DO ワードを Board-1 へ送る")));
    QCOMPARE(p.pins(PartKind::picPO, 0), QStringLiteral("0000000011111111"));
    QVERIFY(seesLeds(p, 1, 0, 15));

    p.turnTo(6);
    QVERIFY(p.asks(QStringLiteral("08x の行の「-5,4」の列（SA 2）")));
    QVERIFY(p.asks(QStringLiteral("F00F")));
    QVERIFY(p.says(QStringLiteral("3～0 の側は、いまはメモリウィンドウの陰")));
    p.writeMemory(kCdio, "08x", "-5,4", "F00F");
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("Board-2 の LED の 15～12 が点き")));
    QCOMPARE(p.pins(PartKind::picPO, 16), QStringLiteral("1111000000001111"));
    QVERIFY(seesLeds(p, 2, 12, 15));
    QVERIFY(!p.inSight(p.spot(PartKind::picPO, 16 + 0)));

    p.turnTo(7);
    QVERIFY(p.asks(QStringLiteral("「HardWare」のタイトルバーをクリック")));
    p.clickTitle(board_windows::frmHard);
    QVERIFY(p.shows(QStringLiteral("「HardWare」が前に出て")));
    QVERIFY(p.shows(QStringLiteral("Board-2 の LED の 3～0 も点いているのが見え")));
    QVERIFY(seesLeds(p, 2, 0, 3));
    QCOMPARE(p.pins(PartKind::picPO, 16), QStringLiteral("1111000000001111"));

    p.turnTo(8);
    QVERIFY(p.says(QStringLiteral("Board-2 は Board-1 のカスケードボード")));
    QVERIFY(p.says(QStringLiteral("Board-1 の SA + 1（SA 2）の DO ワードを受け取ります")));
    QCOMPARE(p.app->sim.settings.satSA[0], int16_t(1));
    QVERIFY(p.part(PartKind::picBridge, 0)->isVisible());
    QVERIFY(p.asks(QStringLiteral("Board-2 の TQ210 にマウスを乗せる")));
    QVERIFY(p.sees(PartKind::picTQ2, 2));
    QVERIFY(p.shows(QStringLiteral("「ボード接続図(TQ210)-スレーブ」")));
    QCOMPARE(p.hoverText(PartKind::picTQ2, 2), QStringLiteral("ボード接続図(TQ210)-スレーブ"));

    p.turnTo(9);
    QVERIFY(p.says(QStringLiteral("メモリウィンドウの左側（行の見出し）が隠れました")));
    QVERIFY(!p.rowLabelInSight(kCdio, "08x"));
    QVERIFY(p.says(QStringLiteral("ボードをクリックしても、こうなります")));
    QVERIFY(p.asks(QStringLiteral("常に手前に表示")));
    p.keepOnTop(kCdio);
    QVERIFY(p.shows(QStringLiteral("常に手前に表示され")));
    // Floating over the client area, the memory window stays above the board
    // window however often the boards are clicked.
    p.clickSeen(PartKind::picBoard, 1);
    QVERIFY(p.windows().frame(memwin_windows::frmDumpCDIO)->isVisible());
    QVERIFY(p.rowLabelInSight(kCdio, "08x"));
    QVERIFY(!p.inSight(p.spot(PartKind::picPO, 16 + 0)));

    // On the small screen Board-5 lies below the screen's edge; the memory window kept
    // on top does not scroll with the boards.
    p.turnTo(10);
    QVERIFY(p.asks(QStringLiteral("右端のスクロールバーを一番下まで下げ")));
    QWidget* cdio = p.windows().frame(memwin_windows::frmDumpCDIO);
    const QPoint cdioPlace = cdio->mapToGlobal(QPoint(0, 0));
    p.scrollMainAreaToBottom();
    QVERIFY(
        p.says(QStringLiteral("常に手前に表示したメモリウィンドウは、スクロールしても動きません")));
    QCOMPARE(cdio->mapToGlobal(QPoint(0, 0)), cdioPlace);
    QVERIFY(p.sees(PartKind::picBoard, 5));

    p.turnTo(11);
    QVERIFY(p.asks(QStringLiteral("08x の行の「-B,A」の列（SA 5）")));
    QVERIFY(p.asks(QStringLiteral("5555")));
    QVERIFY(p.says(QStringLiteral("16 本とも出力")));
    QVERIFY(p.seesCells(kCdio, "08x", "-B,A"));
    p.writeMemory(kCdio, "08x", "-B,A", "5555");
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("Board-5 の LED が 1 つおきに点き")));
    QCOMPARE(p.pins(PartKind::picPI, 64), QStringLiteral("0101010101010101"));
    QVERIFY(seesLeds(p, 5, 0, 15));

    p.turnTo(12);
    // Scrolled down, the register window hides Board-1's last LEDs on the small screen.
    QVERIFY(p.asks(QStringLiteral("スクロールバーを下げていたら一番上に戻し")));
    p.scrollMainAreaToTop();
    QVERIFY(p.asks(QStringLiteral("Board-1 の CLR ボタンをダブルクリック")));
    QVERIFY(p.asks(QStringLiteral("2 回目は押したまま")));
    // The second press of the double-click is held.
    QVERIFY(p.sees(PartKind::picCLR, 0));
    QWidget* clr = p.part(PartKind::picCLR, 0);
    const QPoint at = clr->rect().center();
    QTest::mousePress(clr, Qt::LeftButton, {}, at);
    QTest::mouseRelease(clr, Qt::LeftButton, {}, at);
    QTest::mouseDClick(clr, Qt::LeftButton, {}, at);
    QVERIFY(p.shows(QStringLiteral("Board-1 の LED がすべて消え")));
    QCOMPARE(p.pins(PartKind::picPO, 0), QStringLiteral("0000000000000000"));
    QVERIFY(seesLeds(p, 1, 0, 15));
    p.ticks(2);
    QCOMPARE(p.pins(PartKind::picPO, 0), QStringLiteral("0000000000000000"));
    QCOMPARE(p.pins(PartKind::picPO, 16), QStringLiteral("1111000000001111"));

    p.turnTo(13);
    QVERIFY(p.asks(QStringLiteral("マウスのボタンを離して")));
    QTest::mouseRelease(clr, Qt::LeftButton, {}, clr->rect().center());
    QVERIFY(!p.st().clrHold[1]);
    QCOMPARE(p.pins(PartKind::picPO, 0), QStringLiteral("0000000000000000"));
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("次のフレームで LED の 0～7 がまた点き")));
    QCOMPARE(p.pins(PartKind::picPO, 0), QStringLiteral("0000000011111111"));

    p.turnTo(14);
    QVERIFY(p.asks(QStringLiteral("SA 1 の DO ワードに 0000 を書いて")));
    QVERIFY(p.onLastPage());
    QVERIFY(p.seesCells(kCdio, "08x", "-3,2"));
    p.writeMemory(kCdio, "08x", "-3,2", "0000");
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("Board-1 の LED が消え")));
    QCOMPARE(p.pins(PartKind::picPO, 0), QStringLiteral("0000000000000000"));
    QVERIFY(seesLeds(p, 1, 0, 15));
    QVERIFY(p.everyPageChecked());
    QVERIFY(p.clickedOnlyWhatTheySaw());
}

QTEST_MAIN(Tour03DOWordTest)
#include "tour03_do_word_test.moc"
