#pragma once
// What each run mode makes of the main window's tick: how often it comes, how many
// simulation steps it runs, and how far the tick mark moves each time it steps.

#include "core/sim_state.h"

#include <array>

namespace sertavo {

struct RunModeTick {
    int interval;     // milliseconds between ticks; 0 stops the timer
    int stepsPerTick; // simulation steps of a tick; the tick mark moves only when it steps
    int markWidth;    // pixels
};

// By RunMode. "1-Time" runs its one step when its label is clicked, none per tick.
inline constexpr std::array<RunModeTick, 4> kRunModeTicks = {{
    {20, 67, 51}, // RUN
    {0, 0, 9},    // STOP
    {300, 1, 9},  // SLOW
    {0, 0, 9},    // 1-Time
}};

// The tick of runMode; nullptr while the simulator restarts, when a tick does nothing.
constexpr const RunModeTick* runModeTick(int runMode) {
    if (runMode < 0 || runMode >= static_cast<int>(kRunModeTicks.size())) return nullptr;
    return &kRunModeTicks[static_cast<std::size_t>(runMode)];
}

// The tick mark's left edge after one step: a mark width further, back to 0 once that
// would lie beyond pixel 144.
constexpr int nextTickMarkLeft(int left, int width) {
    constexpr int kTickLimit = 144;
    return left + width > kTickLimit ? 0 : left + width;
}

} // namespace sertavo
