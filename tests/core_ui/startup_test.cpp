// Start-up, the splash during it, and the restart: the core's order of events with its
// own stand-ins for the other subsystems (stand_ins.h), and the program's own windows
// through the registrations main() makes.

#include "board/ui/board_windows.h"
#include "board/ui/register_board_windows.h"
#include "core/ui/core_windows.h"
#include "core/ui/frm_version.h"
#include "core/ui/startup.h"
#include "guide/ui/guide_windows.h"
#include "guide/ui/register_guide_windows.h"
#include "memwin/ui/memwin_windows.h"
#include "memwin/ui/register_memwin_windows.h"
#include "program.h"
#include "stand_ins.h"

#include <QLabel>
#include <QMap>
#include <QMdiArea>
#include <QPointer>

using namespace sertavo;
using namespace sertavo::test;

namespace {

constexpr QChar kWideBlank(0x3000);

bool registersAfterStartUp(const SimState& st, uint8_t bcrLow) {
    static const uint8_t kName[] = {'T', 'Q', '2', '3', '0', ' '};
    if (st.chipMem[addr::kSCR] != 0x05) return false;
    for (int a = addr::kSCR + 1; a < addr::kBCR; ++a)
        if (st.chipMem[a] != 0) return false;
    if (st.chipMem[addr::kBCR] != bcrLow || st.chipMem[addr::kBCR + 1] != 0) return false;
    for (int i = 0; i < 6; ++i)
        if (st.chipMem[addr::kChipName + i] != kName[i]) return false;
    return true;
}

// The splash's progress text while the splash is up, else an empty text.
QString splashText(App& app) {
    auto* v = app.windows().existingAs<FrmVersion>(core_windows::frmVersion);
    return v && v->isVisible() ? v->lblProcess(0)->text().trimmed() : QString();
}

const std::vector<Registration> kTheProgram = {registerEveryWindow};

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void recommendedSettings();
    void noSettingsFile();
    void withTheProgramsOwnWindows();
    void theProgramsWindowsAtTheirStartPositions();
    void progressTextsAndBar();
    void splashStaysUpUntilStartUpIsDone();
    void restartEndsSingleCycleAndComesBackInRun();
};

void StartupTest::recommendedSettings() {
    Shell shell;
    App& app = *shell.app;
    Calls calls;
    installStandIns(app, calls);
    // What the learner sees behind each call: the splash's progress text, the main
    // window; and whether start-up is marked done.
    QMap<QString, QString> splash;
    bool maximisedAtLoad = false;
    bool doneAtIndex = true;
    QMdiArea* clientAtIndex = nullptr;
    calls.onCall = [&](const QString& entry) {
        splash[entry] = splashText(app);
        if (entry == QStringLiteral("A load start-up")) {
            const FrmMDI* mdi = app.existingMainWindow();
            maximisedAtLoad =
                mdi && mdi->isVisible() && mdi->windowState().testFlag(Qt::WindowMaximized);
        }
        if (entry == QStringLiteral("loadNaviIndex")) {
            doneAtIndex = app.sim.st.startupDone;
            clientAtIndex = app.mdiClientWnd();
        }
    };
    shell.boot();

    // Each step for every subsystem, in the order they registered, before the next
    // step: the early windows before the splash, the windows loaded behind it, the chip
    // image prepared, then every window placed and the chosen ones opened; the tours'
    // index last, then the registers.
    QCOMPARE(calls.log,
             (QStringList{"A beforeSplash", "B beforeSplash", "A load start-up", "B load start-up",
                          "memoryCleared", "A place start-up", "B place start-up",
                          "A openChosen start-up", "B openChosen start-up", "loadNaviIndex",
                          "registersInitialised"}));
    QCOMPARE(splash["A beforeSplash"], QString());
    QCOMPARE(splash["A load start-up"], QStringLiteral("メインウィンドウロード中です。"));
    QVERIFY(maximisedAtLoad);
    QCOMPARE(splash["memoryCleared"], QStringLiteral("メモリ処理中です。"));
    QCOMPARE(splash["A place start-up"], QStringLiteral("メモリ処理中です。"));
    QVERIFY(!splash["loadNaviIndex"].isEmpty());
    QVERIFY(!doneAtIndex);

    FrmMDI* mdi = app.existingMainWindow();
    QCOMPARE(mdi->windowTitle(), QStringLiteral("Sertavo"));
    QCOMPARE(clientAtIndex, mdi->mdiArea());
    QCOMPARE(app.mdiClientWnd(), mdi->mdiArea());
    QVERIFY(!app.windows().existing(core_windows::frmVersion));

    const SimState& st = app.sim.st;
    QVERIFY(st.startupDone);
    QCOMPARE(st.runMode, int16_t{kRun});
    QVERIFY(mdi->timTick().isActive());
    QCOMPARE(mdi->timTick().interval(), 20);

    // Memory clear on, Full transfer.
    for (int a = 0; a < addr::kAreasEnd; ++a)
        QCOMPARE(st.chipMem[a], uint8_t{0});
    QVERIFY(registersAfterStartUp(st, 0x13));
    QCOMPARE(st.fullHalfBit, uint8_t{0x10});

    // The first tick starts the continuous scan of SA 1 to 5.
    mdi->timTick_Timer();
    QVERIFY(st.scanContinuous);
    QVERIFY(!st.scanOnce);
    QCOMPARE(st.scanLastSA, int16_t{5});
    const uint8_t ssr = st.chipMem[addr::kSSR];
    QCOMPARE(ssr & 0x80, 0x80);
    QVERIFY((ssr & 0x3F) >= 1 && (ssr & 0x3F) <= 5);
}

