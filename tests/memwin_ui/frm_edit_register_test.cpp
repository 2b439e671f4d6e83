// The Register Write dialog: its look, a write and a cancel with the row it marks, a
// refused value, a warning answered in the message dialog, and the Memory Read window
// re-initialised by a change of the read protection.

#include "core/ui/frm_dialog.h"
#include "dialogs_fixture.h"
#include "memwin/register_write.h"

#include <QGroupBox>
#include <QPushButton>

using namespace sertavo;
using namespace sertavo::test;

namespace {

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Row marks as "HL" letters of row 1..8: R red, B black, - untouched.
QString marksOf(const std::map<int, bool>& marks, int row) {
    QString s;
    for (int half : {0, 1}) {
        const auto it = marks.find(2 * row + half);
        s += it == marks.end() ? u'-' : it->second ? u'R' : u'B';
    }
    return s;
}

} // namespace

class FrmEditRegisterTest : public QObject {
    Q_OBJECT
private slots:
    void look();
    void writeAndCancel_data();
    void writeAndCancel();
    void refusalAtTheDialog();
    void warningAnswered();
    void readProtectionResetsMemoryRead();
};

void FrmEditRegisterTest::look() {
    DialogProgram p;
    auto* d = p.app->windows().as<FrmEditRegister>(WindowId::frmEditRegister);
    QCOMPARE(d->windowTitle(), QStringLiteral("Register Write"));
    QCOMPARE(d->size(), QSize(200, 141));
    QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(d->parentWidget(), p.mainWindow()); // owned by the main window
    QCOMPARE(d->Label1()->geometry(), QRect(0, 10, 73, 19));
    QCOMPARE(d->lblAdr()->geometry(), QRect(74, 10, 123, 19));
    QCOMPARE(d->lblAdr()->text(), QStringLiteral("999H BCR 15-8"));
    QCOMPARE(d->fraAccess()->geometry(), QRect(8, 32, 81, 67));
    QCOMPARE(d->cmdAction(0)->geometry(), QRect(102, 90, 89, 41));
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
    QTest::addColumn<QString>("marked"); // the row's halves while up
    QTest::addColumn<int>("low");        // the register afterwards
    QTest::addColumn<int>("high");
    // SCR holds 0005 after start-up, BCR 0013, INT0R 0000.
    QTest::newRow("SCR word") << 0 << 1 << 1 << -1 << "0003" << false << "580H SCR 15-0"
                              << "0005" << true << "RR" << 0x03 << 0x00;
    QTest::newRow("SCR low byte, 8-bit bus") << 1 << 1 << 1 << -1 << "00" << false << "580H SCR 7-0"
                                             << "05" << false << "BR" << 0x00 << 0x00;
    QTest::newRow("BCR high byte, big endian, lower case typed")
        << 3 << 8 << 0 << -1 << "ff" << false << "58EH BCR 15-8"
        << "00" << false << "RB" << 0x13 << 0x07;
    QTest::newRow("INT0R high byte by the 8-bit option")
        << 0 << 4 << 0 << 1 << "a5" << false << "587H INT0R 15-8"
        << "00" << true << "RB" << 0x00 << 0xA5;
    QTest::newRow("cancel") << 0 << 1 << 1 << -1 << "0000" << true << "580H SCR 15-0"
                            << "0005" << true << "RR" << 0x05 << 0x00;
}

void FrmEditRegisterTest::writeAndCancel() {
    QFETCH(int, cpuType);
    QFETCH(int, row);
    QFETCH(int, half);
    QFETCH(int, access);
    QFETCH(QString, typed);
    QFETCH(bool, cancel);
    DialogProgram p(dialogIni({{"CPUTYPE", std::to_string(cpuType)}}));
    const SeenInDialog seen = p.writeRegister(row, half, typed, cancel, access);
    QTEST(seen.address, "address");
    QTEST(seen.data, "shown");
    QTEST(seen.sixteenOffered, "sixteenOffered");
    QTEST(marksOf(seen.marks, row), "marked");

    const int low = 0x580 + 2 * (row - 1);
    QTEST(int(p.mem(low)), "low");
    QTEST(int(p.mem(low + 1)), "high");
    QCOMPARE(marksOf(p.rows(), row), QStringLiteral("BB"));
    QVERIFY(p.app->windows().existing(WindowId::frmEditRegister)->isHidden());
    QCOMPARE(p.message(), QString());
}

void FrmEditRegisterTest::refusalAtTheDialog() {
    DialogProgram p;
    p.writeRegister(1, 1, QStringLiteral("0105")); // both bytes nonzero
    QCOMPARE(p.mem(0x580), 0x05);
    QCOMPARE(p.message(), text(kMsgValueRefused));
    auto* d = p.app->windows().existing(WindowId::frmEditRegister);
    QCOMPARE(p.app->messageWindow()->windowHandle()->transientParent(), d->windowHandle());

    p.steps(1); // the scan runs
    p.writeRegister(8, 1, QStringLiteral("0003"));
    QCOMPARE(p.mem(0x58E), 0x13);
    QCOMPARE(p.message(), text(kMsgBCRScanProtected));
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
    QCOMPARE(shown, QStringLiteral("\n") + text(kWarnFullHalfMismatch) + QStringLiteral("\n\n") +
                        text(kWarnWontStart));
    QCOMPARE(p.app->beep().count(), beeps + 1);
    QCOMPARE(p.message(), QString());

    // With BCR disagreeing with the jumpers, SCR is only warned of and keeps its value.
    answerNextDialog(0, &shown);
    p.writeRegister(1, 1, QStringLiteral("0000"));
    QCOMPARE(p.mem(0x580), 0x05);
    QVERIFY(shown.contains(text(kWarnChangeBCR)));
}

void FrmEditRegisterTest::readProtectionResetsMemoryRead() {
    DialogProgram p(dialogIni({{"CPUTYPE", "1"}}));
    WindowRegistry& w = p.app->windows();
    w.show(WindowId::frmMemoryRead);
    auto* read = w.existingAs<FrmMemoryRead>(WindowId::frmMemoryRead);
    QTest::keyClicks(read->txtAddress(), "07f");
    QTest::keyClick(read->txtAddress(), Qt::Key_Return);
    QCOMPARE(read->lblAdr()->text(), QStringLiteral("07fH"));

    // The write protection leaves it alone, the read protection resets it.
    p.writeRegister(3, 0, QStringLiteral("10"));
    QCOMPARE(read->lblAdr()->text(), QStringLiteral("07fH"));
    p.writeRegister(3, 1, QStringLiteral("10"));
    QCOMPARE(p.mem(0x584), 0x10);
    QCOMPARE(read->lblAdr()->text(), QStringLiteral("???H"));
    QCOMPARE(read->lblData()->text(), QStringLiteral("??"));
    QCOMPARE(read->txtAddress()->text(), QStringLiteral("???"));
    QCOMPARE(read->lblGuide()->text(), QString());
}

QTEST_MAIN(FrmEditRegisterTest)
#include "frm_edit_register_test.moc"
