#pragma once
// Plugs the memory and register windows into the program: their registry slots and the
// routines the core calls (refreshAllDumps, showRegisterValues, initDumpLayout,
// showDumpWindow). main() calls it after registerBoardWindows.

namespace sertavo {

class App;

void registerMemwinWindows(App& app);

} // namespace sertavo
