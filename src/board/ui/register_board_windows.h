#pragma once

namespace sertavo {

class App;

// Puts the board subsystem's windows into the registry: the board window, the
// circuit-diagram window, the strobe commentary, the serial data generator and the
// default-settings window.
void registerBoardWindows(App& app);

} // namespace sertavo
