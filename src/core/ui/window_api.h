#pragma once
// What the core asks of the windows of the other subsystems. A window class
// implements the interface of its slot next to its QWidget base:
//
//     class FrmHard : public QWidget, public BoardWindowApi { ... };
//
// The core reaches it through the registry (App::setFormWidth() and friends); while
// a window is not registered the call does nothing.

namespace sertavo {

// frmHard.
class BoardWindowApi {
public:
    virtual ~BoardWindowApi() = default;
    // Sizes the window to the boards present.
    virtual void setFormWidth() = 0;
};

// frmRegister.
class RegisterWindowApi {
public:
    virtual ~RegisterWindowApi() = default;
    // Redraws the register values when the window is shown.
    virtual void showRegisterValues() = 0;
};

// frmDumpCDIO, frmDumpC17, frmDumpDRC.
class DumpWindowApi {
public:
    virtual ~DumpWindowApi() = default;
    // Shows the window or brings it to the front, lays it out for the bus, redraws it.
    virtual void showDumpWindow() = 0;
    // Redraws the bytes that changed (every byte while SimState::dumpRefreshAll is
    // set) when the window is shown.
    virtual void refreshDump() = 0;
    // Takes the byte or word layout and the header of the current bus type.
    virtual void layoutForBus() = 0;
};

} // namespace sertavo
