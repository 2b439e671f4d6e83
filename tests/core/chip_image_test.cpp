/*
 * Checks what start-up and restart leave in the chip image. Memory below 580H is either cleared or
 * random-filled from a clock seed, and the register block from 580H holds its start values and a
 * six-character text. The tests also cover which simulator state resetSimState clears and keeps,
 * and that clearMemory and initRegisters each fire their notification callback exactly once.
 * initialise mirrors the start-up order: transfer setting, fill, resetSimState, initRegisters,
 * then SCR.
 */
#include "engine_fixture.h"

namespace sertavo::test {
namespace {

class ChipImage : public EngineTest {
protected:
    // What start-up and restart do to the chip image.
    void initialise(bool clear, int transfer) {
        // The transfer setting decides BCR's start value and fullHalfBit: 0 gives 13H and 10H, 1
        // gives 03H and 00H.
        sim.settings.transferSetting.fill(static_cast<int16_t>(transfer));
        if (clear)
            sim.clearMemory();
        else
            sim.randomizeMemory();
        sim.resetSimState();
        sim.initRegisters();
        // initRegisters leaves SCR at 0, so this 05H is the value expectRegisterBlock finds at
        // 580H.
        mem(addr::kSCR) = 0x05;
    }
    void expectRegisterBlock(uint8_t bcr) {
        EXPECT_EQ(mem(0x580), 0x05);
        for (int a = 0x581; a <= 0x58D; ++a)
            EXPECT_EQ(mem(a), 0) << std::hex << a;
        EXPECT_EQ(mem(0x58E), bcr);
        EXPECT_EQ(mem(0x58F), 0);
        EXPECT_EQ(std::string(sim.st.chipMem.begin() + 0x590, sim.st.chipMem.begin() + 0x596),
                  "TQ230 ");
        // ASSERT stops at the first nonzero byte instead of reporting hundreds of failures.
        for (int a = 0x596; a < 0x800; ++a)
            ASSERT_EQ(mem(a), 0) << std::hex << a;
    }
};

TEST_F(ChipImage, ClearedStartWithFullAndHalfTransfer) {
    for (const auto& [transfer, bcr, fullHalf] :
         {std::tuple{0, 0x13, 0x10}, std::tuple{1, 0x03, 0x00}}) {
        // A nonzero prefill proves the clear really wrote every byte below 580H.
        std::fill(sim.st.chipMem.begin(), sim.st.chipMem.begin() + 0x580, uint8_t{0x5A});
        initialise(true, transfer);
        for (int a = 0; a < 0x580; ++a)
            ASSERT_EQ(mem(a), 0) << std::hex << a;
        expectRegisterBlock(static_cast<uint8_t>(bcr));
        EXPECT_EQ(sim.st.fullHalfBit, fullHalf);
    }
}

TEST_F(ChipImage, RandomStartFillsOnlyTheAreasFromTheClockSeed) {
    auto real = std::make_unique<DefaultRandom>();
    // A real generator replaces the scripted one, but the fixture's fixed clock seed stays, so
    // refilling must reproduce the same bytes.
    sim.rng = std::move(real);
    initialise(false, 0);
    expectRegisterBlock(0x13);
    const auto first = sim.st.chipMem;
    int distinct = 0;
    std::array<bool, 256> seen{};
    for (int a = 0; a < 0x580; ++a)
        if (!seen[first[a]]) seen[first[a]] = true, ++distinct;
    EXPECT_GT(distinct, 200); // 1408 draws cover most byte values

    // The same date and time gives the same bytes.
    sim.randomizeMemory();
    EXPECT_EQ(sim.st.chipMem, first);
    // A seed one unit larger must give a different image.
    sim.clockSeed = [] { return uint64_t{20261214093001}; };
    sim.randomizeMemory();
    EXPECT_NE(sim.st.chipMem, first);
}

TEST_F(ChipImage, RandomFillUsesWholeRangeOfTheSource) {
    // Each byte is the draw times 256, rounded down: 0.0→0, 0.999999→255, 0.5→128. The last value
    // repeats, so the fill's last byte, 57FH, is 128 too.
    random->values = {0.0, 0.999999, 0.5};
    sim.randomizeMemory();
    EXPECT_EQ(random->seeds, (std::vector<uint64_t>{20261214093000}));
    EXPECT_EQ(mem(0), 0);
    EXPECT_EQ(mem(1), 255);
    EXPECT_EQ(mem(2), 128);
    EXPECT_EQ(mem(0x57F), 128);
}

TEST_F(ChipImage, ClearMemoryAndRegisterStartTellTheWindowsOnce) {
    int cleared = 0;
    int refreshes = 0;
    int initialised = 0;
    int registers = 0;
    // The callbacks run after the work is done. clearMemory does not ask for a dump refresh and
    // initRegisters does not ask to show the register values.
    sim.services.memory.memoryCleared = [&] {
        ++cleared;
        EXPECT_EQ(mem(0x7FF), 0); // the memory is 0 by then
    };
    sim.services.memory.refreshAllDumps = [&] { ++refreshes; };
    sim.services.memory.registersInitialised = [&] {
        ++initialised;
        EXPECT_EQ(mem(addr::kBCR), 0x13); // the start values are in by then
    };
    sim.services.memory.showRegisterValues = [&] { ++registers; };
    mem(0x7FF) = 1;
    sim.clearMemory();
    EXPECT_EQ(mem(0x7FF), 0);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(refreshes, 0);

    sim.initRegisters();
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(registers, 0);
    EXPECT_EQ(mem(addr::kSCR), 0); // scanning starts only when a caller sets SCR
}

TEST_F(ChipImage, ResetSimStateClearsSatelliteStateOnly) {
    sim.st.boardDO[2] = 7;
    sim.st.boardDI[9] = 1;
    sim.st.boardC[49] = 1;
    sim.st.serialReady[3] = true;
    sim.st.noiseOn = true;
    sim.st.noiseQuiet = 12;
    sim.st.board5IOS = 6;
    sim.st.board5Mode = 3;
    sim.st.writeTempHiSet = true;
    sim.st.scanContinuous = true;
    sim.st.scanSA = 4;
    sim.st.fullHalfBit = 0x10;
    sim.eng.evC2 = true;
    sim.eng.chk2LedTimer = 9;
    sim.eng.intLampShown = 3;
    sim.eng.noiseHits = 5;
    // resetSimState clears board I/O, serial, noise and engine timer state, but keeps board5IOS,
    // the scan flags and SA, fullHalfBit and noiseHits, as the checks below list.
    sim.resetSimState();
    EXPECT_EQ(sim.st.boardDO[2], 0);
    EXPECT_EQ(sim.st.boardDI[9], 0);
    EXPECT_EQ(sim.st.boardC[49], 0);
    EXPECT_FALSE(sim.st.serialReady[3]);
    EXPECT_FALSE(sim.st.noiseOn);
    EXPECT_EQ(sim.st.noiseQuiet, 0);
    EXPECT_EQ(sim.st.board5Mode, 0);
    EXPECT_FALSE(sim.st.writeTempHiSet);
    EXPECT_FALSE(sim.eng.evC2);
    EXPECT_EQ(sim.eng.chk2LedTimer, 0);
    EXPECT_EQ(sim.eng.intLampShown, 0);
    // Left alone:
    EXPECT_EQ(sim.st.board5IOS, 6);
    EXPECT_TRUE(sim.st.scanContinuous);
    EXPECT_EQ(sim.st.scanSA, 4);
    EXPECT_EQ(sim.st.fullHalfBit, 0x10);
    EXPECT_EQ(sim.eng.noiseHits, 5);
}

TEST(DateTimeSeed, HasFourteenDigits) {
    const uint64_t seed = dateTimeSeed();
    // The bounds hold the seed to fourteen-digit values.
    EXPECT_GE(seed, 20000101000000ull);
    EXPECT_LT(seed, 99991231235959ull);
}

} // namespace
} // namespace sertavo::test