void StartupTest::noSettingsFile() {
    Shell shell(kNoSettingsFile, kTheProgram);
    App& app = *shell.app;
    shell.boot();

    WindowRegistry& w = app.windows();
    QVERIFY(app.existingMainWindow()->isVisible());
    QVERIFY(w.isShown(board_windows::frmHard));
    // Created, but nothing asks for them to be shown.
    for (WindowId id :
         {memwin_windows::frmRegister, memwin_windows::frmDumpCDIO, memwin_windows::frmDumpC17,
          memwin_windows::frmDumpDRC, guide_windows::frmHint}) {
        QVERIFY2(w.existing(id), windowName(id));
        QVERIFY2(!w.isShown(id), windowName(id));
    }

    // Memory clear off: the areas hold random bytes, the registers their start values.
    const SimState& st = app.sim.st;
    int zeros = 0;
    for (int a = 0; a < addr::kAreasEnd; ++a)
        zeros += st.chipMem[a] == 0;
    QVERIFY(zeros < 40); // about 5.5 expected among 1408 random bytes
    QVERIFY(registersAfterStartUp(st, 0x13));
    QVERIFY(st.startupDone);
    QVERIFY(!w.existing(core_windows::frmVersion));
}

void StartupTest::withTheProgramsOwnWindows() {
    // With the real board window, start-up completes and scanning begins.
    Shell shell(iniWith(), {registerCoreWindows, registerBoardWindows});
    auto& app = shell.app;
    shell.boot();
    QVERIFY(app->existingMainWindow()->isVisible());
    QVERIFY(app->sim.st.startupDone);
    QCOMPARE(app->sim.st.chipMem[addr::kSCR], uint8_t{5});
    QVERIFY(!app->windows().existing(core_windows::frmVersion));
    app->existingMainWindow()->timTick_Timer();
    QVERIFY(app->sim.st.scanContinuous);
}

