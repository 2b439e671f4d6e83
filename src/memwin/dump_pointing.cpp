/*
 * Formats the two pointing status texts of a memory window: the address in hexadecimal and decimal
 * with the cell's caption, and the station address.
 */
#include "memwin/dump_pointing.h"

#include <cstdio>

namespace sertavo {

std::string pointingAddressText(int address, std::string_view caption) {
    char number[32];
    std::snprintf(number, sizeof number, "%03XH (%4d", address & 0xFFF, address);
    std::string text = " Pointing Address = ";
    text += number;
    text += ") : ";
    text += caption;
    return text;
}

std::string pointingSAText(int address) {
    // Two bytes per station within each 128-byte region: address 401 gives 17 / 2 = 8.
    const int sa = (address % 128) / 2;
    char number[32];
    std::snprintf(number, sizeof number, "%02XH  (%2d", sa, sa);
    return " Pointing SA = " + std::string(number) + ")";
}

} // namespace sertavo
