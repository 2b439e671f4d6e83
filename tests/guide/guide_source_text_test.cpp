#include "../platform/temp_folder.h"
#include "guide/guide_source_text.h"
#include "guide/text_file.h"

#include <gtest/gtest.h>

namespace sertavo {
namespace {

TEST(GuideSource, LineEndsBecomeCrLf) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\nb", "a\r\nb"}, // no end added
        {"a\r\nb\rc\n\n", "a\r\nb\r\nc\r\n\r\n"},
        {"\xEF\xBB\xBFあ\n", "\x82\xA0\r\n"}, // byte-order mark dropped
    };
    for (const auto& [source, bytes] : cases) {
        std::string out;
        ASSERT_TRUE(convertGuideSource(source, out)) << source;
        EXPECT_EQ(out, bytes) << source;
    }
}

TEST(GuideSource, RefusalNamesLineColumnAndCharacter) {
    struct Case {
        std::string source;
        std::size_t line, column;
        std::string message;
    };
    const Case cases[] = {
        {"ok\r\nあい〜う\n", 2, 3,
         "U+301C has no exact Shift-JIS (CP932) form: it would read back as U+FF5E; write "
         "that character instead"},
        {"a\nb\nc€", 3, 2, "U+20AC has no Shift-JIS (CP932) form"},
        {"\xEF\xBB\xBF\xC3(", 1, 1, "bytes that are not UTF-8"},
    };
    for (const Case& c : cases) {
        std::string out;
        GuideSourceError e;
        ASSERT_FALSE(convertGuideSource(c.source, out, &e)) << c.source;
        EXPECT_EQ(e.line, c.line) << c.source;
        EXPECT_EQ(e.column, c.column) << c.source;
        EXPECT_EQ(e.message, c.message);
    }
}

// The fixture holds kana, kanji, full-width forms, NEC and IBM characters, kanji whose
// second byte is 0x5C, '\\', '~', "～", a TAB and an empty line; the build converted it.
TEST(GuideSource, BuildConvertedFileReadsBackAsItsSource) {
    const std::string source = test::TempFolder::read(ROUND_TRIP_SOURCE);
    const std::string converted = test::TempFolder::read(ROUND_TRIP_CONVERTED);
    ASSERT_FALSE(source.empty());
    ASSERT_FALSE(converted.empty());

    std::vector<std::string> sourceLines;
    for (std::size_t pos = 0; pos < source.size();) {
        const std::size_t lf = source.find('\n', pos);
        sourceLines.push_back(source.substr(pos, lf - pos));
        pos = lf == std::string::npos ? source.size() : lf + 1;
    }
    const TextFile read = readTextLines(ROUND_TRIP_CONVERTED);
    ASSERT_EQ(read.status, TextFileStatus::Read);
    EXPECT_EQ(read.lines, sourceLines);

    // Every line ends in CR LF, and the ASCII and full-width look-alikes keep their own
    // bytes.
    EXPECT_EQ(converted.substr(converted.size() - 2), "\r\n");
    for (std::size_t lf = converted.find('\n'); lf != std::string::npos;
         lf = converted.find('\n', lf + 1))
        ASSERT_EQ(converted[lf - 1], '\r') << lf;
    EXPECT_NE(converted.find("\x83\x85\\\x82\xC6"), std::string::npos); // ュ\と
    EXPECT_NE(converted.find("\x81\x60"), std::string::npos);           // ～
    EXPECT_NE(converted.find("\x81\x5F"), std::string::npos);           // ＼
}

} // namespace
} // namespace sertavo
