#pragma once
// The register window without the window: its rows, the texts it shows, which bytes it
// marks red and for how long, and the two registers a double-click may not write.

#include "core/simulator.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sertavo {

// A byte as two hexadecimal digits: 0A.
std::string byteToHex(uint8_t b);
// The bit pattern of a byte, most significant bit first, "_" after bit 4: 0001_0011.
std::string byteToBin(uint8_t b);

// --- rows (twips). Row i (1..9) shows the word at 580H + 2 (i - 1); row 9 stays hidden.
struct RegisterRow {
    std::string_view name; // lblReg(i), centered in its column
    int lowAddress;        // -1 for the hidden row 9
    int nameLeft;
    int nameWidth;
};
inline constexpr int kRegisterRowCount = 9;
inline constexpr std::array<RegisterRow, kRegisterRowCount> kRegisterRows = {{
    {"SCR", addr::kSCR, 705, 315},
    {"SSR", addr::kSSR, 705, 315},
    {"HPR", addr::kHPR, 705, 315},
    {"INT0R", addr::kINT0R, 600, 525},
    {"INT1R", addr::kINT1R, 600, 525},
    {"C1CR", addr::kC1CR, 645, 420},
    {"C2CR", addr::kC2CR, 645, 420},
    {"BCR", addr::kBCR, 705, 315},
    {"CC", -1, 750, 210},
}};
constexpr const RegisterRow& registerRow(int row) {
    return kRegisterRows[row - 1];
}
// The address of the low byte of the register named regName ("SCR": 580H); 0 for any
// other name (case-sensitive), the hidden row's included.
constexpr int registerAddress(std::string_view regName) {
    for (int row = 1; row <= kRegisterRowCount; ++row)
        if (registerRow(row).name == regName && registerRow(row).lowAddress >= 0)
            return registerRow(row).lowAddress;
    return 0;
}
constexpr int registerRowTop(int row) {
    return 315 + 255 * (row - 1);
}
inline constexpr int kRegisterSSRRow = 2;
inline constexpr int kRegisterBCRRow = 8;
inline constexpr int kRegisterLabelHeight = 195;

// The header row (Top 60) and the columns of the value labels.
struct RegisterLabel {
    std::string_view caption;
    int left;
    int width;
};
inline constexpr int kRegisterHeaderTop = 60;
inline constexpr RegisterLabel kRegisterValHeader{"Val.", 60, 420};
inline constexpr RegisterLabel kRegisterRegHeader{"Reg.", 645, 420};
inline constexpr RegisterLabel kRegisterBinHeader{"15---------7-------0", 1230, 2100};
inline constexpr RegisterLabel kRegisterValH{"00", 60, 210};
inline constexpr RegisterLabel kRegisterValL{"00", 285, 210};
inline constexpr RegisterLabel kRegisterBinH{" 0000_0000", 1230, 1050};
inline constexpr RegisterLabel kRegisterBinL{"0000_0000", 2385, 945};

// --- the double-click on a value: editRegister's refusals
inline constexpr std::string_view kMsgRegisterReadOnly = "このレジスタはリードオンリーです。";
inline constexpr std::string_view kMsgRegisterScanProtected = "スキャン中はライトプロテクト。";
// The message that refuses a double-click on row 1..8 (SSR always, BCR while a scan
// runs), empty when the Register Write dialog opens.
std::string_view editRegisterRefusal(const SimState& st, int row);

// The value last shown of each register byte (regPrevHigh, regPrevLow) by row. It
// outlives the register window: a window built anew marks only what changed meanwhile.
struct RegisterShadow {
    std::array<uint8_t, kRegisterRowCount + 1> high{};
    std::array<uint8_t, kRegisterRowCount + 1> low{};

    // After the register initialisation BCR's low byte counts as shown: the register
    // window does not mark its start value as changed.
    void registersInitialised(const SimState& st) { low[kRegisterBCRRow] = st.chipMem[addr::kBCR]; }
};

// --- marks. A half is the high byte (half 0) or the low byte (half 1) of a row, as the
// Register Write dialog's piHL counts them; its two labels (value and bit pattern) share
// one colour and one countdown.
class RegisterMarks {
public:
    static constexpr int kHigh = 0;
    static constexpr int kLow = 1;
    // One bit per half: bit 2 * row + half.
    static constexpr uint32_t bit(int row, int half) { return 1u << (2 * row + half); }

    bool red(int row, int half) const { return halves_[row][half].red; }
    int countdown(int row, int half) const { return halves_[row][half].countdown; }

    // showRegisterValues on a shown window: a byte that differs from its shadow turns
    // red with the countdown 4 and becomes the shadow's value. SSR's low byte, which
    // counts the stations during a scan, is never marked. Returns the halves marked.
    uint32_t showRegisterValues(const SimState& st, RegisterShadow& shadow);

    // A tick of timRegister, shown or hidden: each counting half counts down, high half
    // first; at 0 it turns black. Returns the halves that turned black.
    uint32_t tick();

    // The Register Write dialog marks the row or half it edits and unmarks the row when
    // it closes; the countdowns stay. Returns whether the colour changed.
    bool setRed(int row, int half, bool red);

private:
    struct Half {
        uint8_t countdown = 0;
        bool red = false;
    };
    std::array<std::array<Half, 2>, kRegisterRowCount + 1> halves_{}; // rows 1..9
};

} // namespace sertavo
