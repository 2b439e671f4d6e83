#pragma once
// The Memory Read window's read: one byte of the chip's address space as a CPU on an
// 8-bit bus reads it, with the read hazard buffer (HPR's RPE and RPA bits) that keeps
// the two halves of a word together. The buffer is the window's own: the window owns
// one MemoryReadBuffer and loses it when it is destroyed.

#include "core/sim_state.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sertavo {

// The guide line: where the byte came from.
inline constexpr std::string_view kGuideFromBuffer =
    "リードテンポラリバッファからデータを取得しました。";
inline constexpr std::string_view kGuideFromMemory = "メモリよりデータを取得しました。";
inline constexpr std::string_view kGuideIntoBuffer =
    "リードテンポラリバッファにデータを格納しました。";

// initReadMemory's texts, and the address box's text after every read.
inline constexpr std::string_view kReadAddressUnknown = "???H"; // lblAdr
inline constexpr std::string_view kReadDataUnknown = "??";      // lblData
inline constexpr std::string_view kReadBoxUnknown = "???";      // txtAddress

struct MemoryReadResult {
    bool accepted = false; // false: incomplete, not three characters or above 7FFH; beep only
    uint8_t data = 0;
    std::string address;    // lblAdr: the text as typed and "H"
    std::string dataText;   // lblData: two hexadecimal digits
    std::string_view guide; // lblGuide
};

class MemoryReadBuffer {
public:
    // readMemoryByte with the text s of the address box.
    MemoryReadResult read(SimState& st, int cpuType, std::string_view s);

    // The latched word: 0 its low (even-index) byte, 1 its high byte.
    std::array<uint8_t, 3> readTempBuf{};
};

} // namespace sertavo
