#pragma once
// The whole program: every subsystem's windows, registered in the order in which start-up
// and a restart run their steps. main() and the tests that start the real program call it.

#include "board/ui/register_board_windows.h"
#include "core/ui/app.h"
#include "core/ui/register_core_windows.h"
#include "guide/ui/register_guide_windows.h"
#include "memwin/ui/register_memwin_windows.h"

namespace sertavo {

inline void registerEveryWindow(App& app) {
    registerCoreWindows(app);
    registerBoardWindows(app);
    registerMemwinWindows(app);
    registerGuideWindows(app);
}

} // namespace sertavo
