// The serial data generator, opened from a board's serial input: the word typed, drawn,
// scrolled out and left pending on the board; cancelling; the refusal while a word is
// pending.

#include "board/ui/board_windows.h"
#include "board/ui/frm_edit_serial.h"
#include "board_ui_fixture.h"
#include "core/twips.h"
#include "core/ui/frm_message.h"
#include "shared/ui/hex_entry_box.h"

#include <QPushButton>
#include <QSignalSpy>
#include <functional>

using namespace sertavo;
using namespace sertavo::test;

namespace {

FrmEditSerial* generator(BoardProgram& p) {
    return p.app->windows().existingAs<FrmEditSerial>(board_windows::frmEditSerial);
}

// Double-clicks board b's serial input and runs f on the generator once it is up and
// active. f must end the modal wait (Cancel, Esc, Start or the close box); the call
// returns when it has ended.
void openGenerator(BoardProgram& p, int b, const std::function<void(FrmEditSerial*)>& f) {
    onNextModal([f](QWidget* m) {
        auto* gen = qobject_cast<FrmEditSerial*>(m);
        if (!gen) qFatal("the modal window is not the serial data generator");
        gen->activateWindow();
        if (!QTest::qWaitForWindowActive(gen)) qFatal("the generator never became active");
        f(gen);
    });
    dblClick(p.part(PartKind::picSDI, b));
}

// The buttons Set, Cancel and Start as "SCE", a letter in lower case when its button is
// disabled, and the default button's letter after a colon.
QString buttons(FrmEditSerial* g) {
    QString s;
    const char* letters = "SCE"; // by cmdAction index
    for (int i = 0; i < 3; ++i) {
        const QChar c = QLatin1Char(letters[i]);
        s += g->cmdAction(i)->isEnabled() ? c : c.toLower();
    }
    for (int i = 0; i < 3; ++i)
        if (g->cmdAction(i)->isDefault()) s += QStringLiteral(":") + QLatin1Char(letters[i]);
    return s;
}

bool black(const QImage& img, int x, int y) {
    return img.pixelColor(x, y) == QColor(Qt::black);
}

bool seLit(BoardProgram& p, int b) {
    return p.parts().picSE[b].picture == kLedGreen;
}

} // namespace

class SerialGeneratorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startSendsTheWordAndRefusesUntilItIsRead();
    void enterSetsThenStarts();
    void escAndCloseBoxCancel();
};

void SerialGeneratorWindowTest::startSendsTheWordAndRefusesUntilItIsRead() {
    BoardProgram p;
    p.mainWindow()->lblRunMode_Click(0); // RUN: the tick goes on during the modal wait
    FrmEditSerial* gen =
        qobject_cast<FrmEditSerial*>(p.app->windows().window(board_windows::frmEditSerial));
    QSignalSpy ticks(&gen->timEnter(), &QTimer::timeout);
    const uint64_t stepsBefore = p.mainWindow()->simulationSteps();

    QString title, board, before, afterSet, scrolling;
    QRect outer;
    QImage drawn;
    bool arrowWhileScrolling = false;
    int interval = 0;
    openGenerator(p, 2, [&](FrmEditSerial* g) {
        title = g->windowTitle();
        board = g->lblAdr()->text();
        outer = g->frameGeometry();
        before = buttons(g);
        QTest::keyClicks(g->txtWriteData(), QStringLiteral("12ab"));
        QTest::mouseClick(g->cmdAction(SerialGenerator::kSet), Qt::LeftButton);
        afterSet = buttons(g);
        drawn = g->diagram().toImage();
        QTest::mouseClick(g->cmdAction(SerialGenerator::kStart), Qt::LeftButton);
        scrolling = buttons(g);
        arrowWhileScrolling = p.part(PartKind::picSerialInt, 2)->isVisible();
        interval = g->timEnter().interval();
    });
    QCOMPARE(title, QStringLiteral("Serial Data Generator"));
    QCOMPARE(board, QStringLiteral("3"));
    // The frame's outer corner where the board says; the outer size that of the diagram
    // and its margins (7815 x 3525 twips), whatever frame the window system draws.
    const QSize outerSize(twipsToPx(461 * 15 + 900), twipsToPx(115 * 15 + 1800));
    QCOMPARE(outer, QRect(QPoint(twipsToPx(7500), twipsToPx(5900)), outerSize));
    QVERIFY(gen->frameGeometry().size() != gen->size());
    QCOMPARE(before, QStringLiteral("SCe:S"));
    QCOMPARE(afterSet, QStringLiteral("SCE:E"));
    QCOMPARE(scrolling, QStringLiteral("sce:S"));
    QVERIFY(arrowWhileScrolling);
    QCOMPARE(interval, 100);

    // 12ABH, most significant bit first: D15 low, D12 high, D0 high.
    QVERIFY(!black(drawn, 30, 20) && black(drawn, 30, 45));
    QVERIFY(black(drawn, int(bitX(12)) + 12, 20) && !black(drawn, int(bitX(12)) + 12, 45));
    QVERIFY(black(drawn, int(bitX(0)) + 12, 20));

    // The diagram scrolled out in 32 ticks of 100 ms; then the word is the board's.
    QCOMPARE(ticks.count(), 32);
    QVERIFY(!gen->isVisible());
    QVERIFY(!p.part(PartKind::picSerialInt, 2)->isVisible());
    QVERIFY(seLit(p, 2));
    QVERIFY(p.app->sim.st.serialReady[2]);
    QCOMPARE(p.app->sim.st.serialData[5], uint8_t{0x12});
    QCOMPARE(p.app->sim.st.serialData[4], uint8_t{0xAB});
    QVERIFY(p.mainWindow()->simulationSteps() > stepsBefore);

    // While the word is pending the board's input refuses; another board's opens.
    p.mainWindow()->lblRunMode_Click(1);
    dblClick(p.part(PartKind::picSDI, 2));
    QVERIFY(!gen->isVisible());
    FrmMessage* message = p.app->messageWindow();
    QVERIFY(message->isVisible());
    QCOMPARE(message->lblMessage()->text(),
             QStringLiteral("SEがローレベル(LED点灯)中は入力できません。"));
    openGenerator(p, 0, [&](FrmEditSerial* g) {
        board = g->lblAdr()->text();
        outer = g->frameGeometry();
        QTest::keyClick(g->txtWriteData(), Qt::Key_Escape);
    });
    QCOMPARE(board, QStringLiteral("1"));
    // Shown again, the same window lands at the new board's place.
    QCOMPARE(outer, QRect(QPoint(twipsToPx(7500), twipsToPx(2800)), outerSize));
    QVERIFY(!message->isVisible()); // opening hid it
    QVERIFY(!p.app->sim.st.serialReady[0]);
}

