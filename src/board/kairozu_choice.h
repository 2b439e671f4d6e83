#pragma once
// Which circuit-diagram picture of the folder Kairozu shows a board, and which Half
// overlay goes at its top-left corner, for the current transfer mode, bus type,
// cascade boards and IOS mode.

#include "core/sim_state.h"

#include <string>
#include <vector>

namespace sertavo {

class Simulator;

// The diagram numbers, as the chip pictures name their boards.
inline constexpr int kKairozuCenter = 0;
inline constexpr int kKairozuNo5 = 5;
inline constexpr int kKairozuCount = 6;

inline constexpr const char* kKairozuFolder = "Kairozu";

// What the choice depends on.
struct KairozuInputs {
    unsigned fullHalfBit = bcr::kFull; // any other value is Half
    int cpuType = 0;                   // 0 and 2 are the 16-bit buses
    bool cascadeNo2 = false;           // cascade board No2 attached to No1
    bool cascadeNo4 = false;           // cascade board No4 attached to No3
    int board5IOS = 0;
};

// Read from the shared state, the settings and the wiring.
KairozuInputs kairozuInputs(const Simulator& sim);

struct KairozuFiles {
    std::string main;
    std::string overlay; // empty: no overlay
    bool operator==(const KairozuFiles&) const = default;
};

// The files of diagram n (0 center board .. 5 board No5); both names are empty for a
// number outside 0..5.
KairozuFiles kairozuFiles(int n, const KairozuInputs& in);

// Every file name that kairozuFiles can give, overlays included, each once.
std::vector<std::string> kairozuFileNames();

// <programFolder>/Kairozu/<name>.
std::string kairozuPath(const std::string& programFolder, const std::string& name);

// The diagram last shown. It belongs to the program, not to the diagram window, so that
// it outlives the window; 0 at program start.
struct KairozuIndex {
    int kairozuIndex = 0;

    // setKAIROZU(n): the files to show, remembering n.
    KairozuFiles show(int n, const KairozuInputs& in);
    // changeKAIROZU(n): whether the window must show diagram n again.
    bool needsRedraw(int n, bool windowVisible) const { return windowVisible && n == kairozuIndex; }
};

} // namespace sertavo
