/*
 * Tests MemoryReadBuffer::read, the Memory Read dialog. It parses a typed hex address and reads
 * the byte through the bus's index swap. While read protection (10H of HPR) is on, a read in
 * 080H–4FFH latches the whole word, and the next read is served from that latch. HPR's 01H bit
 * records that the latch is full, so latching and emptying move in step with it.
 */
#include "memwin/memory_read.h"
#include "memwin_fixture.h"

namespace sertavo::test {
namespace {

class MemoryRead : public MemwinTest {
protected:
    MemoryReadBuffer buffer;
    void SetUp() override {
        MemwinTest::SetUp();
        setBus(kLittle8);
        // Neighbouring bytes get different values, so a test can tell which half of a word came
        // back.
        for (int a = 0; a < 0x580; ++a)
            mem(a) = static_cast<uint8_t>(a * 7 + 3);
    }
    MemoryReadResult read(std::string_view s) {
        return buffer.read(sim.st, sim.settings.cpuType, s);
    }
    void protectReads() { mem(addr::kHPR) = 0x10; }
};

TEST_F(MemoryRead, BadAddressesOnlyBeep) {
    protectReads();
    // The refused texts include two- and four-digit ones, addresses above 7FFH and a non-ASCII
    // byte; none of them latches.
    for (const char* s : {"???", "1?3", "", "80", "0800", "800", "FFF", "1\xE3\x81\x82"}) {
        const auto r = read(s);
        EXPECT_FALSE(r.accepted) << s;
    }
    EXPECT_EQ(mem(addr::kHPR), 0x10);
}

TEST_F(MemoryRead, ReadsTheWholeAddressSpace) {
    const auto r = read("7FF");
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(r.data, 0x00);
    EXPECT_EQ(read("590").dataText, "54"); // "T" of the chip name
    EXPECT_EQ(read("590").guide, kGuideFromMemory);
}

TEST_F(MemoryRead, LatchThenTakeTheOtherHalf) {
    protectReads();
    auto r = read("101");
    // The first read returns the byte from memory and latches the word 100H/101H.
    EXPECT_EQ(r.data, mem(0x101));
    EXPECT_EQ(r.guide, kGuideIntoBuffer);
    EXPECT_EQ(r.address, "101H");
    EXPECT_EQ(mem(addr::kHPR), 0x11);
    const uint8_t latchedLow = mem(0x100);

    mem(0x100) = static_cast<uint8_t>(~latchedLow); // the scan changes it meanwhile
    r = read("100");
    EXPECT_EQ(r.data, latchedLow);
    EXPECT_EQ(r.guide, kGuideFromBuffer);
    EXPECT_EQ(mem(addr::kHPR), 0x10);

    r = read("100"); // latches again
    EXPECT_EQ(r.data, mem(0x100));
    EXPECT_EQ(r.guide, kGuideIntoBuffer);
}

TEST_F(MemoryRead, BufferedReadIgnoresAllButTheLowestAddressBit) {
    protectReads();
    read("101");
    // With the latch full, only the address's lowest bit picks the half: 205H is odd, so it gets
    // the byte latched from 101H.
    const auto r = read("205");
    EXPECT_EQ(r.data, mem(0x101));
    EXPECT_EQ(r.address, "205H");
}

TEST_F(MemoryRead, LatchedAreaBoundaries) {
    protectReads();
    const std::pair<const char*, bool> cases[] = {
        {"07F", false}, {"080", true}, {"4FF", true}, {"500", false}};
    for (auto [s, latches] : cases) {
        mem(addr::kHPR) = 0x10;
        const auto r = read(s);
        EXPECT_EQ(r.guide, latches ? kGuideIntoBuffer : kGuideFromMemory) << s;
    }
    // The last latching case was 4FFH, so the latch holds word 4FEH/4FFH with the lower index
    // first.
    EXPECT_EQ(buffer.readTempBuf[0], mem(0x4FE));
    EXPECT_EQ(buffer.readTempBuf[1], mem(0x4FF));
}

TEST_F(MemoryRead, ProtectionOffStillEmptiesAFullBuffer) {
    protectReads();
    read("300");
    mem(addr::kHPR) = 0x01; // RPE cleared through the Register Write dialog
    // HPR's 01H bit alone decides that the latch is full; with RPE off, this read still empties
    // the latch.
    const auto r = read("301");
    EXPECT_EQ(r.guide, kGuideFromBuffer);
    EXPECT_EQ(mem(addr::kHPR), 0x00);
    EXPECT_EQ(read("301").guide, kGuideFromMemory);
}

TEST_F(MemoryRead, BigEndianBusSwapsTheIndex) {
    setBus(kBig8);
    // On a big-endian bus, address 100H reads index 101H.
    EXPECT_EQ(read("100").data, mem(0x101));
    protectReads();
    read("100");                             // latches the word 100H/101H, returns its high byte
    EXPECT_EQ(read("001").data, mem(0x100)); // index 000H: the low half
}

TEST_F(MemoryRead, TypedTextIsRepeatedAsTyped) {
    const auto r = read("1af");
    EXPECT_EQ(r.address, "1afH");
    EXPECT_EQ(r.data, mem(0x1AF));
    EXPECT_EQ(r.dataText.size(), 2u);
}

TEST_F(MemoryRead, NewWindowHasAnEmptyBuffer) {
    protectReads();
    read("101");
    buffer = MemoryReadBuffer{}; // closed with the close box and opened again
    const auto r = read("101");
    EXPECT_EQ(r.data, 0x00);
    // HPR still says full, so the read comes from the new zeroed latch and clears 01H.
    EXPECT_EQ(r.guide, kGuideFromBuffer);
    EXPECT_EQ(mem(addr::kHPR), 0x10);
}

} // namespace
} // namespace sertavo::test
