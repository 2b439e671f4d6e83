// The bit table the register hints are drawn from must say what the program does: the
// values the registers start with, what a write does to each field, and which status
// bits the scan engine sets.

#include "../core/engine_fixture.h"
#include "memwin/dump_layout.h"
#include "memwin/memory_write.h"
#include "memwin/register_bits.h"
#include "memwin/register_view.h"
#include "memwin/register_write.h"
#include "memwin_fixture.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace sertavo::test {
namespace {

std::vector<const WordBits*> everyWord() {
    std::vector<const WordBits*> words;
    for (int row = 1; row <= kRegisterBCRRow; ++row)
        words.push_back(&registerBits(row).bits);
    words.push_back(&controlWordBits());
    return words;
}

// What the table says a byte becomes when `written` is written over `before`.
uint8_t predictedByte(const WordBits& bits, bool highByte, uint8_t before, uint8_t written,
                      bool scanning) {
    const int shift = highByte ? 8 : 0;
    uint8_t after = 0;
    for (const BitField& f : bits.fields) {
        if ((f.lowBit >= 8) != highByte) continue;
        const auto m = static_cast<uint8_t>(f.mask() >> shift);
        const auto fieldBit0 = static_cast<uint8_t>(1u << (f.lowBit - shift));
        switch (f.write) {
        case BitWrite::Stored:
            after |= written & m;
            break;
        case BitWrite::Zeroed:
            break;
        case BitWrite::ClearedByOne:
            after |= before & ~written & m;
            break;
        case BitWrite::ClearedByBit0:
            after |= (written & fieldBit0) ? 0 : before & m;
            break;
        case BitWrite::Kept:
            after |= before & m;
            break;
        case BitWrite::KeptWhileScanning:
            after |= (scanning ? before : written) & m;
            break;
        }
    }
    return after;
}

std::string hex2(int v) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", v);
    return text;
}

constexpr uint8_t kPatterns[] = {0x00, 0xFF, 0x01, 0xFE, 0x55, 0xAA, 0x10, 0x3F};

TEST(RegisterBitsTable, EveryBitBelongsToOneFieldWithinOneByte) {
    for (const WordBits* w : everyWord()) {
        uint16_t covered = 0;
        int previousLow = 16;
        for (const BitField& f : w->fields) {
            SCOPED_TRACE(std::string(w->title) + " bit " + std::to_string(f.lowBit));
            EXPECT_EQ(covered & f.mask(), 0);
            EXPECT_EQ(f.lowBit / 8, f.highBit() / 8);
            EXPECT_LT(f.highBit(), previousLow); // listed from bit 15 down
            covered |= f.mask();
            previousLow = f.lowBit;
        }
        EXPECT_EQ(covered, 0xFFFF) << w->title;
    }
}

TEST(RegisterBitsTable, InitialValuesAreWhatTheRegisterInitialisationGives) {
    for (const bool full : {true, false}) {
        Simulator sim;
        sim.st.chipMem.fill(0xA5);
        sim.settings.transferSetting[0] = full ? 0 : 1;
        sim.initRegisters();
        for (int row = 1; row <= kRegisterBCRRow; ++row) {
            const RegisterBits& r = registerBits(row);
            EXPECT_EQ(sim.st.word(registerRow(row).lowAddress),
                      full ? r.initialFull : r.initialHalf)
                << registerRow(row).name << (full ? " Full" : " Half");
        }
    }
}

class RegisterBitsWrites : public MemwinTest {};

