#pragma once
// Reading numbers from text the way the simulator's settings, tags and hexadecimal
// entries expect, and rounding computed values to integers.

#include <cstdint>
#include <string_view>

namespace sertavo {

// Blanks and tabs are ignored wherever they stand; then an optional sign and
// decimal digits with an optional fraction and exponent ("E" or "e"), or "&H" and
// hexadecimal digits. Reading stops at the first character that does not fit; a text
// without a leading number reads as 0.
//
// The result is always finite and never -0:
// - "&H" digits are an unsigned value ("&HFFFF" is 65535, not -1);
// - a number beyond the range of double (a huge exponent, thousands of digits)
//   becomes the largest finite double of its sign; one too small for it becomes 0.
double readNumber(std::string_view text);

// The leading hexadecimal digits of text (blanks and tabs ignored) as a number;
// 0 when there are none. A value beyond 64 bits saturates at UINT64_MAX, so an
// overlong entry never wraps round into a small, plausible value.
uint64_t readHex(std::string_view text);

// The nearest integer, an exact half going to the even neighbour (2.5 -> 2,
// 3.5 -> 4). Values beyond the range of int64_t saturate; NaN gives 0.
int64_t roundHalfEven(double v);

} // namespace sertavo
