/*
 * Implements the Memory Write dialog's refusal check, its display of the current value and the
 * write itself. writeMemory stores the typed hexadecimal text as a word, as a single byte, or into
 * the write hazard buffer. The buffer is used only on an 8-bit bus, when HPR's high byte has WPE
 * without WPA and the index lies in 080H–4FFH. Every path that is not buffered empties the buffer.
 */
#include "memwin/memory_write.h"

#include "memwin/dump_layout.h"
#include "memwin/hex_entry_text.h"

#include <cstdio>

namespace sertavo {

namespace {

constexpr int kHPRHigh = addr::kHPR + 1;
constexpr uint8_t kWPE = 0x10; // in HPR's high byte
constexpr uint8_t kWPA = 0x01;
constexpr int kBufferedFirst = 0x080;
constexpr int kBufferedLast = 0x4FF;

std::string hex(int value, int digits) {
    char text[8];
    // The width comes from digits; the buffer holds up to seven characters.
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

void emptyWriteBuffer(SimState& st) {
    st.writeTempHiSet = false;
    st.writeTempLoSet = false;
    // Keeping only WPE clears WPA along with the other bits of HPR's high byte.
    st.chipMem[kHPRHigh] &= kWPE;
}

} // namespace

std::string_view dumpCellRefusal(int area, int cell, int cpuType, bool scanRunning) {
    if (!scanRunning) return {};
    switch (area) {
    // Cells 0..127 are control words, 128..255 may open, 256 and above are refused.
    case 0:
        // Even cells show a control word's high byte, the station's status.
        if (cell < 128)
            return !isSixteenBitBus(cpuType) && cell % 2 == 0 ? kMsgCellControlHigh : "";
        return cell >= 256 ? kMsgCellScan : "";
    case 1:
        return kMsgCellScan;
    default:
        return {};
    }
}

MemoryWriteView showMemoryData(const Simulator& sim, int address, bool sixteenBitAccess) {
    const auto& mem = sim.st.chipMem;
    const int cpuType = sim.settings.cpuType;
    // 16-bit access rounds down to even, so 0x191 shows word 0x190 with mem[0x191] first.
    int a = address & 0x7FF;
    if (sixteenBitAccess) {
        a &= ~1;
        return {hex(a, 3), hex(mem[a + 1], 2) + hex(mem[a], 2), "bit 15----0", 2220, 610, 4};
    }
    // Byte access goes through chipIndexOf, so a big-endian bus shows the byte swapped within its
    // word.
    return {hex(a, 3), hex(mem[chipIndexOf(a, cpuType)], 2), "bit 7--0", 2490, 370, 2};
}

MemoryWriteResult writeMemory(Simulator& sim, int address, bool sixteenBitAccess,
                              std::string_view text) {
    SimState& st = sim.st;
    auto& mem = st.chipMem;
    const int cpuType = sim.settings.cpuType;
    const int a = address & 0x7FF;

    if (sixteenBitAccess) {
        const int w = a & ~1;
        const uint8_t hi = hexByteAt(text, 0);
        const uint8_t lo = hexByteAt(text, 2);
        // The low byte always lands. A differing high byte below addr::kDO is skipped while the
        // scan LED is lit; an equal one leaves the result Written.
        mem[w] = lo;
        MemoryWriteResult result{MemoryWriteOutcome::Written, {}};
        // The scan owns a station's status byte.
        if (scanLedLit(sim) && w < addr::kDO && hi != mem[w + 1])
            result = {MemoryWriteOutcome::HighByteKept, kMsgControlHighKept};
        else
            mem[w + 1] = hi;
        emptyWriteBuffer(st);
        return result;
    }

    const int i = chipIndexOf(a, cpuType);
    const uint8_t v = hexByteAt(text, 0);
    if (isSixteenBitBus(cpuType)) {
        // A 16-bit bus writes whole words: a held byte has nothing to wait for.
        mem[i] = v;
        emptyWriteBuffer(st);
        return {MemoryWriteOutcome::Written, {}};
    }
    // Only WPE set with WPA clear buffers, so a byte arriving while WPA is set falls through and
    // is written along with the held one.
    if ((mem[kHPRHigh] & (kWPE | kWPA)) == kWPE && i >= kBufferedFirst && i <= kBufferedLast) {
        // An odd index is the word's high half.
        if (i % 2 == 1) {
            st.writeTempHi = v;
            st.writeTempHiSet = true;
        } else {
            st.writeTempLo = v;
            st.writeTempLoSet = true;
        }
        mem[kHPRHigh] |= kWPA;
        return {MemoryWriteOutcome::Buffered, kMsgWriteBuffered};
    }
    // The held byte lands in the word of this write, in its own half.
    mem[i] = v;
    const int w = i & ~1;
    // Held bytes are stored after mem[i], into the word of the current write.
    if (st.writeTempHiSet) mem[w + 1] = st.writeTempHi;
    if (st.writeTempLoSet) mem[w] = st.writeTempLo;
    emptyWriteBuffer(st);
    return {MemoryWriteOutcome::Written, {}};
}

} // namespace sertavo
