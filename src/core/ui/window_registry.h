#pragma once
// The registry of the program's windows beyond the main window.
//
// Each window has one slot, named by its window id (window_id.h), which its subsystem
// declares. A subsystem plugs its windows in through its registration function, which
// main() calls, one line per window:
//
//     app.windows().add(core_windows::frmVersion, WindowPlace::Unowned,
//                       [](App& app) { return new FrmVersion(app); });
//
// From then on:
// - Reaching the window (window(), as<>(), move(), hide(), show()) creates it hidden
//   when it does not exist, through the factory. A slot without a factory stays empty
//   and every operation on it does nothing, so a caller never tests whether a window
//   is registered.
// - MdiChild: the window lives in frmMDI's client area (QMdiArea); creating it
//   creates the main window first. The factory may return a QMdiSubWindow subclass
//   (used as it is) or a plain widget, which is wrapped in a QMdiSubWindow carrying
//   the widget's title; when the widget's window flags include
//   Qt::CustomizeWindowHint they become the frame's (no close button, no maximise…).
//   Positions are in the client area's coordinates.
//   Owned: a separate top-level window with frmMDI as its owner (Qt parent), so it
//   stays above the main window; a plain window becomes a dialog-type window, which
//   the window system keeps above its owner. Unowned: a top-level window without owner.
// - The close box destroys the window (WA_DeleteOnClose on the frame); its next use
//   creates it anew from its design. A window that must only hide on its close box
//   overrides closeEvent itself. hide() keeps its state.
// - While its factory runs, a window is not yet in its slot: reaching the slot from
//   inside the constructor gives nullptr rather than a second window.
// - destroy() deletes the window at once: never destroy a window from inside one of
//   its own event handlers.
// - Whatever the registry returns is the object the factory made, so a window exposes
//   the members that other subsystems call through a small interface of its own
//   subsystem (dynamic_cast with as<>() / existingAs<>()).

#include "core/ui/window_id.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace sertavo {

class App;

enum class WindowPlace {
    MdiChild,
    Owned,
    Unowned,
};

class WindowRegistry {
public:
    using Factory = std::function<QWidget*(App&)>;

    explicit WindowRegistry(App& app);
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // Registers (or replaces) the factory of a slot.
    void add(WindowId id, WindowPlace place, Factory factory);
    bool isRegistered(WindowId id) const;
    // The registered windows, in the order they were registered.
    std::vector<WindowId> registered() const;

    // The window, created hidden when missing; nullptr when no factory is registered.
    QWidget* window(WindowId id);
    // The window when it exists; never creates it.
    QWidget* existing(WindowId id) const;

    template <class T> T* as(WindowId id) { return dynamic_cast<T*>(window(id)); }
    template <class T> T* existingAs(WindowId id) const { return dynamic_cast<T*>(existing(id)); }

    // What is moved, shown and hidden: the QMdiSubWindow of a child window, the
    // window itself otherwise. nullptr when the window does not exist.
    QWidget* frame(WindowId id) const;

    bool isShown(WindowId id) const;
    // Shows the window (created first when missing) without activating it.
    void show(WindowId id);
    void hide(WindowId id);
    // Shows the window, restored when minimised, brings it to the front and activates it.
    void bringToFront(WindowId id);
    // Moves the window, created first when missing; Top and Left in twips, of the
    // frame's outer corner for a top-level window (outer_place.h).
    void move(WindowId id, int topTwips, int leftTwips);
    // Redraws the window at once when it exists.
    void repaintNow(WindowId id);
    // Shows the window modal, above the windows kept on top of all others, and returns
    // when it is hidden or destroyed; a QDialog's exec() result, else 0.
    int showModal(WindowId id);

    // Deletes the window now; its next use creates it anew.
    void destroy(WindowId id);
    // The same from inside the window's own handlers: hides it and empties the slot at
    // once, deletes the object once control is back in the event loop.
    void release(WindowId id);
    // Deletes every window (shutdown and teardown).
    void destroyAll();

private:
    struct Slot {
        explicit Slot(WindowId i) : id(i) {}
        WindowId id;
        WindowPlace place = WindowPlace::Unowned;
        Factory factory;
        QPointer<QWidget> widget;
        QPointer<QWidget> frame;
        bool creating = false;
    };
    // The slot of a registered window; nullptr for any other. A handful of windows: a
    // look along the list costs nothing beside what a window does.
    Slot* find(WindowId id) const;

    App& app_;
    // Each slot stays where it is while windows are registered, created and destroyed.
    std::vector<std::unique_ptr<Slot>> slots_;
};

} // namespace sertavo
