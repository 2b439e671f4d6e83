#include "core/ui/startup.h"

#include "core/settings.h"
#include "core/ui/app.h"
#include "core/ui/frm_mdi.h"
#include "core/ui/frm_version.h"
#include "core/ui/window_api.h"

#include <QCoreApplication>

namespace sertavo {

namespace {

void letPendingMessagesRun() {
    QCoreApplication::processEvents();
}

// The board window at the top-left corner of the client area, shown and drawn.
void showBoardWindow(App& app) {
    WindowRegistry& w = app.windows();
    if (!w.window(WindowId::frmHard)) return;
    w.move(WindowId::frmHard, 0, 0);
    w.show(WindowId::frmHard);
    w.repaintNow(WindowId::frmHard);
}

// The register window, shown when the settings ask for it.
void loadRegisterWindow(App& app) {
    WindowRegistry& w = app.windows();
    w.window(WindowId::frmRegister);
    if (app.sim.settings.openWindow[1] != 0) {
        w.show(WindowId::frmRegister);
        w.repaintNow(WindowId::frmRegister);
    }
}

void initMemory(App& app) {
    if (app.sim.settings.memoryClear != 0)
        app.sim.clearMemory();
    else
        app.sim.randomizeMemory();
    app.sim.resetSimState();
}

void openChosenDumpWindows(App& app) {
    const auto& open = app.sim.settings.openWindow;
    if (open[4] != 0) app.services().memory.showDumpWindow(1);
    if (open[5] != 0) app.services().memory.showDumpWindow(2);
    if (open[3] != 0) app.services().memory.showDumpWindow(0);
    app.rememberMdiClient();
}

void showHintIfChosen(App& app) {
    if (app.sim.settings.openWindow[2] == 0) return;
    WindowRegistry& w = app.windows();
    w.show(WindowId::frmHint);
    w.repaintNow(WindowId::frmHint);
    letPendingMessagesRun();
}

} // namespace

void runMain(App& app) {
    Simulator& sim = app.sim;
    readSettings(app.programFolder().toStdString(), sim.settings, sim.st);
    // Creates the board window, and with it the main window, whose tick runs from now.
    app.openBeep();
    if (auto* board = app.windows().as<BoardWindowApi>(WindowId::frmHard)) board->setFormWidth();

    if (FrmVersion* v = app.versionWindow()) {
        v->showWindow();
        v->showProgressBar();
    }
    letPendingMessagesRun();

    loadWindows(app);
    app.services().guide.loadNaviIndex();
    sim.st.startupDone = true;
    sim.initRegisters();
    sim.st.chipMem[addr::kSCR] = 0x05; // continuous scan of SA 1 to 5 from the next step
    if (auto* v = app.windows().existingAs<FrmVersion>(WindowId::frmVersion)) v->hideVersion();
}

void loadWindows(App& app) {
    WindowRegistry& w = app.windows();

    app.showProgress(QStringLiteral("メインウィンドウロード中です。"));
    app.mainWindow()->showMaximized();

    app.showProgress(QStringLiteral("ハードウェアウィンドウロード中です。"));
    showBoardWindow(app);
    letPendingMessagesRun();

    app.showProgress(QStringLiteral("レジスタウィンドウロード中です。"));
    loadRegisterWindow(app);
    if (app.sim.settings.openWindow[1] != 0) letPendingMessagesRun();

    app.showProgress(QStringLiteral("メモリウィンドウロード中です。"));
    w.window(WindowId::frmDumpCDIO);
    app.showProgress(QStringLiteral("メモリウィンドウロード中です。"));
    w.window(WindowId::frmDumpC17);
    app.showProgress(QStringLiteral("メモリウィンドウロード中です。"));
    w.window(WindowId::frmDumpDRC);

    app.showProgress(QStringLiteral("メモリ処理中です。"));
    initMemory(app);
    placeWindows(app); // creates the register hint window
    openChosenDumpWindows(app);

    app.showProgress(QStringLiteral("レジスタヒントウィンドウロード中です。"));
    w.window(WindowId::frmHint);
    showHintIfChosen(app);
}

void placeWindows(App& app) {
    WindowRegistry& w = app.windows();
    w.move(WindowId::frmRegister, 1100, 6800);
    w.move(WindowId::frmDumpCDIO, 0, 12000);
    w.move(WindowId::frmHint, 6700, 12600);
    w.move(WindowId::frmDumpC17, 1300, 10500);
    w.move(WindowId::frmDumpDRC, 10000, 7600);
}

void restartSimulator(App& app) {
    Simulator& sim = app.sim;
    WindowRegistry& w = app.windows();
    sim.st.runMode = kRestarting; // the tick now does nothing
    sim.st.startupDone = false;

    for (WindowId id : {WindowId::frmHard, WindowId::frmRegister, WindowId::frmDumpCDIO,
                        WindowId::frmDumpC17, WindowId::frmDumpDRC})
        w.destroy(id);
    for (WindowId id : {WindowId::frmHint, WindowId::frmDefault, WindowId::frmKAIROZU})
        w.hide(id);

    initMemory(app);
    sim.initRegisters();
    sim.st.chipMem[addr::kSCR] = 0x05;

    showBoardWindow(app);
    placeWindows(app);
    loadRegisterWindow(app);
    for (WindowId id : {WindowId::frmDumpCDIO, WindowId::frmDumpC17, WindowId::frmDumpDRC})
        w.window(id);
    openChosenDumpWindows(app);
    showHintIfChosen(app);

    app.openBeep(); // the sound device went with the old board window
    // A single scan cycle that was running ends here; the next step starts the
    // continuous scan of SA 1 to 5 afresh.
    sim.st.scanContinuous = false;
    sim.st.scanOnce = false;
    sim.st.scanSA = 0;
    app.mainWindow()->lblRunMode_Click(kRun);
    sim.st.startupDone = true;
}

void endProgram(App& app) {
    app.closeAllWindows();
    app.markEnded();
    if (app.quit) app.quit();
}

} // namespace sertavo
