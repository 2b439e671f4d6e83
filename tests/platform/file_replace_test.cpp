// Saving a profile file as a plain write would behave, in one replacement that never
// leaves half a file: read-only files and folders, a folder or a pipe in the file's
// place, a file grown beyond what its reader takes, a full disk, symbolic and hard
// links and the temporary files a killed save left.

#include "platform/profile_file.h"
#include "temp_folder.h"
#include "unprivileged.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace sertavo {
namespace {

namespace fs = std::filesystem;

const std::string kOld = "[INIT]\r\nK=1\r\n";
const std::string kNew = "[INIT]\r\nK=2\r\n";

class SaveFile : public ::testing::Test {
protected:
    test::TempFolder tmp;
    std::string ini = tmp.file("TEST.INI");

    bool save(const std::string& path) { return writeProfileString(path, "INIT", "K", "2"); }
    std::set<std::string> names() const {
        std::set<std::string> n;
        for (const auto& entry : fs::directory_iterator(tmp.path()))
            n.insert(entry.path().filename().string());
        return n;
    }
    static unsigned modeOf(const std::string& path) {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
};

TEST_F(SaveFile, ReadOnlyFileIsLeftAsItIs) {
    test::TempFolder::write(ini, kOld);
    for (unsigned mode : {0444u, 0400u}) {
        ASSERT_EQ(::chmod(ini.c_str(), mode), 0);
        EXPECT_FALSE(save(ini)) << std::oct << mode;
        EXPECT_EQ(test::TempFolder::read(ini), kOld);
        EXPECT_EQ(modeOf(ini), mode);
    }
    EXPECT_EQ(names(), std::set<std::string>{"TEST.INI"});
}

TEST_F(SaveFile, ReadOnlyFolderKeepsTheOldFile) {
    const std::string folder = tmp.file("ro");
    fs::create_directory(folder);
    const std::string file = folder + "/TEST.INI";
    test::TempFolder::write(file, kOld);
    // The learner's own file in the learner's own folder; only the folder is read-only.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(folder.c_str(), test::kNobody, test::kNobody), 0);
        ASSERT_EQ(::chown(file.c_str(), test::kNobody, test::kNobody), 0);
    }
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    EXPECT_EQ(test::runUnprivileged([&] { return save(file); }), false);
    EXPECT_EQ(test::TempFolder::read(file), kOld);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // The same save in a writable folder succeeds, so it was the folder.
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    EXPECT_EQ(test::runUnprivileged([&] { return save(file); }), true);
    EXPECT_EQ(test::TempFolder::read(file), kNew);
}

TEST_F(SaveFile, FolderOrPipeInPlaceOfTheFileIsNotReplaced) {
    fs::create_directory(ini);
    EXPECT_FALSE(save(ini));
    EXPECT_TRUE(fs::is_directory(ini));
    EXPECT_TRUE(fs::is_empty(ini));

    const std::string pipe = tmp.file("PIPE.INI");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(readProfileString(pipe, "INIT", "K", "none"), "none");
    EXPECT_FALSE(save(pipe));
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST_F(SaveFile, HugeFileIsNeitherReadNorReplaced) {
    test::TempFolder::write(ini, kOld);
    if (::truncate(ini.c_str(), off_t{1} << 40) != 0) GTEST_SKIP() << "no sparse files here";
    EXPECT_EQ(readProfileString(ini, "INIT", "K", "none"), "none");
    EXPECT_FALSE(save(ini));
    EXPECT_EQ(fs::file_size(ini), uintmax_t{1} << 40);
}

TEST_F(SaveFile, SaveThatTheReaderWouldRefuseKeepsTheOldFile) {
    // A small limit in place of the real one: a file exactly at it, read and saved.
    constexpr std::size_t kLimit = 64;
    const std::string atLimit = "[INIT]\r\nK=1\r\n; " + std::string(47, 'x') + "\r\n";
    ASSERT_EQ(atLimit.size(), kLimit);
    test::TempFolder::write(ini, atLimit);
    const auto saveWithLimit = [&](const std::string& path, const std::string& value) {
        return writeProfileStrings(path, "INIT", {{"K", value}}, writeAllBytes, kLimit);
    };
    EXPECT_EQ(readProfileString(readProfileFile(ini, kLimit), "INIT", "K", "none"), "1");

    // One byte more and the next start would read nothing of it.
    EXPECT_FALSE(saveWithLimit(ini, "22"));
    EXPECT_EQ(test::TempFolder::read(ini), atLimit);
    EXPECT_EQ(names(), std::set<std::string>{"TEST.INI"});
    EXPECT_FALSE(writeProfileStrings(ini, "INIT", {{"K", "1"}, {"L", "2"}}, writeAllBytes, kLimit));
    EXPECT_EQ(test::TempFolder::read(ini), atLimit);

    // As large as the reader takes is fine.
    EXPECT_TRUE(saveWithLimit(ini, "2"));
    EXPECT_EQ(readProfileString(readProfileFile(ini, kLimit), "INIT", "K", "none"), "2");

    // A new file is not made too large either.
    EXPECT_FALSE(saveWithLimit(tmp.file("NEW.INI"), std::string(kLimit, '1')));
    EXPECT_EQ(names(), std::set<std::string>{"TEST.INI"});
}

TEST_F(SaveFile, HardLinkIsNotKept) {
    // The replacement is a new file: the saved name gets it, the other name keeps the old.
    test::TempFolder::write(ini, kOld);
    const std::string other = tmp.file("OTHER.INI");
    fs::create_hard_link(ini, other);
    EXPECT_TRUE(save(ini));
    EXPECT_EQ(test::TempFolder::read(ini), kNew);
    EXPECT_EQ(test::TempFolder::read(other), kOld);
    EXPECT_EQ(fs::hard_link_count(ini), 1u);
}

TEST_F(SaveFile, FullDiskKeepsTheOldFileAndLeavesNoTemporaryFile) {
    test::TempFolder::write(ini, kOld);
    const WriteBytes fullDisk = [](int fd, std::string_view data) {
        (void)writeAllBytes(fd, data.substr(0, data.size() / 2));
        errno = ENOSPC;
        return false;
    };
    EXPECT_FALSE(writeProfileStrings(ini, "INIT", {{"K", "2"}}, fullDisk));
    EXPECT_EQ(test::TempFolder::read(ini), kOld);
    EXPECT_EQ(names(), std::set<std::string>{"TEST.INI"});
    // A new file is not made half either.
    EXPECT_FALSE(writeProfileStrings(tmp.file("NEW.INI"), "INIT", {{"K", "2"}}, fullDisk));
    EXPECT_EQ(names(), std::set<std::string>{"TEST.INI"});
}

TEST_F(SaveFile, SymbolicLinksAreWrittenThroughAndKept) {
    fs::create_directory(tmp.file("real"));
    const std::string target = tmp.file("real/TARGET.INI");
    test::TempFolder::write(target, kOld);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    fs::create_symlink("real/TARGET.INI", tmp.file("LINK.INI")); // relative
    fs::create_symlink(tmp.file("LINK.INI"), ini);               // a chain of two

    ASSERT_TRUE(save(ini));
    EXPECT_TRUE(fs::is_symlink(ini));
    EXPECT_TRUE(fs::is_symlink(tmp.file("LINK.INI")));
    EXPECT_EQ(test::TempFolder::read(target), kNew);
    EXPECT_EQ(modeOf(target), 0640u);

    // A link to a file not there yet makes that file.
    fs::create_symlink("MADE.INI", tmp.file("AHEAD.INI"));
    ASSERT_TRUE(save(tmp.file("AHEAD.INI")));
    EXPECT_TRUE(fs::is_symlink(tmp.file("AHEAD.INI")));
    EXPECT_EQ(test::TempFolder::read(tmp.file("MADE.INI")), kNew);

    // A link to a read-only file is refused as the file itself is.
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    EXPECT_FALSE(writeProfileString(ini, "INIT", "K", "3"));
    EXPECT_EQ(test::TempFolder::read(target), kNew);

    // A loop of links names no file.
    fs::create_symlink("LOOP2", tmp.file("LOOP1"));
    fs::create_symlink("LOOP1", tmp.file("LOOP2"));
    EXPECT_FALSE(save(tmp.file("LOOP1")));
}

TEST_F(SaveFile, StaleTemporaryFilesAreRemovedAtTheNextSave) {
    test::TempFolder::write(ini, kOld);
    const std::string own = "TEST.INI.tmp" + std::to_string(::getpid()) + "-77-0";
    const std::set<std::string> stale = {own, "TEST.INI.tmp99999999-5-1",
                                         "TEST.INI.tmp4294967297-5-0"};
    // Not this file's temporary files of a save that is over: another program's save
    // still running (process 1 always runs), other names, other files.
    const std::set<std::string> kept = {"TEST.INI",
                                        "TEST.INI.tmp1-5-0",
                                        "TEST.INI.tmp99999999-5",
                                        "TEST.INI.tmp99999999-5-0.bak",
                                        "TEST.INI.tmpnotes",
                                        "TEST.INI.tmp",
                                        "OTHER.INI.tmp99999999-5-0"};
    for (const auto& names : {stale, kept})
        for (const std::string& name : names)
            if (name != "TEST.INI") test::TempFolder::write(tmp.file(name), "half");

    ASSERT_TRUE(save(ini));
    EXPECT_EQ(names(), kept);
    EXPECT_EQ(test::TempFolder::read(ini), kNew);
}

} // namespace
} // namespace sertavo
