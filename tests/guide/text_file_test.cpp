/*
 * Tests two functions. splitTextLines ends lines only at CR LF or a lone CR. readTextLines decodes
 * a CP932 file into UTF-8 lines and tells a missing path from one it cannot read.
 */
#include "../platform/temp_folder.h"
#include "guide/text_file.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace sertavo {
namespace {

using Lines = std::vector<std::string>;

// A final line end adds no empty line. "a\r\r\nb" holds an empty middle line, and a lone LF stays
// inside its line.
TEST(TextLines, EndAtCrLfOrALoneCrOnly) {
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}}, // last line without an end
        {"a\rb\r", {"a", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\nb", {"a\nb"}}, // a lone LF stays in the text
        {"a\n\r\nb\n", {"a\n", "b\n"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(splitTextLines(text), lines) << testing::PrintToString(text);
}

// The lone lead byte 0x82 before CR LF becomes U+FFFD, and the next line still reads. A path
// through a missing folder, or through a file, reads as Missing; a folder at the path itself reads
// as Unreadable.
TEST(TextLines, ReadDecodesAndTellsMissingFromUnreadable) {
    test::TempFolder tmp;
    const std::string file = tmp.file("STEP.TXT");
    test::TempFolder::write(file, "\x83\x5C\x95\x5C\r\n\x82\r\nlast");
    const TextFile read = readTextLines(file);
    EXPECT_EQ(read.status, TextFileStatus::Read);
    EXPECT_EQ(read.lines, (Lines{"ソ表", "\xEF\xBF\xBD", "last"}));

    const TextFile missing = readTextLines(tmp.file("NONE.TXT"));
    EXPECT_EQ(missing.status, TextFileStatus::Missing);
    EXPECT_TRUE(missing.lines.empty());
    EXPECT_EQ(readTextLines(tmp.file("NONE/X.TXT")).status, TextFileStatus::Missing);
    EXPECT_EQ(readTextLines(file + "/X.TXT").status, TextFileStatus::Missing);

    std::filesystem::create_directory(tmp.file("FOLDER.TXT"));
    const TextFile folder = readTextLines(tmp.file("FOLDER.TXT"));
    EXPECT_EQ(folder.status, TextFileStatus::Unreadable);
    EXPECT_TRUE(folder.lines.empty());
}

} // namespace
} // namespace sertavo
