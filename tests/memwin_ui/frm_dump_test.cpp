// The memory windows driven as a learner drives them: opened at start-up, refreshed by
// the tick, read with the mouse, double-clicked, switched between byte and word layout
// and kept on top.

#include "board/ui/board_windows.h"
#include "core/settings.h"
#include "guide/ui/guide_windows.h"
#include "memwin/dump_layout.h"
#include "memwin/memory_write.h"
#include "memwin/ui/dialog_look.h"
#include "memwin/ui/memwin_windows.h"
#include "memwin_ui_fixture.h"

#include <QCheckBox>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

using namespace sertavo;
using namespace sertavo::test;

namespace {

QPoint startPosition(int area) {
    const DumpWindowLook& l = kDumpWindowLooks[area];
    return {twipsToPx(l.startLeft), twipsToPx(l.startTop)};
}

// Pixels of cell k as Picture1 paints it that are clearly red.
int redPixels(DumpPicture* picture, int k) {
    const QImage img = picture->grab(picture->cellRect(k)).toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    return n;
}

// The mouse moved onto a point of a widget, from just beside it.
void moveOver(QWidget* w, QPoint p) {
    QTest::mouseMove(w, p + QPoint(1, 0));
    QTest::mouseMove(w, p);
}

} // namespace

class FrmDumpTest : public QObject {
    Q_OBJECT
private slots:
    void startUpOpensTheChosenWindows_data();
    void startUpOpensTheChosenWindows();
    void refreshShowsChangesInRedThenFades();
    void hiddenWindowCatchesUpWhenShown();
    void memoryClearLeavesNoMarksBehind();
    void busChangeLaysOutOnlyTheShownWindows();
    void pointingStatusLine_data();
    void pointingStatusLine();
    void doubleClickOnACell_data();
    void doubleClickOnACell();
    void memoryWriteDialogOpensBelowTheRow();
    void controlWordSelectsTheSeventhHintTab();
    void byteAndWordButtons();
    void layoutChangeRepaintsTheAsciiPicture_data();
    void layoutChangeRepaintsTheAsciiPicture();
    void keepOnTop();
    void theWindowBehindTakesOver_data();
    void theWindowBehindTakesOver();
    void keepOnTopEndsWithTheWindow();
    void restartBuildsThemAnew();
    void activationHidesTheSelector();
};

void FrmDumpTest::startUpOpensTheChosenWindows_data() {
    QTest::addColumn<int>("cpuType");
    QTest::addColumn<QList<int>>("open"); // OPENWINDOW keys set to 1
    QTest::addColumn<QList<int>>("shownAreas");
    QTest::newRow("recommended") << kLittle16 << QList<int>{1, 2, 3} << QList<int>{0};
    QTest::newRow("8-bit big, every memory window")
        << kBig8 << QList<int>{3, 4, 5} << QList<int>{0, 1, 2};
    QTest::newRow("16-bit big, C1～C7 only") << kBig16 << QList<int>{4} << QList<int>{1};
    QTest::newRow("nothing") << kLittle8 << QList<int>{} << QList<int>{};
}

