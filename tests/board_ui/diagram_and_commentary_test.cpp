// The circuit-diagram window and the strobe commentary, opened from the board window
// with the mouse and following the board's settings.

#include "assets/commentary_images.h"
#include "board/ui/board_windows.h"
#include "board/ui/frm_kairozu.h"
#include "board/ui/frm_pelmo.h"
#include "board_ui_fixture.h"
#include "core/twips.h"
#include "memwin/ui/memwin_windows.h"
#include "platform/ui/outside_picture.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using namespace sertavo;
using namespace sertavo::test;

namespace {

FrmKairozu* diagram(BoardProgram& p) {
    return p.app->windows().existingAs<FrmKairozu>(board_windows::frmKAIROZU);
}

bool diagramShown(BoardProgram& p) {
    return p.app->windows().isShown(board_windows::frmKAIROZU);
}

QImage fileImage(BoardProgram& p, const std::string& name) {
    return QImage(QString::fromStdString(kairozuPath(p.folder().toStdString(), name)))
        .convertToFormat(QImage::Format_RGB32);
}

// The window shows the picture of file main, with the overlay of file overlay (none
// when empty) on the diagram's top-left corner, and fits the picture.
void verifyDiagram(BoardProgram& p, const std::string& main, const std::string& overlay = "") {
    FrmKairozu* k = diagram(p);
    QVERIFY(k);
    QVERIFY(diagramShown(p));
    QCOMPARE(k->files().main, main);
    const QImage want = fileImage(p, main);
    QVERIFY(!want.isNull());
    QCOMPARE(k->picKAIROZU()->pixmap().toImage().convertToFormat(QImage::Format_RGB32), want);
    QCOMPARE(k->size(), want.size() + QSize(2, 2)); // the picture and its border
    if (overlay.empty()) {
        QVERIFY(!k->picHalf()->isVisibleTo(k));
        return;
    }
    const QImage half = fileImage(p, overlay);
    QVERIFY(k->picHalf()->isVisibleTo(k));
    QCOMPARE(k->picHalf()->pixmap().toImage().convertToFormat(QImage::Format_RGB32), half);
    QCOMPARE(k->picHalf()->geometry(),
             QRect(k->picKAIROZU()->contentsRect().topLeft(), half.size()));
}

// Switches every board's Full/Half jumpers, answering OK to the question and to the
// warning that follows when BCR disagrees.
void switchTransfer(BoardProgram& p) {
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<FrmDialog*>(QApplication::activeModalWidget()))
            QTest::mouseClick(d->cmdAction(0), Qt::LeftButton);
    });
    answer.start();
    dblClick(p.part(PartKind::picJumper, 1));
}

// A picture of the given size with a red top-left and a blue bottom-right pixel, written
// as PNG under a diagram's name: a few hundred bytes for a picture larger than the screen.
void writeDiagram(BoardProgram& p, const std::string& name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(size.width() - 1, size.height() - 1, qRgb(0, 0, 255));
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(image.save(&buffer, "PNG"));
    QDir(p.folder()).mkdir(QStringLiteral("Kairozu"));
    p.write(QString::fromStdString(std::string(kKairozuFolder) + "/" + name), png);
}

// Where the picture box's pixel lies in the scroll area's view of it; a null point when
// the view does not show it.
QPoint shownAt(FrmKairozu* k, QPoint pixel) {
    QWidget* view = k->scrollArea()->viewport();
    const QPoint at = k->picKAIROZU()->mapTo(view, pixel);
    return view->rect().contains(at) ? at : QPoint();
}

FrmPelmo* commentary(BoardProgram& p) {
    return p.app->windows().existingAs<FrmPelmo>(board_windows::frmPelmo);
}

// Where the commentary stands for these offsets from the board window (at 0, 0).
QPoint pelmoAt(int top, int left) {
    return {twipsToPx(left), twipsToPx(top)};
}

} // namespace

class DiagramAndCommentaryTest : public QObject {
    Q_OBJECT
private slots:
    void chipOpensItsDiagramWhichFollowsTheJumpers();
    void cascadeAttachRedrawsTheMastersDiagramAndDetachHidesIt();
    void iosChangeRedrawsOnlyBoardNo5sDiagram();
    void missingOrDamagedPictureNamesTheFile();
    void pictureLargerThanTheClientAreaScrollsInAWindowThatStaysInIt();
    void activationHidesTheMemoryWindowSelector();
    void strobeSwitchTogglesAndExplains();
    void strobeTerminalExplainsWithoutSwitching();
};

