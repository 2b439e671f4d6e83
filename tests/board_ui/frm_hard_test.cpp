// The board window driven with the mouse: load, cables, cascades, selectors, switches,
// jumpers, IOS modes, and what a frame of the scan engine redraws.

#include "assets/mouse_cursors.h"
#include "board/ui/board_windows.h"
#include "board_ui_fixture.h"
#include "core/twips.h"
#include "memwin/ui/memwin_windows.h"
#include "memwin/ui/register_memwin_windows.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMdiArea>
#include <QSet>
#include <QToolTip>
#include <algorithm>

using namespace sertavo;
using namespace sertavo::test;

namespace {

// Records which widgets paint, and where.
class PaintSpy final : public QObject {
public:
    explicit PaintSpy(QWidget* root) {
        root->installEventFilter(this);
        for (QWidget* w : root->findChildren<QWidget*>())
            w->installEventFilter(this);
    }
    QHash<QObject*, QRegion> painted;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted[o] += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

QSize pixels(int w, int h) {
    return {twipsToPx(w), twipsToPx(h)};
}

} // namespace

class FrmHardTest : public QObject {
    Q_OBJECT
private slots:
    void loadsWithRecommendedSettings();
    void cablePluggedAndUnpluggedByClicks();
    void cascadeAttachAndDetachSetTheWidth();
    void stationAddressChosenInTheList();
    void busTypeChoiceReachesTheMemoryWindows();
    void dipSwitchClickReachesDI();
    void pinsKeepTheirOwnCursorsAndClicks();
    void jumpersAskAndWarn();
    void iosModeChosenInTheList();
    void frameLightsOnlyTheChangedLEDs();
    void restartRebuildsTheWindow();
    void buttonsHeldFromPressToRelease();
    void toolTipsFollowThePinRole();
    void toolTipsWhileAnotherWindowIsActive();
    void interruptLampShowsPendingRequests();
    void everyPinRowIsNumbered();
};

void FrmHardTest::loadsWithRecommendedSettings() {
    BoardProgram p;
    FrmHard* b = p.board();
    QVERIFY(b);
    auto* sub = qobject_cast<QMdiSubWindow*>(b->parentWidget());
    QVERIFY(sub && sub->isVisible());
    QCOMPARE(sub->pos(), QPoint(0, 0));
    QCOMPARE(b->windowTitle(), QStringLiteral("HardWare"));
    QVERIFY(!(sub->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(sub->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(b->width(), b->clientWidthFor(kFormWideTwips));
    QCOMPARE(b->palette().color(QPalette::Window), QColor(192, 192, 192));
    // No control box: a right-click on the caption opens no menu, neither one left open
    // nor one running a loop of its own until the closer below ends it.
    bool menuShown = false;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuShown = true;
            popup->close();
        }
    });
    closer.start();
    const QPoint caption(sub->width() / 2, b->mapTo(sub, QPoint(0, 0)).y() / 2);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, caption, sub->mapToGlobal(caption));
    QCoreApplication::sendEvent(sub, &menu);
    closer.stop();
    QVERIFY(!menuShown);
    QVERIFY(!QApplication::activePopupWidget());

    // Boards at their places; the PWM board hidden in IOS 5.
    for (int i = 0; i < 6; ++i)
        QVERIFY2(p.part(PartKind::picBoard, i)->isVisible(), qPrintable(QString::number(i)));
    QVERIFY(!p.part(PartKind::picBoard, 6)->isVisible());
    QCOMPARE(p.part(PartKind::picBoard, 1)->geometry(), QRect(118, 196, 393, 193));
    QCOMPARE(p.part(PartKind::picShadow, 1)->geometry(), QRect(123, 201, 393, 193));
    QCOMPARE(p.part(PartKind::picTQ2, 1)->size(), pixels(945, 945));
    QCOMPARE(p.spot(PartKind::picPI, 79).rect.size(), QSize(15, 16)); // IOS 5: an LED

