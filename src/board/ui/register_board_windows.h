#pragma once

namespace sertavo {

class App;

// Puts the board subsystem's windows into the registry (the board window).
void registerBoardWindows(App& app);

} // namespace sertavo
