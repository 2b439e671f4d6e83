// The Memory Write dialog opened by double-clicks on the memory window: its look, a write
// and a cancel with the cells it marks, the status byte a running scan keeps, and the
// write buffer of an 8-bit bus.

#include "dialogs_fixture.h"
#include "memwin/memory_write.h"
#include "memwin/ui/memwin_windows.h"

#include <QGroupBox>
#include <QPushButton>

using namespace sertavo;
using namespace sertavo::test;

class FrmEditMemoryTest : public QObject {
    Q_OBJECT
private slots:
    void look();
    void writeAndCancel_data();
    void writeAndCancel();
    void scanKeepsTheStatusByte_data();
    void scanKeepsTheStatusByte();
    void writeBufferLandsBothHalves();
};

void FrmEditMemoryTest::look() {
    DialogProgram p;
    auto* d = p.windows().as<FrmEditMemory>(memwin_windows::frmEditMemory);
    QCOMPARE(d->windowTitle(), QStringLiteral("Memory Write"));
    QCOMPARE(d->size(), QSize(200, 141)); // 3000 x 2115 twips
    QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!d->parentWidget()); // without owner

    struct Control {
        QWidget* w;
        QRect rect;
        const char* caption;
        double points;
        bool bold;
    };
    const Control controls[] = {
        {d->Label1(), {8, 10, 125, 19}, "Address", 11.25, false},
        {d->lblAdr(), {136, 10, 55, 19}, "999H", 11.25, false},
        {d->fraAccess(), {8, 32, 83, 67}, "Access", 9.75, false},
        {d->opnAccess(0), {10, 20, 67, 19}, "1&6 bit", 9.75, false},
        {d->opnAccess(1), {10, 38, 67, 19}, " &8 bit", 9.75, false},
        {d->txtWriteData(), {148, 36, 41, 22}, "0000", 11.25, true},
        {d->lblBitInd(), {102, 60, 89, 15}, "bit 15---0", 11.25, false},
        {d->cmdAction(0), {102, 90, 89, 41}, "Write", 12, true},
        {d->cmdAction(1), {8, 104, 89, 27}, "Cancel", 12, false},
    };
    for (const Control& c : controls) {
        QCOMPARE(c.w->geometry(), c.rect);
        QCOMPARE(c.w->font().family(), QStringLiteral("ＭＳ ゴシック"));
        QCOMPARE(c.w->font().pointSizeF(), c.points);
        QCOMPARE(c.w->font().bold(), c.bold);
        QString caption;
        if (auto* l = qobject_cast<QLabel*>(c.w)) caption = l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(c.w)) caption = b->text();
        if (auto* g = qobject_cast<QGroupBox*>(c.w)) caption = g->title();
        if (auto* e = qobject_cast<QLineEdit*>(c.w)) caption = e->text();
        QCOMPARE(caption, QString::fromUtf8(c.caption));
    }
    for (QLabel* l : {d->Label1(), d->lblAdr()})
        QCOMPARE(l->palette().color(QPalette::Window), QColor(255, 255, 192));
    QVERIFY(d->cmdAction(0)->isDefault());
}

void FrmEditMemoryTest::writeAndCancel_data() {
    QTest::addColumn<int>("cpuType");
    QTest::addColumn<int>("access"); // -1: the bus's own
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("bitRange");
    QTest::addColumn<bool>("sixteenOffered");
    QTest::addColumn<QString>("marked");  // while up: the word's two cells, R red, B black
    QTest::addColumn<QString>("bytes");   // 00EH and 00FH afterwards
    QTest::addColumn<QString>("changed"); // the two cells marked again by the refresh
    // On a little-endian bus cell 0 shows 00FH and cell 1 00EH, the word 00EH.
    QTest::newRow("16 bit, either cell") << 0 << -1 << 0 << "1234" << false << "00E"
                                         << "ABCD"
                                         << "bit 15----0" << true << "RR"
                                         << "3412"
                                         << "RR";
    QTest::newRow("8 bit on a 16-bit bus") << 0 << 1 << 1 << "5a" << false << "00E"
                                           << "CD"
                                           << "bit 7--0" << true << "BR"
                                           << "5AAB"
                                           << "BR";
    QTest::newRow("8-bit bus") << 1 << -1 << 0 << "77" << false << "00F"
                               << "AB"
                               << "bit 7--0" << false << "RB"
                               << "CD77"
                               << "RB";
    // Big endian: cell 14 shows bus address 00EH, the byte at 00FH.
    QTest::newRow("8-bit bus, big endian") << 3 << -1 << 14 << "77" << false << "00E"
                                           << "AB"
                                           << "bit 7--0" << false << "RB"
                                           << "CD77"
                                           << "RB";
    QTest::newRow("cancel") << 0 << -1 << 1 << "9999" << true << "00E"
                            << "ABCD"
                            << "bit 15----0" << true << "RR"
                            << "CDAB"
                            << "BB";
}

