/*
 * Tests writeMemory, the Memory Write dialog, together with showMemoryData, which fills the
 * dialog, and the scan checks on double-clicked dump cells. A 16-bit access writes the even word;
 * during a scan, the status byte of a control word in 000H–07FH keeps its value. With write
 * protection on (10H in the byte after HPR), an 8-bit write into 080H–4FFH is held in st's
 * writeTemp fields and sets 01H. The next write then lands the held byte along with its own, in
 * that next write's word.
 */
#include "memwin/memory_write.h"
#include "memwin_fixture.h"

namespace sertavo::test {
namespace {

class MemoryWrite : public MemwinTest {
protected:
    MemoryWriteResult write16(int address, std::string_view text) {
        // The bool selects a 16-bit access.
        return writeMemory(sim, address, true, text);
    }
    MemoryWriteResult write8(int address, std::string_view text) {
        return writeMemory(sim, address, false, text);
    }
    void protectWrites() { mem(addr::kHPR + 1) = 0x10; }
    bool bufferHolds() const { return sim.st.writeTempHiSet || sim.st.writeTempLoSet; }
};

TEST_F(MemoryWrite, SixteenBitWriteKeepsAStatusByteDuringAScan) {
    setScanLed(true);
    // During a scan, a 16-bit write at 002H stores the low byte 03H but leaves the control word's
    // high byte at 00H.
    auto r = write16(0x002, "1203");
    EXPECT_EQ(r.outcome, MemoryWriteOutcome::HighByteKept);
    EXPECT_EQ(r.message, kMsgControlHighKept);
    EXPECT_EQ(mem(0x002), 0x03);
    EXPECT_EQ(mem(0x003), 0x00);

    // The high byte unchanged is no attempt to change it.
    r = write16(0x003, "0004");
    EXPECT_EQ(r.outcome, MemoryWriteOutcome::Written);
    EXPECT_TRUE(r.message.empty());
    EXPECT_EQ(mem(0x002), 0x04);

    // Outside the control words, and without a scan, both bytes are written.
    EXPECT_EQ(write16(0x080, "1203").outcome, MemoryWriteOutcome::Written);
    EXPECT_EQ(mem(0x081), 0x12);
    setScanLed(false);
    EXPECT_EQ(write16(0x07E, "F0AA").outcome, MemoryWriteOutcome::Written);
    EXPECT_EQ(mem(0x07F), 0xF0);
}

TEST_F(MemoryWrite, SixteenBitAccessWritesTheEvenWordOnEveryBus) {
    for (int bus : {kLittle16, kBig16}) {
        setBus(bus);
        // The odd address 103H still writes word 102H with the low byte at the even index on both
        // 16-bit buses; the view shows the word high byte first.
        write16(0x103, "ABCD");
        EXPECT_EQ(mem(0x102), 0xCD) << bus;
        EXPECT_EQ(mem(0x103), 0xAB) << bus;
        const MemoryWriteView v = showMemoryData(sim, 0x103, true);
        EXPECT_EQ(v.address, "102");
        EXPECT_EQ(v.data, "ABCD");
    }
}

TEST_F(MemoryWrite, EightBitWriteOnABigEndianBusSwapsTheIndex) {
    setBus(kBig16);
    // An 8-bit access on a big-endian bus writes the other byte of the word, and the view reads it
    // back through the same swap.
    write8(0x100, "5A");
    EXPECT_EQ(mem(0x101), 0x5A);
    EXPECT_EQ(mem(0x100), 0x00);
    EXPECT_EQ(showMemoryData(sim, 0x100, false).data, "5A");
    EXPECT_EQ(showMemoryData(sim, 0x100, false).address, "100");
}

TEST_F(MemoryWrite, EightBitAccessOnA16BitBusWritesAStatusByteDuringAScan) {
    setScanLed(true);
    EXPECT_EQ(write8(0x003, "F0").outcome, MemoryWriteOutcome::Written);
    EXPECT_EQ(mem(0x003), 0xF0);
}

TEST_F(MemoryWrite, BufferLandsBothHalvesTogether) {
    setBus(kLittle8);
    protectWrites();
    // 101H is the high half (odd index), so it is held: memory stays 00H and 01H is set.
    auto r = write8(0x101, "34");
    EXPECT_EQ(r.outcome, MemoryWriteOutcome::Buffered);
    EXPECT_EQ(r.message, kMsgWriteBuffered);
    EXPECT_EQ(mem(0x101), 0x00);
    EXPECT_EQ(mem(addr::kHPR + 1), 0x11);

    // The low half completes the word, so both bytes land and 01H is cleared.
    r = write8(0x100, "12");
    EXPECT_EQ(r.outcome, MemoryWriteOutcome::Written);
    EXPECT_TRUE(r.message.empty());
    EXPECT_EQ(mem(0x100), 0x12);
    EXPECT_EQ(mem(0x101), 0x34);
    EXPECT_EQ(mem(addr::kHPR + 1), 0x10);
    EXPECT_FALSE(bufferHolds());
}

TEST_F(MemoryWrite, SameHalfTwiceLeavesTheBufferedValue) {
    setBus(kLittle8);
    protectWrites();
    write8(0x101, "34");
    // A second write of the same half does not replace the held 34H, which is what memory ends up
    // holding.
    write8(0x101, "56");
    EXPECT_EQ(mem(0x101), 0x34);
}

TEST_F(MemoryWrite, HeldByteLandsInTheWordOfTheNextWrite) {
    setBus(kLittle8);
    protectWrites();
    write8(0x200, "77"); // held as a low byte
    // 07FH lies outside the buffered range, yet the held 77H lands as the low byte of word 07EH
    // and not at 200H.
    EXPECT_EQ(write8(0x07F, "01").outcome, MemoryWriteOutcome::Written);
    EXPECT_EQ(mem(0x07F), 0x01);
    EXPECT_EQ(mem(0x07E), 0x77);
    EXPECT_EQ(mem(0x200), 0x00);
}

TEST_F(MemoryWrite, BufferedAreaBoundaries) {
    setBus(kLittle8);
    struct Case {
        int address;
        bool buffered;
    };
    const Case cases[] = {{0x07F, false}, {0x080, true}, {0x4FF, true}, {0x500, false}};
    for (const auto& c : cases) {
        sim.resetSimState();
        protectWrites();
        // resetSimState starts each case with an empty buffer. A byte still at 0 and the 01H bit
        // both show that the write was held.
        mem(c.address) = 0;
        write8(c.address, "42");
        EXPECT_EQ(mem(c.address) == 0, c.buffered) << std::hex << c.address;
        EXPECT_EQ(mem(addr::kHPR + 1) == 0x11, c.buffered) << std::hex << c.address;
    }
}

TEST_F(MemoryWrite, BigEndianEightBitBusBuffersTheHighByte) {
    setBus(kBig8);
    protectWrites();
    write8(0x100, "9C"); // the byte at index 101H
    EXPECT_TRUE(sim.st.writeTempHiSet);
    EXPECT_FALSE(sim.st.writeTempLoSet);
    write8(0x101, "11"); // index 100H
    EXPECT_EQ(mem(0x100), 0x11);
    EXPECT_EQ(mem(0x101), 0x9C);
}

TEST_F(MemoryWrite, WholeWordWritesDiscardAHeldByte) {
    struct Case {
        const char* what;
        int busAfter;
        bool sixteenAccess;
    };
    const Case cases[] = {{"8-bit access after a change to a 16-bit bus", kLittle16, false},
                          {"16-bit access after a change to a 16-bit bus", kBig16, true}};
    for (const auto& c : cases) {
        sim.resetSimState();
        setBus(kLittle8);
        protectWrites();
        write8(0x180, "EE");
        setBus(c.busAfter);
        // Once the bus is 16-bit, either access drops the held byte and clears 01H.
        writeMemory(sim, 0x300, c.sixteenAccess, "0102");
        EXPECT_EQ(mem(addr::kHPR + 1), 0x10) << c.what;
        EXPECT_FALSE(bufferHolds()) << c.what;
        setBus(kLittle8);
        mem(addr::kHPR + 1) = 0; // no new buffering
        write8(0x181, "01");
        EXPECT_EQ(mem(0x180), 0x00) << c.what; // the held value never arrives
    }
}

TEST_F(MemoryWrite, FullBufferWritesDirectly) {
    setBus(kLittle8);
    mem(addr::kHPR + 1) = 0x11; // WPA already set
    // WPA set with a low byte already held counts as a full buffer, so this write lands at once
    // together with that byte.
    sim.st.writeTempLo = 0x5E;
    sim.st.writeTempLoSet = true;
    EXPECT_EQ(write8(0x201, "AB").outcome, MemoryWriteOutcome::Written);
    EXPECT_EQ(mem(0x201), 0xAB);
    EXPECT_EQ(mem(0x200), 0x5E);
    EXPECT_EQ(mem(addr::kHPR + 1), 0x10);
}

TEST_F(MemoryWrite, CenterResetKeepsTheBufferRestartEmptiesIt) {
    setBus(kLittle8);
    protectWrites();
    write8(0x301, "66");
    // The center board's reset clears HPR but not the buffer: the held byte still lands.
    sim.initRegisters();
    // Protection is off after initRegisters, so the write goes straight through and carries the
    // held high byte 66H into its own word.
    EXPECT_EQ(write8(0x400, "01").outcome, MemoryWriteOutcome::Written);
    EXPECT_EQ(mem(0x401), 0x66);

    protectWrites();
    write8(0x301, "66");
    sim.resetSimState(); // a restart
    mem(addr::kHPR + 1) = 0;
    // The restart emptied the buffer, so nothing lands at 403H.
    write8(0x402, "01");
    EXPECT_EQ(mem(0x403), 0x00);
}

TEST_F(MemoryWrite, ShortOrEmptyTextReadsAsZero) {
    mem(0x084) = 0xFF;
    mem(0x085) = 0xFF;
    // The text is read from the left: "1" gives the high byte 01H, and the missing low part reads
    // as 00H.
    write16(0x084, "1");
    EXPECT_EQ(mem(0x085), 0x01);
    EXPECT_EQ(mem(0x084), 0x00);
    write8(0x084, "");
    EXPECT_EQ(mem(0x084), 0x00);
}

TEST_F(MemoryWrite, DialogTextsPerAccess) {
    mem(0x0A0) = 0x34;
    mem(0x0A1) = 0x12;
    // A 16-bit view rounds 0A1H down to 0A0H, shows the high byte first and allows four
    // characters; an 8-bit view keeps 0A1H and allows two.
    const MemoryWriteView word = showMemoryData(sim, 0x0A1, true);
    EXPECT_EQ(word.address, "0A0");
    EXPECT_EQ(word.data, "1234");
    EXPECT_EQ(word.bitRange, "bit 15----0");
    EXPECT_EQ(word.boxLeft, 2220);
    EXPECT_EQ(word.boxWidth, 610);
    EXPECT_EQ(word.maxLength, 4);
    const MemoryWriteView byte = showMemoryData(sim, 0x0A1, false);
    EXPECT_EQ(byte.address, "0A1");
    EXPECT_EQ(byte.data, "12");
    EXPECT_EQ(byte.bitRange, "bit 7--0");
    EXPECT_EQ(byte.boxLeft, 2490);
    EXPECT_EQ(byte.boxWidth, 370);
    EXPECT_EQ(byte.maxLength, 2);
}

TEST(DumpCellProtection, DoubleClickDuringAScan) {
    struct Case {
        int area;
        int cell;
        int cpuType;
        std::string_view message;
    };
    // During a scan, cells from 256 on in area 0 (offsets 100H up) and every cell of area 1 are
    // refused for the scan. Among the control-word cells 0 to 127, only a status byte is refused,
    // and only on 8-bit buses; cell 126 on a big-endian bus shows index 07FH. Area 2 and cells
    // 128–255 stay open.
    const Case cases[] = {
        {0, 0, kLittle8, kMsgCellControlHigh}, // leftmost cell: a status byte
        {0, 1, kLittle8, ""},
        {0, 126, kBig8, kMsgCellControlHigh},
        {0, 0, kLittle16, ""}, // the dialog keeps the high byte itself
        {0, 128, kLittle8, ""},
        {0, 255, kBig8, ""},
        {0, 256, kLittle16, kMsgCellScan},
        {0, 383, kBig8, kMsgCellScan},
        {1, 0, kLittle16, kMsgCellScan},
        {1, 895, kBig8, kMsgCellScan},
        {2, 0, kLittle8, ""},
        {2, 127, kBig16, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dumpCellRefusal(c.area, c.cell, c.cpuType, true), c.message)
            << "area " << c.area << " cell " << c.cell;
        EXPECT_EQ(dumpCellRefusal(c.area, c.cell, c.cpuType, false), "");
    }
    // Only area 0's control-word cells, 0 through 127, select the hint tab.
    EXPECT_TRUE(dumpCellSelectsHintTab(0, 127));
    EXPECT_FALSE(dumpCellSelectsHintTab(0, 128));
    EXPECT_FALSE(dumpCellSelectsHintTab(1, 0));
}

} // namespace
} // namespace sertavo::test
