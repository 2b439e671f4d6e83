#include "core/ui/startup.h"

#include "board/ui/board_windows.h"
#include "core/settings.h"
#include "core/ui/app.h"
#include "core/ui/core_windows.h"
#include "core/ui/frm_mdi.h"
#include "core/ui/frm_version.h"
#include "core/ui/window_api.h"
#include "guide/ui/guide_windows.h"
#include "memwin/ui/memwin_windows.h"

#include <QCoreApplication>

namespace sertavo {

namespace {

void letPendingMessagesRun() {
    QCoreApplication::processEvents();
}

// The board window at the top-left corner of the client area, shown and drawn.
void showBoardWindow(App& app) {
    WindowRegistry& w = app.windows();
    if (!w.window(board_windows::frmHard)) return;
    w.move(board_windows::frmHard, 0, 0);
    w.show(board_windows::frmHard);
    w.repaintNow(board_windows::frmHard);
}

// The register window, shown when the settings ask for it.
void loadRegisterWindow(App& app) {
    WindowRegistry& w = app.windows();
    w.window(memwin_windows::frmRegister);
    if (app.sim.settings.openWindow[1] != 0) {
        w.show(memwin_windows::frmRegister);
        w.repaintNow(memwin_windows::frmRegister);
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
    w.show(guide_windows::frmHint);
    w.repaintNow(guide_windows::frmHint);
    letPendingMessagesRun();
}

} // namespace

void runMain(App& app) {
    Simulator& sim = app.sim;
    readSettings(app.programFolder().toStdString(), sim.settings, sim.st);
    // Creates the board window, and with it the main window, whose tick runs from now.
    app.openBeep();
    if (auto* board = app.windows().as<BoardWindowApi>(board_windows::frmHard))
        board->setFormWidth();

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
    w.window(memwin_windows::frmDumpCDIO);
    app.showProgress(QStringLiteral("メモリウィンドウロード中です。"));
    w.window(memwin_windows::frmDumpC17);
    app.showProgress(QStringLiteral("メモリウィンドウロード中です。"));
    w.window(memwin_windows::frmDumpDRC);

    app.showProgress(QStringLiteral("メモリ処理中です。"));
    initMemory(app);
    placeWindows(app); // creates the register hint window
    openChosenDumpWindows(app);

    app.showProgress(QStringLiteral("レジスタヒントウィンドウロード中です。"));
    w.window(guide_windows::frmHint);
    showHintIfChosen(app);
}

void placeWindows(App& app) {
    WindowRegistry& w = app.windows();
    w.move(memwin_windows::frmRegister, 1100, 6800);
    w.move(memwin_windows::frmDumpCDIO, 0, 12000);
    w.move(guide_windows::frmHint, 6700, 12600);
    w.move(memwin_windows::frmDumpC17, 1300, 10500);
    w.move(memwin_windows::frmDumpDRC, 10000, 7600);
}

void restartSimulator(App& app) {
    Simulator& sim = app.sim;
    WindowRegistry& w = app.windows();
    sim.st.runMode = kRestarting; // the tick now does nothing
    sim.st.startupDone = false;

    for (WindowId id :
         {board_windows::frmHard, memwin_windows::frmRegister, memwin_windows::frmDumpCDIO,
          memwin_windows::frmDumpC17, memwin_windows::frmDumpDRC})
        w.destroy(id);
    for (WindowId id :
         {guide_windows::frmHint, board_windows::frmDefault, board_windows::frmKAIROZU})
        w.hide(id);

    initMemory(app);
    sim.initRegisters();
    sim.st.chipMem[addr::kSCR] = 0x05;

    showBoardWindow(app);
    placeWindows(app);
    loadRegisterWindow(app);
    for (WindowId id :
         {memwin_windows::frmDumpCDIO, memwin_windows::frmDumpC17, memwin_windows::frmDumpDRC})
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
