#include "memwin/register_write.h"

#include "memwin/dump_layout.h"
#include "memwin/hex_entry_text.h"

#include <cstdio>

namespace sertavo {

namespace {

constexpr std::string_view kBreak = "\r\n\r\n";

std::string hex(int value, int digits) {
    char text[8];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

struct Rule {
    RegisterWriteOutcome outcome = RegisterWriteOutcome::Written;
    RegisterMessage message = RegisterMessage::None;
};

constexpr Rule kRefused{RegisterWriteOutcome::Refused, RegisterMessage::A};
constexpr Rule kProtected{RegisterWriteOutcome::Protected, RegisterMessage::SC};

// SCR: the scan control accepts a last SA of 0 or 2 and above (1 only at Half transfer),
// one scan kind at a time, and no single cycle on top of a running scan.
Rule writeSCR(Simulator& sim, bool sixteen, bool high, uint8_t hi, uint8_t lo) {
    auto& mem = sim.st.chipMem;
    const bool full = mem[addr::kBCR] & bcr::kFull;
    const bool c = sim.st.scanContinuous;
    const bool o = sim.st.scanOnce;
    const bool mismatch = (mem[addr::kBCR] & bcr::kFull) != sim.st.fullHalfBit;
    auto lastSAOne = [&](uint8_t v) { return full && (v & 0x3F) == 1; };

    if (sixteen) {
        if ((hi != 0 && lo != 0) || (hi != 0 && (c || o)) || (lo != 0 && o) || lastSAOne(hi) ||
            lastSAOne(lo))
            return kRefused;
        if (mismatch) return {RegisterWriteOutcome::Warned, RegisterMessage::W1};
        mem[addr::kSCR] = lo & 0x3F;
        mem[addr::kSCR + 1] = hi & 0x3F;
    } else if (high) {
        if ((hi != 0 && (c || o)) || lastSAOne(hi)) return kRefused;
        if (mismatch) return {RegisterWriteOutcome::Warned, RegisterMessage::W2};
        mem[addr::kSCR + 1] = hi & 0x3F;
    } else {
        if ((lo != 0 && o) || lastSAOne(lo)) return kRefused;
        if (mismatch) return {RegisterWriteOutcome::Warned, RegisterMessage::W3};
        mem[addr::kSCR] = lo & 0x3F;
    }
    return {};
}

// BCR: only while no scan runs; the new value may disagree with the jumpers, which is
// said but kept.
Rule writeBCR(Simulator& sim, bool sixteen, bool high, uint8_t hi, uint8_t lo) {
    auto& mem = sim.st.chipMem;
    if (sim.st.scanning()) return kProtected;
    if (sixteen || high) mem[addr::kBCR + 1] = hi & 0x07;
    if (sixteen || !high) {
        mem[addr::kBCR] = lo & (bcr::kFull | bcr::kClock);
        if ((mem[addr::kBCR] & bcr::kFull) != sim.st.fullHalfBit)
            return {RegisterWriteOutcome::WrittenWithWarning, RegisterMessage::W2};
    }
    return {};
}

} // namespace

std::string registerMessageText(RegisterMessage m) {
    auto warning = [](std::string_view first, std::string_view second) {
        std::string text(first);
        text += kBreak;
        text += second;
        return text;
    };
    switch (m) {
    case RegisterMessage::A:
        return std::string(kMsgValueRefused);
    case RegisterMessage::SC:
        return std::string(kMsgBCRScanProtected);
    case RegisterMessage::W1:
        return warning(kWarnFullHalfMismatch, kWarnChangeBCR);
    case RegisterMessage::W2:
        return warning(kWarnFullHalfMismatch, kWarnWontStart);
    case RegisterMessage::W3:
        return warning(kWarnSettingsMismatch, kWarnWillStop);
    case RegisterMessage::None:
        break;
    }
    return {};
}

RegisterWriteResult writeRegister(Simulator& sim, int piAdress, bool sixteenBitAccess, int piHL,
                                  std::string_view text) {
    auto& mem = sim.st.chipMem;
    const uint8_t old584 = mem[addr::kHPR];
    const bool high = !sixteenBitAccess && piHL == 0;
    const bool low = !sixteenBitAccess && piHL != 0;
    // 16-bit access: "HHLL"; 8-bit access: the byte in both, so each rule reads the half
    // it writes.
    const uint8_t hi = hexByteAt(text, 0);
    const uint8_t lo = sixteenBitAccess ? hexByteAt(text, 2) : hi;

    Rule rule;
    bool lamp = false;
    switch (piAdress) {
    case addr::kSCR:
        rule = writeSCR(sim, sixteenBitAccess, high, hi, lo);
        break;
    case addr::kHPR:
        // Only the enable bits RPE and WPE; the buffer bits RPA and WPA stay.
        if (!low) mem[addr::kHPR + 1] = (hi & 0x10) | (mem[addr::kHPR + 1] & 0x01);
        if (!high) mem[addr::kHPR] = (lo & 0x10) | (mem[addr::kHPR] & 0x01);
        break;
    case addr::kINT0R:
    case addr::kINT1R: {
        // A 1 clears a request bit; INT1R has enable bits 11 to 15 only.
        const uint8_t enables = piAdress == addr::kINT0R ? 0xFF : 0xF8;
        if (!low) mem[piAdress + 1] = hi & enables;
        if (!high) {
            mem[piAdress] &= static_cast<uint8_t>(~lo);
            lamp = true;
        }
        break;
    }
    case addr::kC1CR:
    case addr::kC2CR:
        if (!high && (lo & 0x01)) mem[piAdress] = 0;
        break;
    case addr::kBCR:
        rule = writeBCR(sim, sixteenBitAccess, high, hi, lo);
        break;
    default: // SSR is read-only: the dialog never opens for it
        break;
    }
    if (lamp) sim.showIntLamp();

    RegisterWriteResult result{rule.outcome, rule.message, registerMessageText(rule.message)};
    result.intLampRedrawn = lamp;
    result.hprLowChanged = mem[addr::kHPR] != old584;
    return result;
}

RegisterWriteView setRegisterAccess(const Simulator& sim, int piAdress, std::string_view regName,
                                    bool sixteenBitAccess, int piHL) {
    const auto& mem = sim.st.chipMem;
    const bool little = isLittleEndianBus(sim.settings.cpuType);
    RegisterWriteView v;
    int shown = piAdress;
    std::string range;
    if (sixteenBitAccess) {
        range = "15-0";
        v.data = hex(mem[piAdress + 1], 2) + hex(mem[piAdress], 2);
        v.boxLeft = 2220;
        v.boxWidth = 610;
        v.maxLength = 4;
    } else {
        const bool highByte = piHL == 0;
        range = highByte ? "15-8" : "7-0";
        // A big-endian bus sees the high byte at the even address.
        shown = piAdress + (highByte == little ? 1 : 0);
        v.data = hex(mem[piAdress + (highByte ? 1 : 0)], 2);
        v.boxLeft = 2490;
        v.boxWidth = 370;
        v.maxLength = 2;
    }
    v.address = hex(shown, 3) + "H " + std::string(regName) + " " + range;
    v.bitRange = "bit " + range;
    return v;
}

} // namespace sertavo
