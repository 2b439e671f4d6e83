/*
 * Checks the text-to-number helpers against tables of inputs and expected results, and reports
 * each failure with its input. readNumber is expected to skip blanks and tabs anywhere, stop at
 * the first other character, take &H hexadecimal, clamp overflow to the largest finite double and
 * never give negative zero. readHex is expected to saturate at the largest 64-bit value.
 * roundHalfEven is expected to send ties to the even neighbour, clamp to the int64 range and give
 * 0 for NaN.
 */
#include "platform/number_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace sertavo {
namespace {

// Overflow is expected to clamp to this finite value with its sign, never to infinity.
constexpr double kMaxDouble = std::numeric_limits<double>::max();

struct NumberCase {
    std::string text;
    double expected;
};

TEST(NumberText, ReadNumberTable) {
    // Blanks inside a number are skipped, so "1 2" is 12. A number ends at its first foreign
    // character: "1,5" gives 1, and "1e" gives 1 because an exponent without digits is dropped. A
    // sign may not stand before &H, and text with no digit to start gives 0. The three-byte string
    // holds a NUL, which ends the number after the 1.
    const NumberCase cases[] = {
        {"", 0},
        {"12", 12},
        {" 12", 12},
        {"1 2", 12},
        {"\t1\t2 ", 12},
        {"3 ; comment", 3},
        {"12abc", 12},
        {"1,5", 1},
        {"-0.4", -0.4},
        {"+7", 7},
        {"- 7", -7},
        {"1.5", 1.5},
        {".5", 0.5},
        {"-.5", -0.5},
        {"1.", 1},
        {"1.5.3", 1.5},
        {"1.5e2", 150},
        {"1 . 5 E 2", 150},
        {"1E-2", 0.01},
        {"2e+3", 2000},
        {"1e", 1},
        {"1e+", 1},
        {"1e2e3", 100},
        {"&H3", 3},
        {"&HFF", 255},
        {"&hff", 255},
        {"& H 1 F", 31},
        {"&HFFFF", 65535},
        {"&HFFFFFFFF", 4294967295.0},
        {"&H1G", 1},
        {"&H", 0},
        {"&", 0},
        {"&O17", 0},
        {"+&H3", 0},
        {"0x1F", 0},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {"--1", 0},
        {"+-1", 0},
        {"e5", 0},
        {"\n12", 0}, // only blanks and tabs are skipped
        {std::string("1\0"
                     "2",
                     3),
         1},
        {"1e999", kMaxDouble},
        {"-1e999", -kMaxDouble},
        {"1e99999999999999999999999", kMaxDouble},
        {"1e-999", 0},
        {"-1e-99999999999999999999", 0},
        {"0e99999999", 0},
        {"1.8e308", kMaxDouble},
        {"1e308", 1e308},
        {"4.9e-324", 4.9e-324},
    };
    for (const auto& c : cases) {
        // EXPECT_EQ compares doubles exactly, so each decimal case must give the same double as
        // the literal written beside it.
        EXPECT_EQ(readNumber(c.text), c.expected) << "text \"" << c.text << '"';
    }
}

TEST(NumberText, ReadNumberNeverGivesNegativeZero) {
    for (const char* text : {"-0", "-0.0", "-", "-1e-999", "-abc"}) {
        const double v = readNumber(text);
        EXPECT_EQ(v, 0) << text;
        // -0.0 compares equal to 0, so only signbit can show that a negative zero came back.
        EXPECT_FALSE(std::signbit(v)) << text;
    }
}

TEST(NumberText, ReadNumberLongDigitStrings) {
    // The order of magnitude decides over- or underflow, wherever the point stands.
    EXPECT_EQ(readNumber("0." + std::string(500, '0') + "1e600"), 1e99);
    EXPECT_EQ(readNumber(std::string(1000, '9')), kMaxDouble);
    EXPECT_EQ(readNumber("1" + std::string(299, '0')), 1e299);
    EXPECT_EQ(readNumber("1" + std::string(400, '0') + "e-400"), 1);
    // Leading zeros before the point must not count toward the magnitude, even 2^20 of them.
    EXPECT_EQ(readNumber(std::string(1 << 20, '0') + "7"), 7);
    // After the point the same zeros do count: 10^-(2^20+1) underflows to 0.
    EXPECT_EQ(readNumber("0." + std::string(1 << 20, '0') + "1"), 0);
    // 400 hex digits pass the double range, so the &H path is expected to clamp like the decimal
    // one.
    EXPECT_EQ(readNumber("&H" + std::string(400, 'F')), kMaxDouble);
    EXPECT_EQ(readNumber(std::string(1 << 20, ' ') + "5"), 5);
}

struct HexCase {
    std::string text;
    uint64_t expected;
};

// readHex takes no &H prefix and no sign. Blanks and tabs inside are skipped, so " 1 8 0x" reads
// 0x180 and stops at the x. Seventeen digits, one more than fit in 64 bits, already saturate.
TEST(NumberText, ReadHexTable) {
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    const HexCase cases[] = {
        {"", 0},
        {"FF", 0xFF},
        {"ff", 0xFF},
        {" 1 8 0x", 0x180},
        {"\t5\t7", 0x57},
        {"12G3", 0x12},
        {"G1", 0},
        {"&H10", 0},
        {"-1", 0},
        {"0000000000000000000000000001", 1},
        {"FFFFFFFFFFFFFFFF", kMax},
        {"10000000000000000", kMax},
        {"123456789ABCDEF0123", kMax},
        {std::string(1 << 20, 'F'), kMax},
    };
    for (const auto& c : cases) {
        // The 2^20-character case is cut to 40 characters so that a failure message stays
        // readable.
        EXPECT_EQ(readHex(c.text), c.expected) << "text \"" << c.text.substr(0, 40) << '"';
    }
}

struct RoundCase {
    double value;
    int64_t expected;
};

// 0.49999999999999994 is the largest double below 0.5 and must round to 0. 4503599627370497 is
// 2^52+1, which a double holds exactly. 9223372036854774784 is the largest double below 2^63 and
// converts exactly, while 2^63 itself is one past int64 max and clamps.
TEST(NumberText, RoundHalfEvenTable) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const RoundCase cases[] = {
        {0, 0},
        {0.4, 0},
        {0.5, 0},
        {0.6, 1},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.4, 0},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {-2.6, -3},
        {0.49999999999999994, 0},
        {2.5000000000000004, 3},
        {4503599627370497.0, 4503599627370497},
        {32767.5, 32768},
        {-32768.5, -32768},
        {9223372036854774784.0, 9223372036854774784},
        {9223372036854775808.0, kMax},
        {-9223372036854775808.0, kMin},
        {1e300, kMax},
        {-1e300, kMin},
        {kInf, kMax},
        {-kInf, kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfEven(c.value), c.expected) << "value " << c.value;
    }
}

} // namespace
} // namespace sertavo