void StartupTest::theProgramsWindowsAtTheirStartPositions() {
    Shell shell(iniWith(), kTheProgram);
    auto& app = shell.app;
    shell.boot();
    WindowRegistry& w = app->windows();
    QCOMPARE(app->progressStep(), 8);

    // The recommended settings open the register, hint and control+DI+DO windows.
    auto atStart = [&] {
        QVERIFY(w.isShown(board_windows::frmHard));
        QCOMPARE(clientPos(*app, board_windows::frmHard), QPoint(0, 0));
        QVERIFY(w.isShown(memwin_windows::frmRegister));
        QCOMPARE(w.frame(memwin_windows::frmRegister)->pos(), QPoint(453, 73)); // 6800, 1100
        QVERIFY(w.isShown(memwin_windows::frmDumpCDIO));
        QCOMPARE(clientPos(*app, memwin_windows::frmDumpCDIO), QPoint(800, 0));
        for (WindowId id : {memwin_windows::frmDumpC17, memwin_windows::frmDumpDRC})
            QVERIFY2(w.existing(id) && !w.isShown(id), windowName(id));
        QCOMPARE(clientPos(*app, memwin_windows::frmDumpC17), QPoint(700, 87));
        QCOMPARE(clientPos(*app, memwin_windows::frmDumpDRC), QPoint(507, 667));
        QVERIFY(w.isShown(guide_windows::frmHint));
        QCOMPARE(clientPos(*app, guide_windows::frmHint), QPoint(840, 447));
    };
    atStart();

    // The learner moves windows about and opens side windows; a restart rebuilds the
    // board, register and memory windows, hides the others and puts them all back.
    w.move(memwin_windows::frmDumpCDIO, 3000, 3000);
    w.move(guide_windows::frmHint, 100, 100);
    w.show(board_windows::frmDefault);
    const QPointer<QWidget> oldBoard = w.existing(board_windows::frmHard);
    const QPointer<QWidget> oldRegister = w.existing(memwin_windows::frmRegister);
    const QPointer<QWidget> oldDump = w.existing(memwin_windows::frmDumpC17);
    const QPointer<QWidget> hint = w.existing(guide_windows::frmHint);
    restartSimulator(*app);
    atStart();
    QVERIFY(oldBoard.isNull() && oldRegister.isNull() && oldDump.isNull());
    QCOMPARE(w.existing(guide_windows::frmHint), hint.data());
    QVERIFY(!w.isShown(board_windows::frmDefault));
}

void StartupTest::progressTextsAndBar() {
    Shell shell(kNoSettingsFile);
    auto& app = shell.app;
    struct Step {
        const char* text;
        int blanks;
        int barWidth;
    };
    // Bar width: step eighths of the 301-pixel text label.
    const Step steps[] = {
        {"メインウィンドウロード中です。", 9, 38},
        {"ハードウェアウィンドウロード中です。", 8, 75},
        {"レジスタウィンドウロード中です。", 8, 113},
        {"メモリウィンドウロード中です。", 9, 150},
        {"メモリウィンドウロード中です。", 9, 188},
        {"メモリウィンドウロード中です。", 9, 226},
        {"メモリ処理中です。", 12, 263},
        {"レジスタヒントウィンドウロード中です。", 7, 301},
        {"ナビゲーションウィンドウ設定中です。", 8, 301}, // the ninth leaves the bar full
    };
    FrmVersion* v = app->versionWindow();
    v->showWindow();
    v->showProgressBar();
    QCOMPARE(v->lblProcess(1)->width(), 0);
    QVERIFY(v->lblProcess(0)->isVisible() && v->lblProcess(1)->isVisible());
    for (const Step& s : steps) {
        const QString msg = QString::fromUtf8(s.text);
        app->showProgress(msg);
        const QString expected = QString(s.blanks, kWideBlank) + msg;
        QCOMPARE(v->lblProcess(0)->text(), expected);
        QCOMPARE(v->lblProcess(1)->text(), expected);
        QCOMPARE(v->lblProcess(1)->width(), s.barWidth);
        QCOMPARE(v->lblProcess(0)->width(), 301);
    }
    QCOMPARE(app->progressStep(), 8);
}

