#pragma once
// Reading the bytes typed into the write dialogs' hex entry boxes.

#include "platform/number_text.h"

#include <cstdint>
#include <string_view>

namespace sertavo {

// Characters [pos, pos + 2) of text read as a hexadecimal byte; an empty or missing
// part reads as 0.
inline uint8_t hexByteAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    return static_cast<uint8_t>(readHex(text.substr(pos, 2)) & 0xFF);
}

} // namespace sertavo
