#pragma once
// The routines of the windows' subsystems that the core and the board call: redrawing
// the memory and register windows, laying out and showing a memory window, reading
// the navigation index. The subsystem that owns a routine installs it when it registers
// its windows; a hook that nobody installed does nothing.

#include <functional>
#include <utility>

namespace sertavo {

template <class... Args> class Hook {
public:
    using Function = std::function<void(Args...)>;

    Hook& operator=(Function f) {
        f_ = std::move(f);
        return *this;
    }
    void operator()(Args... args) const {
        if (f_) f_(args...);
    }
    explicit operator bool() const { return static_cast<bool>(f_); }

private:
    Function f_;
};

struct WindowHooks {
    // Redraws the bytes that changed in every shown memory window, every byte while
    // SimState::dumpRefreshAll is set. The tick and the memory clear call it.
    Hook<> refreshAllDumps;
    // Redraws the register values when the register window is shown. The tick and the
    // register initialisation call it.
    Hook<> showRegisterValues;
    // Lays the memory window of area (0 control/DI/DO, 1 C1～C7, 2 DRC; -1 all three) out
    // for the bus type, then redraws every shown memory window in full. The bus-type
    // choice calls it.
    Hook<int> initDumpLayout;
    // Shows the memory window of area or brings it to the front, laid out for the bus
    // and redrawn. Start-up and restart call it for the windows the settings open.
    Hook<int> showDumpWindow;
    // Reads the navigation index. Start-up calls it once the windows are up.
    Hook<> loadNaviIndex;
};

} // namespace sertavo