void StartupTest::splashStaysUpUntilStartUpIsDone() {
    Shell shell(iniWith(), kTheProgram);
    auto& app = shell.app;
    bool checked = false;
    // The navigation index is read just before start-up is marked done.
    app->services().guide.loadNaviIndex = [&] {
        checked = true;
        FrmVersion* v = app->windows().existingAs<FrmVersion>(core_windows::frmVersion);
        QVERIFY(v && v->isVisible());
        QVERIFY(v->picProgress()->isVisible());
        QCOMPARE(v->lblProcess(1)->width(), 301);
        // Five seconds and more pass, and the learner clicks the splash: it stays.
        for (int i = 0; i < 7; ++i)
            v->timTimer_Timer();
        QVERIFY(v->isVisible());
        QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(30, 30));
        QVERIFY(v->isVisible());
        QCOMPARE(v->timTimer().interval(), 500);
        QVERIFY(v->timTimer().isActive());
    };
    shell.boot();
    QVERIFY(checked);
    QVERIFY(!app->windows().existing(core_windows::frmVersion));
}

void StartupTest::restartEndsSingleCycleAndComesBackInRun() {
    Shell shell;
    App& app = *shell.app;
    Calls calls;
    installStandIns(app, calls);
    shell.boot();
    FrmMDI* mdi = app.existingMainWindow();
    SimState& st = app.sim.st;

    mdi->lblRunMode_Click(kSlow);
    // A single cycle over SA 1 to 3 is under way at SA 2.
    st.scanOnce = true;
    st.scanContinuous = false;
    st.scanSA = 2;
    st.scanLastSA = 3;
    st.chipMem[addr::kSCR + 1] = 3;
    st.chipMem[0x123] = 0xAA;

    // Throughout, the run mode is "restarting" and start-up is not done, so a tick that
    // comes while the windows are rebuilt does nothing; the chip image is ready before
    // the windows load.
    calls.log.clear();
    QStringList whileRunning;
    bool chipReadyAtLoad = false;
    const uint64_t stepsBefore = mdi->simulationSteps();
    calls.onCall = [&](const QString& entry) {
        if (st.runMode != kRestarting || st.startupDone) whileRunning << entry;
        if (entry == QStringLiteral("A load restart")) {
            chipReadyAtLoad = st.chipMem[0x123] == 0 && registersAfterStartUp(st, 0x13);
            mdi->timTick_Timer(); // a tick that comes meanwhile
        }
    };

    restartSimulator(app);

    // Every subsystem's windows close first, then come up again as at start-up, without
    // the early step before the splash and without the tours' index; RUN is chosen as
    // by its label, which closes the selector.
    QCOMPARE(calls.log, (QStringList{"A closeForRestart", "B closeForRestart", "memoryCleared",
                                     "registersInitialised", "A load restart", "B load restart",
                                     "A place restart", "B place restart", "A openChosen restart",
                                     "B openChosen restart", "hideSelector"}));
    QVERIFY2(whileRunning.isEmpty(), qPrintable(whileRunning.join(", ")));
    QVERIFY(chipReadyAtLoad);
    QCOMPARE(mdi->simulationSteps(), stepsBefore);

    QVERIFY(st.startupDone);
    QCOMPARE(st.runMode, int16_t{kRun});
    QCOMPARE(mdi->timTick().interval(), 20);
    QVERIFY(mdi->timTick().isActive());
    QCOMPARE(mdi->shpTick()->width(), 51);
    QCOMPARE(mdi->lblRunMode(0)->palette().color(QPalette::Window), QColor(255, 224, 192));
    QCOMPARE(mdi->lblRunMode(2)->palette().color(QPalette::Window), QColor(255, 255, 192));
    QCOMPARE(app.mdiClientWnd(), mdi->mdiArea());

    QVERIFY(!st.scanOnce && !st.scanContinuous);
    QCOMPARE(st.scanSA, uint8_t{0});
    QCOMPARE(st.chipMem[0x123], uint8_t{0});
    QVERIFY(registersAfterStartUp(st, 0x13));

    // Only the continuous scan of SA 1 to 5 comes back.
    mdi->timTick_Timer();
    QVERIFY(st.scanContinuous);
    QVERIFY(!st.scanOnce);
    QCOMPARE(st.scanLastSA, int16_t{5});
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