void FrmDumpTest::startUpOpensTheChosenWindows() {
    QFETCH(int, cpuType);
    QFETCH(QList<int>, open);
    QFETCH(QList<int>, shownAreas);
    MemwinProgram p(openingIni(std::vector<int>(open.begin(), open.end()),
                               {{"CPUTYPE", std::to_string(cpuType)}}));
    QMdiArea* area = p.mainWindow()->mdiArea();

    const bool sixteen = cpuType % 2 == 0;
    for (int a = 0; a < 3; ++a) {
        FrmDump* w = p.dump(a);
        QVERIFY(w); // every memory window is created, shown or not
        QCOMPARE(p.windows().isShown(dumpWindowId(a)), shownAreas.contains(a));
        QCOMPARE(w->windowTitle(), fromView(kDumpAreas[a].caption));
        QCOMPARE(p.frame(dumpWindowId(a))->parentWidget(), area->viewport());
        QCOMPARE(p.frame(dumpWindowId(a))->pos(), startPosition(a));
        if (!shownAreas.contains(a)) continue;
        QCOMPARE(w->lblCPUType()->text(), fromView(kBusTypeTexts[cpuType]));
        QCOMPARE(w->piMode(), int16_t(sixteen ? 1 : 0));
        QCOMPARE(w->width(), twipsToPx(sixteen ? 7110 - 120 : 7350 - 120));
        QCOMPARE(w->height(), twipsToPx(kDumpWindowLooks[a].clientHeight));
        const std::string first = cpuType < 2 ? "-F" : "-0";
        QCOMPARE(w->picture1()->header().columnCaptions[0], first);
        QVERIFY(!w->chkTopMost()->isChecked());
    }
    QCOMPARE(p.windows().isShown(memwin_windows::frmRegister), open.contains(1));
    QCOMPARE(p.frame(memwin_windows::frmRegister)->pos(), QPoint(453, 73)); // Left 6800, Top 1100
}

void FrmDumpTest::refreshShowsChangesInRedThenFades() {
    MemwinProgram p; // 16-bit little: the top-left cell shows 00FH
    FrmDump* w = p.dump(0);
    QCOMPARE(w->timColor().interval(), 1000);
    QVERIFY(w->timColor().isActive());
    p.st().chipMem[0x00F] = 0x41;
    p.refresh();
    QCOMPARE(w->cellCaption(0), QStringLiteral("41"));
    QCOMPARE(w->cellColour(0), QColor(255, 0, 0));
    QCOMPARE(w->asciiCaption(0), QStringLiteral("A"));
    QCOMPARE(w->asciiColour(0), QColor(255, 0, 0));
    QCOMPARE(w->cellCaption(1), QStringLiteral("00")); // 00EH
    QCOMPARE(w->cellColour(1), QColor(0, 0, 0));
    // And it is really painted red, its neighbour not.
    QVERIFY(redPixels(w->picture1(), 0) > 5);
    QCOMPARE(redPixels(w->picture1(), 1), 0);
    QVERIFY(redPixels(w->picture2(), 0) > 2);

    for (int i = 0; i < 4; ++i)
        w->timColor_Timer();
    QCOMPARE(w->cellColour(0), QColor(255, 0, 0));
    w->timColor_Timer(); // the fifth tick after the change
    QCOMPARE(w->cellColour(0), QColor(0, 0, 0));
    QCOMPARE(w->asciiColour(0), QColor(0, 0, 0));
    QCOMPARE(redPixels(w->picture1(), 0), 0);

    // The same value written again is no change.
    p.st().chipMem[0x00F] = 0x41;
    p.refresh();
    QCOMPARE(w->cellColour(0), QColor(0, 0, 0));
}

void FrmDumpTest::hiddenWindowCatchesUpWhenShown() {
    MemwinProgram p;
    p.openSelectorAndClick(4); // Window All Close
    FrmDump* w = p.dump(0);
    QVERIFY(!p.windows().isShown(memwin_windows::frmDumpCDIO));
    const int k = getDumpLabelIndex(0x100, kLittle16); // DI of SA 0, low byte
    p.st().chipMem[0x100] = 0x12;
    p.refresh();
    QCOMPARE(w->cellCaption(k), QStringLiteral("00"));

    p.openSelectorAndClick(0);
    QVERIFY(p.windows().isShown(memwin_windows::frmDumpCDIO));
    QCOMPARE(p.dump(0), w); // hidden, not destroyed
    QCOMPARE(w->cellCaption(k), QStringLiteral("12"));
    QCOMPARE(w->cellColour(k), QColor(255, 0, 0));
}

