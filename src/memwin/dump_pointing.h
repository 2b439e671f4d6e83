#pragma once
// The pointing status line of a memory window: the address and the station address of
// the cell under the mouse.

#include <string>
#include <string_view>

namespace sertavo {

// lblPointAddress over a cell at bus address `address` whose hexadecimal caption is
// `caption`, e.g. " Pointing Address = 00FH (  15) : A5".
std::string pointingAddressText(int address, std::string_view caption);
// lblPointSA over that cell: the station whose word holds the byte.
std::string pointingSAText(int address);

// The two texts over a picture box outside the cells.
inline constexpr std::string_view kPointingAddressNone = " Pointing Address = ---- ------ : --";
inline constexpr std::string_view kPointingSANone = " Pointing SA = --- ----";

} // namespace sertavo
