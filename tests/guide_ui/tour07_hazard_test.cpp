// The hazard tour walked as a learner walks it: the memory window kept on top, the
// 8-bit bus chosen on the User CPU, write protection holding the first byte of a DO
// word until the second arrives (Board-5 scrolled into view on a small screen), and
// read protection handing out the other half of a word as it was when the first half
// was read, through the Memory Read window opened with the boards scrolled back up.

#include "memwin/ui/frm_memory_read.h"
#include "memwin/ui/memwin_windows.h"
#include "tour_scenario.h"

using namespace sertavo;
using namespace sertavo::test;

namespace {

// Clicks the left end of the Memory Read window's address box, where typing starts over
// the old digits, types an address and clicks "Read". The keyboard is elsewhere by then:
// the tour window's "Next" or the board had the last click.
void readAt(TourScenario& p, FrmMemoryRead* r, const QString& address) {
    HexEntryBox* box = r->txtAddress();
    p.clickSeen(box, QPoint(3, box->height() / 2));
    QCOMPARE(box->selectionStart(), 0); // the first digit, the next to be typed over
    QTest::keyClicks(box, address);
    QCOMPARE(r->cmdAction(0)->text(), QStringLiteral("Read"));
    p.clickSeen(r->cmdAction(0));
}

} // namespace

class Tour07HazardTest : public QObject {
    Q_OBJECT
private slots:
    void walk();
};

