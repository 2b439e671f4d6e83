#pragma once
// Reading numbers from text the way the simulator's settings, tags and hexadecimal
// entries expect, and rounding computed values to integers.

#include <cstdint>
#include <string_view>

namespace sertavo {

// Blanks and tabs are ignored wherever they stand; then an optional sign and
// decimal digits with an optional fraction and exponent, or "&H" and hexadecimal
// digits. Reading stops at the first character that does not fit; a text without a
// leading number reads as 0.
double readNumber(std::string_view text);

// The leading hexadecimal digits of text (blanks and tabs ignored) as a number;
// 0 when there are none. Digits beyond 64 bits are ignored.
uint64_t readHex(std::string_view text);

// The nearest integer, an exact half going to the even neighbour (2.5 -> 2,
// 3.5 -> 4). Values beyond the range of int64_t saturate.
int64_t roundHalfEven(double v);

} // namespace sertavo
