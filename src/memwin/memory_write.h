#pragma once
// The write rules of the Memory Write dialog and of the memory windows' double-click:
// the status byte of a control word kept during a scan, and the write hazard buffer
// (SimState::writeTemp*, HPR's WPA and WPE bits) that lands the two bytes of a word
// together on an 8-bit bus. The dialog shows what these functions return.

#include "core/simulator.h"

#include <string>
#include <string_view>

namespace sertavo {

// A double-click on a cell that a running scan protects is refused with one of these
// before the dialog opens.
inline constexpr std::string_view kMsgCellControlHigh =
    "スキャン中、コントロールワードの上位バイトはライトプロテクト";
inline constexpr std::string_view kMsgCellScan = "スキャン中はライトプロテクト";
// After a Write.
inline constexpr std::string_view kMsgControlHighKept =
    "スキャン中、コントロールワードの上位バイトはライトプロテクト。";
inline constexpr std::string_view kMsgWriteBuffered =
    "ハザードプロテクト中。ライトテンポラリバッファへ書き込みました。";

// The memory windows and this dialog take a lit scan LED as "a scan runs".
inline bool scanLedLit(const Simulator& sim) {
    return sim.wiring.scanLed();
}

// The message that refuses a double-click on cell k (hexadecimal or ASCII) of a memory
// window, empty when the dialog may open.
std::string_view dumpCellRefusal(int area, int cell, int cpuType, bool scanRunning);
// A double-click on a control word's hexadecimal cell of frmDumpCDIO that is not refused
// also selects the hint window's seventh tab.
constexpr bool dumpCellSelectsHintTab(int area, int cell) {
    return area == 0 && cell < 128;
}

// What the dialog shows for the cell at bus address `address`.
struct MemoryWriteView {
    std::string address;       // lblAdr: three hexadecimal digits, the word's on 16-bit access
    std::string data;          // the text box: the word high byte first, or the byte
    std::string_view bitRange; // lblBitInd
    int boxLeft;
    int boxWidth;
    int maxLength;
};
MemoryWriteView showMemoryData(const Simulator& sim, int address, bool sixteenBitAccess);

enum class MemoryWriteOutcome {
    Written,      // every byte the access names is in memory
    HighByteKept, // 16-bit write of a control word during a scan: only the low byte
    Buffered,     // held in the write buffer; the next 8-bit write that is not held stores it
};
struct MemoryWriteResult {
    MemoryWriteOutcome outcome;
    std::string_view message; // shown at the dialog after it has closed; empty for none
};

// Write with the text t of the box at the cell's bus address, 16-bit or 8-bit access.
// 16-bit access writes the word at the address rounded down to even. The caller then
// unmarks the cells, refreshes the windows and hides the dialog before the message.
MemoryWriteResult writeMemory(Simulator& sim, int address, bool sixteenBitAccess,
                              std::string_view text);

} // namespace sertavo
