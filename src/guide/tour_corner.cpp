/*
 * Subtracts the window size from the screen size, converts the result to twips, takes off the
 * margins, and converts back to pixels once per axis.
 */
#include "guide/tour_corner.h"

#include "core/twips.h"

namespace sertavo {

namespace {

constexpr int kBottomMarginTwips = 500;
constexpr int kRightMarginTwips = 50;

} // namespace

ScreenPoint tourCornerTopLeft(const ScreenRect& screen, int outerWidth, int outerHeight) {
    const int left = pxToTwips(screen.width - outerWidth) - kRightMarginTwips;
    const int top = pxToTwips(screen.height - outerHeight) - kBottomMarginTwips;
    return {screen.left + twipsToPx(left), screen.top + twipsToPx(top)};
}

} // namespace sertavo