void DiagramAndCommentaryTest::chipOpensItsDiagramWhichFollowsTheJumpers() {
    BoardProgram p(openingIni({}, {{"CPUTYPE", "1"}}));
    linkDiagrams(p);
    // As on a screen of 1366x768: room for the window at its place.
    p.mainWindow()->showNormal();
    p.mainWindow()->resize(1366, 740);
    dblClick(p.part(PartKind::picTQ2, 0));
    verifyDiagram(p, "TQ230_FULL_8BIT.BMP");
    FrmKairozu* k = diagram(p);
    QCOMPARE(k->windowTitle(), QStringLiteral("回路図"));
    QWidget* frame = p.app->windows().frame(board_windows::frmKAIROZU);
    QCOMPARE(frame->pos(), QPoint(twipsToPx(10050), 0));
    QVERIFY(!(frame->windowFlags() & Qt::WindowMinMaxButtonsHint));

    switchTransfer(p);
    verifyDiagram(p, "TQ230_HALF_8BIT.BMP");

    // The other chips.
    dblClick(p.part(PartKind::picTQ2, 4));
    verifyDiagram(p, "TQ210_NEST.BMP");
    dblClick(p.part(PartKind::picTQ2, 5));
    verifyDiagram(p, "TQ220_IOS_5.BMP", "Tq220_add_half.bmp");

    // Hidden, the window redraws nothing, not even the diagram it showed last.
    p.app->windows().hide(board_windows::frmKAIROZU);
    switchTransfer(p);
    QVERIFY(!diagramShown(p));
    QCOMPARE(diagram(p)->files().main, std::string("TQ220_IOS_5.BMP"));
    QCOMPARE(diagram(p)->files().overlay, std::string("Tq220_add_half.bmp"));

    // The close box destroys it; the next double-click builds it again.
    frame->close();
    QTRY_VERIFY(!diagram(p));
    dblClick(p.part(PartKind::picTQ2, 2));
    verifyDiagram(p, "TQ210_NEST.BMP");
}

void DiagramAndCommentaryTest::cascadeAttachRedrawsTheMastersDiagramAndDetachHidesIt() {
    BoardProgram p(openingIni({}, {{"TRANSFER", "1"}, {"CASCADE-TQ210-12", "0"}}));
    linkDiagrams(p);
    dblClick(p.part(PartKind::picTQ2, 1));
    verifyDiagram(p, "TQ210_FULL.BMP", "Tq210_add_half.bmp");

    dblClick(p.part(PartKind::picFConn, 0));
    verifyDiagram(p, "TQ210_FULL_NEST.BMP", "Tq210_add_half.bmp");

    // Attaching the other cascade board leaves board No1's diagram alone.
    dblClick(p.part(PartKind::picBridge, 1));
    QVERIFY(!diagramShown(p));
    dblClick(p.part(PartKind::picTQ2, 1));
    dblClick(p.part(PartKind::picFConn, 2));
    verifyDiagram(p, "TQ210_FULL_NEST.BMP", "Tq210_add_half.bmp");

    switchTransfer(p); // to Full: the overlay goes
    verifyDiagram(p, "TQ210_FULL_NEST.BMP");

    dblClick(p.part(PartKind::picBridge, 0));
    QVERIFY(!diagramShown(p));
}

void DiagramAndCommentaryTest::iosChangeRedrawsOnlyBoardNo5sDiagram() {
    BoardProgram p(openingIni({}, {{"IOS-TQ220", "6"}}));
    linkDiagrams(p);
    dblClick(p.part(PartKind::picPWM));
    verifyDiagram(p, "TQ220_IOS_6.BMP");

    dblClick(p.part(PartKind::picIOS));
    chooseItem(p.list(PartKind::cmbIOS), 2);
    QTRY_COMPARE(p.app->sim.st.board5IOS, int16_t{2});
    verifyDiagram(p, "TQ220_IOS_2.BMP");
    // Redrawn after the board window has taken its new width, the diagram is in front.
    QCoreApplication::processEvents();
    QCOMPARE(p.mainWindow()->mdiArea()->activeSubWindow(),
             p.app->windows().frame(board_windows::frmKAIROZU));

    dblClick(p.part(PartKind::picTQ2, 1));
    dblClick(p.part(PartKind::picIOS));
    chooseItem(p.list(PartKind::cmbIOS), 3);
    QTRY_COMPARE(p.app->sim.st.board5IOS, int16_t{3});
    verifyDiagram(p, "TQ210_FULL_NEST.BMP");
}