void FrmDumpTest::memoryClearLeavesNoMarksBehind() {
    MemwinProgram p;
    FrmDump* w = p.dump(0);
    p.st().chipMem[0x00F] = 0x41;
    p.refresh();
    for (int i = 0; i < 5; ++i)
        w->timColor_Timer();
    QCOMPARE(w->cellColour(0), QColor(0, 0, 0));

    // Hidden while the memory is cleared, shown again: the cleared byte is no change.
    p.openSelectorAndClick(4);
    p.app->sim.clearMemory();
    p.openSelectorAndClick(0);
    QCOMPARE(p.dump(0), w);
    QCOMPARE(w->cellCaption(0), QStringLiteral("00"));
    QCOMPARE(w->cellColour(0), QColor(0, 0, 0));
}

void FrmDumpTest::busChangeLaysOutOnlyTheShownWindows() {
    MemwinProgram p(openingIni({3, 5}));
    FrmDump* cdio = p.dump(0);
    FrmDump* c17 = p.dump(1);
    p.st().chipMem[0x000] = 0x11;
    p.st().chipMem[0x001] = 0x22;
    p.refresh();
    for (int i = 0; i < 5; ++i)
        cdio->timColor_Timer();

    p.setBus(kBig16);
    p.app->services().memory.initDumpLayout(MemoryWindowServices::kEveryArea);
    for (FrmDump* w : {cdio, p.dump(2)}) {
        QCOMPARE(w->lblCPUType()->text(), fromView(kBusTypeTexts[kBig16]));
        QCOMPARE(w->picture1()->header().columnCaptions[0], std::string("-0"));
    }
    // The bytes trade places and keep their colour: a word reads high byte first.
    QCOMPARE(cdio->cellCaption(0), QStringLiteral("22"));
    QCOMPARE(cdio->cellCaption(1), QStringLiteral("11"));
    QCOMPARE(cdio->cellColour(0), QColor(0, 0, 0));
    // The hidden window takes only the layout choice; its header waits for showing.
    QCOMPARE(c17->piMode(), int16_t{1});
    QCOMPARE(c17->lblCPUType()->text(), QStringLiteral("CPU Type"));

    p.setBus(kLittle8);
    p.app->services().memory.initDumpLayout(2);
    QCOMPARE(c17->piMode(), int16_t{1}); // area 2 alone is laid out...
    QCOMPARE(p.dump(2)->piMode(), int16_t{0});
    QCOMPARE(cdio->cellCaption(0), QStringLiteral("00")); // ...but every shown one redrawn
}

void FrmDumpTest::pointingStatusLine_data() {
    QTest::addColumn<int>("cpuType");
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("ascii");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("sa");
    QTest::newRow("16-bit little, top-left")
        << kLittle16 << 0 << false << 0 << " Pointing Address = 00FH (  15) : 00"
        << " Pointing SA = 07H  ( 7)";
    QTest::newRow("16-bit big, top-left")
        << kBig16 << 0 << false << 0 << " Pointing Address = 000H (   0) : 00"
        << " Pointing SA = 00H  ( 0)";
    QTest::newRow("8-bit little, C1～C7 second row")
        << kLittle8 << 1 << false << 16 << " Pointing Address = 19FH ( 415) : 00"
        << " Pointing SA = 0FH  (15)";
    QTest::newRow("8-bit big, last DRC ASCII cell")
        << kBig8 << 2 << true << 127 << " Pointing Address = 57FH (1407) : 00"
        << " Pointing SA = 3FH  (63)";
}