    // Wiring: cables plugged, the line terminated at RXD1 and on board No5.
    QVERIFY(p.wiring().cablePlugged(2));
    QCOMPARE(p.part(PartKind::picCableUp, 0)->y(), 24);
    QVERIFY(p.part(PartKind::picTermR, 0)->isVisible());
    QVERIFY(!p.part(PartKind::picTermR, 2)->isVisible());
    QVERIFY(p.part(PartKind::picTermR, 4)->isVisible());
    QVERIFY(p.part(PartKind::lblRt, 4)->isVisible());

    // Captions and lists.
    QCOMPARE(qobject_cast<QLabel*>(p.part(PartKind::lblHF, 2))->text(), QStringLiteral("JMP-F"));
    QCOMPARE(qobject_cast<QLabel*>(p.part(PartKind::lblClock, 0))->text(), QStringLiteral("48MHz"));
    QCOMPARE(p.list(PartKind::cmbIOS)->count(), 8);
    QCOMPARE(p.list(PartKind::cmbIOS)->currentText(), QStringLiteral("5 DO=16bit"));
    QVERIFY(!p.list(PartKind::cmbIOS)->isVisible());
    QCOMPARE(p.list(PartKind::cmbSA, 2)->currentText(), QStringLiteral("0x05"));
    QVERIFY(!p.part(PartKind::picClock, 0)->isEnabled());
}

void FrmHardTest::cablePluggedAndUnpluggedByClicks() {
    BoardProgram p;
    click(p.part(PartKind::picCableDn, 1)); // No3's end of cable 1
    QVERIFY(!p.wiring().cablePlugged(1));
    QVERIFY(p.part(PartKind::picTermR, 2)->isVisible()); // the line ends at No1
    QVERIFY(!p.part(PartKind::picTermR, 4)->isVisible());

    click(p.part(PartKind::picCableUp, 1));
    QVERIFY(p.wiring().cablePlugged(1));
    QVERIFY(p.part(PartKind::picTermR, 4)->isVisible());

    // Cable 0 moves to RXD2 in one double-click; its upper end follows.
    dblClick(p.part(PartKind::picBOARD1_RXD, 1));
    QCOMPARE(p.parts().picBOARD1_RXD[1].tag, std::string("1"));
    QCOMPARE(p.parts().picBOARD1_RXD[0].tag, std::string("0"));
    QCOMPARE(p.part(PartKind::picCableUp, 0)->y(), 62);
    QVERIFY(p.part(PartKind::picTermR, 1)->isVisible());
    QVERIFY(!p.part(PartKind::picTermR, 0)->isVisible());
}

void FrmHardTest::cascadeAttachAndDetachSetTheWidth() {
    BoardProgram p;
    FrmHard* b = p.board();
    dblClick(p.part(PartKind::picBridge, 0));
    QVERIFY(!p.part(PartKind::picBoard, 2)->isVisible());
    QCOMPARE(b->width(), b->clientWidthFor(kFormWideTwips)); // No4 still attached
    dblClick(p.part(PartKind::picBridge, 1));
    QCOMPARE(b->width(), b->clientWidthFor(kFormNarrowTwips));
    QVERIFY(!p.part(PartKind::picShadow, 4)->isVisible());
    QVERIFY(b->parentWidget()->isVisible());

    dblClick(p.part(PartKind::picFConn, 0));
    QVERIFY(p.part(PartKind::picBoard, 2)->isVisible());
    QVERIFY(p.part(PartKind::picShadow, 2)->isVisible());
    QVERIFY(p.part(PartKind::picBridge, 0)->isVisible());
    QCOMPARE(b->width(), b->clientWidthFor(kFormWideTwips));
    QVERIFY(p.wiring().cascadeAttached(0));
}

void FrmHardTest::stationAddressChosenInTheList() {
    BoardProgram p;
    QComboBox* list = p.list(PartKind::cmbSA, 1);
    dblClick(p.part(PartKind::picSA, 3));
    QVERIFY(list->isVisible());
    QVERIFY(!list->hasFocus()); // shown without the focus
    QCOMPARE(p.part(PartKind::picSA, 2)->cursor().shape(), Qt::BitmapCursor);

    chooseItem(list, 0x2A - 1); // "0x2A"
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(p.app->sim.settings.satSA[1], 0x2A);
    QCOMPARE(p.parts().picSA[2].picture, (Picture{Ils::RSW, 3}));
    QCOMPARE(p.parts().picSA[3].picture, (Picture{Ils::RSW, 11}));

    // Opened and closed again without a choice: nothing applied.
    dblClick(p.part(PartKind::picSA, 0));
    QVERIFY(p.list(PartKind::cmbSA, 0)->isVisible());
    click(p.part(PartKind::picSA, 0));
    QVERIFY(!p.list(PartKind::cmbSA, 0)->isVisible());
    QCOMPARE(p.app->sim.settings.satSA[0], 1);
}