void Tour07HazardTest::walk() {
    TourScenario p;
    p.startTour(QStringLiteral("NAVI07.TXT"));
    QVERIFY(p.says(QStringLiteral("ハザードプロテクト（HPR）")));

    // The board clicks to come would bring the board window in front of the memory
    // window's row labels.
    p.turnTo(2);
    p.followKeepOnTopPage();

    p.turnTo(3);
    QVERIFY(p.asks(QStringLiteral("センタボードの「User CPU」のチップ")));
    QVERIFY(p.asks(QStringLiteral("8bit-Bus Little")));
    p.choose(PartKind::picCPU, 0, PartKind::cmbCPUType, 0, 1);
    QCOMPARE(p.app->sim.settings.cpuType, int16_t{1});
    QVERIFY(p.shows(QStringLiteral("メモリウィンドウが 1 バイトずつの表示に")));
    QCOMPARE(p.dump(kCdio)->lblCPUType()->text(), QStringLiteral(" 8bit-Bus Little"));
    QCOMPARE(p.dump(kCdio)->piMode(), int16_t{0});
    QVERIFY(p.seesCells(kCdio, "08x", "-B")); // one byte a column

    p.turnTo(4);
    QVERIFY(p.asks(QStringLiteral("HPR の行の左側の「00」（上位バイト）")));
    QVERIFY(p.asks(QStringLiteral("10")));
    QVERIFY(p.asks(QStringLiteral("Write")));
    QCOMPARE(p.writeRegister(kRowHPR, kHigh, "10").address, QStringLiteral("585H HPR 15-8"));
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("HPR の上位が 10 に")));
    QCOMPARE(p.regValue(kRowHPR), QStringLiteral("1000"));
    QVERIFY(p.seesRegister(kRowHPR));

    // The message of the held byte stays up for two seconds: the page of the write
    // quotes it.
    p.turnTo(5);
    QVERIFY(p.asks(QStringLiteral("「08x」の行、見出し「-B」の列")));
    QVERIFY(p.says(QStringLiteral("上位バイト 08BH")));
    QVERIFY(p.asks(QStringLiteral("FF")));
    QVERIFY(p.asks(QStringLiteral("Write")));
    QCOMPARE(p.writeMemory(kCdio, "08x", "-B", "FF").address, QStringLiteral("08B"));
    QVERIFY(p.shows(
        QStringLiteral("「ハザードプロテクト中。ライトテンポラリバッファへ書き込みました。」")));
    QCOMPARE(p.message(),
             QStringLiteral("ハザードプロテクト中。ライトテンポラリバッファへ書き込みました。"));
    QVERIFY(p.sees(p.app->messageWindow()));
    p.ticks(2);

    p.turnTo(6);
    QVERIFY(p.says(QStringLiteral("FF はメモリではなくバッファに預けられました")));
    QVERIFY(p.shows(QStringLiteral("08BH は 00 のまま")));
    QCOMPARE(p.shownAt(kCdio, "08x", "-B"), QStringLiteral("00"));
    QVERIFY(p.seesCells(kCdio, "08x", "-B"));
    QVERIFY(p.shows(QStringLiteral("HPR の上位が 11 に")));
    QCOMPARE(p.regValue(kRowHPR), QStringLiteral("1100"));
    QVERIFY(p.seesRegister(kRowHPR));
    for (int pin = 0; pin < 16; ++pin)
        QCOMPARE(p.parts().picPI[64 + pin].tag, std::string("O0"));

    // Board-5 lies below a small screen's edge; the memory window kept on top stays
    // where it is while the boards scroll.
    p.turnTo(7);
    QVERIFY(p.asks(QStringLiteral("右端のスクロールバーを一番下まで下げ")));
    p.scrollMainAreaToBottom();
    QVERIFY(p.asks(QStringLiteral("「-A」の列（下位バイト 08AH）")));
    QVERIFY(p.asks(QStringLiteral("0F")));
    QCOMPARE(p.writeMemory(kCdio, "08x", "-A", "0F").address, QStringLiteral("08A"));
    QCOMPARE(p.mem(0x08A), uint8_t{0x0F});
    QCOMPARE(p.mem(0x08B), uint8_t{0xFF});
    p.ticks(2);

    p.turnTo(8);
    QVERIFY(p.shows(QStringLiteral("08AH と 08BH が同時に書き込まれ")));
    QCOMPARE(p.shownAt(kCdio, "08x", "-B"), QStringLiteral("FF"));
    QCOMPARE(p.shownAt(kCdio, "08x", "-A"), QStringLiteral("0F"));
    QVERIFY(p.seesCells(kCdio, "08x", "-B"));
    QVERIFY(p.seesCells(kCdio, "08x", "-A"));
    QVERIFY(p.shows(QStringLiteral("Board-5 の LED 0～3 と 8～15 が一度に点灯")));
    for (int pin = 0; pin < 16; ++pin) {
        QCOMPARE(p.parts().picPI[64 + pin].tag, std::string(pin < 4 || pin >= 8 ? "O1" : "O0"));
        QVERIFY(p.sees(PartKind::picPI, 64 + pin));
    }
    QVERIFY(p.shows(QStringLiteral("HPR の上位は 10 に")));
    QCOMPARE(p.regValue(kRowHPR), QStringLiteral("1000"));
    QVERIFY(p.seesRegister(kRowHPR));

    // The Memory Read window opens below the board window's top, wherever the boards
    // are scrolled: scrolled down, above the screen's top edge.
    p.turnTo(9);
    QVERIFY(p.says(QStringLiteral("半分だけ書き換わったワードを送ることはありません")));
    QVERIFY(p.asks(QStringLiteral("一番上まで戻して")));
    p.scrollMainAreaToTop();

    p.turnTo(10);
    QVERIFY(p.asks(QStringLiteral("HPR の行の右側の「00」（下位バイト）")));
    QVERIFY(p.asks(QStringLiteral("10")));
    QCOMPARE(p.writeRegister(kRowHPR, kLow, "10").address, QStringLiteral("584H HPR 7-0"));
    p.ticks(1);
    QCOMPARE(p.regValue(kRowHPR), QStringLiteral("1010"));
    QVERIFY(p.says(QStringLiteral("これが RPE です")));
    QVERIFY(p.asks(QStringLiteral("Memory Window")));
    QVERIFY(p.asks(QStringLiteral("Memory Read")));
    p.clickSeen(p.mainWindow()->lblMemoryWindow());
    QVERIFY(p.selector()->isVisible());
    QCOMPARE(p.selector()->cmdAREA(3)->text(), QStringLiteral("Memory Read"));
    p.clickSeen(p.selector()->cmdAREA(3));
    auto* r = p.app->windows().existingAs<FrmMemoryRead>(memwin_windows::frmMemoryRead);
    QVERIFY(r && r->isVisible());
    QCOMPARE(r->windowTitle(), QStringLiteral("Memory Read"));
    QVERIFY(p.sees(r));

    p.turnTo(11);
    QVERIFY(p.asks(QStringLiteral("Address の欄の左端")));
    QVERIFY(p.asks(QStringLiteral("103")));
    QVERIFY(p.asks(QStringLiteral("Read")));
    readAt(p, r, "103");
    QCOMPARE(r->lblAdr()->text(), QStringLiteral("103H"));
    QCOMPARE(r->lblData()->text(), QStringLiteral("00"));
    QVERIFY(p.shows(QStringLiteral("「リードテンポラリバッファにデータを格納しました。」")));
    QCOMPARE(r->lblGuide()->text(),
             QStringLiteral("リードテンポラリバッファにデータを格納しました。"));
    QVERIFY(p.sees(r->lblGuide()));
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("HPR の下位が 11 に")));
    QCOMPARE(p.regValue(kRowHPR), QStringLiteral("1011"));
    QVERIFY(p.seesRegister(kRowHPR));

    p.turnTo(12);
    QVERIFY(p.asks(QStringLiteral("Board-1 の一番右の DIP スイッチ（0 番）")));
    p.clickSeen(PartKind::picPI, 0);
    p.ticks(2);
    QVERIFY(p.shows(QStringLiteral("メモリの 102H が 01 に")));
    QCOMPARE(p.shownAt(kCdio, "10x", "-2"), QStringLiteral("01"));
    QVERIFY(p.seesCells(kCdio, "10x", "-2"));

    p.turnTo(13);
    QVERIFY(p.asks(QStringLiteral("Address の左端")));
    QVERIFY(p.asks(QStringLiteral("102")));
    QVERIFY(p.asks(QStringLiteral("Read")));
    readAt(p, r, "102");
    QVERIFY(p.says(QStringLiteral("メモリの 102H は 01 ですが")));
    QVERIFY(p.shows(QStringLiteral("読めた値は 00")));
    QCOMPARE(r->lblAdr()->text(), QStringLiteral("102H"));
    QCOMPARE(r->lblData()->text(), QStringLiteral("00"));
    QVERIFY(p.sees(r->lblData()));
    QCOMPARE(p.mem(0x102), uint8_t{0x01});
    QVERIFY(p.shows(QStringLiteral("「リードテンポラリバッファからデータを取得しました。」")));
    QCOMPARE(r->lblGuide()->text(),
             QStringLiteral("リードテンポラリバッファからデータを取得しました。"));
    QVERIFY(p.sees(r->lblGuide()));

    p.turnTo(14);
    p.ticks(1);
    QVERIFY(p.shows(QStringLiteral("HPR の下位は 10 に")));
    QCOMPARE(p.regValue(kRowHPR), QStringLiteral("1010"));
    QVERIFY(p.seesRegister(kRowHPR));
    QVERIFY(p.asks(QStringLiteral("欄の左端")));
    QVERIFY(p.asks(QStringLiteral("102")));
    readAt(p, r, "102");
    QVERIFY(p.shows(QStringLiteral("01")));
    QCOMPARE(r->lblData()->text(), QStringLiteral("01"));
    QVERIFY(p.says(QStringLiteral("新しいワードがバッファに入ります")));
    QCOMPARE(r->lblGuide()->text(),
             QStringLiteral("リードテンポラリバッファにデータを格納しました。"));

    p.turnTo(15);
    QVERIFY(p.asks(QStringLiteral("User CPU")));
    QVERIFY(p.asks(QStringLiteral("16bit-Bus Little")));
    p.choose(PartKind::picCPU, 0, PartKind::cmbCPUType, 0, 0);
    QCOMPARE(p.app->sim.settings.cpuType, int16_t{0});
    QVERIFY(p.shows(QStringLiteral("「Memory Read」のウィンドウは閉じます")));
    QVERIFY(!r->isVisible());
    QVERIFY(p.onLastPage());
    QVERIFY(p.everyPageChecked());
    QVERIFY(p.clickedOnlyWhatTheySaw());
}

QTEST_MAIN(Tour07HazardTest)
#include "tour07_hazard_test.moc"
