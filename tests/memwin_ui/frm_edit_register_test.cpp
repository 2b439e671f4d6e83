// The Register Write dialog opened by double-clicks on the register window: its look, a
// write and a cancel with the row it marks, a refused value, a warning answered in the
// message dialog, the Memory Read window re-initialised by a change of the read
// protection, and a scan stopped by the center's reset and started again by hand.

#include "board/ui/board_windows.h"
#include "board/ui/frm_hard.h"
#include "core/ui/frm_dialog.h"
#include "dialogs_fixture.h"
#include "memwin/register_write.h"
#include "memwin/ui/memwin_windows.h"

#include <QGroupBox>
#include <QPushButton>

using namespace sertavo;
using namespace sertavo::test;

class FrmEditRegisterTest : public QObject {
    Q_OBJECT
private slots:
    void look();
    void writeAndCancel_data();
    void writeAndCancel();
    void refusalAtTheDialog();
    void warningAnswered();
    void readProtectionResetsMemoryRead();
    void scanStartedByHand();
};

void FrmEditRegisterTest::look() {
    DialogProgram p;
    auto* d = p.windows().as<FrmEditRegister>(memwin_windows::frmEditRegister);
    QCOMPARE(d->windowTitle(), QStringLiteral("Register Write"));
    QCOMPARE(d->size(), QSize(200, 141));
    QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(d->parentWidget(), p.mainWindow()); // owned by the main window
    // Where it differs from the Memory Write dialog.
    QCOMPARE(d->Label1()->geometry(), QRect(0, 10, 73, 19));
    QCOMPARE(d->lblAdr()->geometry(), QRect(74, 10, 123, 19));
    QCOMPARE(d->lblAdr()->text(), QStringLiteral("999H BCR 15-8"));
    QCOMPARE(d->fraAccess()->geometry(), QRect(8, 32, 81, 67));
}

void FrmEditRegisterTest::writeAndCancel_data() {
    QTest::addColumn<int>("cpuType");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("half");
    QTest::addColumn<int>("access"); // -1: the bus's own
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("sixteenOffered");
    QTest::addColumn<QString>("marked"); // the row's high and low half while up
    QTest::addColumn<int>("low");        // the register afterwards
    QTest::addColumn<int>("high");
    // After start-up SCR holds 0005, BCR 0013, INT0R 0000.
    QTest::newRow("SCR word") << kLittle16 << 1 << 1 << -1 << "0003" << false << "580H SCR 15-0"
                              << "0005" << true << "RR" << 0x03 << 0x00;
    QTest::newRow("SCR low byte, 8-bit bus")
        << kLittle8 << 1 << 1 << -1 << "00" << false << "580H SCR 7-0"
        << "05" << false << "BR" << 0x00 << 0x00;
    QTest::newRow("BCR high byte, big endian, lower case typed")
        << kBig8 << 8 << 0 << -1 << "ff" << false << "58EH BCR 15-8"
        << "00" << false << "RB" << 0x13 << 0x07;
    QTest::newRow("INT0R high byte by the 8-bit option")
        << kLittle16 << 4 << 0 << 1 << "a5" << false << "587H INT0R 15-8"
        << "00" << true << "RB" << 0x00 << 0xA5;
    QTest::newRow("cancel") << kLittle16 << 1 << 1 << -1 << "0000" << true << "580H SCR 15-0"
                            << "0005" << true << "RR" << 0x05 << 0x00;
}

void FrmEditRegisterTest::writeAndCancel() {
    QFETCH(int, cpuType);
    QFETCH(int, row);
    QFETCH(int, half);
    QFETCH(int, access);
    QFETCH(QString, typed);
    QFETCH(bool, cancel);
    DialogProgram p({{"CPUTYPE", std::to_string(cpuType)}});
    p.settle();
    const SeenInDialog seen = p.writeRegister(row, half, typed, cancel, access);
    QTEST(seen.address, "address");
    QTEST(seen.data, "shown");
    QTEST(seen.sixteenOffered, "sixteenOffered");
    QTEST(seen.marks, "marked");

    const int low = 0x580 + 2 * (row - 1);
    QTEST(int(p.mem(low)), "low");
    QTEST(int(p.mem(low + 1)), "high");
    // Black after the refresh, even where the write changed the register.
    QCOMPARE(p.rowMarks(row), QStringLiteral("BB"));
    QCOMPARE(p.reg()->lblValL(1)->text(), QString::asprintf("%02X", p.mem(0x580)));
    QVERIFY(p.windows().existing(memwin_windows::frmEditRegister)->isHidden());
    QCOMPARE(p.message(), QString());
}

