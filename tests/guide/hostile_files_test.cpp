// The guidance files as a hostile program folder holds them: a sparse file of a
// terabyte, a named pipe, names that lead out of their folder, lists of thousands of
// lines. Each reads as the missing file would, or is bounded, and nothing blocks.

#include "guide/hint_list.h"
#include "guide/navi_index.h"
#include "guide/navi_tour.h"
#include "guide_files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sertavo {
namespace {

class HostileGuideFiles : public ::testing::Test {
protected:
    test::GuideFolder dir;

    std::string path(const std::string& folder, const std::string& name) const {
        return dir.programFolder() + "/" + folder + "/" + name;
    }
    // A file of a terabyte that takes no room; false where the file system has none.
    bool writeHuge(const std::string& folder, const std::string& name) {
        dir.write(folder, name, "");
        return ::truncate(path(folder, name).c_str(), off_t{1} << 40) == 0;
    }
    void writePipe(const std::string& folder, const std::string& name) {
        std::filesystem::create_directories(dir.tmp.path() / folder);
        ASSERT_EQ(::mkfifo(path(folder, name).c_str(), 0600), 0);
    }
};

TEST_F(HostileGuideFiles, HugeFilesReadAsUnreadable) {
    if (!writeHuge("NaviData", "NaviIndex.txt")) GTEST_SKIP() << "no sparse files here";
    const NaviData index = loadNaviIndex(dir.programFolder());
    EXPECT_EQ(index.status, TextFileStatus::Unreadable);
    EXPECT_EQ(index.naviIndex, std::vector<NaviEntry>(1));

    ASSERT_TRUE(writeHuge("NaviData", "step.txt"));
    const NaviTour tour = NaviTour::load(path("NaviData", "step.txt"));
    EXPECT_EQ(tour.status, TextFileStatus::Unreadable);
    EXPECT_EQ(tour.lineCount(), 0);

    ASSERT_TRUE(writeHuge("HintData", "RegsterHint.TXT"));
    const HintList hints = loadHintList(dir.programFolder());
    EXPECT_EQ(hints.status, TextFileStatus::Unreadable);
    EXPECT_TRUE(hints.hints.empty());

    // Just within the limit, a file is read.
    dir.write("NaviData", "step.txt", std::string(kMaxGuideTextBytes - 2, 'x') + "\r\n");
    EXPECT_EQ(NaviTour::load(path("NaviData", "step.txt")).lineCount(), 1);
    dir.write("NaviData", "step.txt", std::string(kMaxGuideTextBytes + 1, 'x'));
    EXPECT_EQ(NaviTour::load(path("NaviData", "step.txt")).status, TextFileStatus::Unreadable);
}

TEST_F(HostileGuideFiles, NamedPipesReadAsUnreadableWithoutWaiting) {
    writePipe("NaviData", "NaviIndex.txt");
    writePipe("NaviData", "step.txt");
    writePipe("HintData", "RegsterHint.TXT");
    EXPECT_EQ(loadNaviIndex(dir.programFolder()).status, TextFileStatus::Unreadable);
    EXPECT_EQ(NaviTour::load(path("NaviData", "step.txt")).status, TextFileStatus::Unreadable);
    EXPECT_EQ(loadHintList(dir.programFolder()).status, TextFileStatus::Unreadable);
}

TEST_F(HostileGuideFiles, NamesThatLeaveTheirFolderNameNoFile) {
    // Every one of these names an existing file, from the folder's point of view.
    dir.write("", "outside.txt", "secret\r\nsecret\r\nsecret\r\n");
    dir.write("NaviData/sub", "a.txt", "x");
    dir.write("NaviData", "ok.txt", "x");
    dir.write("NaviData", "NaviIndex.txt",
              "../outside.txt\tup\r\n" +
                  ("../../../../../../../../.." + dir.programFolder() + "/outside.txt\tfar\r\n") +
                  dir.programFolder() +
                  "/outside.txt\tabsolute\r\n"
                  "sub/a.txt\tdown\r\n"
                  "sub\\a.txt\tbackslash\r\n"
                  ".\tfolder\r\n"
                  "ok.txt\tok\r\n");
    const NaviData data = loadNaviIndex(dir.programFolder());
    ASSERT_EQ(data.naviIndex.size(), 8u);
    for (std::size_t i = 1; i < 7; ++i) {
        const NaviEntry& e = data.naviIndex[i];
        EXPECT_FALSE(e.naviExists) << e.naviFile;
        EXPECT_EQ(data.stepFilePath(e.naviFile), "") << e.naviFile;
        // Started anyway (the tour window takes any name), it reads as missing.
        EXPECT_EQ(NaviTour::load(data.stepFilePath(e.naviFile)).status, TextFileStatus::Missing);
    }
    EXPECT_TRUE(data.naviIndex[7].naviExists);

    dir.write("HintData", "RegsterHint.TXT",
              "../outside.txt\tup\r\n..\\x.png\tback\r\nok.bmp\tok\r\n");
    const HintList list = loadHintList(dir.programFolder());
    ASSERT_EQ(list.hints.size(), 3u);
    EXPECT_EQ(list.picturePath(list.hints[0]), "");
    EXPECT_EQ(list.picturePath(list.hints[1]), "");
    EXPECT_EQ(list.picturePath(list.hints[2]), dir.programFolder() + "/HintData/ok.bmp");
}

TEST_F(HostileGuideFiles, ListsKeepABoundedNumberOfEntries) {
    std::string lines;
    for (std::size_t i = 0; i < kMaxTours + 500; ++i)
        lines += "t" + std::to_string(i) + ".txt\tT\r\n";
    dir.write("NaviData", "NaviIndex.txt", lines);
    const NaviData data = loadNaviIndex(dir.programFolder());
    ASSERT_EQ(data.naviIndex.size(), kMaxTours + 1);
    EXPECT_EQ(data.naviIndex.back().naviFile, "t" + std::to_string(kMaxTours - 1) + ".txt");

    dir.write("HintData", "RegsterHint.TXT", lines);
    EXPECT_EQ(loadHintList(dir.programFolder()).hints.size(), kMaxHints);
}

} // namespace
} // namespace sertavo
