/*
 * Picks the circuit-diagram picture, and an optional Half overlay, for a board number from a
 * snapshot of simulator inputs. It also lists every file name the choice can produce, builds paths
 * into the Kairozu folder, and remembers the diagram last shown. kairozuInputs takes the snapshot;
 * kairozuFiles is a pure function of the number and that snapshot.
 */
#include "board/kairozu_choice.h"

#include "core/simulator.h"

#include <algorithm>

namespace sertavo {

namespace {

constexpr const char* kSatelliteHalf = "Tq210_add_half.bmp";
constexpr const char* kIOHalf = "Tq220_add_half.bmp";

bool isFull(const KairozuInputs& in) {
    // Any fullHalfBit other than bcr::kFull counts as Half.
    return in.fullHalfBit == bcr::kFull;
}

} // namespace

KairozuInputs kairozuInputs(const Simulator& sim) {
    KairozuInputs in;
    in.fullHalfBit = sim.st.fullHalfBit;
    in.cpuType = sim.settings.cpuType;
    in.cascadeNo2 = sim.wiring.cascadeAttached(0);
    in.cascadeNo4 = sim.wiring.cascadeAttached(1);
    in.board5IOS = sim.st.board5IOS;
    return in;
}

KairozuFiles kairozuFiles(int n, const KairozuInputs& in) {
    const bool full = isFull(in);
    switch (n) {
    case 0:
        // The center picture depends on mode and bus width; e.g. Half with a 16-bit bus gives
        // "TQ230_HALF_16BIT.BMP". It never gets an overlay.
        return {std::string(full ? "TQ230_FULL_" : "TQ230_HALF_") +
                    (isSixteenBitBus(in.cpuType) ? "16BIT.BMP" : "8BIT.BMP"),
                ""};
    case 1:
    case 3: {
        // Diagrams 1 and 3 share one choice and differ only in which cascade flag they read. Only
        // in Half do they get the satellite overlay.
        const bool nested = n == 1 ? in.cascadeNo2 : in.cascadeNo4;
        return {nested ? "TQ210_FULL_NEST.BMP" : "TQ210_FULL.BMP", full ? "" : kSatelliteHalf};
    }
    case 2:
    case 4:
        return {"TQ210_NEST.BMP", ""};
    case 5:
        // The IOS mode is appended in decimal, so mode 3 gives "TQ220_IOS_3.BMP".
        return {"TQ220_IOS_" + std::to_string(in.board5IOS) + ".BMP", full ? "" : kIOHalf};
    default:
        return {};
    }
}

std::vector<std::string> kairozuFileNames() {
    std::vector<std::string> names;
    auto add = [&](const std::string& name) {
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    // Tries every combination of number, the two fullHalf values, cpu types 0..3, one cascade flag
    // used for both boards, and IOS 0..7. Names keep their first-seen order, and empty names are
    // skipped.
    for (int n = 0; n < kKairozuCount; ++n)
        for (unsigned fullHalf : {0x10u, 0u})
            for (int cpu = 0; cpu < 4; ++cpu)
                for (bool cascade : {false, true})
                    for (int ios = 0; ios < 8; ++ios) {
                        const KairozuFiles f =
                            kairozuFiles(n, {fullHalf, cpu, cascade, cascade, ios});
                        add(f.main);
                        add(f.overlay);
                    }
    return names;
}

std::string kairozuPath(const std::string& programFolder, const std::string& name) {
    // A slash is added only between a non-empty folder and the name; an empty folder gives the
    // relative "Kairozu/<name>".
    const bool needsSlash = !programFolder.empty() && programFolder.back() != '/';
    return programFolder + (needsSlash ? "/" : "") + kKairozuFolder + "/" + name;
}

KairozuFiles KairozuIndex::show(int n, const KairozuInputs& in) {
    KairozuFiles f = kairozuFiles(n, in);
    // An out-of-range n yields an empty main name and leaves the remembered index unchanged.
    if (!f.main.empty()) kairozuIndex = n;
    return f;
}

} // namespace sertavo
