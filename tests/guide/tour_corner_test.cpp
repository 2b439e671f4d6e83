#include "guide/tour_corner.h"

#include <gtest/gtest.h>

namespace sertavo {
namespace {

// 500 twips are 33 1/3 pixels and 50 twips 3 1/3: the corner rounds to the nearest pixel.
TEST(TourCorner, BottomRightCornerOfTheScreen) {
    struct Case {
        ScreenRect screen;
        int outerWidth;
        int outerHeight;
        ScreenPoint topLeft;
    };
    const Case cases[] = {
        // The tour list and the tour window as openbox frames them.
        {{0, 0, 1366, 768}, 601, 217, {762, 518}},
        {{0, 0, 1366, 768}, 747, 119, {616, 616}},
        {{0, 0, 1920, 1080}, 601, 217, {1316, 830}},
        {{0, 0, 1920, 1080}, 747, 119, {1170, 928}},
        // A second screen beside and below the first: its own corner.
        {{1920, 0, 1280, 1024}, 747, 119, {2450, 872}},
        {{-1280, 200, 1280, 1024}, 601, 217, {-604, 974}},
        // A window larger than the screen reaches past its top-left edge.
        {{0, 0, 640, 480}, 800, 600, {-163, -153}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.screen.width << "x" << c.screen.height << "+" << c.screen.left << "+"
                     << c.screen.top << " outer " << c.outerWidth << "x" << c.outerHeight);
        const ScreenPoint p = tourCornerTopLeft(c.screen, c.outerWidth, c.outerHeight);
        EXPECT_EQ(p.x, c.topLeft.x);
        EXPECT_EQ(p.y, c.topLeft.y);
    }
}

} // namespace
} // namespace sertavo
