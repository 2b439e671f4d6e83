#include "core/ui/startup.h"

#include "core/settings.h"
#include "core/ui/app.h"
#include "core/ui/core_windows.h"
#include "core/ui/frm_mdi.h"
#include "core/ui/frm_version.h"

#include <QCoreApplication>

namespace sertavo {

namespace {

void letPendingMessagesRun() {
    QCoreApplication::processEvents();
}

void initMemory(App& app) {
    if (app.sim.settings.memoryClear != 0)
        app.sim.clearMemory();
    else
        app.sim.randomizeMemory();
    app.sim.resetSimState();
}

// Runs one step of every subsystem's windows, in the order they registered.
template <class Step, class... Args> void runStep(App& app, Step WindowSteps::*step, Args... args) {
    for (const WindowSteps& steps : app.windowSteps())
        (steps.*step)(args...);
}

// Every window at its start position and the chosen ones shown.
void placeAndOpenWindows(App& app, Start start) {
    runStep(app, &WindowSteps::place, start);
    runStep(app, &WindowSteps::openChosen, start);
    app.rememberMdiClient();
}

} // namespace

void runMain(App& app) {
    Simulator& sim = app.sim;
    readSettings(app.programFolder().toStdString(), sim.settings, sim.st);
    runStep(app, &WindowSteps::beforeSplash);
    app.openBeep();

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
    if (auto* v = app.windows().existingAs<FrmVersion>(core_windows::frmVersion)) v->hideVersion();
}

void loadWindows(App& app) {
    app.showProgress(QStringLiteral("メインウィンドウロード中です。"));
    app.mainWindow()->showMaximized();
    runStep(app, &WindowSteps::load, Start::Program);
    app.showProgress(QStringLiteral("メモリ処理中です。"));
    initMemory(app);
    placeAndOpenWindows(app, Start::Program);
}

void restartSimulator(App& app) {
    Simulator& sim = app.sim;
    sim.st.runMode = kRestarting; // the tick now does nothing
    sim.st.startupDone = false;

    runStep(app, &WindowSteps::closeForRestart);
    initMemory(app);
    sim.initRegisters();
    sim.st.chipMem[addr::kSCR] = 0x05;
    runStep(app, &WindowSteps::load, Start::Restart);
    placeAndOpenWindows(app, Start::Restart);

    app.openBeep(); // as at start-up: BEEP.WAV as it stands now, or the system beep
    // A single scan cycle that was running ends here; the next step starts the
    // continuous scan of SA 1 to 5 afresh.
    sim.stopScan();
    app.mainWindow()->lblRunMode_Click(kRun);
    sim.st.startupDone = true;
}

void endProgram(App& app) {
    app.closeAllWindows();
    app.markEnded();
    if (app.quit) app.quit();
}

} // namespace sertavo
