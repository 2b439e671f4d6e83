// Times a RUN tick with the board window open: every board shown (both cascade boards
// and the PWM board of IOS mode 7), the scan of SA 1 to 5 running, and the window's
// redraw of what the tick changed.
//
//   sertavo_board_timing [ticks]
//
// Two cases: the output words stay as they are (nothing to redraw after the first
// tick), and every output word changes every tick (every LED of boards No1 to No4 and
// board No5's output pins and motor redrawn). Runs offscreen unless QT_QPA_PLATFORM
// says otherwise.

#include "board/ui/board_windows.h"
#include "board/ui/frm_hard.h"
#include "board/ui/register_board_windows.h"
#include "core/ui/app.h"
#include "core/ui/frm_mdi.h"
#include "core/ui/register_core_windows.h"
#include "core/ui/startup.h"
#include "timing_common.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using sertavo::timing::report;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int ticks = argc > 1 ? std::max(1, atoi(argv[1])) : 5000;

    QTemporaryDir folder;
    if (!sertavo::timing::writeSettings(folder, sertavo::timing::settingsIni(7, false))) return 1;
    sertavo::App app(folder.path());
    sertavo::registerCoreWindows(app);
    sertavo::registerBoardWindows(app);
    app.quit = [] {};
    sertavo::runMain(app);
    sertavo::FrmMDI* mdi = app.existingMainWindow();
    // The ticks are driven here, one after the other, each followed by the redraw.
    mdi->lblRunMode_Click(1);
    auto& st = app.sim.st;
    auto* board = app.windows().existingAs<sertavo::FrmHard>(sertavo::board_windows::frmHard);
    if (!board || !board->isVisible()) {
        std::printf("the board window is not shown\n");
        return 1;
    }
    st.runMode = sertavo::kRun;

    auto measure = [&](auto&& beforeTick) {
        return sertavo::timing::measureTicks(mdi, ticks, beforeTick);
    };

    const uint64_t stepsBefore = mdi->simulationSteps();
    for (int i = 0; i < 100; ++i)
        sertavo::timing::tick(mdi); // warm up: the scan runs, every board answered
    std::printf("steps per tick: %llu\n",
                static_cast<unsigned long long>((mdi->simulationSteps() - stepsBefore) / 100));
    std::printf("scanning: %s, boards shown: %d\n", st.scanContinuous ? "yes" : "no",
                int(std::count_if(board->parts().picBoard.begin(), board->parts().picBoard.end(),
                                  [](const sertavo::Part& p) { return p.visible; })));

    report("RUN tick, board window open, output words unchanged", measure([](int) {}));

    // Every station's output word changes every tick; board No5 drives its motor forward
    // at a duty that changes too.
    report("RUN tick, board window open, every output word changing", measure([&](int i) {
               for (int sa = 1; sa <= 5; ++sa) {
                   const int w = (i & 1) ? 0xAAAA : 0x5555;
                   st.chipMem[0x80 + 2 * sa] = static_cast<uint8_t>(w & 0xFF);
                   st.chipMem[0x80 + 2 * sa + 1] = static_cast<uint8_t>(w >> 8);
               }
               st.chipMem[0x80 + 2 * 5] = static_cast<uint8_t>(0x40 | (i % 64));
           }));
    return 0;
}
