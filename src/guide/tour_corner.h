#pragma once
// The tour list and the tour window sit at the screen's bottom-right corner: their frame
// 500 twips above the screen's bottom edge and 50 twips from its right edge. The screen
// and the window's outer size come in pixels; the corner is worked out in twips and
// rounded to a pixel once, so that both windows land on the same pixel for the same size.

namespace sertavo {

// A screen's area in pixels, as the window system gives it.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A point on the screen, in pixels.
struct ScreenPoint {
    int x = 0;
    int y = 0;

    bool operator==(const ScreenPoint&) const = default;
};

// The outer top-left corner of a window of outer size outerWidth x outerHeight (pixels)
// at the bottom-right corner of screen.
ScreenPoint tourCornerTopLeft(const ScreenRect& screen, int outerWidth, int outerHeight);

} // namespace sertavo