void FrmDumpTest::pointingStatusLine() {
    QFETCH(int, cpuType);
    QFETCH(int, area);
    QFETCH(bool, ascii);
    QFETCH(int, cell);
    QFETCH(QString, address);
    QFETCH(QString, sa);
    MemwinProgram p(openingIni({3, 4, 5}, {{"CPUTYPE", std::to_string(cpuType)}}));
    FrmDump* w = p.dump(area);
    DumpPicture* picture = ascii ? w->picture2() : w->picture1();
    QCOMPARE(w->lblPointAddress()->text(), QString());
    p.windows().move(dumpWindowId(area), 0, 0); // where the test screen reports the pointer

    moveOver(picture, picture->cellRect(cell).center());
    QCOMPARE(w->lblPointAddress()->text(), address);
    QCOMPARE(w->lblPointSA()->text(), sa);
    // The double-click cursor over a cell...
    QVERIFY(picture->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(picture->cursor().shape(), Qt::BitmapCursor);

    // ...and neither it nor an address between the cells.
    moveOver(picture, QPoint(2, 2));
    QCOMPARE(w->lblPointAddress()->text(), QStringLiteral(" Pointing Address = ---- ------ : --"));
    QCOMPARE(w->lblPointSA()->text(), QStringLiteral(" Pointing SA = --- ----"));
    QVERIFY(!picture->testAttribute(Qt::WA_SetCursor));
}

void FrmDumpTest::doubleClickOnACell_data() {
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("cpuType");
    QTest::addColumn<bool>("scan");
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("ascii");
    QTest::addColumn<QString>("refusal"); // empty: the Memory Write dialog opens
    const QString high = fromView(kMsgCellControlHigh);
    const QString scanning = fromView(kMsgCellScan);
    QTest::newRow("control high byte, 8-bit, scan") << 0 << kLittle8 << true << 0 << false << high;
    QTest::newRow("control low byte, 8-bit, scan") << 0 << kLittle8 << true << 1 << false << "";
    QTest::newRow("control high byte ASCII, 8-bit, scan")
        << 0 << kBig8 << true << 2 << true << high;
    QTest::newRow("control high byte, 16-bit, scan") << 0 << kLittle16 << true << 0 << false << "";
    QTest::newRow("DO, scan") << 0 << kLittle8 << true << 128 << false << "";
    QTest::newRow("DI, scan") << 0 << kLittle16 << true << 256 << false << scanning;
    QTest::newRow("DI ASCII, scan") << 0 << kLittle16 << true << 300 << true << scanning;
    QTest::newRow("DI, no scan") << 0 << kLittle16 << false << 256 << false << "";
    QTest::newRow("C1～C7, scan") << 1 << kBig16 << true << 500 << false << scanning;
    QTest::newRow("C1～C7 ASCII, no scan") << 1 << kBig16 << false << 500 << true << "";
    QTest::newRow("DRC, scan") << 2 << kBig8 << true << 127 << false << "";
}

void FrmDumpTest::doubleClickOnACell() {
    QFETCH(int, area);
    QFETCH(int, cpuType);
    QFETCH(bool, scan);
    QFETCH(int, cell);
    QFETCH(bool, ascii);
    QFETCH(QString, refusal);
    MemwinProgram p(openingIni({3, 4, 5}, {{"CPUTYPE", std::to_string(cpuType)}}));
    DialogStandIn dialog;
    dialog.install(*p.app, memwin_windows::frmEditMemory, WindowPlace::Unowned);
    p.setScanLed(scan);
    p.hideMessage();
    FrmDump* w = p.dump(area);
    DumpPicture* picture = ascii ? w->picture2() : w->picture1();

    if (refusal.isEmpty()) dialog.expect();
    dblClick(picture, picture->cellRect(cell).center());
    QCOMPARE(p.message(), refusal);
    QCOMPARE(dialog.opened, refusal.isEmpty() ? 1 : 0);
}

void FrmDumpTest::memoryWriteDialogOpensBelowTheRow() {
    MemwinProgram p; // 16-bit little, word layout
    DialogStandIn dialog;
    dialog.install(*p.app, memwin_windows::frmEditMemory, WindowPlace::Unowned);
    FrmDump* w = p.dump(0);
    const int k = 20; // row 1, column 4
    const int capH = pxToTwips(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const int mainTop = pxToTwips(p.mainWindow()->frameGeometry().top());
    // Main window, its caption and tool bar, the memory window at Top 0, its caption,
    // Picture1 at 540, the row at 555 + 195, and twice the cell's height.
    const int top = twipsToPx(mainTop + capH + 225 + 0 + capH + 540 + 750 + 390);

    dialog.expect();
    dblClick(w->picture1(), w->picture1()->cellRect(k).center());
    QCOMPARE(dialog.opened, 1);
    // Picture1 at 300, column 4 at 1470 in the word layout, the window at 12000.
    QCOMPARE(dialog.pos, QPoint(twipsToPx(300 + 1470 + 12000), top));

    dialog.expect();
    dblClick(w->picture2(), w->picture2()->cellRect(k).center());
    QCOMPARE(dialog.opened, 2);
    // Picture2 at 4890, ASCII column 4 at 600: the same row.
    QCOMPARE(dialog.pos, QPoint(twipsToPx(4890 + 600 + 12000), top));
}

void FrmDumpTest::controlWordSelectsTheSeventhHintTab() {
    MemwinProgram p(openingIni({2, 3}, {{"CPUTYPE", "1"}}),
                    {"SCR", "SSR", "HPR", "INT0R", "INT1R", "C1CR", "Control word", "BCR"});
    DialogStandIn dialog;
    dialog.install(*p.app, memwin_windows::frmEditMemory, WindowPlace::Unowned);
    HintTabs* tabs = p.hintTabs();
    QVERIFY(tabs && p.windows().isShown(guide_windows::frmHint));
    DumpPicture* hex = p.dump(0)->picture1();
    DumpPicture* ascii = p.dump(0)->picture2();
    struct Case {
        DumpPicture* picture;
        int cell;
        bool scan;
        int tab; // selected afterwards
    };
    const Case cases[] = {
        {hex, 5, false, 6},   // a control word: the hint tab first, then the dialog
        {ascii, 5, false, 0}, // its ASCII cell leaves the hint alone
        {hex, 4, true, 0},    // refused: a control word's high byte during a scan
        {hex, 130, false, 0}, // DO
    };
    for (const Case& c : cases) {
        tabs->setCurrentIndex(0);
        p.setScanLed(c.scan);
        if (!c.scan) dialog.expect();
        dblClick(c.picture, c.picture->cellRect(c.cell).center());
        QCOMPARE(tabs->currentIndex(), c.tab);
    }
    QCOMPARE(dialog.opened, 3);

    // A hidden hint window keeps its tab.
    tabs->setCurrentIndex(0);
    p.windows().hide(guide_windows::frmHint);
    p.setScanLed(false);
    dialog.expect();
    dblClick(hex, hex->cellRect(5).center());
    QCOMPARE(tabs->currentIndex(), 0);
}

void FrmDumpTest::byteAndWordButtons() {
    MemwinProgram p; // 16-bit: word layout
    FrmDump* w = p.dump(0);
    click(w->cmbBit(0));
    QCOMPARE(w->piMode(), int16_t{0});
    QCOMPARE(w->width(), twipsToPx(7350 - 120));
    QCOMPARE(w->picture1()->width(), twipsToPx(4785));
    QCOMPARE(w->picture2()->x(), twipsToPx(5160));
    QCOMPARE(w->picture1()->cellRect(1).x(), twipsToPx(510 + 255));
    // The header keeps the word layout's captions.
    QCOMPARE(w->picture1()->header().columnCaptions[1], std::string(",E"));

    // Opening the window again returns it to the bus's layout.
    p.openSelectorAndClick(0);
    QCOMPARE(w->piMode(), int16_t{1});
    QCOMPARE(w->width(), twipsToPx(7110 - 120));
    QCOMPARE(w->picture1()->cellRect(1).x(), twipsToPx(510 + 210));

    // On an 8-bit bus the Word button keeps the byte layout's "-" on every column.
    p.setBus(kLittle8);
    p.app->services().memory.initDumpLayout(MemoryWindowServices::kEveryArea);
    QCOMPARE(w->piMode(), int16_t{0});
    click(w->cmbBit(1));
    QCOMPARE(w->piMode(), int16_t{1});
    QCOMPARE(w->picture2()->x(), twipsToPx(4890));
    QCOMPARE(w->picture1()->header().columnCaptions[1], std::string("-E"));
}

void FrmDumpTest::layoutChangeRepaintsTheAsciiPicture_data() {
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("16-bit, Word to Byte") << kLittle16 << 0 << 1;
    QTest::newRow("8-bit, Word then Byte again") << kLittle8 << 1 << 0;
}

void FrmDumpTest::layoutChangeRepaintsTheAsciiPicture() {
    QFETCH(int, bus);
    QFETCH(int, first);
    QFETCH(int, second);
    MemwinProgram p(openingIni({3}, {{"CPUTYPE", std::to_string(bus)}}));
    FrmDump* w = p.dump(0);
    FrmMDI* mdi = p.mainWindow();
    // Dragged to the corner of the client area, where the offscreen screen shows it.
    p.frame(memwin_windows::frmDumpCDIO)->move(0, 0);
    QVERIFY(QTest::qWaitForWindowExposed(mdi));
    const QColor background(kDumpWindowLooks[0].colour);
    // What the screen shows of the ASCII picture on a row of its header without text:
    // its left edge and the right strip that only the wider byte layout shows.
    auto strip = [&] {
        const QImage screen = mdi->screen()->grabWindow(mdi->winId()).toImage();
        DumpPicture* ascii = w->picture2();
        const QPoint origin = ascii->mapTo(mdi, QPoint(0, 2));
        const int shown = std::min(ascii->width(), w->width() - ascii->x());
        for (int x : {0, 1, shown - 16, shown - 12, shown - 6, shown - 1})
            if (screen.pixelColor(origin + QPoint(x, 0)) != background) return false;
        return true;
    };
    QTRY_VERIFY(strip());
    for (int button : {first, second}) {
        click(w->cmbBit(button));
        QCOMPARE(w->piMode(), int16_t(button));
        QTRY_VERIFY2(strip(), qPrintable(QStringLiteral("after cmbBit(%1)").arg(button)));
    }
}

void FrmDumpTest::keepOnTop() {
    MemwinProgram p(openingIni({3, 5}));
    auto* frame = qobject_cast<QMdiSubWindow*>(p.frame(memwin_windows::frmDumpCDIO));
    FrmMDI* mdi = p.mainWindow();
    // Over the board window, so that there is something to stay above.
    p.windows().move(memwin_windows::frmDumpCDIO, 1500, 1500);
    const QPoint onScreen = frame->mapToGlobal(QPoint(0, 0));
    FrmDump* w = p.dump(0);

    click(w->chkTopMost());
    QVERIFY(w->chkTopMost()->isChecked());
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->parentWidget(), mdi);
    QVERIFY(!frame->mdiArea());
    QCOMPARE(frame->mapToGlobal(QPoint(0, 0)), onScreen);
    // Whatever child window comes to the front, this one stays above it.
    p.windows().bringToFront(board_windows::frmHard);
    const QPoint inside = mdi->mapFromGlobal(w->picture1()->mapToGlobal(QPoint(5, 5)));
    QVERIFY(frame->isAncestorOf(mdi->childAt(inside)));
    // Hidden and shown again, it is still above the others.
    p.openSelectorAndClick(4);
    p.openSelectorAndClick(0);
    QCOMPARE(frame->parentWidget(), mdi);

    // DRC, kept on top as well, comes to the front when it is chosen; the others do not.
    FrmDump* drc = p.dump(2);
    p.windows().move(memwin_windows::frmDumpDRC, 1500, 1500);
    click(drc->chkTopMost());
    QWidget* drcFrame = p.frame(memwin_windows::frmDumpDRC);
    QTest::mouseClick(w->picture1(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(drcFrame->isAncestorOf(mdi->childAt(inside)));

    // Cleared, it goes back among the child windows, where it stood.
    const QPoint before = frame->mapToGlobal(QPoint(0, 0));
    click(w->chkTopMost());
    QVERIFY(!w->chkTopMost()->isChecked());
    QCOMPARE(frame->mdiArea(), mdi->mdiArea());
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->mapToGlobal(QPoint(0, 0)), before);
}

void FrmDumpTest::theWindowBehindTakesOver_data() {
    QTest::addColumn<bool>("closeBox"); // else the keep-on-top box
    QTest::newRow("kept on top") << false;
    QTest::newRow("closed") << true;
}

void FrmDumpTest::theWindowBehindTakesOver() {
    QFETCH(bool, closeBox);
    MemwinProgram p(openingIni({3, 4, 5}));
    FrmMDI* mdi = p.mainWindow();
    QMdiArea* area = mdi->mdiArea();
    mdi->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mdi));
    auto shownBackToFront = [&] {
        QList<QWidget*> shown;
        for (QMdiSubWindow* s : area->subWindowList(QMdiArea::StackingOrder))
            if (!s->isHidden()) shown << s;
        return shown;
    };
    const QList<QWidget*> beneath{p.frame(board_windows::frmHard),
                                  p.frame(memwin_windows::frmDumpC17),
                                  p.frame(memwin_windows::frmDumpDRC)};
    QPointer<QWidget> front = p.frame(memwin_windows::frmDumpCDIO);
    QCOMPARE(shownBackToFront(), beneath + QList<QWidget*>{front});

    // The window it covered, not the next one built, becomes the active one.
    if (closeBox) {
        front->close();
        QTRY_VERIFY(!front);
    } else {
        click(p.dump(0)->chkTopMost());
    }
    QCOMPARE(area->activeSubWindow(), p.frame(memwin_windows::frmDumpDRC));
    QCOMPARE(shownBackToFront(), beneath);
}

