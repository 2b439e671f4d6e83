/*
 * Tests the tour index NaviData/NaviIndex.txt. naviEntryFromLine splits a line into file, title
 * and note. loadNaviIndex puts a blank element 0 ahead of the tours and notes whether each step
 * file exists as a file. startEntry maps a selected list row onto that vector.
 */
#include "guide/navi_index.h"
#include "guide_files.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace sertavo {
namespace {

// Only an ASCII ';' first marks a comment; the full-width '；' does not. The note takes the rest of
// the line, TABs included. " \t " is still ignored, while two TABs give three fields even when
// each is empty.
TEST(NaviIndexLine, CommentsFieldsAndShortLines) {
    struct Case {
        std::string line;
        std::optional<NaviEntry> entry;
    };
    const Case cases[] = {
        {";step1.txt\tコメント", std::nullopt},
        {" ;step1.txt\tタイトル", NaviEntry{" ;step1.txt", "タイトル", ""}}, // blank first
        {"；全角\tは注記ではない", NaviEntry{"；全角", "は注記ではない", ""}},
        {"", std::nullopt},
        {" \t ", std::nullopt},
        {"\t\t", NaviEntry{"", "", ""}}, // all three fields, blank
        {" \t \t ", NaviEntry{" ", " ", " "}},
        {"step1.txt\tはじめに\t注記", NaviEntry{"step1.txt", "はじめに", "注記"}},
        {"step1.txt\tはじめに\t注記\tの続き\t",
         NaviEntry{"step1.txt", "はじめに", "注記\tの続き\t"}},
        {"step1.txt\tはじめに", NaviEntry{"step1.txt", "はじめに", ""}},
        {"step1.txt", NaviEntry{"step1.txt", "", ""}},
        {"\t\t注記だけ", NaviEntry{"", "", "注記だけ"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(naviEntryFromLine(c.line), c.entry) << c.line;
}

// The index mixes CR LF and lone CR ends, holds an empty line, a folder and a nameless entry, and
// its last line has no end. The folder path given ends in '/', yet naviDataPath has a single slash
// before NaviData.
TEST(NaviIndexFile, ReadsToursInOrderAndNotesWhichStepFilesExist) {
    test::GuideFolder dir;
    dir.write("NaviData", "NaviIndex.txt",
              "; tours\r\n"
              "a.txt\tはじめに\tnote\twith tab\r"
              "missing.txt\tない\r\n"
              "\r\n"
              "sub\tフォルダ\r\n"
              "\tなまえなし\r\n"
              "b.txt\t最後");
    dir.write("NaviData", "a.txt", "x");
    dir.write("NaviData", "b.txt", "");
    std::filesystem::create_directory(dir.tmp.path() / "NaviData" / "sub");

    const NaviData data = loadNaviIndex(dir.programFolder() + "/");
    EXPECT_EQ(data.status, TextFileStatus::Read);
    EXPECT_EQ(data.naviDataPath, dir.programFolder() + "/NaviData/");
    // Element 0 is default-constructed, so tours start at index 1. naviExists holds for a.txt and
    // for the empty b.txt, but not for a folder, a missing file or an empty name.
    const std::vector<NaviEntry> expected = {
        {},
        {"a.txt", "はじめに", "note\twith tab", true},
        {"missing.txt", "ない", "", false},
        {"sub", "フォルダ", "", false}, // a folder is no step file
        {"", "なまえなし", "", false},  // nor is an empty name
        {"b.txt", "最後", "", true},
    };
    EXPECT_EQ(data.naviIndex, expected);
    EXPECT_EQ(data.stepFilePath("a.txt"), dir.programFolder() + "/NaviData/a.txt");
}

// Even without the file, element 0 and naviDataPath are filled in.
TEST(NaviIndexFile, MissingOrCommentOnlyIndexGivesNoTours) {
    test::GuideFolder dir;
    const NaviData none = loadNaviIndex(dir.programFolder());
    EXPECT_EQ(none.status, TextFileStatus::Missing);
    EXPECT_EQ(none.naviIndex, std::vector<NaviEntry>(1));
    EXPECT_EQ(none.naviDataPath, dir.programFolder() + "/NaviData/");

    dir.write("NaviData", "NaviIndex.txt", ";a.txt\tA\r\n;b.txt\tB\r\n");
    const NaviData comments = loadNaviIndex(dir.programFolder());
    EXPECT_EQ(comments.status, TextFileStatus::Read);
    EXPECT_EQ(comments.naviIndex, std::vector<NaviEntry>(1));
    // "Navigation Start" with nothing selected takes element 0, which names no file.
    EXPECT_FALSE(comments.startEntry(-1).naviExists);
}

// startEntry(row) gives naviIndex[row + 1]; a row of -1 or past the last tour gives element 0
// itself. Example: with three elements, row 1 is b.txt, but row 2 falls back to element 0.
TEST(NaviIndexFile, StartEntryIsTheSelectedRowPlusOne) {
    NaviData data;
    data.naviIndex.push_back({"a.txt", "A", "", true});
    data.naviIndex.push_back({"b.txt", "B", "", false});
    EXPECT_EQ(data.startEntry(0).naviFile, "a.txt");
    EXPECT_EQ(data.startEntry(1).naviFile, "b.txt");
    for (const int row : {-1, 2, 100})
        EXPECT_EQ(&data.startEntry(row), &data.naviIndex[0]) << row;
}

} // namespace
} // namespace sertavo
