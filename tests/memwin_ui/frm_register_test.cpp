// The register window: values and bit patterns, the red marks and their countdown, the
// double-click's refusals and the place of the Register Write dialog.

#include "guide/ui/guide_windows.h"
#include "memwin/register_view.h"
#include "memwin/ui/dialog_look.h"
#include "memwin/ui/memwin_windows.h"
#include "memwin_ui_fixture.h"

#include <QPointer>

using namespace sertavo;
using namespace sertavo::test;

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

QColor colour(QLabel* l) {
    return l->palette().color(QPalette::WindowText);
}

// What a plain label with the same caption, font, colours and size shows.
QImage plainLabelLook(QLabel* l) {
    QLabel plain(l->text());
    QFont font = l->font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    QPalette palette = l->palette();
    palette.setResolveMask(~QPalette::ResolveMask(0));
    plain.setFont(font);
    plain.setPalette(palette);
    plain.setAlignment(l->alignment());
    plain.resize(l->size());
    return plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage look(QLabel* l) {
    return l->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class FrmRegisterTest : public QObject {
    Q_OBJECT
private slots:
    void startUpMarksTheNonzeroBytesThenFades();
    void captionsInHexAndBits();
    void ssrLowByteIsNeverMarked();
    void captionsLookAsPlainLabelsWhateverTheyShowed();
    void doubleClick_data();
    void doubleClick();
    void registerWriteDialogOpensBelowTheRow();
    void doubleClickSelectsTheRegistersHintTab();
    void reopenedWindowMarksOnlyWhatChanged();
    void shownAgainShowsTheRegistersAsTheyAreNow();
    void reopenedWindowStandsAtItsStartPosition();
};

void FrmRegisterTest::startUpMarksTheNonzeroBytesThenFades() {
    MemwinProgram p;
    FrmRegister* r = p.reg();
    QVERIFY(r && r->isVisible());
    QCOMPARE(r->windowTitle(), QStringLiteral("Register Window"));
    QCOMPARE(r->size(), QSize(twipsToPx(3390), twipsToPx(2325)));
    QCOMPARE(r->timRegister().interval(), 1000);
    QVERIFY(r->timRegister().isActive());
    p.refresh();
    // SCR's low byte 05H is new; BCR's low byte 13H is the start value, not marked.
    QCOMPARE(r->lblValL(1)->text(), QStringLiteral("05"));
    QCOMPARE(colour(r->lblValL(1)), kRed);
    QCOMPARE(colour(r->lblBinL(1)), kRed);
    QCOMPARE(colour(r->lblValH(1)), kBlack);
    QCOMPARE(r->lblValL(8)->text(), QStringLiteral("13"));
    QCOMPARE(colour(r->lblValL(8)), kBlack);
    for (int i = 0; i < 3; ++i)
        r->timRegister_Timer();
    QCOMPARE(colour(r->lblValL(1)), kRed);
    r->timRegister_Timer(); // the fourth tick
    QCOMPARE(colour(r->lblValL(1)), kBlack);
    QCOMPARE(colour(r->lblBinL(1)), kBlack);
    // The row below BCR is never shown.
    QVERIFY(!r->lblValH(9)->isVisible() && !r->lblReg(9)->isVisible());
}

void FrmRegisterTest::captionsInHexAndBits() {
    MemwinProgram p;
    FrmRegister* r = p.reg();
    p.st().chipMem[addr::kINT1R] = 0x0A;
    p.st().chipMem[addr::kINT1R + 1] = 0xFF;
    p.refresh();
    QCOMPARE(r->lblReg(5)->text(), QStringLiteral("INT1R"));
    QCOMPARE(r->lblValL(5)->text(), QStringLiteral("0A"));
    QCOMPARE(r->lblBinL(5)->text(), QStringLiteral("0000_1010"));
    QCOMPARE(r->lblValH(5)->text(), QStringLiteral("FF"));
    QCOMPARE(r->lblBinH(5)->text(), QStringLiteral(" 1111_1111"));
    QCOMPARE(r->lblBinL(3)->text(), QStringLiteral("0000_0000"));
    // Each half has its own mark.
    QCOMPARE(colour(r->lblValH(5)), kRed);
    QCOMPARE(colour(r->lblValL(5)), kRed);
    QCOMPARE(r->lblBin0()->text(), QStringLiteral("15---------7-------0"));
}

void FrmRegisterTest::ssrLowByteIsNeverMarked() {
    MemwinProgram p;
    FrmRegister* r = p.reg();
    QSet<QString> seen;
    for (int i = 0; i < 20; ++i) {
        p.app->sim.doSimulation();
        p.refresh();
        seen.insert(r->lblValL(2)->text());
        QCOMPARE(colour(r->lblValL(2)), kBlack);
        QCOMPARE(colour(r->lblBinL(2)), kBlack);
    }
    QVERIFY(seen.size() >= 5); // 81H .. 85H as the scan goes round
    p.st().chipMem[addr::kSSR + 1] ^= 0x04;
    p.refresh();
    QCOMPARE(colour(r->lblValH(2)), kRed);
}

void FrmRegisterTest::doubleClick_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("label"); // 0 lblValH, 1 lblValL, 2 lblBinH, 3 lblBinL
    QTest::addColumn<bool>("scan");
    QTest::addColumn<QString>("refusal"); // empty: the Register Write dialog opens
    const QString readOnly = fromView(kMsgRegisterReadOnly);
    const QString scanning = fromView(kMsgRegisterScanProtected);
    QTest::newRow("SSR, no scan") << 2 << 1 << false << readOnly;
    QTest::newRow("SSR bits, scan") << 2 << 2 << true << readOnly;
    QTest::newRow("BCR, no scan") << 8 << 0 << false << "";
    QTest::newRow("BCR bits, scan") << 8 << 3 << true << scanning;
    QTest::newRow("SCR, scan") << 1 << 1 << true << "";
    QTest::newRow("INT0R bits, scan") << 4 << 2 << true << "";
}

void FrmRegisterTest::doubleClick() {
    QFETCH(int, row);
    QFETCH(int, label);
    QFETCH(bool, scan);
    QFETCH(QString, refusal);
    MemwinProgram p;
    DialogStandIn dialog;
    dialog.install(*p.app, memwin_windows::frmEditRegister, WindowPlace::Owned);
    p.st().scanContinuous = scan;
    p.hideMessage();
    FrmRegister* r = p.reg();
    QLabel* labels[] = {r->lblValH(row), r->lblValL(row), r->lblBinH(row), r->lblBinL(row)};
    QCOMPARE(labels[label]->cursor().shape(), Qt::BitmapCursor);

    if (refusal.isEmpty()) dialog.expect();
    dblClick(labels[label]);
    QCOMPARE(p.message(), refusal);
    QCOMPARE(dialog.opened, refusal.isEmpty() ? 1 : 0);
}

void FrmRegisterTest::registerWriteDialogOpensBelowTheRow() {
    MemwinProgram p;
    DialogStandIn dialog;
    dialog.install(*p.app, memwin_windows::frmEditRegister, WindowPlace::Owned);
    FrmRegister* r = p.reg();
    dialog.expect();
    dblClick(r->lblValL(4)); // INT0R, Top 1080
    QCOMPARE(dialog.opened, 1);
    // As if the window stood in the client area: the main window's Top, caption and tool
    // bar, then the register window's Top and caption, the row and twice its height.
    const int capH = pxToTwips(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const int top = pxToTwips(p.mainWindow()->frameGeometry().top()) + capH + 225 +
                    pxToTwips(r->frameGeometry().top()) + capH + 1080 +
                    2 * pxToTwips(r->lblValL(4)->height());
    QCOMPARE(dialog.pos, QPoint(r->frameGeometry().left(), twipsToPx(top)));
}

void FrmRegisterTest::doubleClickSelectsTheRegistersHintTab() {
    MemwinProgram p(iniWith(), {"SCR", "SSR", " INT0R ", "INT0R, INT1R ", "INT1R", "BCR"});
    DialogStandIn dialog;
    dialog.install(*p.app, memwin_windows::frmEditRegister, WindowPlace::Owned);
    HintTabs* tabs = p.hintTabs();
    QVERIFY(tabs && p.windows().isShown(guide_windows::frmHint));
    FrmRegister* r = p.reg();

    dialog.expect();
    dblClick(r->lblBinL(5)); // INT1R: the first caption that holds the name
    QCOMPARE(tabs->currentIndex(), 3);
    dblClick(r->lblValH(2)); // SSR is refused before any hint
    QCOMPARE(tabs->currentIndex(), 3);

    p.windows().hide(guide_windows::frmHint);
    dialog.expect();
    dblClick(r->lblValL(8)); // BCR, while the hint window is hidden
    QCOMPARE(tabs->currentIndex(), 3);
    QCOMPARE(dialog.opened, 2);
}

void FrmRegisterTest::captionsLookAsPlainLabelsWhateverTheyShowed() {
    MemwinProgram p;
    FrmRegister* r = p.reg();
    auto compareRow = [&](int row) {
        for (QLabel* l : {r->lblValH(row), r->lblValL(row), r->lblBinH(row), r->lblBinL(row)}) {
            QVERIFY2(look(l) == plainLabelLook(l), qPrintable(l->objectName() + " " + l->text()));
            QVERIFY(!l->text().isEmpty());
        }
    };
    p.refresh();
    // SCR's 05H red, then the same caption black once the mark ran out.
    QCOMPARE(colour(r->lblValL(1)), kRed);
    compareRow(1);
    for (int i = 0; i < 4; ++i)
        r->timRegister_Timer();
    QCOMPARE(colour(r->lblValL(1)), kBlack);
    compareRow(1);
    // The scan status goes round its values and back to ones already shown.
    for (int i = 0; i < 12; ++i) {
        p.app->sim.doSimulation();
        p.refresh();
        compareRow(2);
    }
    // A caption that was black before, now red.
    p.st().chipMem[addr::kSCR] = 0x00;
    p.refresh();
    p.st().chipMem[addr::kSCR] = 0x05;
    p.refresh();
    QCOMPARE(colour(r->lblValL(1)), kRed);
    compareRow(1);
}

void FrmRegisterTest::reopenedWindowMarksOnlyWhatChanged() {
    MemwinProgram p;
    p.refresh(); // SCR's 05H marked once
    QPointer<FrmRegister> old = p.reg();
    old->close();
    QTRY_VERIFY(!old);
    p.st().chipMem[addr::kC1CR] = 0x07;
    click(p.mainWindow()->lblRegisterWindow());
    FrmRegister* r = p.reg();
    QVERIFY(r && r->isVisible());
    p.refresh();
    QCOMPARE(r->lblValL(1)->text(), QStringLiteral("05"));
    QCOMPARE(colour(r->lblValL(1)), kBlack);
    QCOMPARE(r->lblValL(6)->text(), QStringLiteral("07"));
    QCOMPARE(colour(r->lblValL(6)), kRed);
}

void FrmRegisterTest::shownAgainShowsTheRegistersAsTheyAreNow() {
    MemwinProgram p; // stopped: no tick refreshes it
    click(p.mainWindow()->lblMemoryWindow());
    click(p.selector()->cmdAREA(4)); // Window All Close
    FrmRegister* r = p.reg();
    QVERIFY(!r->isVisible());
    p.st().chipMem[addr::kHPR] = 0x11;
    click(p.mainWindow()->lblRegisterWindow());
    QVERIFY(r->isVisible());
    QCOMPARE(r->lblValL(3)->text(), QStringLiteral("11"));
    QCOMPARE(colour(r->lblValL(3)), kRed);
}

void FrmRegisterTest::reopenedWindowStandsAtItsStartPosition() {
    MemwinProgram p;
    const QPoint start(twipsToPx(6800), twipsToPx(1100)); // on the screen
    QPointer<FrmRegister> old = p.reg();
    QVERIFY(QTest::qWaitForWindowExposed(old));
    QTRY_COMPARE(old->frameGeometry().topLeft(), start);
    // Moved by the learner, then closed with its close box and opened from the tool bar.
    old->move(start + QPoint(150, 200));
    QTRY_COMPARE(old->frameGeometry().topLeft(), start + QPoint(150, 200));
    old->close();
    QTRY_VERIFY(!old);
    click(p.mainWindow()->lblRegisterWindow());
    FrmRegister* r = p.reg();
    QVERIFY(r && QTest::qWaitForWindowExposed(r));
    QTRY_COMPARE(r->frameGeometry().topLeft(), start);
    // Hidden and shown again, it stays where the learner left it.
    r->move(start + QPoint(40, 30));
    QTRY_COMPARE(r->frameGeometry().topLeft(), start + QPoint(40, 30));
    click(p.mainWindow()->lblMemoryWindow());
    click(p.selector()->cmdAREA(4)); // Window All Close
    QVERIFY(!r->isVisible());
    click(p.mainWindow()->lblRegisterWindow());
    QVERIFY(QTest::qWaitForWindowExposed(r));
    QTRY_COMPARE(r->frameGeometry().topLeft(), start + QPoint(40, 30));
}

QTEST_MAIN(FrmRegisterTest)
#include "frm_register_test.moc"
