#pragma once
// What a subsystem's windows do when the program starts and when the simulated system
// restarts. Each subsystem installs its steps when it registers its windows
// (App::addWindowSteps); start-up and restart run each step for every subsystem in the
// order they registered. The start-up's order of events is the core's, what happens to
// a window at each step is its owner's: where it starts, whether the settings show it,
// and whether a restart rebuilds it from its design or only hides it.

#include "core/services.h"

namespace sertavo {

enum class Start {
    Program, // start-up, behind the splash
    Restart, // the simulated system rebuilt from the settings in memory
};

struct WindowSteps {
    // Start-up only, before the splash: the windows that must exist from the outset.
    Hook<void()> beforeSplash;
    // The windows made, hidden or shown as the settings say; at start-up each with the
    // splash's progress text of its step.
    Hook<void(Start)> load;
    // The chip image is ready: every window at its start position.
    Hook<void(Start)> place;
    // The windows the settings open shown, with what start-up shows while they come up.
    Hook<void(Start)> openChosen;
    // Restart only, before anything else: the windows rebuilt from their design are
    // destroyed, the others hidden.
    Hook<void()> closeForRestart;
};

} // namespace sertavo
