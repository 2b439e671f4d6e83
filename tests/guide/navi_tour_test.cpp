/*
 * Tests one tour's step file. NaviTour::load reads its lines into pages of three, of which
 * pageLine shows two. The tour keeps a page label and Back and Next buttons. naviLineRuns splits a
 * shown line into coloured runs at '#', '\\' and '&'. A missing or short file still loads, with
 * empty rows.
 */
#include "guide/navi_line.h"
#include "guide/navi_tour.h"
#include "guide_files.h"

#include <gtest/gtest.h>

namespace sertavo {
namespace {

class NaviTourFile : public ::testing::Test {
protected:
    test::GuideFolder dir;

    NaviTour loadLines(int count) {
        std::string text;
        for (int i = 1; i <= count; ++i)
            text += "line " + std::to_string(i) + "\r\n";
        return loadText(text);
    }
    NaviTour loadText(const std::string& text) {
        dir.write("NaviData", "step.txt", text);
        return NaviTour::load(dir.programFolder() + "/NaviData/step.txt");
    }
    using Rows = std::pair<std::string, std::string>;
    // The two rows the window draws for the current page.
    static Rows shown(const NaviTour& t) { return {t.pageLine(0), t.pageLine(1)}; }
};

// naviPageCount counts complete groups of three lines only: 5 lines give 1 page, 7 give 2.
TEST_F(NaviTourFile, PageCountIsCompleteGroupsOfThree) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {7, 2}};
    for (const auto& [lines, pages] : cases) {
        const NaviTour tour = loadLines(lines);
        EXPECT_EQ(tour.lineCount(), lines);
        EXPECT_EQ(tour.naviPageCount, pages) << lines << " lines";
    }
}

TEST_F(NaviTourFile, SevenLinesPageThroughTwoPages) {
    NaviTour tour = loadLines(7);
    EXPECT_EQ(tour.status, TextFileStatus::Read);
    EXPECT_EQ(tour.naviPage, 1);
    EXPECT_EQ(tour.pageLabel(), "1/2");
    EXPECT_EQ(shown(tour), Rows("line 1", "line 2"));
    EXPECT_EQ(tour.buttons(), (NaviButtons{false, true}));
    EXPECT_FALSE(tour.back());

    ASSERT_TRUE(tour.next());
    EXPECT_EQ(tour.pageLabel(), "2/2");
    EXPECT_EQ(shown(tour), Rows("line 4", "line 5"));
    EXPECT_EQ(tour.buttons(), (NaviButtons{true, false}));
    EXPECT_FALSE(tour.next()); // line 7 is never shown
    EXPECT_EQ(tour.naviPage, 2);

    ASSERT_TRUE(tour.back());
    EXPECT_EQ(shown(tour), Rows("line 1", "line 2"));
}

// Empty lines are lines too: six lines make two pages, and page 2 starts with "fourth". The copy
// keeps the loaded tour unchanged.
TEST_F(NaviTourFile, EmptyLinesCount) {
    const NaviTour tour = loadText("\r\n\r\n\r\nfourth\r\n\r\n\r\n");
    EXPECT_EQ(tour.naviPageCount, 2);
    NaviTour t = tour;
    t.next();
    EXPECT_EQ(t.pageLine(0), "fourth");
}

// Two lines make 0 pages, so the label reads "1/0" and Next stays enabled, though pressing it does
// nothing. A missing file shows two empty rows with both buttons off.
TEST_F(NaviTourFile, TooShortOrMissingFileKeepsGoingWithEmptyRows) {
    NaviTour two = loadLines(2);
    EXPECT_EQ(two.pageLabel(), "1/0");
    EXPECT_EQ(shown(two), Rows("line 1", "line 2"));
    EXPECT_EQ(two.buttons(), (NaviButtons{false, true}));
    EXPECT_FALSE(two.next()); // enabled, but does nothing
    EXPECT_EQ(two.naviPage, 1);

    const NaviTour one = loadLines(1);
    EXPECT_EQ(shown(one), Rows("line 1", ""));

    const NaviTour gone = NaviTour::load(dir.programFolder() + "/NaviData/gone.txt");
    EXPECT_EQ(gone.status, TextFileStatus::Missing);
    EXPECT_EQ(gone.lineCount(), 0);
    EXPECT_EQ(gone.pageLabel(), "1/0");
    EXPECT_EQ(shown(gone), Rows("", ""));
    EXPECT_EQ(gone.buttons(), (NaviButtons{false, false}));
}

// Back is on past page 1, Next below the page count. With a count of 0, page 1 is not the last, so
// Next is on.
TEST(NaviButtonsRule, BackUnlessFirstNextUnlessLast) {
    struct Case {
        int page, count;
        NaviButtons buttons;
    };
    const Case cases[] = {
        {1, 1, {false, false}}, {1, 3, {false, true}}, {2, 3, {true, true}},
        {3, 3, {true, false}},  {1, 0, {false, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(naviButtons(c.page, c.count), c.buttons) << c.page << "/" << c.count;
}

// The line starts black; '#' turns the text after it blue, '\\' red and '&' black. Markers are
// dropped, and runs without text are left out. Example: "abc\\def&ghi" gives abc black, def red,
// ghi black. "a&bc" gives one black "abc" run.
TEST(NaviLineRuns, MarkersColourTheTextAfterThem) {
    const NaviRun blackAbc{"abc", kNaviBlack};
    struct Case {
        std::string line;
        std::vector<NaviRun> runs;
    };
    const Case cases[] = {
        {"", {}},
        {"abc", {blackAbc}},
        {"#abc", {{"abc", kNaviBlue}}},
        {"abc\\def&ghi", {blackAbc, {"def", kNaviRed}, {"ghi", kNaviBlack}}},
        {"abc#", {blackAbc}}, // a marker at the end draws nothing more
        {"#\\abc", {{"abc", kNaviRed}}},
        {"a&bc", {blackAbc}},
        {"#&#", {}},
        {"青#ソ表\\赤&", {{"青", kNaviBlack}, {"ソ表", kNaviBlue}, {"赤", kNaviRed}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(naviLineRuns(c.line), c.runs) << c.line;
}

// In the file, ソ and 表 each end in the byte 0x5C. The line arrives decoded, so only the real '\\'
// starts a red run.
TEST_F(NaviTourFile, SecondBytesOfKanjiAreNoMarkers) {
    // ソ and 表 end in the byte 0x5C in the file; only the real '\' turns red.
    const NaviTour tour = loadText("ソ表\\赤\r\n\r\n\r\n");
    EXPECT_EQ(naviLineRuns(tour.pageLine(0)),
              (std::vector<NaviRun>{{"ソ表", kNaviBlack}, {"赤", kNaviRed}}));
}

} // namespace
} // namespace sertavo