TEST_F(RegisterBitsWrites, EachRegisterFieldTakesAWriteAsTheTableSays) {
    // Half transfer on both sides and no scan: every SCR value passes its rules except
    // the ones a single write of both bytes would refuse.
    sim.settings.transferSetting[0] = 1;
    sim.initRegisters();
    for (int row = 1; row <= kRegisterBCRRow; ++row) {
        const int a = registerRow(row).lowAddress;
        const WordBits& bits = registerBits(row).bits;
        for (const int half : {RegisterMarks::kHigh, RegisterMarks::kLow}) {
            const bool high = half == RegisterMarks::kHigh;
            const int at = a + (high ? 1 : 0);
            for (const uint8_t before : kPatterns)
                for (const uint8_t written : kPatterns) {
                    mem(at) = before;
                    // BCR's low byte also decides SCR's rules: keep it at Half.
                    if (row != kRegisterBCRRow) mem(addr::kBCR) = 0x03;
                    writeRegister(sim, a, false, half, hex2(written));
                    EXPECT_EQ(mem(at), predictedByte(bits, high, before, written, false))
                        << registerRow(row).name << (high ? " high" : " low") << " from "
                        << hex2(before) << " writing " << hex2(written);
                }
        }
        if (row == 1) continue; // SCR takes one nonzero byte at a time
        for (const uint8_t before : kPatterns)
            for (const uint8_t written : kPatterns) {
                mem(a) = before;
                mem(a + 1) = static_cast<uint8_t>(~before);
                const uint8_t hi = static_cast<uint8_t>(written ^ 0x0F);
                writeRegister(sim, a, true, 0, hex2(hi) + hex2(written));
                EXPECT_EQ(mem(a), predictedByte(bits, false, before, written, false))
                    << registerRow(row).name << " 16-bit";
                EXPECT_EQ(mem(a + 1),
                          predictedByte(bits, true, static_cast<uint8_t>(~before), hi, false))
                    << registerRow(row).name << " 16-bit";
            }
    }
}

TEST_F(RegisterBitsWrites, ControlWordStatusIsKeptOnlyWhileScanning) {
    setBus(kLittle16);
    const WordBits& bits = controlWordBits();
    const int a = addr::kControl + 2 * 7;
    for (const bool scanning : {false, true}) {
        setScanLed(scanning);
        for (const uint8_t before : kPatterns)
            for (const uint8_t written : kPatterns) {
                mem(a) = before;
                mem(a + 1) = before;
                writeMemory(sim, a, true, hex2(written) + hex2(written));
                EXPECT_EQ(mem(a), predictedByte(bits, false, before, written, scanning));
                EXPECT_EQ(mem(a + 1), predictedByte(bits, true, before, written, scanning))
                    << (scanning ? "scanning" : "idle") << " from " << hex2(before) << " writing "
                    << hex2(written);
            }
    }
}

TEST_F(RegisterBitsWrites, OnlyTheRegisterTheTableKeepsWholeRefusesTheDialog) {
    // With no scan running only the register whose every bit is Kept refuses.
    for (int row = 1; row <= kRegisterBCRRow; ++row) {
        bool allKept = true;
        for (const BitField& f : registerBits(row).bits.fields)
            allKept = allKept && f.write == BitWrite::Kept;
        EXPECT_EQ(!editRegisterRefusal(sim.st, row).empty(), allKept) << registerRow(row).name;
    }
}

// The hint pages colour a box as writable exactly where the write rules let the user
// make the bit 1 (a write of FFH over 00H with no scan running), whether or not the bit
// has a name: BCR's bits 8 to 10 are kept though nothing reads them.
TEST_F(RegisterBitsWrites, PicturesShowWritableExactlyTheBitsTheUserCanSet) {
    sim.settings.transferSetting[0] = 1;
    sim.initRegisters(); // Half on both sides, so that SCR takes its values
    auto shownWritable = [](const BitField& f) {
        const std::optional<BitWrite> w = shownWrite(f);
        return w == BitWrite::Stored || w == BitWrite::KeptWhileScanning;
    };
    for (int row = 1; row <= kRegisterBCRRow; ++row) {
        const int a = registerRow(row).lowAddress;
        const bool dialogOpens = editRegisterRefusal(sim.st, row).empty();
        for (const int half : {RegisterMarks::kHigh, RegisterMarks::kLow}) {
            const int at = a + (half == RegisterMarks::kHigh ? 1 : 0);
            mem(at) = 0x00;
            if (row != kRegisterBCRRow) mem(addr::kBCR) = 0x03;
            if (dialogOpens) writeRegister(sim, a, false, half, "FF");
            for (const BitField& f : registerBits(row).bits.fields) {
                if ((f.lowBit >= 8) != (half == RegisterMarks::kHigh)) continue;
                const bool settable = (mem(at) & (f.mask() >> (at - a) * 8)) != 0;
                EXPECT_EQ(shownWritable(f), settable)
                    << registerRow(row).name << " bit " << f.lowBit << " " << f.name;
            }
        }
    }
    // Every bit of a control word can be written when no scan runs.
    setBus(kLittle16);
    const int a = addr::kControl + 2 * 7;
    mem(a) = mem(a + 1) = 0x00;
    writeMemory(sim, a, true, "FFFF");
    EXPECT_EQ(sim.st.word(a), 0xFFFF);
    for (const BitField& f : controlWordBits().fields)
        EXPECT_TRUE(shownWritable(f)) << "control word bit " << f.lowBit;
}

