#pragma once
// Bringing the program up, rebuilding the simulated system from the settings held in
// memory, and taking the program down.

namespace sertavo {

class App;

// Start-up (the program's entry procedure): settings, windows behind the splash,
// chip image and satellite state, then the scan of SA 1 to 5.
void runMain(App& app);
// The eight progress steps of start-up that create the windows (each subsystem's
// WindowSteps load, place and openChosen) and prepare the chip image.
void loadWindows(App& app);
// Rebuilds the windows that their owners rebuild at a restart and the chip image from
// the settings in memory, and starts again in RUN. Never call it from a handler of a
// window that it destroys (the board, register and memory windows).
void restartSimulator(App& app);
// Hides and destroys every window and ends the program; nothing is saved.
void endProgram(App& app);

} // namespace sertavo