void SerialGeneratorWindowTest::enterSetsThenStarts() {
    BoardProgram p;
    QString afterEnter, edited;
    QPoint at;
    bool redrawn = true;
    openGenerator(p, 1, [&](FrmEditSerial* g) {
        at = g->pos();
        HexEntryBox* box = g->txtWriteData();
        QTest::keyClicks(box, QStringLiteral("8001"));
        QTest::keyClick(box, Qt::Key_Return);
        afterEnter = buttons(g);
        const QImage drawn = g->diagram().toImage();
        // Edited after "Set": what "Start" sends changes, the diagram does not.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClicks(box, QStringLiteral("f"));
        edited = box->text();
        redrawn = g->diagram().toImage() != drawn;
        QTest::keyClick(box, Qt::Key_Return);
    });
    QCOMPARE(at, QPoint(twipsToPx(12600), twipsToPx(2800)));
    QCOMPARE(afterEnter, QStringLiteral("SCE:E"));
    QCOMPARE(edited, QStringLiteral("f001"));
    QVERIFY(!redrawn);
    QVERIFY(p.app->sim.st.serialReady[1]);
    QCOMPARE(p.app->sim.st.serialData[3], uint8_t{0xF0});
    QCOMPARE(p.app->sim.st.serialData[2], uint8_t{0x01});
}

void SerialGeneratorWindowTest::escAndCloseBoxCancel() {
    BoardProgram p;
    QString reopened, entry, retyped;
    bool keptDiagram = false;

    openGenerator(p, 3, [&](FrmEditSerial* g) {
        QTest::keyClicks(g->txtWriteData(), QStringLiteral("3c"));
        QTest::keyClick(g->txtWriteData(), Qt::Key_Return); // Set
        QTest::keyClick(g->txtWriteData(), Qt::Key_Escape);
    });
    QVERIFY(generator(p)->pbCancel());
    QVERIFY(!p.app->sim.st.serialReady[3]);
    QVERIFY(!seLit(p, 3));

    // Hidden, the window keeps its entry and its diagram; "Set" is the default again,
    // and typing starts over the first digit. The close box during the scroll cancels
    // too and destroys the window.
    openGenerator(p, 3, [&](FrmEditSerial* g) {
        reopened = buttons(g);
        entry = g->txtWriteData()->text();
        keptDiagram = !g->diagram().isNull();
        QTest::keyClicks(g->txtWriteData(), QStringLiteral("ab"));
        retyped = g->txtWriteData()->text();
        QTest::mouseClick(g->cmdAction(SerialGenerator::kSet), Qt::LeftButton);
        QTest::mouseClick(g->cmdAction(SerialGenerator::kStart), Qt::LeftButton);
        QObject::connect(&g->timEnter(), &QTimer::timeout, g, [g] { g->close(); });
    });
    QCOMPARE(reopened, QStringLiteral("SCe:S"));
    QCOMPARE(entry, QStringLiteral("3c00"));
    QCOMPARE(retyped, QStringLiteral("ab00"));
    QVERIFY(keptDiagram);
    QVERIFY(!p.app->sim.st.serialReady[3]);
    QVERIFY(!seLit(p, 3));
    QVERIFY(!p.part(PartKind::picSerialInt, 3)->isVisible());
    QTRY_VERIFY(!generator(p));

    // Built again: "0000" and an empty diagram.
    openGenerator(p, 3, [&](FrmEditSerial* g) {
        entry = g->txtWriteData()->text();
        keptDiagram = !g->diagram().isNull();
        g->close();
    });
    QCOMPARE(entry, QStringLiteral("0000"));
    QVERIFY(!keptDiagram);
    QVERIFY(!p.app->sim.st.serialReady[3]);
}

QTEST_MAIN(SerialGeneratorWindowTest)
#include "serial_generator_window_test.moc"
