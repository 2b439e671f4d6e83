// Sertavo: each subsystem registers its windows, start-up runs, then the event loop
// until the main window's exit question ends it.

#include "core/ui/app.h"
#include "core/ui/startup.h"
#include "program.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // Every tick redraws a few small rectangles (the tick mark, changed LEDs and memory
    // cells). Through X11 shared memory each such redraw first waits for the X server to
    // be done with the last one, a round trip per tick; sent over the connection they
    // need none. The user's own choice of the variable wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication qapp(argc, argv);
    // Only the exit question ends the program, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    sertavo::App app(QCoreApplication::applicationDirPath());
    // The exit question may be answered while start-up, a restart or a window's handler
    // lets pending events run (a beep does). None of them may go on with every window
    // gone, and before the event loop runs there is no loop to end: once the windows
    // are closed the program ends right there. Nothing is left to save.
    app.quit = [] {
        std::fflush(nullptr);
        std::_Exit(0);
    };
    sertavo::registerEveryWindow(app);
    sertavo::runMain(app);
    return QApplication::exec();
}
