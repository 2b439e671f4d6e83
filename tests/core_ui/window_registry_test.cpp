// The window registry: how windows of the other subsystems are created, placed,
// closed and rebuilt, and what the core's calls do while a window is missing.

#include "board/ui/board_windows.h"
#include "core/ui/core_windows.h"
#include "core/ui/outer_place.h"
#include "guide/ui/guide_windows.h"
#include "memwin/ui/memwin_windows.h"
#include "support/shell.h"
#include "support/user_input.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QWindow>

using namespace sertavo;
using namespace sertavo::test;

namespace {

// An interface of the kind a window offers beside its QWidget base.
class FormWidthApi {
public:
    virtual ~FormWidthApi() = default;
    virtual void setFormWidth() = 0;
};

class CountingBoard final : public QWidget, public FormWidthApi {
public:
    explicit CountingBoard(int& widthCalls) : widthCalls_(widthCalls) {}
    void setFormWidth() override { ++widthCalls_; }

private:
    int& widthCalls_;
};

class OwnSubWindow final : public QMdiSubWindow {};

// Windows of every subsystem and one that no subsystem has.
const WindowId kSomeWindows[] = {core_windows::frmVersion,    board_windows::frmHard,
                                 memwin_windows::frmRegister, memwin_windows::frmDumpDRC,
                                 guide_windows::frmHint,      WindowId("frmTestOnly")};

// A call through the window's interface, reached through the registry.
void setFormWidth(App& app) {
    if (auto* b = app.windows().as<FormWidthApi>(board_windows::frmHard)) b->setFormWidth();
}

} // namespace

class WindowRegistryTest : public QObject {
    Q_OBJECT
private slots:
    void emptySlotsDoNothing();
    void everyWindowHasItsOwnSlotAndName();
    void childWindowLifecycle();
    void frameTakesTheWindowsHints();
    void constructorReachingItsOwnSlot();
    void ownFrameIsUsedAsIs();
    void separateWindows();
    void placedByOuterSize();
    void sizedByOuterSize();
    void modalWindowThatIsNoDialog();
};

void WindowRegistryTest::emptySlotsDoNothing() {
    Shell shell(kNoSettingsFile, {});
    App& app = *shell.app;
    WindowRegistry& w = app.windows();
    // The App registers nothing: every window, of whichever subsystem, has no slot.
    QVERIFY(w.registered().empty());
    for (WindowId id : kSomeWindows) {
        QVERIFY2(!w.isRegistered(id), windowName(id));
        QVERIFY(!w.window(id));
        w.show(id);
        w.hide(id);
        w.move(id, 100, 100);
        w.bringToFront(id);
        w.repaintNow(id);
        QCOMPARE(w.showModal(id), 0);
        w.destroy(id);
        w.release(id);
        QVERIFY(!w.isShown(id));
        QVERIFY(!w.existing(id) && !w.frame(id));
    }
    // Nor is any service installed: calling one does nothing.
    setFormWidth(app);
    MemoryWindowServices& m = app.services().memory;
    m.initDumpLayout(MemoryWindowServices::kEveryArea);
    m.refreshAllDumps();
    m.showRegisterValues();
    m.hideMemoryRead();
    m.openSelector(100);
    m.hideSelector();
    m.showRegisterWindow();
    BoardServices& b = app.services().board;
    QCOMPARE(b.boardWindowPlace(), TwipsPoint{});
    b.openDefaultSettings();
    GuideServices& g = app.services().guide;
    g.selectHintTab("SCR");
    g.selectHintTabIndex(6);
    g.showHintWindow();
    QVERIFY(!g.tourShown());
    g.openTourList();
    g.loadNaviIndex();
    app.sim.clearMemory();
    app.sim.initRegisters();
}

void WindowRegistryTest::everyWindowHasItsOwnSlotAndName() {
    Shell shell(kNoSettingsFile, {});
    App& app = *shell.app;
    WindowRegistry& w = app.windows();
    QCOMPARE(QString::fromLatin1(windowName(board_windows::frmHard)), QStringLiteral("frmHard"));
    QCOMPARE(QString::fromLatin1(windowName(core_windows::frmVersion)),
             QStringLiteral("frmVersion"));
    for (WindowId id : kSomeWindows)
        w.add(id, WindowPlace::Unowned, [](App&) { return new QWidget; });
    // Registering a window again replaces its factory in the same slot.
    w.add(guide_windows::frmHint, WindowPlace::Unowned, [](App&) { return new QLabel; });
    const std::vector<WindowId> registered = w.registered();
    QCOMPARE(registered.size(), std::size(kSomeWindows));
    QSet<QString> names;
    for (std::size_t i = 0; i < registered.size(); ++i) {
        const WindowId id = registered[i];
        QVERIFY(id == kSomeWindows[i]);
        const QString name = QString::fromLatin1(windowName(id));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        QWidget* made = w.window(id);
        QVERIFY(made);
        QCOMPARE(made->objectName(), name);
        QCOMPARE(w.existing(id), made);
    }
    QVERIFY(qobject_cast<QLabel*>(w.existing(guide_windows::frmHint)));
    // Each window went into its own slot; an id is its name, wherever it is spelt.
    for (WindowId id : kSomeWindows)
        QCOMPARE(w.existing(id)->objectName(), QString::fromLatin1(windowName(id)));
    const std::string copied = "frmRegister";
    QCOMPARE(w.existing(WindowId(copied.c_str())), w.existing(memwin_windows::frmRegister));
}

