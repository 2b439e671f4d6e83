#pragma once
// Window positions and sizes are kept in twips, as the layouts give them; the screen
// works in pixels. The program treats every screen as 15 twips per pixel (96 dpi
// logical); Qt's device-pixel ratio keeps that sharp on high-density screens.

#include "platform/number_text.h"

namespace sertavo {

inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels: the nearest pixel, an exact half going to the even neighbour.
inline int twipsToPx(double twips) {
    return static_cast<int>(roundHalfEven(twips / kTwipsPerPixel));
}

inline constexpr int pxToTwips(int px) {
    return px * kTwipsPerPixel;
}

} // namespace sertavo
