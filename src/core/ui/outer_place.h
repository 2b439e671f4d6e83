#pragma once
// Top-level windows are placed by the outer corner of their frame, as the start
// positions and the tool bar give it, sometimes from their outer size (the tour windows at
// the screen's bottom-right corner), and some are sized by their outer size. A window
// system may frame a window only once it is on the screen and take the frame away when
// it is hidden (X11): until then neither the frame nor the outer size is known.
// placeOuter hands the window system the outer corner itself, so that the frame lands
// there however late the window is framed, and once the frame is known sees that it did
// (for a place that depends on the outer size, that it lies where the real size says).
// fitOuterSize sizes the client area from the frame the window system tells.

#include <QPoint>
#include <QSize>
#include <functional>

class QWidget;

namespace sertavo {

// The outer top-left corner of a window of the given outer size.
using OuterPlace = std::function<QPoint(QSize outerSize)>;

// Moves the top-level window w to place(outer size), in screen pixels. A later call
// replaces the placing that is still waiting for the frame.
void placeOuter(QWidget* w, OuterPlace place);
void placeOuter(QWidget* w, QPoint topLeft);

// Gives the top-level window w the outer size `outer` (screen pixels) for good: a fixed
// client area of that size less the frame, fitted again whenever the window system tells
// another frame. Until it tells one the client area takes the whole size.
void fitOuterSize(QWidget* w, QSize outer);

} // namespace sertavo
