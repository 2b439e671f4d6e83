// Times the shell: start-up until the first tick of the main window, and one RUN tick
// (67 simulation steps, the tick mark, the refresh) with no other window open.
//
//   sertavo_app_timing [ticks]
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include "board/ui/register_board_windows.h"
#include "core/ui/app.h"
#include "core/ui/frm_mdi.h"
#include "core/ui/register_core_windows.h"
#include "core/ui/startup.h"
#include "timing_common.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using sertavo::timing::report;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication qapp(argc, argv);
    const int ticks = argc > 1 ? std::max(1, atoi(argv[1])) : 20000;

    QTemporaryDir folder;
    if (!sertavo::timing::writeSettings(folder, sertavo::timing::settingsIni(5, true))) return 1;

    // --- start-up to the first tick, with the program's own windows
    double startupMs = 0;
    double firstTickMs = 0;
    {
        QElapsedTimer t;
        t.start();
        sertavo::App app(folder.path());
        sertavo::registerCoreWindows(app);
        sertavo::registerBoardWindows(app);
        sertavo::runMain(app);
        startupMs = double(t.nsecsElapsed()) / 1e6;
        sertavo::FrmMDI* mdi = app.existingMainWindow();
        const uint64_t steps = mdi->simulationSteps();
        while (mdi->simulationSteps() == steps)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        firstTickMs = double(t.nsecsElapsed()) / 1e6;
        std::printf("QApplication up after       %8.2f ms (from main)\n",
                    double(sinceStart.nsecsElapsed()) / 1e6 - firstTickMs);
        std::printf("start-up (runMain)           %8.2f ms\n", startupMs);
        std::printf("start-up to first tick after %8.2f ms\n", firstTickMs);
        std::printf("scanning after first tick:   %s\n", app.sim.st.scanContinuous ? "yes" : "no");
    }

    // --- a RUN tick with no other window open, the scan of SA 1 to 5 running
    {
        sertavo::App app(folder.path());
        sertavo::registerCoreWindows(app);
        sertavo::registerBoardWindows(app);
        sertavo::FrmMDI* mdi = app.mainWindow();
        mdi->show();
        app.sim.initRegisters();
        app.sim.st.chipMem[0x580] = 0x05;
        app.sim.st.startupDone = true;
        std::vector<double> us;
        us.reserve(ticks);
        for (int i = 0; i < 100; ++i)
            mdi->timTick_Timer(); // warm up
        QElapsedTimer t;
        for (int i = 0; i < ticks; ++i) {
            t.start();
            mdi->timTick_Timer();
            us.push_back(double(t.nsecsElapsed()) / 1e3);
        }
        const double mean = report("RUN tick (67 steps, mark, refresh)", us);
        std::printf("  per step (mean) %6.1f ns\n", mean / 67.0 * 1000.0);
        std::printf("  scanning: %s, SSR %02X\n", app.sim.st.scanContinuous ? "yes" : "no",
                    app.sim.st.chipMem[0x582]);
    }
    return 0;
}