void DiagramAndCommentaryTest::missingOrDamagedPictureNamesTheFile() {
    BoardProgram p;
    // The window at its design size says which file it could not show.
    const auto verifyUnreadable = [&p](const QString& file) {
        FrmKairozu* k = diagram(p);
        QVERIFY(k);
        QVERIFY(diagramShown(p));
        QCOMPARE(k->size(), QSize(twipsToPx(4680), twipsToPx(3195)));
        const QPixmap want =
            unreadablePicture(file, k->size() - QSize(2, 2), k->devicePixelRatioF());
        QCOMPARE(k->picKAIROZU()->pixmap().toImage(), want.toImage());
        QVERIFY(!k->picHalf()->isVisibleTo(k));
    };
    dblClick(p.part(PartKind::picTQ2, 3));
    verifyUnreadable(QStringLiteral("Kairozu/TQ210_FULL_NEST.BMP"));

    // A picture cut short shows no black or noisy rows, but the same words.
    QDir(p.folder()).mkdir(QStringLiteral("Kairozu"));
    QFile built(QCoreApplication::applicationDirPath() + "/Kairozu/TQ210_FULL_NEST.BMP");
    QVERIFY(built.open(QIODevice::ReadOnly));
    const QByteArray whole = built.readAll();
    p.write(QStringLiteral("Kairozu/TQ210_FULL_NEST.BMP"), whole.left(whole.size() - 100));
    dblClick(p.part(PartKind::picTQ2, 3));
    verifyUnreadable(QStringLiteral("Kairozu/TQ210_FULL_NEST.BMP"));

    // Only the overlay missing: the diagram shows without it.
    p.write(QStringLiteral("Kairozu/TQ210_FULL_NEST.BMP"), whole);
    switchTransfer(p); // Half
    verifyDiagram(p, "TQ210_FULL_NEST.BMP");
}

void DiagramAndCommentaryTest::pictureLargerThanTheClientAreaScrollsInAWindowThatStaysInIt() {
    BoardProgram p; // the main window fills the screen
    QWidget* area = p.mainWindow()->mdiArea()->viewport();
    const QSize screen = p.mainWindow()->screen()->size();
    const QRect inArea(QPoint(0, 0), area->size());
    struct Case {
        QSize picture;
        bool across; // scrolls from left to right
        bool down;
    };
    const Case cases[] = {{QSize(screen.width() + 400, 120), true, false},
                          {QSize(200, screen.height() + 400), false, true},
                          {screen + QSize(400, 400), true, true}};
    for (const Case& c : cases) {
        writeDiagram(p, "TQ230_FULL_16BIT.BMP", c.picture);
        dblClick(p.part(PartKind::picTQ2, 0));
        FrmKairozu* k = diagram(p);
        QVERIFY(k && diagramShown(p));
        QCOMPARE(k->picKAIROZU()->pixmap().size(), c.picture);
        QWidget* frame = p.app->windows().frame(board_windows::frmKAIROZU);
        // The whole window, close box and all, lies in the client area, at its place or
        // further left.
        QVERIFY2(
            inArea.contains(frame->geometry()),
            qPrintable(QStringLiteral("%1x%2").arg(c.picture.width()).arg(c.picture.height())));
        QVERIFY(frame->x() <= twipsToPx(10050));
        QCOMPARE(frame->y(), 0);
        // Scroll bars where the picture overflows, none where it fits whole.
        QScrollBar* h = k->scrollArea()->horizontalScrollBar();
        QScrollBar* v = k->scrollArea()->verticalScrollBar();
        QTRY_COMPARE(h->isVisible(), c.across);
        QCOMPARE(v->isVisible(), c.down);
        // From its top-left corner, the whole picture can be scrolled into view.
        QWidget* view = k->scrollArea()->viewport();
        const QPoint first(1, 1); // inside the border
        const QPoint last(c.picture.width(), c.picture.height());
        QVERIFY(!shownAt(k, first).isNull());
        QCOMPARE(view->grab().toImage().pixel(shownAt(k, first)), qRgb(255, 0, 0));
        h->setValue(h->maximum());
        v->setValue(v->maximum());
        QVERIFY(!shownAt(k, last).isNull());
        QCOMPARE(view->grab().toImage().pixel(shownAt(k, last)), qRgb(0, 0, 255));
    }

    // A picture that fits takes its own size again, without scroll bars, at its place
    // or as far right as the area lets it.
    writeDiagram(p, "TQ210_NEST.BMP", QSize(300, 200));
    dblClick(p.part(PartKind::picTQ2, 2));
    FrmKairozu* k = diagram(p);
    QCOMPARE(k->size(), QSize(302, 202));
    QTRY_VERIFY(!k->scrollArea()->horizontalScrollBar()->isVisible());
    QVERIFY(!k->scrollArea()->verticalScrollBar()->isVisible());
    QWidget* frame = p.app->windows().frame(board_windows::frmKAIROZU);
    QVERIFY(inArea.contains(frame->geometry()));
    QVERIFY(frame->x() == twipsToPx(10050) || frame->geometry().right() == inArea.right());
}

