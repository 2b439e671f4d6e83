/*
 * Reads one byte for the Memory Read window. A typed three-character address is taken either
 * straight from chip memory or through a two-byte latch governed by HPR's RPE and RPA bits. With
 * RPE set and an address in 080H–4FFH, a read latches the whole word and sets RPA. The following
 * read returns a latched byte and clears RPA.
 */
#include "memwin/memory_read.h"

#include "memwin/dump_layout.h"
#include "platform/number_text.h"

#include <cstdio>

namespace sertavo {

namespace {

constexpr uint8_t kRPE = 0x10; // in HPR's low byte
constexpr uint8_t kRPA = 0x01;
constexpr int kBufferedFirst = 0x080;
constexpr int kBufferedLast = 0x4FF;

// Characters, not bytes: a pasted multibyte character counts once.
std::size_t characterCount(std::string_view s) {
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx are UTF-8 continuation bytes and are not counted.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

MemoryReadResult MemoryReadBuffer::read(SimState& st, int cpuType, std::string_view s) {
    if (s.find('?') != std::string_view::npos || characterCount(s) != 3 ||
        readHex(s) > addr::kChipSize - 1)
        return {};

    const int typed = static_cast<int>(readHex(s));
    // The buffered range is tested on the typed bus address, while a and odd come from the chip
    // index.
    const bool inArea = typed >= kBufferedFirst && typed <= kBufferedLast;
    const int a = chipIndexOf(typed, cpuType);
    const int odd = a & 1;
    uint8_t& hpr = st.chipMem[addr::kHPR];

    MemoryReadResult r;
    r.accepted = true;
    if (hpr & kRPA) {
        // The second read of a latched word takes the other half, whatever the address.
        r.data = readTempBuf[odd];
        r.guide = kGuideFromBuffer;
        hpr ^= kRPA;
    } else if (!(hpr & kRPE) || !inArea) {
        r.data = st.chipMem[a];
        r.guide = kGuideFromMemory;
    } else {
        // a - odd is the word's even index, so both halves are latched together.
        readTempBuf[0] = st.chipMem[a - odd];
        readTempBuf[1] = st.chipMem[a - odd + 1];
        hpr |= kRPA;
        r.data = readTempBuf[odd];
        r.guide = kGuideIntoBuffer;
    }
    char text[4];
    std::snprintf(text, sizeof text, "%02X", r.data);
    r.dataText = text;
    r.address = std::string(s) + "H";
    return r;
}

} // namespace sertavo
