// The memory-window selector: dropped down by the tool bar, its buttons open the memory
// windows and the Memory Read window, or hide them all.

#include "board/ui/board_windows.h"
#include "memwin/ui/memwin_windows.h"
#include "memwin_ui_fixture.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>

using namespace sertavo;
using namespace sertavo::test;

namespace {

// A click on a selector's button and the selector gone.
void openSelectorAndClick(MemwinProgram& p, int button) {
    p.openSelectorAndClick(button);
    QVERIFY(!p.windows().isShown(memwin_windows::frmDumpSel));
}

// A Memory Read window of the test's own in its slot.
void installMemoryRead(App& app) {
    app.windows().add(memwin_windows::frmMemoryRead, WindowPlace::Owned, [](App&) {
        auto* w = new QWidget;
        w->resize(200, 100);
        return w;
    });
}

} // namespace

class FrmDumpSelTest : public QObject {
    Q_OBJECT
private slots:
    void memoryWindowLabelDropsItDown();
    void buttonsOpenTheMemoryWindows();
    void memoryReadOnlyOnAn8BitBus_data();
    void memoryReadOnlyOnAn8BitBus();
    void windowAllCloseHidesThemAndTheyKeepTheirState();
    void theWindowInFrontStaysInFront();
};

void FrmDumpSelTest::memoryWindowLabelDropsItDown() {
    MemwinProgram p;
    FrmMDI* mdi = p.mainWindow();
    click(mdi->lblMemoryWindow());
    QWidget* frame = p.frame(memwin_windows::frmDumpSel);
    QVERIFY(frame->isVisible());
    // Left: the label's Left (394 px) in twips less 900; Top: just below the tool bar.
    QCOMPARE(frame->pos(), QPoint(twipsToPx(394 * 15 - 900), 0));
    // No border, no title bar.
    QCOMPARE(frame->size(), QSize(twipsToPx(2010), twipsToPx(1575)));
    FrmDumpSel* s = p.selector();
    const QStringList captions{QStringLiteral("コントロール+DI+DO"), QStringLiteral("C1～C7"),
                               QStringLiteral("DRC"), QStringLiteral("Memory Read"),
                               QStringLiteral("Window All Close")};
    const QList<QColor> colours{QColor(255, 255, 240), QColor(233, 255, 246), QColor(255, 242, 255),
                                QColor(255, 224, 192)};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(s->cmdAREA(i)->text(), captions[i]);
        QCOMPARE(s->cmdAREA(i)->x(), twipsToPx(30));
        if (i < 4) {
            // A flat face: its colour from the edge to the caption, top to bottom.
            QPushButton* b = s->cmdAREA(i);
            const QImage face = b->grab().toImage();
            const int dpr = face.width() / b->width();
            for (QPoint at : {QPoint(3, 3), QPoint(3, b->height() - 4), QPoint(8, b->height() / 2),
                              QPoint(b->width() - 4, 3), QPoint(b->width() - 4, b->height() - 4)})
                QCOMPARE(face.pixelColor(at * dpr), colours[i]);
        }
    }
    QCOMPARE(s->cmdAREA(4)->geometry(), QRect(2, 82, 129, 21)); // Top 1230, Height 315

    click(mdi->lblMemoryWindow()); // shown already: it stays
    QVERIFY(frame->isVisible());
    click(mdi->lblRunMode(kStop)); // any other tool-bar action hides it
    QVERIFY(!frame->isVisible());
}

void FrmDumpSelTest::buttonsOpenTheMemoryWindows() {
    MemwinProgram p(openingIni({}));
    for (int area : {1, 2, 0}) {
        openSelectorAndClick(p, area);
        const WindowId id = dumpWindowId(area);
        QVERIFY(p.windows().isShown(id));
        const DumpWindowLook& l = kDumpWindowLooks[area];
        QCOMPARE(p.frame(id)->pos(), QPoint(twipsToPx(l.startLeft), twipsToPx(l.startTop)));
        QCOMPARE(p.dump(area)->lblCPUType()->text(), QStringLiteral("16bit-Bus Little"));
    }
}

void FrmDumpSelTest::memoryReadOnlyOnAn8BitBus_data() {
    QTest::addColumn<int>("cpuType");
    QTest::addColumn<bool>("opens");
    QTest::newRow("16bit-Bus Little") << kLittle16 << false;
    QTest::newRow("16bit-Bus  Big  ") << kBig16 << false;
    QTest::newRow(" 8bit-Bus Little") << kLittle8 << true;
    QTest::newRow(" 8bit-Bus  Big  ") << kBig8 << true;
}

void FrmDumpSelTest::memoryReadOnlyOnAn8BitBus() {
    QFETCH(int, cpuType);
    QFETCH(bool, opens);
    MemwinProgram p(iniWith({{"CPUTYPE", std::to_string(cpuType)}}));
    installMemoryRead(*p.app);
    p.hideMessage();
    openSelectorAndClick(p, 3);
    QCOMPARE(p.windows().isShown(memwin_windows::frmMemoryRead), opens);
    QCOMPARE(p.message(), opens ? QString() : QStringLiteral("８ビットバス選択時のみ機能します"));
    if (opens) {
        // The board window stands at the client area's corner: Top 2500, Left 1800 on the
        // screen.
        QCOMPARE(p.frame(memwin_windows::frmMemoryRead)->pos(),
                 QPoint(twipsToPx(1800), twipsToPx(2500)));
    }
}

void FrmDumpSelTest::windowAllCloseHidesThemAndTheyKeepTheirState() {
    MemwinProgram p(openingIni({1, 2, 3, 4, 5}, {{"CPUTYPE", "1"}}));
    installMemoryRead(*p.app);
    openSelectorAndClick(p, 3);
    click(p.dump(0)->chkTopMost());
    FrmDump* cdio = p.dump(0);

    openSelectorAndClick(p, 4);
    for (WindowId id :
         {memwin_windows::frmDumpCDIO, memwin_windows::frmDumpC17, memwin_windows::frmDumpDRC,
          memwin_windows::frmRegister, memwin_windows::frmMemoryRead}) {
        QVERIFY2(p.windows().existing(id), windowName(id));
        QVERIFY2(!p.windows().isShown(id), windowName(id));
    }
    QVERIFY(p.windows().isShown(board_windows::frmHard));

    openSelectorAndClick(p, 0);
    QCOMPARE(p.dump(0), cdio);
    QVERIFY(cdio->chkTopMost()->isChecked());
    QCOMPARE(p.frame(memwin_windows::frmDumpCDIO)->parentWidget(), p.mainWindow());
}

void FrmDumpSelTest::theWindowInFrontStaysInFront() {
    // Every memory window shown in front of the board window, control+DI+DO foremost.
    MemwinProgram p(openingIni({1, 3, 4, 5}));
    FrmMDI* mdi = p.mainWindow();
    QMdiArea* area = mdi->mdiArea();
    QWidget* front = p.frame(memwin_windows::frmDumpCDIO);
    mdi->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mdi));
    p.hideMessage();
    openSelectorAndClick(p, 3); // a 16-bit bus: only the message
    QCOMPARE(area->activeSubWindow(), front);

    // Away to another window and back: the board window stays behind.
    p.hideMessage();
    p.reg()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.reg()));
    mdi->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mdi));
    QCOMPARE(area->activeSubWindow(), front);
    QCOMPARE(area->subWindowList(QMdiArea::StackingOrder).first(), p.frame(board_windows::frmHard));
}

QTEST_MAIN(FrmDumpSelTest)
#include "frm_dump_sel_test.moc"