void FrmEditMemoryTest::writeAndCancel() {
    QFETCH(int, cpuType);
    QFETCH(int, access);
    QFETCH(int, cell);
    QFETCH(QString, typed);
    QFETCH(bool, cancel);
    DialogProgram p({{"CPUTYPE", std::to_string(cpuType)}});
    p.mem(0x00E) = 0xCD;
    p.mem(0x00F) = 0xAB;
    p.settle();

    const SeenInDialog seen = p.writeMemory(0, cell, typed, cancel, access);
    QTEST(seen.address, "address");
    QTEST(seen.data, "shown");
    QTEST(seen.bitRange, "bitRange");
    QTEST(seen.sixteenOffered, "sixteenOffered");
    QTEST(seen.marks, "marked");

    const QString bytes = QString::asprintf("%02X%02X", p.mem(0x00E), p.mem(0x00F));
    QTEST(bytes, "bytes");
    QTEST(p.cellMarks(0, cell & ~1), "changed");
    QVERIFY(p.windows().existing(memwin_windows::frmEditMemory)->isHidden()); // kept for the next
    QCOMPARE(p.message(), QString());
}

void FrmEditMemoryTest::scanKeepsTheStatusByte_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("changed status byte") << "1203" << fromView(kMsgControlHighKept);
    QTest::newRow("status byte as it is") << "0003" << QString();
}

void FrmEditMemoryTest::scanKeepsTheStatusByte() {
    QFETCH(QString, typed);
    DialogProgram p;
    p.steps(1);
    QVERIFY(p.app->sim.wiring.scanLed());
    p.mem(0x003) = 0x00;

    // Cell 13 shows 002H, the low byte of SA 1's control word, on "16bit-Bus Little".
    p.writeMemory(0, 13, typed);
    QCOMPARE(p.mem(0x002), 0x03);
    QCOMPARE(p.mem(0x003), 0x00);
    QTEST(p.message(), "message");
    if (!p.message().isEmpty()) {
        // At the dialog's place, after it has closed.
        QWidget* d = p.windows().existing(memwin_windows::frmEditMemory);
        QVERIFY(d->isHidden());
        QCOMPARE(p.app->messageWindow()->windowHandle()->transientParent(), d->windowHandle());
    }
}

void FrmEditMemoryTest::writeBufferLandsBothHalves() {
    DialogProgram p({{"CPUTYPE", std::to_string(kLittle8)}});
    p.mem(0x585) = 0x10; // write hazard protection on
    // Row 10x: cell 270 shows 101H, cell 271 100H.
    p.writeMemory(0, 270, QStringLiteral("34"));
    QCOMPARE(p.mem(0x101), 0x00);
    QCOMPARE(p.mem(0x585), 0x11);
    QCOMPARE(p.message(), fromView(kMsgWriteBuffered));

    const SeenInDialog seen = p.writeMemory(0, 271, QStringLiteral("12"));
    QCOMPARE(seen.data, QStringLiteral("00")); // memory, not the buffer
    QCOMPARE(p.mem(0x100), 0x12);
    QCOMPARE(p.mem(0x101), 0x34);
    QCOMPARE(p.mem(0x585), 0x10);
    QCOMPARE(p.message(), QString());
    QCOMPARE(p.cellMarks(0, 270), QStringLiteral("RR")); // both halves drawn changed
}

QTEST_MAIN(FrmEditMemoryTest)
#include "frm_edit_memory_test.moc"
