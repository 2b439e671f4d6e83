#include "guide/cp932.h"

#include <gtest/gtest.h>

namespace sertavo {
namespace {

constexpr const char* kBad = "\xEF\xBF\xBD"; // U+FFFD

struct Case {
    std::string bytes;
    std::string text;
};

TEST(Cp932, DecodesTheWindowsMapping) {
    const Case cases[] = {
        {"\x5C\x7E", "\\~"},               // backslash and tilde, not yen and overline
        {"\x82\xA0\x83\x4A\xB1", "あカｱ"}, // kana, half-width kana
        {"\x8A\xBF\x8E\x9A", "漢字"},
        {"\x81\x60\x81\x5F\x81\x7C", "～＼－"}, // the Windows forms of these
        {"\x87\x40\x87\x8A", "①㈱"},            // NEC row 13
        {"\xED\x40", "纊"},                     // NEC-selected IBM extension
        {"\xFA\x40\xFB\xFC", "ⅰ髙"},            // IBM extension
        {"\x83\x5C\x95\x5C", "ソ表"},           // 0x5C as a second byte is no backslash
        {"\xF0\x40", "\xEE\x80\x80"},           // user-defined area to private use U+E000
        {"a\tb\r\nc", "a\tb\r\nc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeCp932(c.bytes), c.text) << c.text;
}

TEST(Cp932, ReplacesWhatNamesNoCharacterAndGoesOn) {
    const std::string bad = kBad;
    const Case cases[] = {
        {"ab\x82", "ab" + bad},                    // lead byte at the very end
        {"\x82\r\n\x82\xA0", bad + "\r\n" + "あ"}, // lead byte before a line end
        {"\x82\tx", bad + "\tx"},                  // ... before a TAB
        {"\x85\x5Cz", bad + "z"},                  // unassigned pair: its 0x5C is no marker
        {"\x80.\xA0.\xFD\xFE\xFF", bad + "." + bad + "." + bad + bad + bad},
        {"\x82\xFC"
         "a",
         bad + "a"}, // unassigned pair
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeCp932(c.bytes), c.text);
}

TEST(Cp932, EncodesExactlyWhatDecodesBack) {
    const std::string text = "\\~あｱ漢字～＼①㈱纊ⅰ髙ソ表\t;#&";
    std::string bytes;
    ASSERT_TRUE(encodeCp932(text, bytes));
    EXPECT_EQ(decodeCp932(bytes), text);
    EXPECT_EQ(bytes.substr(0, 2), "\\~");
    EXPECT_NE(bytes.find("\x81\x60"), std::string::npos); // ～
}

TEST(Cp932, RefusesWhatItCannotHoldExactly) {
    using Reason = Cp932EncodeError::Reason;
    struct Refusal {
        std::string text;
        Reason reason;
        std::size_t offset;
        char32_t character;
        char32_t readsBackAs;
    };
    const Refusal cases[] = {
        {"ab〜", Reason::NoExactForm, 2, U'〜', U'～'}, // U+301C wave dash
        {"¥", Reason::NoExactForm, 0, U'¥', U'\\'},
        {"x−", Reason::NoExactForm, 1, U'−', U'－'},
        {"a€", Reason::NoForm, 1, U'€', 0},
        {"é", Reason::NoForm, 0, U'é', 0},
        {"😀", Reason::NoForm, 0, U'😀', 0},
        {"ok\xC3", Reason::NotUtf8, 2, 0, 0},         // cut short
        {"\xC0\x80", Reason::NotUtf8, 0, 0, 0},       // overlong
        {"あ\xED\xA0\x80", Reason::NotUtf8, 3, 0, 0}, // surrogate
        {"\xFF", Reason::NotUtf8, 0, 0, 0},
    };
    for (const Refusal& c : cases) {
        std::string bytes;
        Cp932EncodeError e;
        ASSERT_FALSE(encodeCp932(c.text, bytes, &e)) << c.text;
        EXPECT_EQ(e.reason, c.reason) << c.text;
        EXPECT_EQ(e.offset, c.offset) << c.text;
        EXPECT_EQ(e.character, c.character) << c.text;
        EXPECT_EQ(e.readsBackAs, c.readsBackAs) << c.text;
    }
}

} // namespace
} // namespace sertavo
