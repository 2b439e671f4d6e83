// Times a RUN tick with the board window, the register window and all three memory
// windows shown: 67 simulation steps, the tick mark, the refresh, and the redraw that
// follows it in the event loop.
//
//   sertavo_memwin_timing [ticks]
//
// Two cases: nothing in the memory areas changes (the path of almost every tick), and
// every byte of 000H-57FH changes before every tick (random bytes: all 1408 cells of the
// three windows redrawn, in red). Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include "board/ui/board_windows.h"
#include "board/ui/register_board_windows.h"
#include "core/ui/app.h"
#include "core/ui/frm_mdi.h"
#include "core/ui/register_core_windows.h"
#include "core/ui/startup.h"
#include "memwin/ui/memwin_windows.h"
#include "memwin/ui/register_memwin_windows.h"
#include "timing_common.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

using sertavo::timing::report;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int ticks = argc > 1 ? std::max(1, atoi(argv[1])) : 3000;

    QTemporaryDir folder;
    QByteArray settings = sertavo::timing::settingsIni(0, true);
    settings.replace("OPENWINDOW4=0", "OPENWINDOW4=1").replace("OPENWINDOW5=0", "OPENWINDOW5=1");
    if (!sertavo::timing::writeSettings(folder, settings)) return 1;
    sertavo::App app(folder.path());
    sertavo::registerCoreWindows(app);
    sertavo::registerBoardWindows(app);
    sertavo::registerMemwinWindows(app);
    app.quit = [] {};
    sertavo::runMain(app);
    sertavo::FrmMDI* mdi = app.existingMainWindow();
    // The ticks are driven here, one after the other, each followed by the redraw.
    mdi->lblRunMode_Click(1);
    auto& st = app.sim.st;
    st.runMode = sertavo::kRun;

    sertavo::WindowRegistry& w = app.windows();
    int shown = 0;
    for (sertavo::WindowId id :
         {sertavo::board_windows::frmHard, sertavo::memwin_windows::frmRegister,
          sertavo::memwin_windows::frmDumpCDIO, sertavo::memwin_windows::frmDumpC17,
          sertavo::memwin_windows::frmDumpDRC})
        shown += w.isShown(id) ? 1 : 0;
    if (shown != 5) {
        std::printf("not every window is shown (%d of 5)\n", shown);
        return 1;
    }

    auto measure = [&](auto&& beforeTick) {
        return sertavo::timing::measureTicks(mdi, ticks, [&](int) { beforeTick(); });
    };

    // Warm up: the scan runs, every board answered, the start-up marks drawn.
    for (int i = 0; i < 300; ++i)
        sertavo::timing::tick(mdi);
    std::printf("scanning: %s\n", st.scanContinuous ? "yes" : "no");

    report("RUN tick, board, register and three memory windows, memory unchanged", measure([] {}));

    std::mt19937 rng(20261214);
    std::uniform_int_distribution<int> byte(0, 255);
    report("RUN tick, board, register and three memory windows, every byte of 000H-57FH "
           "changing",
           measure([&] {
               for (int a = 0; a < sertavo::addr::kAreasEnd; ++a) {
                   const auto old = st.chipMem[a];
                   auto b = static_cast<uint8_t>(byte(rng));
                   st.chipMem[a] = b == old ? static_cast<uint8_t>(b ^ 0xFF) : b;
               }
           }));
    return 0;
}
