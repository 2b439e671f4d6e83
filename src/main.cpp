// Sertavo: each subsystem registers its windows, start-up runs, then the event loop
// until the main window's exit question ends it.

#include "board/ui/register_board_windows.h"
#include "core/ui/app.h"
#include "core/ui/register_core_windows.h"
#include "core/ui/startup.h"
#include "guide/ui/register_guide_windows.h"
#include "memwin/ui/register_memwin_windows.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    // Only the exit question ends the program, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    sertavo::App app(QCoreApplication::applicationDirPath());
    sertavo::registerCoreWindows(app);
    sertavo::registerBoardWindows(app);
    sertavo::registerMemwinWindows(app);
    sertavo::registerGuideWindows(app);
    sertavo::runMain(app);
    return QApplication::exec();
}