void WindowRegistryTest::childWindowLifecycle() {
    Shell shell(kNoSettingsFile, {});
    App& app = *shell.app;
    WindowRegistry& w = app.windows();
    int created = 0;
    int widthCalls = 0;
    w.add(board_windows::frmHard, WindowPlace::MdiChild, [&](App&) {
        ++created;
        auto* b = new CountingBoard(widthCalls);
        b->setWindowTitle(QStringLiteral("HardWare"));
        return b;
    });

    // Reaching the window creates it hidden, in the main window's client area, which
    // is created first.
    QVERIFY(!app.existingMainWindow());
    setFormWidth(app);
    QCOMPARE(created, 1);
    QCOMPARE(widthCalls, 1);
    FrmMDI* mdi = app.existingMainWindow();
    QVERIFY(mdi);
    auto* sub = qobject_cast<QMdiSubWindow*>(w.frame(board_windows::frmHard));
    QVERIFY(sub);
    QCOMPARE(sub->widget(), w.existing(board_windows::frmHard));
    QCOMPARE(sub->windowTitle(), QStringLiteral("HardWare"));
    QVERIFY(mdi->mdiArea()->subWindowList().contains(sub));
    QVERIFY(!w.isShown(board_windows::frmHard));
    QCOMPARE(w.existing(board_windows::frmHard)->objectName(), QStringLiteral("frmHard"));

    mdi->show();
    w.move(board_windows::frmHard, 150, 300); // twips
    w.show(board_windows::frmHard);
    QVERIFY(sub->isVisible());
    QCOMPARE(sub->pos(), QPoint(20, 10));

    // Hiding keeps the window.
    QWidget* first = w.existing(board_windows::frmHard);
    w.hide(board_windows::frmHard);
    QCOMPARE(w.window(board_windows::frmHard), first);
    QCOMPARE(created, 1);

    // The close box destroys it; its next use builds it anew.
    QPointer<QWidget> old = first;
    w.show(board_windows::frmHard);
    sub->close();
    QTRY_VERIFY(old.isNull());
    QVERIFY(!w.existing(board_windows::frmHard));
    setFormWidth(app);
    QCOMPARE(created, 2);

    // destroy() deletes at once.
    old = w.existing(board_windows::frmHard);
    w.destroy(board_windows::frmHard);
    QVERIFY(old.isNull());
    QVERIFY(!w.existing(board_windows::frmHard));
}

void WindowRegistryTest::frameTakesTheWindowsHints() {
    // A window without a close box asks for its frame through its own flags.
    Shell shell(kNoSettingsFile, {});
    App& app = *shell.app;
    app.windows().add(board_windows::frmHard, WindowPlace::MdiChild, [](App&) {
        auto* b = new QWidget;
        b->setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        return b;
    });
    app.windows().window(board_windows::frmHard);
    const Qt::WindowFlags f = app.windows().frame(board_windows::frmHard)->windowFlags();
    QVERIFY(f & Qt::WindowTitleHint);
    QVERIFY(!(f & Qt::WindowCloseButtonHint));
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
}

void WindowRegistryTest::constructorReachingItsOwnSlot() {
    Shell shell(kNoSettingsFile, {});
    App& app = *shell.app;
    int created = 0;
    QWidget* seenInside = reinterpret_cast<QWidget*>(1);
    app.windows().add(board_windows::frmHard, WindowPlace::MdiChild, [&](App& a) {
        ++created;
        seenInside = a.windows().window(board_windows::frmHard);
        setFormWidth(a);
        return new QWidget;
    });
    QVERIFY(app.windows().window(board_windows::frmHard));
    QCOMPARE(created, 1);
    QCOMPARE(seenInside, nullptr);
}

void WindowRegistryTest::ownFrameIsUsedAsIs() {
    Shell shell(kNoSettingsFile, {});
    App& app = *shell.app;
    app.windows().add(memwin_windows::frmDumpSel, WindowPlace::MdiChild,
                      [](App&) { return new OwnSubWindow; });
    QWidget* sel = app.windows().window(memwin_windows::frmDumpSel);
    QVERIFY(dynamic_cast<OwnSubWindow*>(sel));
    QCOMPARE(app.windows().frame(memwin_windows::frmDumpSel), sel);
    QVERIFY(
        app.mainWindow()->mdiArea()->subWindowList().contains(static_cast<QMdiSubWindow*>(sel)));
}

