// The version window after start-up: shown from the tool bar, counting down, closed
// by a click, never closed while a restart is running.

#include "core/ui/core_windows.h"
#include "core/ui/frm_version.h"
#include "core/ui/startup.h"
#include "stand_ins.h"

#include <QLabel>
#include <QScreen>

using namespace sertavo;
using namespace sertavo::test;

// Qt Test runs init() before each private slot and cleanup() after it, so every test starts from a
// freshly booted Shell with no version window open.
class VersionWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showsWithoutProgressAndCountsDown();
    void texts();
    void clickOnAnyTextOrPictureCloses();
    void activationRestartsCountdown();
    void staysOpenWhileRestartRuns();

private:
    // Clicking the main window's version label is what opens the window; the result comes from the
    // registry's slot, so callers check it before use.
    FrmVersion* openFromToolBar() {
        QTest::mouseClick(app_->existingMainWindow()->lblVersion(), Qt::LeftButton);
        return app_->windows().existingAs<FrmVersion>(core_windows::frmVersion);
    }

    // Owns the App; app_ points into it and is only valid between init() and cleanup().
    std::unique_ptr<Shell> shell_;
    App* app_ = nullptr;
    Calls calls_;
};

void VersionWindowTest::init() {
    shell_ = std::make_unique<Shell>(kNoSettingsFile);
    app_ = shell_->app.get();
    calls_ = {};
    installStandIns(*app_, calls_);
    shell_->boot();
}

// Resetting the shell destroys the app and its windows, leaving app_ dangling until the next
// init().
void VersionWindowTest::cleanup() {
    shell_.reset();
}

