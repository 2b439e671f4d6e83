// The DO word tour walked as a learner walks it: DO words written in the control+DI+DO
// memory window light the output LEDs of Board-1, the cascade board Board-2 and
// Board-5 at the next frames; Board-1's CLR button held keeps them dark, and its
// release lets the next frame light them again. The board window brought to the front
// shows the LEDs that the memory window hid; kept on top, the memory window stays in
// front of the board window the learner clicks.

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
    const int sa2 = TourScenario::wordCell(kDORow, 3);
    const int sa5 = TourScenario::wordCell(kDORow, 6);

    QVERIFY(p.says(QStringLiteral("DO ワード")));
    QVERIFY(p.says(QStringLiteral("Memory dump - Control + DI + DO")));
    QVERIFY(p.says(QStringLiteral("「DO」の段")));
    QVERIFY(p.windows().isShown(memwin_windows::frmDumpCDIO));
    QCOMPARE(p.dump(kCdio)->windowTitle(), QStringLiteral("Memory dump - Control + DI + DO"));

    p.turnTo(2);
    QVERIFY(p.says(QStringLiteral("080H＋2n")));
    QVERIFY(p.says(QStringLiteral("1 行に 8 ワード")));
    QVERIFY(p.says(QStringLiteral("16bit-Bus Little")));
    QVERIFY(p.says(QStringLiteral("「-3,2」の列が 082H 番地のワード")));
    p.pointAt(kCdio, 16 * kDORow + 15);
    QCOMPARE(p.dump(kCdio)->lblCPUType()->text(), QStringLiteral("16bit-Bus Little"));
    QVERIFY(p.dump(kCdio)->lblPointAddress()->text().contains("080H"));
    QCOMPARE(p.heading(kCdio, sa1, 2), QStringLiteral("-3,2"));

    p.turnTo(3);
    QVERIFY(p.asks(QStringLiteral("08x の行の「-3,2」の列のワード")));
    p.pointAt(kCdio, sa1 + 1);
    QVERIFY(p.shows(QStringLiteral("Pointing SA = 01H")));
    QVERIFY(p.dump(kCdio)->lblPointSA()->text().contains("Pointing SA = 01H"));
    QVERIFY(p.dump(kCdio)->lblPointAddress()->text().contains("082H"));

    p.turnTo(4);
    QVERIFY(p.asks(QStringLiteral("そのワードをダブルクリック")));
    QVERIFY(p.asks(QStringLiteral("00FF と打って Write")));
    const SeenDialog seen = p.writeMemory(kCdio, sa1, "00FF");
    QCOMPARE(seen.title, QStringLiteral("Memory Write"));
    QCOMPARE(seen.address, QStringLiteral("082"));
    QVERIFY(p.shows(QStringLiteral("「Memory Write」が開き")));
    QVERIFY(p.shows(QStringLiteral("書き換わったバイトは数秒赤く")));
    QCOMPARE(p.mem(addr::kDO + 2), uint8_t(0xFF));
    QCOMPARE(p.mem(addr::kDO + 3), uint8_t(0x00));
    QCOMPARE(p.memWord(kCdio, sa1), QStringLiteral("00FF"));
    QCOMPARE(p.dump(kCdio)->cellColour(sa1 + 1), QColor(255, 0, 0));

    p.turnTo(5);
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("Board-1 の「PIO-Pin Signal」の下の列")));
    QVERIFY(p.shows(QStringLiteral("LED の 0～7 が緑に点き")));
    QCOMPARE(p.pins(PartKind::picPO, 0), QStringLiteral("0000000011111111"));

    p.turnTo(6);
    QVERIFY(p.asks(QStringLiteral("08x の行の「-5,4」の列（SA 2）")));
    QVERIFY(p.asks(QStringLiteral("F00F")));
    QVERIFY(p.says(QStringLiteral("3～0 の側は、いまはメモリウィンドウの陰")));
    p.writeMemory(kCdio, sa2, "F00F");
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("Board-2 の LED の 15～12 が点き")));
    QCOMPARE(p.heading(kCdio, sa2, 2), QStringLiteral("-5,4"));
    QCOMPARE(p.pins(PartKind::picPO, 16), QStringLiteral("1111000000001111"));
    QVERIFY(p.inSight(p.spot(PartKind::picPO, 16 + 15)));
    QVERIFY(!p.inSight(p.spot(PartKind::picPO, 16 + 0)));

    p.turnTo(7);
    QVERIFY(p.asks(QStringLiteral("「-B,A」の列（SA 5）")));
    QVERIFY(p.asks(QStringLiteral("5555")));
    QVERIFY(p.says(QStringLiteral("16 本とも出力")));
    p.writeMemory(kCdio, sa5, "5555");
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("Board-5 の LED が 1 つおきに点き")));
    QCOMPARE(p.heading(kCdio, sa5, 2), QStringLiteral("-B,A"));
    QCOMPARE(p.pins(PartKind::picPI, 64), QStringLiteral("0101010101010101"));

    p.turnTo(8);
    QVERIFY(p.asks(QStringLiteral("「HardWare」のタイトルバーをクリック")));
    QVERIFY(p.says(QStringLiteral("カスケードボード")));
    p.clickTitle(board_windows::frmHard);
    QVERIFY(p.shows(QStringLiteral("「HardWare」が前に出て")));
    QVERIFY(p.shows(QStringLiteral("Board-2 の LED の 3～0 も点いているのが見え")));
    QVERIFY(p.inSight(p.spot(PartKind::picPO, 16 + 0)));
    QCOMPARE(p.pins(PartKind::picPO, 16), QStringLiteral("1111000000001111"));
    QVERIFY(!p.rowLabelInSight(kCdio, "08x"));

    p.turnTo(9);
    QVERIFY(p.says(QStringLiteral("ボードをクリックしても「HardWare」が前に出て")));
    QVERIFY(p.says(QStringLiteral("行の見出し")));
    QVERIFY(p.asks(QStringLiteral("常に手前に表示")));
    p.keepOnTop(kCdio);
    click(p.part(PartKind::picBoard, 1));
    QVERIFY(p.shows(QStringLiteral("いつも前に見え")));
    // Floating over the client area, the memory window stays above the board
    // window however often the boards are clicked.
    QVERIFY(p.windows().frame(memwin_windows::frmDumpCDIO)->isVisible());
    QVERIFY(p.rowLabelInSight(kCdio, "08x"));
    QVERIFY(!p.inSight(p.spot(PartKind::picPO, 16 + 0)));

    p.turnTo(10);
    QVERIFY(p.asks(QStringLiteral("Board-1 の CLR ボタンをダブルクリック")));
    QVERIFY(p.says(QStringLiteral("押したまま")));
    // The second press of the double-click is held.
    QWidget* clr = p.part(PartKind::picCLR, 0);
    const QPoint at = clr->rect().center();
    QTest::mousePress(clr, Qt::LeftButton, {}, at);
    QTest::mouseRelease(clr, Qt::LeftButton, {}, at);
    QTest::mouseDClick(clr, Qt::LeftButton, {}, at);
    QVERIFY(p.shows(QStringLiteral("Board-1 の LED がすべて消え")));
    QCOMPARE(p.pins(PartKind::picPO, 0), QStringLiteral("0000000000000000"));
    p.ticks(2);
    QCOMPARE(p.pins(PartKind::picPO, 0), QStringLiteral("0000000000000000"));
    QCOMPARE(p.pins(PartKind::picPO, 16), QStringLiteral("1111000000001111"));

    p.turnTo(11);
    QVERIFY(p.asks(QStringLiteral("マウスのボタンを離して")));
    QTest::mouseRelease(clr, Qt::LeftButton, {}, clr->rect().center());
    QVERIFY(!p.st().clrHold[1]);
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("次のフレームで LED の 0～7 がまた点き")));
    QCOMPARE(p.pins(PartKind::picPO, 0), QStringLiteral("0000000011111111"));

    p.turnTo(12);
    QVERIFY(p.asks(QStringLiteral("SA 1 の DO ワードに 0000 を書いて")));
    QVERIFY(p.onLastPage());
    p.writeMemory(kCdio, sa1, "0000");
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("Board-1 の LED が消え")));
    QCOMPARE(p.pins(PartKind::picPO, 0), QStringLiteral("0000000000000000"));
    QVERIFY(p.everyPageChecked());
}

QTEST_MAIN(Tour03DOWordTest)
#include "tour03_do_word_test.moc"