// While a scan runs, the status byte of a control word takes a write in one way only.
// Each case names the words of the hint pages' key that claim what it does.
TEST_F(RegisterBitsWrites, ControlWordKeySaysWhatAScanDoesToEachWrite) {
    enum class Fate { Kept, Written, Refused };
    struct Case {
        int cpuType;
        bool sixteenBitAccess;
        Fate fate;
        std::string_view claim;
    };
    const std::string_view protectedClaim = "スキャン中は保護";
    const std::string_view exceptionClaim = "16 ビットバスの 8 ビット書き込みは除く";
    const Case cases[] = {
        {kLittle16, true, Fate::Kept, protectedClaim},
        {kBig16, true, Fate::Kept, protectedClaim},
        {kLittle16, false, Fate::Written, exceptionClaim},
        {kBig16, false, Fate::Written, exceptionClaim},
        {kLittle8, false, Fate::Refused, protectedClaim},
        {kBig8, false, Fate::Refused, protectedClaim},
    };
    const std::string_view key = writeKey(BitWrite::KeptWhileScanning);
    setScanLed(true);
    constexpr int kSA = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE("bus " + std::to_string(c.cpuType) +
                     (c.sixteenBitAccess ? " 16-bit" : " 8-bit"));
        setBus(c.cpuType);
        // The cell of the memory window that shows the status byte.
        const int status = addr::kControl + 2 * kSA + 1;
        int cell = 0;
        while (chipIndexOf(getPointAddress("00x", cell, c.cpuType), c.cpuType) != status)
            ASSERT_LT(++cell, 128);
        const int address = getPointAddress("00x", cell, c.cpuType);

        mem(status) = 0x00;
        Fate fate = Fate::Refused;
        if (dumpCellRefusal(0, cell, c.cpuType, true).empty()) {
            writeMemory(sim, address, c.sixteenBitAccess, c.sixteenBitAccess ? "FFFF" : "FF");
            fate = mem(status) == 0x00 ? Fate::Kept : Fate::Written;
        }
        EXPECT_EQ(fate, c.fate);
        EXPECT_NE(key.find(c.claim), std::string_view::npos) << key;
    }
}

class RegisterBitsScan : public EngineTest {};

TEST_F(RegisterBitsScan, SSRHoldsExactlyTheBitsTheTableNames) {
    uint16_t named = 0;
    for (const BitField& f : registerBits(kRegisterSSRRow).bits.fields)
        if (!f.name.empty()) named |= f.mask();

    // A scan over all 63 addresses: SAs without a board fail (ESF), board No1 brings a
    // serial request (DREQF) and a watched DI change (DRF).
    mem(addr::kSCR) = kMaxSA;
    setWord(addr::kDRC + 2 * 1, 0xFFFF);
    sim.st.serialReady[0] = true;
    uint16_t seen = 0;
    for (int cycle = 0; cycle < 3; ++cycle) {
        sim.st.boardDI[0] ^= 0x01;
        for (int i = 0; i < kMaxSA; ++i) {
            step();
            seen |= word(addr::kSSR);
        }
    }
    mem(addr::kSCR) = 0;
    step(kMaxSA);
    EXPECT_EQ(mem(addr::kSSR), 0) << "low byte after the scan stopped";
    EXPECT_EQ(seen, named);
}

} // namespace
} // namespace sertavo::test