void VersionWindowTest::showsWithoutProgressAndCountsDown() {
    FrmVersion* v = openFromToolBar();
    QVERIFY(v && v->isVisible());
    QVERIFY(!v->picProgress()->isVisible());
    // 10440 / 15 = 696 and 6420 / 15 = 428, so 15 twips make one pixel, plus one pixel of border
    // on each side.
    QCOMPARE(v->size(), QSize(696 + 2, 428 + 2)); // 10440 x 6420 twips and the border
    QCOMPARE(v->geometry().center(), v->screen()->geometry().center());
    QVERIFY(v->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(v->windowFlags() & Qt::WindowType_Mask, Qt::Tool); // not in the task bar
    QCOMPARE(v->palette().color(QPalette::Window), QColor(233, 255, 246));

    // A count of 5 at 1000 ms means four ticks leave the window up and the fifth closes it.
    QCOMPARE(v->versionCount(), 5);
    QCOMPARE(v->timTimer().interval(), 1000);
    // The registry empties its slot at once, but the object is deleted only later, so the guard is
    // polled with QTRY_VERIFY.
    QPointer<FrmVersion> guard = v;
    for (int i = 0; i < 4; ++i)
        v->timTimer_Timer();
    QVERIFY(guard && v->isVisible());
    v->timTimer_Timer();
    QVERIFY(!app_->windows().existing(core_windows::frmVersion));
    QTRY_VERIFY(guard.isNull());

    // Shown again it is a new window, counting from 5.
    FrmVersion* again = openFromToolBar();
    QVERIFY(again && again->isVisible());
    QCOMPARE(again->versionCount(), 5);
}

void VersionWindowTest::texts() {
    FrmVersion* v = openFromToolBar();
    // An absent label yields a marker text, so QCOMPARE reports a mismatch instead of
    // dereferencing null.
    auto text = [v](const char* name) {
        auto* l = v->findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QStringLiteral("<missing>");
    };
    QCOMPARE(text("Label1_0"), QStringLiteral("Sertavo "));
    QCOMPARE(text("Label1_1"), QStringLiteral("Sertavo "));
    QCOMPARE(text("lblVer"), QStringLiteral("Ver,1.00"));
    QCOMPARE(text("Label2_0"), QStringLiteral("Korvex 体験シミュレーター"));
    QCOMPARE(text("Label2_1"),
             QStringLiteral("このシステムは、TQ230を搭載するボードをシミュレートし、　"));
    QCOMPARE(text("Label2_2"), QStringLiteral("Korvex と TQ230,210,220 の機能を体験できます。"));
    QCOMPARE(text("Label2_6"), QStringLiteral("警告！"));
    QCOMPARE(text("Label2_9"),
             QStringLiteral("本シミュレータは、学習と疑似体験用に開発されたのもで、"));
    QCOMPARE(text("Label2_12"), QStringLiteral("を行ってください。"));
    // The shadow lies under the title, 90 and 60 twips to the right and down.
    auto* title = v->findChild<QLabel*>("Label1_0");
    auto* shadow = v->findChild<QLabel*>("Label1_1");
    // At 15 twips per pixel, 90 and 60 twips become 6 and 4 pixels.
    QCOMPARE(shadow->pos() - title->pos(), QPoint(6, 4));
    QCOMPARE(shadow->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    // The two cursor pictures, 32 x 32.
    for (const char* name : {"Picture1_0", "Picture1_1"}) {
        auto* p = v->findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY(p && !p->pixmap().isNull());
        QCOMPARE(p->size(), QSize(32, 32));
    }
}

void VersionWindowTest::clickOnAnyTextOrPictureCloses() {
    // The empty name stands for the window's own background (see the check below); each pass opens
    // a fresh window because the previous click closed it.
    const char* targets[] = {"Label1_0", "Label1_1",     "lblVer",     "Label2_0", "Label2_5",
                             "Label2_8", "lblCopyright", "Picture1_0", "Picture2", ""};
    for (const char* name : targets) {
        FrmVersion* v = openFromToolBar();
        QVERIFY(v);
        QWidget* target = *name ? v->findChild<QWidget*>(QString::fromLatin1(name)) : v;
        QVERIFY2(target, name);
        // Clicking at (2, 2) keeps the press inside even the 32 x 32 pictures.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY2(!app_->windows().existing(core_windows::frmVersion), name);
    }
}

void VersionWindowTest::activationRestartsCountdown() {
    FrmVersion* v = openFromToolBar();
    for (int i = 0; i < 3; ++i)
        v->timTimer_Timer();
    // Three ticks take the count from 5 to 2; a tick while the main window is active takes it to
    // 1, and activating the version window resets it to 5.
    QCOMPARE(v->versionCount(), 2);
    QWidget* mdi = app_->existingMainWindow();
    mdi->activateWindow();
    QTRY_VERIFY(mdi->isActiveWindow());
    v->timTimer_Timer();
    QCOMPARE(v->versionCount(), 1);
    v->activateWindow();
    QTRY_VERIFY(v->isActiveWindow());
    QCOMPARE(v->versionCount(), 5);
}

void VersionWindowTest::staysOpenWhileRestartRuns() {
    // The version window is opened while the restart rebuilds the windows, start-up
    // marked not done; it stays up until the restart has finished.
    QPointer<FrmVersion> v;
    bool upAfterClicks = false;
    int intervalAfterClicks = 0;
    calls_.onCall = [&](const QString& entry) {
        if (entry != QStringLiteral("A load restart")) return;
        v = openFromToolBar();
        // Eight ticks are more than the count of 5, and the click that follows would close it
        // otherwise; instead it stays up and its timer switches to 500 ms.
        for (int i = 0; i < 8; ++i)
            v->timTimer_Timer();
        QTest::mouseClick(v, Qt::LeftButton);
        upAfterClicks = v->isVisible();
        intervalAfterClicks = v->timTimer().interval();
    };
    // The hook's results are read through references once the restart has returned.
    restartSimulator(*app_);
    QVERIFY(v);
    QVERIFY(upAfterClicks);
    QCOMPARE(intervalAfterClicks, 500);
    QVERIFY(v && v->isVisible());
    // The next half-second tick closes it.
    v->timTimer_Timer();
    QVERIFY(!app_->windows().existing(core_windows::frmVersion));
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(VersionWindowTest)
#include "version_window_test.moc"
