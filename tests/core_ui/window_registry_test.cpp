// The window registry: how windows of the other subsystems are created, placed,
// closed and rebuilt, and what the core's calls do while a window is missing.

#include "core/ui/outer_place.h"
#include "stand_ins.h"

#include <QPointer>
#include <QSet>
#include <QWindow>

using namespace sertavo;
using namespace sertavo::test;

namespace {

class CountingBoard final : public QWidget, public BoardWindowApi {
public:
    explicit CountingBoard(int& widthCalls) : widthCalls_(widthCalls) {}
    void setFormWidth() override { ++widthCalls_; }

private:
    int& widthCalls_;
};

class OwnSubWindow final : public QMdiSubWindow {};

// What start-up asks of the board window, through the registry.
void setFormWidth(App& app) {
    if (auto* b = app.windows().as<BoardWindowApi>(WindowId::frmHard)) b->setFormWidth();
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
    // The App registers nothing: every slot starts empty.
    for (std::size_t i = 0; i < kWindowCount; ++i) {
        const auto id = static_cast<WindowId>(i);
        QVERIFY2(!w.isRegistered(id), windowName(id));
        QVERIFY(!w.window(id));
        w.show(id);
        w.hide(id);
        w.move(id, 100, 100);
        w.bringToFront(id);
        QCOMPARE(w.showModal(id), 0);
        QVERIFY(!w.isShown(id));
    }
    // Nor is any service installed: calling one does nothing.
    setFormWidth(app);
    MemoryWindowServices& m = app.services().memory;
    m.initDumpLayout(-1);
    m.showDumpWindow(0);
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
    QCOMPARE(QString::fromLatin1(windowName(WindowId::frmHard)), QStringLiteral("frmHard"));
    QCOMPARE(QString::fromLatin1(windowName(WindowId::frmVersion)), QStringLiteral("frmVersion"));
    QSet<QString> names;
    for (std::size_t i = 0; i < kWindowCount; ++i) {
        const auto id = static_cast<WindowId>(i);
        w.add(id, WindowPlace::Unowned, [](App&) { return new QWidget; });
    }
    for (std::size_t i = 0; i < kWindowCount; ++i) {
        const auto id = static_cast<WindowId>(i);
        const QString name = QString::fromLatin1(windowName(id));
        QVERIFY2(name.startsWith(QStringLiteral("frm")), qPrintable(name));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        QWidget* made = w.window(id);
        QVERIFY(made);
        QCOMPARE(made->objectName(), name);
        QCOMPARE(w.existing(id), made);
    }
    // Each window went into its own slot.
    for (std::size_t i = 0; i < kWindowCount; ++i) {
        const auto id = static_cast<WindowId>(i);
        QCOMPARE(w.existing(id)->objectName(), QString::fromLatin1(windowName(id)));
    }
}

void WindowRegistryTest::childWindowLifecycle() {
    Shell shell(kNoSettingsFile, {});
    App& app = *shell.app;
    WindowRegistry& w = app.windows();
    int created = 0;
    int widthCalls = 0;
    w.add(WindowId::frmHard, WindowPlace::MdiChild, [&](App&) {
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
    auto* sub = qobject_cast<QMdiSubWindow*>(w.frame(WindowId::frmHard));
    QVERIFY(sub);
    QCOMPARE(sub->widget(), w.existing(WindowId::frmHard));
    QCOMPARE(sub->windowTitle(), QStringLiteral("HardWare"));
    QVERIFY(mdi->mdiArea()->subWindowList().contains(sub));
    QVERIFY(!w.isShown(WindowId::frmHard));
    QCOMPARE(w.existing(WindowId::frmHard)->objectName(), QStringLiteral("frmHard"));

    mdi->show();
    w.move(WindowId::frmHard, 150, 300); // twips
    w.show(WindowId::frmHard);
    QVERIFY(sub->isVisible());
    QCOMPARE(sub->pos(), QPoint(20, 10));

    // Hiding keeps the window.
    QWidget* first = w.existing(WindowId::frmHard);
    w.hide(WindowId::frmHard);
    QCOMPARE(w.window(WindowId::frmHard), first);
    QCOMPARE(created, 1);

    // The close box destroys it; its next use builds it anew.
    QPointer<QWidget> old = first;
    w.show(WindowId::frmHard);
    sub->close();
    QTRY_VERIFY(old.isNull());
    QVERIFY(!w.existing(WindowId::frmHard));
    setFormWidth(app);
    QCOMPARE(created, 2);

    // destroy() deletes at once.
    old = w.existing(WindowId::frmHard);
    w.destroy(WindowId::frmHard);
    QVERIFY(old.isNull());
    QVERIFY(!w.existing(WindowId::frmHard));
}

void WindowRegistryTest::frameTakesTheWindowsHints() {
    // A window without a close box asks for its frame through its own flags.
    Shell shell(kNoSettingsFile, {});
    App& app = *shell.app;
    app.windows().add(WindowId::frmHard, WindowPlace::MdiChild, [](App&) {
        auto* b = new QWidget;
        b->setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        return b;
    });
    app.windows().window(WindowId::frmHard);
    const Qt::WindowFlags f = app.windows().frame(WindowId::frmHard)->windowFlags();
    QVERIFY(f & Qt::WindowTitleHint);
    QVERIFY(!(f & Qt::WindowCloseButtonHint));
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
}

void WindowRegistryTest::constructorReachingItsOwnSlot() {
    Shell shell(kNoSettingsFile, {});
    App& app = *shell.app;
    int created = 0;
    QWidget* seenInside = reinterpret_cast<QWidget*>(1);
    app.windows().add(WindowId::frmHard, WindowPlace::MdiChild, [&](App& a) {
        ++created;
        seenInside = a.windows().window(WindowId::frmHard);
        setFormWidth(a);
        return new QWidget;
    });
    QVERIFY(app.windows().window(WindowId::frmHard));
    QCOMPARE(created, 1);
    QCOMPARE(seenInside, nullptr);
}

void WindowRegistryTest::ownFrameIsUsedAsIs() {
    Shell shell(kNoSettingsFile, {});
    App& app = *shell.app;
    app.windows().add(WindowId::frmDumpSel, WindowPlace::MdiChild,
                      [](App&) { return new OwnSubWindow; });
    QWidget* sel = app.windows().window(WindowId::frmDumpSel);
    QVERIFY(dynamic_cast<OwnSubWindow*>(sel));
    QCOMPARE(app.windows().frame(WindowId::frmDumpSel), sel);
    QVERIFY(
        app.mainWindow()->mdiArea()->subWindowList().contains(static_cast<QMdiSubWindow*>(sel)));
}

void WindowRegistryTest::separateWindows() {
    Shell shell(kNoSettingsFile, {});
    App& app = *shell.app;
    WindowRegistry& w = app.windows();
    w.add(WindowId::frmRegister, WindowPlace::Owned, [](App&) { return new QWidget; });
    w.add(WindowId::frmDefault, WindowPlace::Unowned, [](App&) { return new QWidget; });

    // An owned window is a dialog of the main window, which the window system keeps
    // above it.
    QWidget* reg = w.window(WindowId::frmRegister);
    FrmMDI* mdi = app.existingMainWindow();
    QCOMPARE(reg->parentWidget(), mdi);
    QVERIFY(reg->isWindow());
    QCOMPARE(reg->windowType(), Qt::Dialog);
    mdi->show();
    w.show(WindowId::frmRegister);
    QVERIFY(reg->windowHandle());
    QCOMPARE(reg->windowHandle()->transientParent(), mdi->windowHandle());
    QWidget* def = w.window(WindowId::frmDefault);
    QVERIFY(!def->parentWidget());
    QCOMPARE(def->windowType(), Qt::Window);

    // Screen positions in twips, of the frame's outer corner, whether the window is
    // placed before it is first shown or while it is shown; the close box destroys.
    w.move(WindowId::frmDefault, 4000, 4700);
    w.show(WindowId::frmDefault);
    QCOMPARE(def->frameGeometry().topLeft(), QPoint(313, 267));
    w.move(WindowId::frmRegister, 1100, 6800);
    QCOMPARE(reg->frameGeometry().topLeft(), QPoint(453, 73));

    // Minimised by a window manager that gives every window a minimise button, a window
    // comes back when the program brings it to the front.
    for (WindowId id : {WindowId::frmRegister, WindowId::frmDefault}) {
        w.frame(id)->showMinimized();
        QVERIFY(w.frame(id)->isMinimized());
        w.bringToFront(id);
        QVERIFY(!w.frame(id)->isMinimized());
        QVERIFY(w.isShown(id));
    }

    QPointer<QWidget> guard = def;
    def->close();
    QTRY_VERIFY(guard.isNull());
    QVERIFY(!w.existing(WindowId::frmDefault));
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
    app.windows().add(WindowId::frmNaviList, WindowPlace::Unowned,
                      [](App&) { return new QWidget; });
    bool wasModal = false;
    bool aboveAll = false; // also above the windows kept on top of all others
    onNextModal([&](QWidget* m) {
        wasModal = m->isModal();
        aboveAll = m->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        m->hide();
    });
    QCOMPARE(app.windows().showModal(WindowId::frmNaviList), 0);
    QVERIFY(wasModal);
    QVERIFY(aboveAll);
    QVERIFY(!app.windows().isShown(WindowId::frmNaviList));
}

QTEST_MAIN(WindowRegistryTest)
#include "window_registry_test.moc"