void FrmHardTest::busTypeChoiceReachesTheMemoryWindows() {
    BoardProgram p;
    QList<int> layouts;
    p.app->services().memory.initDumpLayout = [&](int area) { layouts << area; };
    WindowRegistry& w = p.app->windows();
    w.add(memwin_windows::frmMemoryRead, WindowPlace::Owned, [](App&) { return new QWidget; });
    p.app->services().memory.hideMemoryRead = [&w] { w.hide(memwin_windows::frmMemoryRead); };
    w.show(memwin_windows::frmMemoryRead);

    dblClick(p.part(PartKind::picCPU));
    chooseItem(p.list(PartKind::cmbCPUType), 2);
    QTRY_COMPARE(p.app->sim.settings.cpuType, int16_t{2});
    // The memory windows are laid out for the new bus; Memory Read works only on an
    // 8-bit bus and goes.
    QCOMPARE(layouts, QList<int>{-1});
    QVERIFY(!w.isShown(memwin_windows::frmMemoryRead));
}

void FrmHardTest::dipSwitchClickReachesDI() {
    BoardProgram p;
    click(p.spot(PartKind::picPI, 16 + 9)); // board No2, pin 9
    QCOMPARE(p.app->sim.st.boardDI[3], 0x02);
    QCOMPARE(p.parts().picPI[25].tag, std::string("I1"));
    click(p.spot(PartKind::picPI, 16 + 9));
    QCOMPARE(p.app->sim.st.boardDI[3], 0x00);
}

