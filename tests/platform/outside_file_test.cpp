/*
 * Checks readOutsideFile, isRegularFile and isPlainFileName on real files made in a fresh
 * temporary folder. readOutsideFile is expected to give Read with the bytes for a regular file, or
 * a link to one, no larger than the limit. It is expected to give Missing when no file stands at
 * the name, and Unreadable, with no bytes, for folders, devices, pipes and files over the limit.
 * isPlainFileName is expected to accept only a single name that cannot reach outside its folder.
 */
#include "platform/outside_file.h"
#include "temp_folder.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sertavo {
namespace {

// The limit is kept small so that a file one byte over it is cheap to write.
constexpr std::size_t kLimit = 64;

FileReadStatus statusOf(const std::string& path) {
    return readOutsideFile(path, kLimit).status;
}

TEST(OutsideFile, ReadsRegularFilesAndLinksToThemWithinTheLimit) {
    test::TempFolder tmp;
    const std::string file = tmp.file("A.TXT");
    // A file of exactly kLimit bytes must still be read, so the limit is inclusive.
    test::TempFolder::write(file, std::string(kLimit, 'a'));
    const FileBytes read = readOutsideFile(file, kLimit);
    EXPECT_EQ(read.status, FileReadStatus::Read);
    EXPECT_EQ(read.bytes, std::string(kLimit, 'a'));

    std::filesystem::create_symlink(file, tmp.file("LINK.TXT"));
    EXPECT_EQ(readOutsideFile(tmp.file("LINK.TXT"), kLimit).bytes, read.bytes);

    test::TempFolder::write(file, std::string(kLimit + 1, 'a'));
    const FileBytes tooLarge = readOutsideFile(file, kLimit);
    // One byte over the limit refuses the whole file instead of cutting it to the limit.
    EXPECT_EQ(tooLarge.status, FileReadStatus::Unreadable);
    EXPECT_TRUE(tooLarge.bytes.empty());
}

TEST(OutsideFile, MissingAndUnreadableNames) {
    test::TempFolder tmp;
    const std::string file = tmp.file("A.TXT");
    test::TempFolder::write(file, "x");
    std::filesystem::create_directory(tmp.file("FOLDER"));
    std::filesystem::create_symlink("/dev/zero", tmp.file("ZERO"));
    std::filesystem::create_symlink(tmp.file("GONE"), tmp.file("DANGLING"));

    const std::pair<std::string, FileReadStatus> cases[] = {
        {"", FileReadStatus::Missing},
        {std::string("A.TXT\0x", 7), FileReadStatus::Missing},
        {tmp.file("NONE.TXT"), FileReadStatus::Missing},
        {tmp.file("NONE/X.TXT"), FileReadStatus::Missing},
        {file + "/X.TXT", FileReadStatus::Missing},
        {tmp.file("DANGLING"), FileReadStatus::Missing},
        {tmp.file("FOLDER"), FileReadStatus::Unreadable},
        {tmp.file("ZERO"), FileReadStatus::Unreadable}, // endless, and no regular file
    };
    for (const auto& [path, status] : cases) {
        EXPECT_EQ(statusOf(path), status) << path;
        EXPECT_EQ(isRegularFile(path), false) << path;
    }
    EXPECT_TRUE(isRegularFile(file));
}

TEST(OutsideFile, HugeSparseFileIsRefusedWithoutReadingIt) {
    test::TempFolder tmp;
    const std::string file = tmp.file("HUGE.TXT");
    test::TempFolder::write(file, "");
    // Truncating to 2^40 bytes makes a file that is almost all holes, so the file must be judged
    // by its size before any byte is read. The test is skipped where the file system cannot make
    // such a file.
    if (::truncate(file.c_str(), off_t{1} << 40) != 0) GTEST_SKIP() << "no sparse files here";
    EXPECT_EQ(statusOf(file), FileReadStatus::Unreadable);
    EXPECT_TRUE(isRegularFile(file));
}

TEST(OutsideFile, NamedPipeIsUnreadableAtOnce) {
    test::TempFolder tmp;
    const std::string fifo = tmp.file("PIPE.TXT");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The read runs on another thread, so an open that blocks on the pipe cannot hang the test
    // itself.
    auto reading = std::async(std::launch::async, [&] { return statusOf(fifo); });
    if (reading.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        // Give the blocked reader a writer, so that the test ends and reports.
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        ADD_FAILURE() << "opening a named pipe blocked";
    }
    // get waits for the reading thread, which has finished or been released by now.
    EXPECT_EQ(reading.get(), FileReadStatus::Unreadable);
    EXPECT_FALSE(isRegularFile(fifo));
}

TEST(OutsideFile, PlainFileNamesStayInTheirFolder) {
    // Names made only of dots are refused only as "." and "..", so "..." and " .." pass. Any slash
    // or backslash, an empty name or an embedded NUL is refused.
    const std::pair<std::string, bool> cases[] = {
        {"NAVI01.TXT", true},
        {"画像.bmp", true},
        {"...", true},
        {"..x", true},
        {" ..", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../../../etc/passwd", false},
        {"/etc/passwd", false},
        {"sub/x.txt", false},
        {"..\\x.png", false},
        {"x\\", false},
        {std::string("x\0y", 3), false},
    };
    for (const auto& [name, plain] : cases)
        EXPECT_EQ(isPlainFileName(name), plain) << testing::PrintToString(name);
}

} // namespace
} // namespace sertavo
