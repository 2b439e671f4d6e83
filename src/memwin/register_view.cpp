/*
 * Formats register bytes as hex and bit-pattern text, decides whether a double-click may edit a
 * row, and keeps the red marks of changed bytes. showRegisterValues and tick return a mask, bit 2
 * * row + half, of the halves whose colour changed, so the caller repaints only those; setRed
 * reports a change as a bool.
 */
#include "memwin/register_view.h"

#include <cstdio>

namespace sertavo {

namespace {
// A marked half stays red for this many ticks: set to 4, it turns black on the fourth tick after.
constexpr uint8_t kMarkCountdown = 4;
} // namespace

std::string byteToHex(uint8_t b) {
    // Two digits plus the terminator fit in four bytes; %02X pads 0x0A to "0A".
    char text[4];
    std::snprintf(text, sizeof text, "%02X", b);
    return text;
}

std::string byteToBin(uint8_t b) {
    std::string text;
    // Eight bits and one separator make nine characters.
    text.reserve(9);
    for (int bit = 7; bit >= 0; --bit) {
        text += (b >> bit) & 1 ? '1' : '0';
        // The separator follows bit 4, so 0x13 gives 0001_0011.
        if (bit == 4) text += '_';
    }
    return text;
}

std::string_view editRegisterRefusal(const SimState& st, int row) {
    if (row == kRegisterSSRRow) return kMsgRegisterReadOnly;
    if (row == kRegisterBCRRow && st.scanning()) return kMsgRegisterScanProtected;
    // An empty view lets the dialog open.
    return {};
}

uint32_t RegisterMarks::showRegisterValues(const SimState& st, RegisterShadow& shadow) {
    uint32_t marked = 0;
    auto mark = [&](int row, int half, uint8_t value, uint8_t& shadow) {
        if (value == shadow) return;
        halves_[row][half] = {kMarkCountdown, true};
        shadow = value;
        marked |= bit(row, half);
    };
    // Only rows 1..8 are compared; the hidden row 9, which has no address, is never marked.
    for (int row = 1; row <= kRegisterBCRRow; ++row) {
        const int a = registerRow(row).lowAddress;
        mark(row, kHigh, st.chipMem[a + 1], shadow.high[row]);
        // SSR's low byte is skipped, so its shadow and mark never change.
        if (row != kRegisterSSRRow) mark(row, kLow, st.chipMem[a], shadow.low[row]);
    }
    return marked;
}

uint32_t RegisterMarks::tick() {
    uint32_t faded = 0;
    for (int row = 1; row <= kRegisterBCRRow; ++row)
        for (int half : {kHigh, kLow}) {
            Half& h = halves_[row][half];
            if (h.countdown == 0) continue;
            if (--h.countdown == 0) {
                h.red = false;
                faded |= bit(row, half);
            }
        }
    return faded;
}

bool RegisterMarks::setRed(int row, int half, bool red) {
    if (halves_[row][half].red == red) return false;
    halves_[row][half].red = red;
    return true;
}

} // namespace sertavo