void FrmEditRegisterTest::refusalAtTheDialog() {
    DialogProgram p;
    p.writeRegister(1, 1, QStringLiteral("0105")); // both bytes nonzero
    QCOMPARE(p.mem(0x580), 0x05);
    QCOMPARE(p.message(), fromView(kMsgValueRefused));
    QWidget* d = p.windows().existing(memwin_windows::frmEditRegister);
    QCOMPARE(p.app->messageWindow()->windowHandle()->transientParent(), d->windowHandle());
}

void FrmEditRegisterTest::warningAnswered() {
    DialogProgram p; // the jumpers at Full
    QString shown;
    answerNextDialog(0, &shown);
    const int beeps = p.app->beep().count();
    p.writeRegister(8, 1, QStringLiteral("0003")); // BCR at Half
    QCOMPARE(p.mem(0x58E), 0x03);                  // kept though it disagrees
    FrmDialog* dialog = p.app->dialogWindow();
    QVERIFY(dialog->isHidden());
    QCOMPARE(dialog->lblDialogTitle()->text(), QStringLiteral("   警 告"));
    QCOMPARE(shown, QStringLiteral("\n") + fromView(kWarnFullHalfMismatch) +
                        QStringLiteral("\n\n") + fromView(kWarnWontStart));
    QCOMPARE(p.app->beep().count(), beeps + 1);
    QCOMPARE(p.message(), QString());

    // SCR is then only warned of and keeps its value.
    answerNextDialog(0, &shown);
    p.writeRegister(1, 1, QStringLiteral("0000"));
    QCOMPARE(p.mem(0x580), 0x05);
    QVERIFY(shown.contains(fromView(kWarnChangeBCR)));
}

void FrmEditRegisterTest::readProtectionResetsMemoryRead() {
    DialogProgram p({{"CPUTYPE", std::to_string(kLittle8)}});
    p.windows().show(memwin_windows::frmMemoryRead);
    auto* read = p.windows().existingAs<FrmMemoryRead>(memwin_windows::frmMemoryRead);
    QTest::keyClicks(read->txtAddress(), "07f");
    QTest::keyClick(read->txtAddress(), Qt::Key_Return);
    QCOMPARE(read->lblAdr()->text(), QStringLiteral("07fH"));

    // The write protection leaves it alone, the read protection resets it.
    p.writeRegister(3, 0, QStringLiteral("10"));
    QCOMPARE(p.mem(0x585), 0x10);
    QCOMPARE(read->lblAdr()->text(), QStringLiteral("07fH"));
    p.writeRegister(3, 1, QStringLiteral("10"));
    QCOMPARE(p.mem(0x584), 0x10);
    QCOMPARE(read->lblAdr()->text(), QStringLiteral("???H"));
    QCOMPARE(read->lblData()->text(), QStringLiteral("??"));
    QCOMPARE(read->txtAddress()->text(), QStringLiteral("???"));
    QCOMPARE(read->lblGuide()->text(), QString());
}

void FrmEditRegisterTest::scanStartedByHand() {
    DialogProgram p; // recommended settings, memory window of control, DO and DI open
    FrmDump* cdio = p.dump(0);
    QVERIFY(cdio && cdio->isShown());
    const Wiring& wiring = p.app->sim.wiring;

    p.steps(200);
    QVERIFY(wiring.scanLed());
    // The center's reset stops it and clears SCR.
    auto* board = p.windows().existingAs<FrmHard>(board_windows::frmHard);
    dblClick(board->partWidget({PartKind::picReset, 0}));
    QVERIFY(!wiring.scanLed());
    QCOMPARE(p.mem(0x580), 0x00);
    // Stale inputs, drawn and faded.
    for (int a = 0x100; a < 0x180; ++a)
        p.mem(a) = 0xEE;
    p.settle();

    p.writeRegister(1, 1, QStringLiteral("05"), false, 1);
    QCOMPARE(p.mem(0x580), 0x05);
    p.mainWindow()->lblRunMode_Click(kRun);
    QTRY_VERIFY(wiring.scanLed());
    // The answer of SA 1 fills its DI word again, drawn red (cell 269 shows 102H).
    QTRY_VERIFY(p.mem(0x102) != 0xEE);
    QTRY_COMPARE(cdio->cellColour(269), QColor(255, 0, 0));
    QCOMPARE(cdio->cellCaption(269), QString::asprintf("%02X", p.mem(0x102)));
}

QTEST_MAIN(FrmEditRegisterTest)
#include "frm_edit_register_test.moc"
