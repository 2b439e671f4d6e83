// A long seeded run of the scan engine with random user actions between the steps: the
// register and memory writes go through the dialogs' rules, the board's parts through
// the board window's handlers. The engine must keep its promises whatever the user does.

#include "../board/board_fixture.h"
#include "memwin/dump_layout.h"
#include "memwin/memory_write.h"
#include "memwin/register_view.h"
#include "memwin/register_write.h"

#include <cstdio>
#include <random>

namespace sertavo::test {
namespace {

class ScanInvariants : public BoardTest {
protected:
    std::mt19937 gen{20261214};

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); }
    bool chance(int oneIn) { return pick(oneIn) == 0; }
    std::string hex(int value, int digits) {
        char text[8];
        std::snprintf(text, sizeof text, "%0*X", digits, value);
        return text;
    }
    // A last SA as a learner types it, now and then any byte.
    int scanValue() {
        static constexpr int kValues[] = {0, 0, 0, 1, 2, 3, 4, 5, 6, 9, 20, 63};
        return chance(5) ? pick(256) : kValues[pick(std::size(kValues))];
    }

    void writeARegister() {
        const int row = chance(2) ? 1 : 1 + pick(kRegisterBCRRow);
        if (!editRegisterRefusal(sim.st, row).empty()) return;
        const bool sixteen = isSixteenBitBus(sim.settings.cpuType) && chance(2);
        const int half = pick(2);
        int hi = pick(256);
        int lo = pick(256);
        if (row == 1) {
            hi = chance(2) ? 0 : scanValue();
            lo = chance(2) ? 0 : scanValue();
        }
        const std::string text = sixteen ? hex(hi, 2) + hex(lo, 2) : hex(half == 0 ? hi : lo, 2);
        writeRegister(sim, registerRow(row).lowAddress, sixteen, half, text);
    }

    void writeAMemoryCell() {
        const int area = chance(2) ? 0 : pick(kDumpAreaCount);
        // Mostly the control words, where the engine keeps its own bits.
        const int cell = area == 0 && chance(2) ? pick(128) : pick(kDumpAreas[area].bytes);
        const int bus = sim.settings.cpuType;
        if (!dumpCellRefusal(area, cell, bus, scanLedLit(sim)).empty()) return;
        const int address = getPointAddress(dumpRowLabel(area, 0), cell, bus);
        const bool sixteen = isSixteenBitBus(bus) && chance(2);
        // Failure count 7 with bit 7 set now and then.
        const int value = chance(4) ? 0xF0 | pick(16) : pick(256);
        writeMemory(sim, address, sixteen,
                    sixteen ? hex(value, 2) + hex(pick(256), 2) : hex(value, 2));
    }

    void operateTheBoard() {
        switch (pick(8)) {
        case 0:
            board->picBOARD2_RXD_DblClick(std::array{0, 1, 3}[pick(3)]);
            break;
        case 1: {
            const int n = 1 + pick(5);
            board->picReset_DblClick(n);
            if (chance(2)) board->picReset_MouseUp(n);
            break;
        }
        case 2:
            for (int n = 1; n <= 5; ++n)
                board->picReset_MouseUp(n);
            break;
        case 3:
            board->picReset_DblClick(0); // the center board: ends any scan
            board->picReset_MouseUp(0);
            break;
        case 4:
            if (sim.st.noiseOn)
                board->picNoise_MouseUp();
            else
                board->picNoise_MouseDown();
            break;
        case 5:
            choose(parts.cmbCPUType, pick(4));
            break;
        case 6:
            board->picJumper_DblClick(0);
            break;
        default:
            board->picPI_Click(pick(64)); // an input switch: DI changes, interrupts
            break;
        }
    }

    void act() {
        const int what = pick(10);
        if (what < 5)
            writeARegister();
        else if (what < 8)
            writeAMemoryCell();
        else
            operateTheBoard();
    }
};

TEST_F(ScanInvariants, EngineKeepsItsPromisesUnderRandomUse) {
    sim.rng = std::make_unique<DefaultRandom>();
    sim.clockSeed = [] { return uint64_t{20261214101500}; };

    int bothScansRunning = 0;
    int failedFramesOnBit7 = 0;
    for (int step = 0; step < 300000; ++step) {
        if (chance(6)) {
            for (int n = 1 + pick(3); n > 0; --n)
                act();
        }
        if (step % 4096 == 0) host.clear();

        const bool scanning = sim.st.scanContinuous || sim.st.scanOnce;
        const uint8_t statusBefore = scanning ? sim.st.chipMem[2 * sim.st.scanSA + 1] : 0;
        sim.eng.frameSA = -1;
        sim.doSimulation();

        const int sa = sim.eng.frameSA;
        if (sa != -1) {
            ASSERT_GE(sa, 1) << "step " << step;
            ASSERT_LE(sa, kMaxSA) << "step " << step;
            const uint8_t status = sim.st.chipMem[2 * sa + 1];
            ASSERT_EQ(status & 0x80, 0) << "step " << step << " SA " << sa;
            if ((statusBefore & 0x80) && (status & 0x70)) ++failedFramesOnBit7;
        }
        if (sim.st.scanContinuous || sim.st.scanOnce) {
            ASSERT_GE(sim.st.scanSA, 1) << "step " << step;
            ASSERT_LE(sim.st.scanSA, sim.st.scanLastSA) << "step " << step;
            ASSERT_LE(sim.st.scanLastSA, kMaxSA) << "step " << step;
        }
        if (sim.st.scanContinuous && sim.st.scanOnce) ++bothScansRunning;
    }
    // The run reached the situations the invariants are about.
    EXPECT_GT(bothScansRunning, 0);
    EXPECT_GT(failedFramesOnBit7, 0);
}

} // namespace
} // namespace sertavo::test