void FrmHardTest::pinsKeepTheirOwnCursorsAndClicks() {
    BoardProgram p;
    const FrmHard::PartSpot pin = p.spot(PartKind::picPI, 3); // board No1, pin 3
    const FrmHard::PartSpot led = p.spot(PartKind::picPO, 3);
    // Under the pointer each part shows its own cursor: the switch the click cursor, the
    // LED the arrow.
    auto hover = [](const FrmHard::PartSpot& s) {
        const QPoint at = s.rect.center();
        QMouseEvent move(QEvent::MouseMove, at, s.widget->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(s.widget, &move);
        return s.widget->cursor();
    };
    QCOMPARE(hover(pin).shape(), Qt::BitmapCursor);
    QCOMPARE(hover(pin).pixmap().toImage(), clickCursor().pixmap().toImage());
    QCOMPARE(hover(led).shape(), Qt::ArrowCursor);

    // Pressed on the switch and released beside it: no click. Clicked between two
    // switches: neither of them.
    QTest::mousePress(pin.widget, Qt::LeftButton, {}, pin.rect.center());
    QTest::mouseRelease(pin.widget, Qt::LeftButton, {}, pin.rect.center() + QPoint(0, 40));
    click(pin.widget, QPoint(pin.rect.right() + 2, pin.rect.center().y()));
    QCOMPARE(p.parts().picPI[3].tag, std::string("I0"));
    QCOMPARE(p.parts().picPI[2].tag, std::string("I0"));
    click(pin);
    QCOMPARE(p.parts().picPI[3].tag, std::string("I1"));
    QCOMPARE(p.app->sim.st.boardDI[0], 0x08);
}

void FrmHardTest::jumpersAskAndWarn() {
    BoardProgram p;
    QString confirm, warning;
    answerNextDialog(0, &confirm); // OK: switch to Half
    QTimer::singleShot(0, [&] { answerNextDialog(0, &warning); });
    dblClick(p.part(PartKind::picJumper, 2));
    QVERIFY(confirm.contains(QStringLiteral("すべてのボードの通信方式を切り替えます。")));
    QVERIFY(warning.contains(QStringLiteral("設定がＴＱ２３０のレジスタ設定と一致していません。")));
    QCOMPARE(p.app->sim.st.fullHalfBit, uint8_t{0});
    QCOMPARE(qobject_cast<QLabel*>(p.part(PartKind::lblHF, 0))->text(), QStringLiteral("JMP-H"));
    QVERIFY(!p.part(PartKind::picPTR, 9)->isVisible());
    QVERIFY(p.part(PartKind::picPTR, 8)->isVisible());

    // Cancel: nothing switches; BCR (13H, Full) still disagrees with Half.
    warning.clear();
    answerNextDialog(1);
    QTimer::singleShot(0, [&] { answerNextDialog(0, &warning); });
    dblClick(p.part(PartKind::picJumper, 0));
    QCOMPARE(p.app->sim.st.fullHalfBit, uint8_t{0});
    QVERIFY(!warning.isEmpty());
}

void FrmHardTest::iosModeChosenInTheList() {
    BoardProgram p;
    FrmHard* b = p.board();
    dblClick(p.part(PartKind::picBridge, 0));
    dblClick(p.part(PartKind::picBridge, 1));
    QCOMPARE(b->width(), b->clientWidthFor(kFormNarrowTwips));
    p.app->sim.st.board5DO = 0x7F; // forward at full duty
    p.app->sim.st.board5DOLow = 0x7F;

    dblClick(p.part(PartKind::picIOS));
    chooseItem(p.list(PartKind::cmbIOS), 7);
    QTRY_VERIFY(!p.list(PartKind::cmbIOS)->isVisible());
    QCOMPARE(p.app->sim.st.board5IOS, int16_t{7});
    QVERIFY(p.part(PartKind::picBoard, 6)->isVisible());
    QVERIFY(p.part(PartKind::picShadow, 6)->isVisible());
    QVERIFY(p.part(PartKind::fraCounter, 4)->isVisible());
    QVERIFY(p.part(PartKind::picCounter, 24)->isVisible());
    QVERIFY(!p.part(PartKind::picSSA, 4)->isVisible());
    QVERIFY(!p.shown(PartKind::picPI, 64 + 4));
    QCOMPARE(p.spot(PartKind::picPI, 64).rect.size(), QSize(11, 31)); // a switch again
    QCOMPARE(b->width(), b->clientWidthFor(kFormWideTwips));
    QVERIFY(b->timMotor().isActive());
    QCOMPARE(b->timMotor().interval(), 125);

    // The motor turns on its own timer.
    const int16_t belt = p.app->sim.st.motorBelt;
    QTRY_VERIFY(p.app->sim.st.motorBelt != belt);

    // Board No5's counter, pressed with the mouse, reaches DI bits 0-11.
    click(p.part(PartKind::picCounter, 24));
    QCOMPARE(p.app->sim.st.boardDI[8], 1);
}

void FrmHardTest::frameLightsOnlyTheChangedLEDs() {
    BoardProgram p;
    Simulator& sim = p.app->sim;
    for (int i = 0; i < 11; ++i)
        sim.doSimulation(); // the scan runs, every board answered
    QCoreApplication::processEvents();
    PaintSpy spy(p.board());

    sim.st.chipMem[addr::kDO + 2 * 1] = 0x01;
    sim.st.chipMem[addr::kDO + 2 * 1 + 1] = 0x80;
    for (int i = 0; i < 5; ++i)
        sim.doSimulation();
    QCOMPARE(p.parts().picPO[0].tag, std::string("O1"));
    QCOMPARE(p.parts().picPO[15].tag, std::string("O1"));
    QCOMPARE(p.parts().picPO[1].tag, std::string("O0"));
    // Only the two LEDs' rectangles of their row are drawn again.
    QWidget* row = p.spot(PartKind::picPO, 0).widget;
    QTRY_VERIFY(spy.painted.contains(row));
    QCoreApplication::processEvents();
    QCOMPARE(spy.painted.keys(), QList<QObject*>{row});
    QCOMPARE(spy.painted[row],
             QRegion(p.spot(PartKind::picPO, 0).rect) + p.spot(PartKind::picPO, 15).rect);
}

void FrmHardTest::restartRebuildsTheWindow() {
    BoardProgram p;
    click(p.spot(PartKind::picPI, 3));
    dblClick(p.part(PartKind::picBridge, 0));
    // Whoever restarts puts the settings back in memory, the SAs as list positions.
    p.app->sim.settings.satSA = {0, 2, 4};
    restartSimulator(*p.app);
    p.app->mainWindow()->lblRunMode_Click(1);
    QVERIFY(p.board());
    QCOMPARE(p.parts().picPI[3].tag, std::string("I0"));
    QVERIFY(p.part(PartKind::picBoard, 2)->isVisible());
    QVERIFY(p.app->windows().isShown(board_windows::frmHard));
    QCOMPARE(p.app->sim.settings.satSA[2], 5);
}

void FrmHardTest::buttonsHeldFromPressToRelease() {
    BoardProgram p;
    SimState& st = p.app->sim.st;
    // A reset button is pressed by the second press of a double-click and held until
    // the button comes up; the first click alone holds nothing.
    QWidget* reset = p.part(PartKind::picReset, 3);
    const QPoint c = reset->rect().center();
    QTest::mousePress(reset, Qt::LeftButton, {}, c);
    QVERIFY(!st.boardReset[3]);
    QTest::mouseRelease(reset, Qt::LeftButton, {}, c);
    QTest::mouseDClick(reset, Qt::LeftButton, {}, c);
    QVERIFY(st.boardReset[3]);
    QCOMPARE(p.parts().picReset[3].picture, (Picture{Ils::RESET, 2}));
    QTest::mouseRelease(reset, Qt::LeftButton, {}, c);
    QVERIFY(!st.boardReset[3]);
    QCOMPARE(p.parts().picReset[3].picture, (Picture{Ils::RESET, 1}));

    // The forced clear likewise.
    QWidget* clr = p.part(PartKind::picCLR, 0);
    QTest::mousePress(clr, Qt::LeftButton, {}, clr->rect().center());
    QTest::mouseRelease(clr, Qt::LeftButton, {}, clr->rect().center());
    QTest::mouseDClick(clr, Qt::LeftButton, {}, clr->rect().center());
    QVERIFY(st.clrHold[1]);
    QTest::mouseRelease(clr, Qt::LeftButton, {}, clr->rect().center());
    QVERIFY(!st.clrHold[1]);

    // Counter inputs count on the release; NOISE is held while the button is down.
    QWidget* counter = p.part(PartKind::picCounter, 7); // input 1 of board No2
    QTest::mousePress(counter, Qt::LeftButton, {}, counter->rect().center());
    QCOMPARE(p.parts().picCounter[7].picture, (Picture{Ils::Count, 2}));
    QCOMPARE(st.boardC[14], uint8_t{0});
    QTest::mouseRelease(counter, Qt::LeftButton, {}, counter->rect().center());
    QCOMPARE(st.boardC[14], uint8_t{1});
    QWidget* noise = p.part(PartKind::picNoise);
    QTest::mousePress(noise, Qt::LeftButton, {}, noise->rect().center());
    QVERIFY(st.noiseOn);
    QTest::mouseRelease(noise, Qt::LeftButton, {}, noise->rect().center());
    QVERIFY(!st.noiseOn);

    // The center's reset stops the scan at once.
    p.app->sim.doSimulation();
    QVERIFY(st.scanContinuous);
    dblClick(p.part(PartKind::picReset, 0));
    QVERIFY(!st.scanContinuous);
    QVERIFY(!p.wiring().scanLed());
}

void FrmHardTest::toolTipsFollowThePinRole() {
    BoardProgram p;
    QCOMPARE(hoverText(p.spot(PartKind::picPI, 64)), QStringLiteral("IO端子接続 LED(緑）"));
    QCOMPARE(hoverText(p.spot(PartKind::picPI, 3)),
             QStringLiteral("DI端子接続 入力ディップ・スイッチ"));
    QCOMPARE(hoverText(p.spot(PartKind::picPO, 3)), QStringLiteral("DO端子接続 LED(緑）"));
    QCOMPARE(hoverText(p.spot(PartKind::picCLR, 4)),
             QStringLiteral("IO強制クリア プッシュ・スイッチ"));
    // A part's caption beside it tells the same.
    QCOMPARE(p.part(PartKind::lblRt, 4)->toolTip(), QStringLiteral("ターミネーション抵抗"));
    QCOMPARE(p.part(PartKind::lblPBPSS)->toolTip(), QStringLiteral("駆動クロック選択用の入力端子"));
    p.board()->logic().applyIOS(0);
    QCOMPARE(hoverText(p.spot(PartKind::picPI, 64)),
             QStringLiteral("IO端子接続 入力ディップ・スイッチ"));
}

void FrmHardTest::toolTipsWhileAnotherWindowIsActive() {
    // The recommended settings: the register window shown, and active after start-up.
    Shell shell(iniWith(), {registerCoreWindows, registerBoardWindows, registerMemwinWindows});
    shell.boot();
    shell.mainWindow()->lblRunMode_Click(kStop);
    auto* board = shell.app->windows().existingAs<FrmHard>(board_windows::frmHard);
    QWidget* reg = shell.app->windows().frame(memwin_windows::frmRegister);
    QVERIFY(QTest::qWaitForWindowExposed(shell.mainWindow()));
    QVERIFY(reg && reg->isVisible());
    reg->activateWindow();
    QTRY_VERIFY(reg->isActiveWindow());
    QVERIFY(!shell.mainWindow()->isActiveWindow());

    // The pointer rests on a part drawn by a widget of its own, then on a pin of a row.
    const QList<QPair<FrmHard::PartSpot, QString>> rests = {
        {board->partSpot({PartKind::picBOARD1_RXD, 0}), QStringLiteral("コネクタ着脱")},
        {board->partSpot({PartKind::picPI, 3}),
         QStringLiteral("DI端子接続 入力ディップ・スイッチ")},
    };
    for (const auto& [spot, tip] : rests) {
        QTest::mouseMove(spot.widget, spot.rect.center() + QPoint(1, 0));
        QTest::mouseMove(spot.widget, spot.rect.center());
        QTRY_COMPARE(QToolTip::text(), tip);
        QVERIFY(QToolTip::isVisible());
        QVERIFY(reg->isActiveWindow());
    }
    QToolTip::hideText();
}

void FrmHardTest::interruptLampShowsPendingRequests() {
    BoardProgram p;
    QWidget* lamp = p.part(PartKind::picInt);
    QVERIFY(!lamp->isVisible());
    p.app->sim.st.chipMem[addr::kINT0R] = 0x08;
    p.app->sim.showIntLamp();
    QVERIFY(lamp->isVisible());
    QCOMPARE(p.parts().picInt.picture, (Picture{Ils::Int, 2}));
}

void FrmHardTest::everyPinRowIsNumbered() {
    BoardProgram p("[INIT]\r\nIOS-TQ220=0\r\n"); // board No5's pins are switches
    for (int f = 0; f < 5; ++f) {
        auto* frame = p.board()->findChild<QWidget*>(QStringLiteral("fraPIO(%1)").arg(f));
        QVERIFY(frame);
        for (int k : {0, 7, 15}) {
            QList<QRect> numbers;
            for (QLabel* l : frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (l->text() == QString::number(k)) numbers.append(l->geometry());
            const QString where = QStringLiteral("frame %1 pin %2").arg(f).arg(k);
            const QRect pin = p.place(PartKind::picPI, 16 * f + k);
            // A number under the switch, standing under its middle.
            auto under = [&](const QRect& r) {
                return std::any_of(numbers.begin(), numbers.end(), [&](const QRect& n) {
                    return n.top() >= r.bottom() && n.top() <= r.bottom() + 8 &&
                           qAbs(n.center().x() - r.center().x()) <= 2;
                });
            };
            QVERIFY2(under(pin), qPrintable(where));
            if (f < 4) {
                // Boards No1 to No4 number their LED row as well.
                const QRect led = p.place(PartKind::picPO, 16 * f + k);
                QVERIFY2(under(led), qPrintable(where));
                QCOMPARE(numbers.size(), 2);
                for (const QRect& n : numbers)
                    QVERIFY2(!n.intersects(pin) && !n.intersects(led), qPrintable(where));
            } else {
                QCOMPARE(numbers.size(), 1);
            }
        }
    }
}

QTEST_MAIN(FrmHardTest)
#include "frm_hard_test.moc"
