#pragma once
// How one subsystem reaches another. What a subsystem offers the others is a small
// group of routines here, below all of them; the owner installs its routines when it
// registers its windows, and a caller reaches them through the simulator
// (`sim.services`, `app.services()` in the windows). A routine nobody installed does
// nothing and answers its type's default, so a caller never asks whether the owner is
// there, and a test installs stand-ins in its place.

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace sertavo {

template <class Signature> class Hook;

template <class R, class... Args> class Hook<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    Hook& operator=(Function f) {
        f_ = std::move(f);
        return *this;
    }
    R operator()(Args... args) const {
        if (f_) return f_(args...);
        if constexpr (!std::is_void_v<R>) return R{};
    }
    explicit operator bool() const { return static_cast<bool>(f_); }

private:
    Function f_;
};

// A window's place, Top and Left in twips.
struct TwipsPoint {
    int top = 0;
    int left = 0;

    bool operator==(const TwipsPoint&) const = default;
};

// Offered by the memory and register windows.
struct MemoryWindowServices {
    // Redraws the bytes that changed in every shown memory window. The tick calls it.
    Hook<void()> refreshAllDumps;
    // The memory is all 0: the cleared bytes become what the memory windows last drew,
    // and every shown one is redrawn in full without marking any byte as changed.
    Hook<void()> memoryCleared;
    // Redraws the register values when the register window is shown. The tick calls it.
    Hook<void()> showRegisterValues;
    // The registers hold their start values: the register window takes BCR's low byte
    // as unchanged, then shows the values.
    Hook<void()> registersInitialised;
    // initDumpLayout's area for all three memory windows.
    static constexpr int kEveryArea = -1;
    // Lays the memory window of area (0 control/DI/DO, 1 C1～C7, 2 DRC; kEveryArea) out
    // for the bus type, then redraws every shown memory window in full. The bus-type
    // choice calls it.
    Hook<void(int area)> initDumpLayout;
    // Hides the Memory Read window when it is shown (a 16-bit bus was chosen).
    Hook<void()> hideMemoryRead;
    // The tool bar's "Memory Window": the selector dropped down below the tool bar, its
    // left edge at leftTwips of the client area.
    Hook<void(int leftTwips)> openSelector;
    // Any other action of the tool bar or a diagram brought to the front closes it.
    Hook<void()> hideSelector;
    // The tool bar's "Register Window": the register window shown, in front.
    Hook<void()> showRegisterWindow;
};

// Offered by the board's windows.
struct BoardServices {
    // The board window's Top and Left in the main window's client area; 0, 0 without one.
    Hook<TwipsPoint()> boardWindowPlace;
    // The tool bar's "Simurator Default Set": the default-settings window at its place,
    // in front.
    Hook<void()> openDefaultSettings;
    // The default-settings window's Mdef_Set: the recommended values into the settings in
    // memory, the file untouched; the window is created hidden when it does not exist.
    // A tour start calls it before it restarts the simulator.
    Hook<void()> Mdef_Set;
};

// Offered by the guidance windows.
struct GuideServices {
    // The register window's choice: selects the first hint tab naming regName (see
    // hintTabNaming), then lets pending window messages run; nothing while the hint
    // window is not shown or no tab names it.
    Hook<void(std::string_view regName)> selectHintTab;
    // The control+DI+DO memory window's choice: selects hint tab index (from 0) while the
    // hint window is shown; a tab it does not have changes nothing.
    Hook<void(int index)> selectHintTabIndex;
    // The tool bar's "Register Hint": the hint window shown, active and in front.
    Hook<void()> showHintWindow;
    // Whether a tour's window is up, which the tool bar's "Navigator" leaves alone.
    Hook<bool()> tourShown;
    // The tool bar's "Navigator": the tour list, modal, at the screen's bottom right.
    Hook<void()> openTourList;
    // Reads the navigation index. Start-up calls it once the windows are up.
    Hook<void()> loadNaviIndex;
};

struct Services {
    MemoryWindowServices memory;
    BoardServices board;
    GuideServices guide;
};

} // namespace sertavo
