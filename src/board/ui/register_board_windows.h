#pragma once

namespace sertavo {

class App;

// Puts the board subsystem's windows into the registry (the board window, the
// circuit-diagram window, the strobe commentary, the serial data generator and the
// default-settings window) and installs their BoardServices and start-up and restart
// steps.
void registerBoardWindows(App& app);

} // namespace sertavo
