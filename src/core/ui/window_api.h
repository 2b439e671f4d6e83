#pragma once
// What the core asks of a window of another subsystem. The window class implements the
// interface next to its QWidget base:
//
//     class FrmHard : public QWidget, public BoardWindowApi { ... };
//
// and the core reaches it through the registry; while the slot has no window the call
// does nothing. Members that only other subsystems call live in an interface of the
// callee's own subsystem instead.

namespace sertavo {

// frmHard: start-up sizes it once it exists.
class BoardWindowApi {
public:
    virtual ~BoardWindowApi() = default;
    // Sizes the window to the boards present.
    virtual void setFormWidth() = 0;
};

} // namespace sertavo
