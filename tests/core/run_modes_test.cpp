/*
 * Checks the tick table per run mode (timer interval, simulation steps per tick, width of the
 * progress mark) and how the mark's left edge advances and wraps at the end of the bar.
 */
#include "core/run_modes.h"

#include <gtest/gtest.h>
#include <vector>

namespace sertavo {
namespace {

TEST(RunModes, EachModeTicksAsItsLabelPromises) {
    ASSERT_NE(runModeTick(kRun), nullptr);
    EXPECT_EQ(runModeTick(kRun)->interval, 20);
    EXPECT_EQ(runModeTick(kRun)->stepsPerTick, 67);
    EXPECT_EQ(runModeTick(kSlow)->interval, 300);
    EXPECT_EQ(runModeTick(kSlow)->stepsPerTick, 1);
    for (int stopped : {kStop, kOneTime}) {
        EXPECT_EQ(runModeTick(stopped)->interval, 0) << stopped;
        EXPECT_EQ(runModeTick(stopped)->stepsPerTick, 0) << stopped;
    }
    EXPECT_EQ(runModeTick(kRun)->markWidth, 51);
    for (int slow : {kStop, kSlow, kOneTime})
        EXPECT_EQ(runModeTick(slow)->markWidth, 9) << slow;
    // Restarting and unknown modes have no entry and yield null.
    EXPECT_EQ(runModeTick(kRestarting), nullptr);
    EXPECT_EQ(runModeTick(-1), nullptr);
}

TEST(RunModes, TickMarkWrapsOnceItWouldStartBeyondTheBar) {
    std::vector<int> lefts;
    int left = 2;
    for (int i = 0; i < 4; ++i)
        lefts.push_back(left = nextTickMarkLeft(left, 51));
    // 2+51=53, 53+51=104, and 104+51=155 would start beyond the bar, so the mark wraps to 0 and
    // then goes on to 51.
    EXPECT_EQ(lefts, (std::vector<int>{53, 104, 0, 51}));
    // 135+9=144 is kept because starting exactly at the limit is allowed, while 144+9=153 wraps to
    // 0.
    EXPECT_EQ(nextTickMarkLeft(135, 9), 144); // starts at the limit itself
    EXPECT_EQ(nextTickMarkLeft(144, 9), 0);
}

} // namespace
} // namespace sertavo