void WindowRegistryTest::separateWindows() {
    Shell shell(kNoSettingsFile, {});
    App& app = *shell.app;
    WindowRegistry& w = app.windows();
    w.add(memwin_windows::frmRegister, WindowPlace::Owned, [](App&) { return new QWidget; });
    w.add(board_windows::frmDefault, WindowPlace::Unowned, [](App&) { return new QWidget; });

    // An owned window is a dialog of the main window, which the window system keeps
    // above it.
    QWidget* reg = w.window(memwin_windows::frmRegister);
    FrmMDI* mdi = app.existingMainWindow();
    QCOMPARE(reg->parentWidget(), mdi);
    QVERIFY(reg->isWindow());
    QCOMPARE(reg->windowType(), Qt::Dialog);
    mdi->show();
    w.show(memwin_windows::frmRegister);
    QVERIFY(reg->windowHandle());
    QCOMPARE(reg->windowHandle()->transientParent(), mdi->windowHandle());
    QWidget* def = w.window(board_windows::frmDefault);
    QVERIFY(!def->parentWidget());
    QCOMPARE(def->windowType(), Qt::Window);

    // Screen positions in twips, of the frame's outer corner, whether the window is
    // placed before it is first shown or while it is shown; the close box destroys.
    w.move(board_windows::frmDefault, 4000, 4700);
    w.show(board_windows::frmDefault);
    QCOMPARE(def->frameGeometry().topLeft(), QPoint(313, 267));
    w.move(memwin_windows::frmRegister, 1100, 6800);
    QCOMPARE(reg->frameGeometry().topLeft(), QPoint(453, 73));

    // Minimised by a window manager that gives every window a minimise button, a window
    // comes back when the program brings it to the front.
    for (WindowId id : {memwin_windows::frmRegister, board_windows::frmDefault}) {
        w.frame(id)->showMinimized();
        QVERIFY(w.frame(id)->isMinimized());
        w.bringToFront(id);
        QVERIFY(!w.frame(id)->isMinimized());
        QVERIFY(w.isShown(id));
    }

    QPointer<QWidget> guard = def;
    def->close();
    QTRY_VERIFY(guard.isNull());
    QVERIFY(!w.existing(board_windows::frmDefault));
}

void WindowRegistryTest::placedByOuterSize() {
    // A window placed from its outer size before it was ever shown, when its frame is
    // not known yet, lands where its real outer size says once it is shown.
    QWidget w;
    w.setFixedSize(300, 200);
    const QPoint bottomRight(900, 700);
    const auto atBottomRight = [&](QSize outer) {
        return bottomRight - QPoint(outer.width(), outer.height());
    };
    placeOuter(&w, [](QSize) { return QPoint(5, 5); }); // replaced by the next call
    placeOuter(&w, atBottomRight);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.frameGeometry().size() != w.size()); // the platform draws a frame
    QCOMPARE(w.frameGeometry().bottomRight() + QPoint(1, 1), bottomRight);

    // Once placed, the window stays where the learner or the program moves it.
    w.move(40, 50);
    QCoreApplication::processEvents();
    QCOMPARE(w.frameGeometry().topLeft(), QPoint(40, 50));
    // Hidden, it keeps its frame: placing it again needs no showing.
    w.hide();
    placeOuter(&w, atBottomRight);
    w.show();
    QCOMPARE(w.frameGeometry().bottomRight() + QPoint(1, 1), bottomRight);
}

void WindowRegistryTest::sizedByOuterSize() {
    // The client area is the outer size less the frame that the platform draws, from the
    // first showing on; placed again while hidden, the window keeps its size.
    QWidget w;
    const QSize outer(321, 235);
    fitOuterSize(&w, outer);
    placeOuter(&w, QPoint(40, 50));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(w.frameGeometry(), QRect(QPoint(40, 50), outer));
    QVERIFY(w.size() != outer);
    const QSize client = w.size();
    w.hide();
    placeOuter(&w, QPoint(100, 120));
    w.show();
    QTRY_COMPARE(w.frameGeometry(), QRect(QPoint(100, 120), outer));
    QCOMPARE(w.size(), client);
    // Resized while hidden, a window shows its new size at the new place.
    QWidget v;
    v.resize(200, 100);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    v.hide();
    v.resize(260, 140);
    placeOuter(&v, QPoint(60, 70));
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QTRY_COMPARE(v.frameGeometry().topLeft(), QPoint(60, 70));
    QCOMPARE(v.size(), QSize(260, 140));

    // A new outer size applies at once.
    fitOuterSize(&w, outer + QSize(10, 20));
    QTRY_COMPARE(w.frameGeometry(), QRect(QPoint(100, 120), outer + QSize(10, 20)));
}

void WindowRegistryTest::modalWindowThatIsNoDialog() {
    Shell shell(kNoSettingsFile, {});
    App& app = *shell.app;
    app.windows().add(guide_windows::frmNaviList, WindowPlace::Unowned,
                      [](App&) { return new QWidget; });
    bool wasModal = false;
    bool aboveAll = false; // also above the windows kept on top of all others
    onNextModal([&](QWidget* m) {
        wasModal = m->isModal();
        aboveAll = m->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        m->hide();
    });
    QCOMPARE(app.windows().showModal(guide_windows::frmNaviList), 0);
    QVERIFY(wasModal);
    QVERIFY(aboveAll);
    QVERIFY(!app.windows().isShown(guide_windows::frmNaviList));
}

QTEST_MAIN(WindowRegistryTest)
#include "window_registry_test.moc"
