#pragma once
// Plugs the memory and register windows into the program: their registry slots, the
// routines they offer the other subsystems (MemoryWindowServices) and their start-up and
// restart steps. main() calls it after registerBoardWindows.

namespace sertavo {

class App;

void registerMemwinWindows(App& app);

} // namespace sertavo
