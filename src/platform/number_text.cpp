#include "platform/number_text.h"

#include "platform/ascii_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace sertavo {

namespace {

constexpr double kMaxDouble = std::numeric_limits<double>::max();
// Far beyond any exponent a double can express, small enough that adding the
// number of digits of any text to it stays far from overflowing int64_t.
constexpr int64_t kExponentLimit = 1'000'000'000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Steps through a text as if its blanks and tabs were not there.
class BlankSkipper {
public:
    explicit BlankSkipper(std::string_view text) : text_(text) {}

    // The next character that is not a blank, or '\0' at the end (a '\0' in the text
    // fits no number either, so both end the reading).
    char peek() {
        while (pos_ < text_.size() && isBlank(text_[pos_]))
            ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void advance() { ++pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

double finiteOrMax(double v) {
    if (std::isinf(v)) return v > 0 ? kMaxDouble : -kMaxDouble;
    return v;
}

double readHexTail(BlankSkipper& in) {
    double value = 0;
    for (int d; (d = hexDigitValue(in.peek())) >= 0; in.advance())
        value = value * 16 + d;
    return finiteOrMax(value);
}

// Decimal digits with an optional point and exponent; the sign is already taken.
double readDecimalTail(BlankSkipper& in) {
    std::string mantissa; // digits and the point as they stand, blanks removed
    bool anyDigit = false;
    for (char c; isDigit(c = in.peek()); in.advance()) {
        mantissa += c;
        anyDigit = true;
    }
    if (in.peek() == '.') {
        in.advance();
        mantissa += '.';
        for (char c; isDigit(c = in.peek()); in.advance()) {
            mantissa += c;
            anyDigit = true;
        }
    }
    if (!anyDigit) return 0;

    int64_t exponent = 0;
    if (char c = in.peek(); c == 'E' || c == 'e') {
        in.advance();
        bool negative = false;
        if (char s = in.peek(); s == '+' || s == '-') {
            negative = s == '-';
            in.advance();
        }
        for (char d; isDigit(d = in.peek()); in.advance()) {
            if (exponent < kExponentLimit) exponent = exponent * 10 + (d - '0');
        }
        if (negative) exponent = -exponent;
    }

    // The decimal order of the leading significant digit decides whether a value that
    // does not fit a double is too large or too small.
    const std::size_t point = mantissa.find('.');
    const std::size_t intDigits = point == std::string::npos ? mantissa.size() : point;
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string::npos) return 0;
    const int64_t order = first < intDigits ? static_cast<int64_t>(intDigits - first) - 1 + exponent
                                            : -static_cast<int64_t>(first - intDigits) + exponent;

    const std::string number = mantissa + 'e' + std::to_string(exponent);
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) return order > 0 ? kMaxDouble : 0.0;
    if (ec != std::errc()) return 0;
    return finiteOrMax(value);
}

} // namespace

double readNumber(std::string_view text) {
    BlankSkipper in(text);
    double value = 0;
    if (in.peek() == '&') {
        in.advance();
        if (char h = in.peek(); h == 'H' || h == 'h') {
            in.advance();
            value = readHexTail(in);
        }
    } else {
        bool negative = false;
        if (char s = in.peek(); s == '+' || s == '-') {
            negative = s == '-';
            in.advance();
        }
        value = readDecimalTail(in);
        if (negative) value = -value;
    }
    return value == 0 ? 0.0 : value; // no -0
}

uint64_t readHex(std::string_view text) {
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    BlankSkipper in(text);
    uint64_t value = 0;
    for (int d; (d = hexDigitValue(in.peek())) >= 0; in.advance()) {
        if (value > (kMax >> 4)) {
            value = kMax;
            continue; // keep consuming so the result does not depend on where it stopped
        }
        value = (value << 4) | static_cast<uint64_t>(d);
    }
    return value;
}

int64_t roundHalfEven(double v) {
    constexpr double kTwo63 = 9223372036854775808.0; // 2^63, exact in a double
    if (std::isnan(v)) return 0;
    if (v >= kTwo63) return std::numeric_limits<int64_t>::max();
    if (v < -kTwo63) return std::numeric_limits<int64_t>::min();
    // floor and the difference are exact for every double, so the half test is too;
    // adding 0.5 first would misround values such as 0.49999999999999994.
    const double lower = std::floor(v);
    const double frac = v - lower;
    auto result = static_cast<int64_t>(lower);
    if (frac > 0.5 || (frac == 0.5 && (result & 1) != 0)) ++result;
    return result;
}

} // namespace sertavo