void DiagramAndCommentaryTest::activationHidesTheMemoryWindowSelector() {
    BoardProgram p;
    linkDiagrams(p);
    WindowRegistry& w = p.app->windows();
    w.add(memwin_windows::frmDumpSel, WindowPlace::MdiChild, [](App&) { return new QWidget; });
    p.app->services().memory.hideSelector = [&w] { w.hide(memwin_windows::frmDumpSel); };
    w.bringToFront(memwin_windows::frmDumpSel);
    QVERIFY(w.isShown(memwin_windows::frmDumpSel));
    dblClick(p.part(PartKind::picTQ2, 0));
    QVERIFY(!w.isShown(memwin_windows::frmDumpSel));
    QCOMPARE(p.mainWindow()->mdiArea()->activeSubWindow(), w.frame(board_windows::frmKAIROZU));
}

void DiagramAndCommentaryTest::strobeSwitchTogglesAndExplains() {
    BoardProgram p;
    dblClick(p.part(PartKind::picSSB, 2)); // board No3
    FrmPelmo* m = commentary(p);
    QVERIFY(m);
    QVERIFY(m->isVisible());
    QCOMPARE(m->parentWidget(), p.mainWindow()); // owned by the main window
    QCOMPARE(m->windowTitle(), QStringLiteral("STB解説"));
    QVERIFY(p.wiring().handshake(2));
    QCOMPARE(p.parts().picSSB[2].picture, (Picture{Ils::DIP1, 4}));
    QCOMPARE(m->picture(), 3);
    QCOMPARE(m->picSTB()->pixmap().toImage(), pelmoImage(3, m->devicePixelRatioF()).toImage());
    QCOMPARE(m->pos(), pelmoAt(7100, 7900));

    dblClick(p.part(PartKind::picSSB, 2));
    QVERIFY(!p.wiring().handshake(2));
    QCOMPARE(p.parts().picSSB[2].picture, (Picture{Ils::DIP1, 3}));
    QCOMPARE(m->picture(), 1);
    QCOMPARE(m->pos(), pelmoAt(7100, 7900));

    // Open for No1, the window moves to the board whose switch is operated.
    dblClick(p.part(PartKind::picSSA, 0));
    QCOMPARE(m->pos(), pelmoAt(4000, 7900));
    QCOMPARE(m->picture(), 2);
    dblClick(p.part(PartKind::picSSA, 3));
    QCOMPARE(commentary(p), m);
    QCOMPARE(m->pos(), pelmoAt(7100, 13300));
    QCOMPARE(m->picture(), 2);

    // Numbers outside the list change nothing.
    for (int n : {0, 5, -1}) {
        m->initPicture(n);
        QCOMPARE(m->picture(), 2);
    }
}

void DiagramAndCommentaryTest::strobeTerminalExplainsWithoutSwitching() {
    BoardProgram p;
    dblClick(p.part(PartKind::picSSA, 4)); // board No5: SSA on
    dblClick(p.part(PartKind::picSTB, 0)); // moves the window to No1
    FrmPelmo* m = commentary(p);
    QCOMPARE(m->picture(), 1);
    p.app->windows().frame(board_windows::frmPelmo)->close();
    QTRY_VERIFY(!commentary(p));

    dblClick(p.part(PartKind::picSTB, 9));
    m = commentary(p);
    QVERIFY(m && m->isVisible());
    QCOMPARE(m->pos(), pelmoAt(9000, 7900));
    QCOMPARE(m->picture(), 2);
    QCOMPARE(p.parts().picSSA[4].tag, std::string("1"));
    QVERIFY(!p.wiring().handshake(4));
}

QTEST_MAIN(DiagramAndCommentaryTest)
#include "diagram_and_commentary_test.moc"