void FrmDumpTest::keepOnTopEndsWithTheWindow() {
    MemwinProgram p;
    click(p.dump(0)->chkTopMost());
    QPointer<QWidget> frame = p.frame(memwin_windows::frmDumpCDIO);
    frame->close();
    QTRY_VERIFY(!frame);

    p.openSelectorAndClick(0);
    FrmDump* w = p.dump(0);
    QVERIFY(w && p.windows().isShown(memwin_windows::frmDumpCDIO));
    QVERIFY(!w->chkTopMost()->isChecked());
    QCOMPARE(qobject_cast<QMdiSubWindow*>(p.frame(memwin_windows::frmDumpCDIO))->mdiArea(),
             p.mainWindow()->mdiArea());
    QCOMPARE(p.frame(memwin_windows::frmDumpCDIO)->pos(), startPosition(0));
}

void FrmDumpTest::restartBuildsThemAnew() {
    MemwinProgram p(openingIni({1, 3, 5}));
    QPointer<FrmDump> old = p.dump(0);
    click(old->chkTopMost());
    click(old->cmbBit(0));
    restartSimulator(*p.app);
    QVERIFY(!old);
    FrmDump* w = p.dump(0);
    QVERIFY(w && p.windows().isShown(memwin_windows::frmDumpCDIO));
    QVERIFY(!w->chkTopMost()->isChecked());
    QCOMPARE(w->piMode(), int16_t{1});
    QCOMPARE(qobject_cast<QMdiSubWindow*>(p.frame(memwin_windows::frmDumpCDIO))->mdiArea(),
             p.mainWindow()->mdiArea());
    QCOMPARE(p.frame(memwin_windows::frmDumpCDIO)->pos(), startPosition(0));
    QVERIFY(p.windows().isShown(memwin_windows::frmDumpDRC));
    QVERIFY(p.reg() && p.reg()->isVisible());
}

void FrmDumpTest::activationHidesTheSelector() {
    MemwinProgram p(openingIni({3, 5}));
    QMdiArea* area = p.mainWindow()->mdiArea();
    click(p.mainWindow()->lblMemoryWindow());
    QVERIFY(p.windows().isShown(memwin_windows::frmDumpSel));
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(p.frame(memwin_windows::frmDumpDRC)));
    QVERIFY(!p.windows().isShown(memwin_windows::frmDumpSel));

    // Kept on top, a window is chosen by a press on it.
    click(p.dump(0)->chkTopMost());
    click(p.mainWindow()->lblMemoryWindow());
    QVERIFY(p.windows().isShown(memwin_windows::frmDumpSel));
    QTest::mouseClick(p.dump(0)->picture1(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!p.windows().isShown(memwin_windows::frmDumpSel));
}

QTEST_MAIN(FrmDumpTest)
#include "frm_dump_test.moc"
