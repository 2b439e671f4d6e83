#pragma once
// Tells a click apart from other presses and releases: the left button pressed over a
// widget and released over it again. Any other button neither starts nor ends one.

#include <QMouseEvent>
#include <QRect>

namespace sertavo {

class LeftClick {
public:
    void press(const QMouseEvent* e) {
        if (e->button() == Qt::LeftButton) pressed_ = true;
    }
    // True when this release ends a click inside area.
    bool release(const QMouseEvent* e, const QRect& area) {
        if (e->button() != Qt::LeftButton) return false;
        const bool click = pressed_ && area.contains(e->position().toPoint());
        pressed_ = false;
        return click;
    }
    // The second press of a double-click is no press of a click: its release clicks
    // nothing.
    void cancel() { pressed_ = false; }

private:
    bool pressed_ = false;
};

} // namespace sertavo
