/*
 * Checks how the scan engine writes a satellite's answer into the chip image. It covers the status
 * byte's failure count and event counters when a board stays silent, the command table and repeat
 * modes in the control byte, and DI-change and serial requests with their interrupt registers.
 * Each test sets registers through the fixture's mem and setWord, runs doSimulation through step,
 * and reads back status, control and wiring state. Table-driven tests rebuild the Simulator and
 * call SetUp for every case, so each case starts from the fixture's wiring rather than the
 * previous case's leftovers.
 */
#include "engine_fixture.h"

namespace sertavo::test {
namespace {

// Status of SA n is byte 2n+1 and control is byte 2n, so SA 1 uses bytes 3 and 2.
class Answers : public EngineTest {
protected:
    // Scans only SA 1 (board No1), so every step is one frame and one cycle end.
    void scanOnlySA1() { mem(addr::kSCR) = 1; }
};

TEST_F(Answers, FailureCountClimbsToSevenWithEventsAndSummary) {
    // With cable 0 unplugged no station answers, so every step below is a failed frame for SA 1.
    unplug(0);
    scanOnlySA1();
    mem(addr::kINT0R + 1) = 0x60; // C1 and C2 event interrupts enabled
    struct Expect {
        uint8_t status;
        uint8_t c1cr, c2cr;
        bool esf;
    };
    // The failure count sits in bits 4-6. C1CR counts at the first failure and C2CR at the third,
    // which also adds bit 3 (0x3C). ESF in the SSR high byte is set at each cycle end until the
    // count reaches 7, where 0x7C saturates and ESF stays clear.
    const Expect expected[] = {
        {0x14, 1, 0, true}, {0x24, 1, 0, true}, {0x3C, 1, 1, true},  {0x4C, 1, 1, true},
        {0x5C, 1, 1, true}, {0x6C, 1, 1, true}, {0x7C, 1, 1, false}, {0x7C, 1, 1, false},
    };
    int failure = 1;
    for (const auto& e : expected) {
        step();
        EXPECT_EQ(status(1), e.status) << "failure " << failure;
        EXPECT_EQ(mem(addr::kC1CR), e.c1cr) << "failure " << failure;
        EXPECT_EQ(mem(addr::kC2CR), e.c2cr) << "failure " << failure;
        EXPECT_EQ((mem(addr::kSSR + 1) & 0x04) != 0, e.esf) << "failure " << failure;
        ++failure;
    }
    // Only the two enabled bits, 0x60, are requested in INT0R's low byte.
    EXPECT_EQ(mem(addr::kINT0R), 0x60);
    EXPECT_TRUE(sim.wiring.checkLed(0));
    EXPECT_TRUE(sim.wiring.checkLed(1));
    // The C2 LED timer was loaded with 5000 at failure 3 and counted down once in each of steps 4
    // to 8, giving 5000 - 5.
    EXPECT_EQ(sim.eng.chk2LedTimer, 5000 - 5);
}

TEST_F(Answers, FailureKeepsSerialBitAndClearsTheOthers) {
    unplug(0);
    scanOnlySA1();
    // 0x81 has bit 7 and bit 0. The failure keeps bit 0, drops bit 7 and adds count 1 and bit 2,
    // giving 0x10|0x04|0x01 = 0x15.
    mem(3) = 0x81;
    step();
    EXPECT_EQ(status(1), 0x15);
}

TEST_F(Answers, FailureClearsBitSevenAlsoAtCountSeven) {
    unplug(0);
    scanOnlySA1();
    mem(3) = 0xF0; // count 7 with bit 7 set, written while no scan ran
    // At count 7 the count does not rise, C1CR is not bumped and ESF is not raised, yet bit 7
    // still clears and bits 2 and 3 are set, giving 0x7C.
    step();
    EXPECT_EQ(status(1), 0x7C);
    EXPECT_EQ(mem(addr::kC1CR), 0);
    EXPECT_EQ(mem(addr::kSSR + 1) & 0x04, 0); // no ESF at count 7
}

TEST_F(Answers, SaturatedEventCounterStillLightsItsLed) {
    unplug(0);
    scanOnlySA1();
    // C1CR saturates at FFH rather than carrying into its high byte, but the LED timer is still
    // loaded.
    mem(addr::kC1CR) = 0xFF;
    step();
    EXPECT_EQ(mem(addr::kC1CR), 0xFF);
    EXPECT_EQ(mem(addr::kC1CR + 1), 0);
    EXPECT_TRUE(sim.wiring.checkLed(0));
    // The timer is loaded after that step's countdown: it reads 5000 here, stays lit for 4999 more
    // steps and goes dark on the 5000th.
    EXPECT_EQ(sim.eng.chk1LedTimer, 5000);
    step(4999);
    EXPECT_TRUE(sim.wiring.checkLed(0));
    step();
    EXPECT_FALSE(sim.wiring.checkLed(0));
}

TEST_F(Answers, AnswerClearsTheFailureCount) {
    scanOnlySA1();
    // 0x5C is count 5 with bits 2 and 3. A frame that is answered clears the whole status byte.
    mem(3) = 0x5C;
    step();
    EXPECT_EQ(status(1), 0x00);
}

// Every command answered by board No1 (k = 0) at SA 1.
TEST_F(Answers, CommandTable) {
    struct Case {
        int cmd;
        int area;
        uint16_t data;
        uint8_t controlAfter; // control low byte, starting from cmd | 20H | C0H
    };
    // The area is 100H + 80H x (cmd mod 8), and SA 1's word sits at +2. Commands 0 and 8 read DI
    // (0x1234), 1-6 read counter n (0x0n0n), and 7 and 15 read the serial word (0xBEEF). Commands
    // 9-14 write 0 and clear counter cmd-8. With bit 5 set, commands 0-6 step the low bits (E0→E1,
    // E6→E0). Command 7 and every command from 8 up leave C0H.
    const Case cases[] = {
        {0, 0x100, 0x1234, 0xE1},  {1, 0x180, 0x0101, 0xE2},  {2, 0x200, 0x0202, 0xE3},
        {3, 0x280, 0x0303, 0xE4},  {4, 0x300, 0x0404, 0xE5},  {5, 0x380, 0x0505, 0xE6},
        {6, 0x400, 0x0606, 0xE0},  {7, 0x480, 0xBEEF, 0xC0},  {8, 0x100, 0x1234, 0xC0},
        {9, 0x180, 0x0000, 0xC0},  {10, 0x200, 0x0000, 0xC0}, {11, 0x280, 0x0000, 0xC0},
        {12, 0x300, 0x0000, 0xC0}, {13, 0x380, 0x0000, 0xC0}, {14, 0x400, 0x0000, 0xC0},
        {15, 0x480, 0xBEEF, 0xC0},
    };
    for (const auto& c : cases) {
        // The table rewrites SimState and wiring per case, so each case needs a fresh Simulator
        // with the fixture's wiring applied again.
        sim = Simulator{};
        SetUp();
        sim.st.boardDI[0] = 0x34;
        sim.st.boardDI[1] = 0x12;
        for (int counter = 1; counter <= 6; ++counter) {
            sim.st.boardC[2 * (counter - 1)] = static_cast<uint8_t>(counter);
            sim.st.boardC[2 * (counter - 1) + 1] = static_cast<uint8_t>(counter);
        }
        // The serial word is stored low byte first, so these two bytes make 0xBEEF.
        sim.st.serialData[0] = 0xEF;
        sim.st.serialData[1] = 0xBE;
        sim.st.serialReady[0] = true;
        sim.wiring.setSerialLed(0, true);
        // Prefilling FFFFH makes a written zero, as from commands 9-14, distinguishable from an
        // untouched word.
        setWord(c.area + 2, 0xFFFF);
        mem(2) = static_cast<uint8_t>(0xE0 | c.cmd);
        scanOnlySA1();
        step();
        EXPECT_EQ(word(c.area + 2), c.data) << "command " << c.cmd;
        EXPECT_EQ(control(1), c.controlAfter) << "command " << c.cmd;
        const bool serialRead = c.cmd == 7 || c.cmd == 15;
        EXPECT_EQ(sim.st.serialReady[0], !serialRead) << "command " << c.cmd;
        EXPECT_EQ(sim.wiring.serialLed(0), !serialRead);
        // A pending serial word marks the status unless it was just read.
        EXPECT_EQ(status(1), serialRead ? 0x00 : 0x01) << "command " << c.cmd;
        // The counter is cmd - 8, so command 9 clears counter 1 at boardC[0] and [1].
        if (c.cmd >= 9 && c.cmd <= 14) {
            const int counter = c.cmd - 8;
            EXPECT_EQ(sim.st.boardC[2 * (counter - 1)], 0);
            EXPECT_EQ(sim.st.boardC[2 * (counter - 1) + 1], 0);
        }
    }
}

TEST_F(Answers, RepeatModes) {
    struct Case {
        uint8_t start;
        std::vector<uint8_t> sequence; // control low byte after each answer
    };
    // Without bit 5 a command is cleared after one answer (13H, 16H→00). 20H cycles 21H..26H and
    // then back to 20H. 30H runs 31H..36H once and then clears to 00H.
    const Case cases[] = {
        {0x00, {0x00, 0x00}},
        {0x13, {0x00, 0x00}},
        {0x20, {0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x20, 0x21}},
        {0x30, {0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x00, 0x00}},
        {0x16, {0x00}},
    };
    for (const auto& c : cases) {
        sim = Simulator{};
        SetUp();
        mem(2) = c.start;
        scanOnlySA1();
        std::vector<uint8_t> seen;
        for (std::size_t i = 0; i < c.sequence.size(); ++i) {
            step();
            seen.push_back(control(1));
        }
        EXPECT_EQ(seen, c.sequence) << "start " << int(c.start);
    }
}

TEST_F(Answers, FailedFrameLeavesCommandWhereItIs) {
    unplug(0);
    mem(2) = 0x23;
    scanOnlySA1();
    // Unanswered frames neither advance nor clear the command, even over three failed cycles.
    step(3);
    EXPECT_EQ(control(1), 0x23);
}

TEST_F(Answers, StationInErrorWithoutHandshakeIsNotTrustedForDI) {
    // Status 0x14 marks SA 1 as in error. On the next answered frame DI is not copied and the
    // status clears. A one-shot command (08H) is still cleared, while a repeating one (20H) stays
    // without advancing. The cycle after that reads DI normally.
    for (uint8_t cmd : {0x20, 0x08}) {
        sim = Simulator{};
        SetUp();
        mem(2) = cmd;
        mem(3) = 0x14; // in error
        setWord(addr::kDI + 2, 0xAAAA);
        sim.st.boardDI[0] = 0x55;
        scanOnlySA1();
        step();
        EXPECT_EQ(word(addr::kDI + 2), 0xAAAA) << int(cmd);
        EXPECT_EQ(status(1), 0x00);
        EXPECT_EQ(control(1), cmd == 0x08 ? 0x00 : 0x20) << int(cmd);
        // The next cycle trusts it again.
        step();
        EXPECT_EQ(word(addr::kDI + 2), 0x0055) << int(cmd);
    }
}

TEST_F(Answers, HandshakeSwitchTrustsStationInError) {
    // With handshake switch 0 on, the same in-error station is read at once and the 20H command
    // advances to 21H.
    sim.wiring.setHandshake(0, true);
    mem(2) = 0x20;
    mem(3) = 0x14;
    sim.st.boardDI[0] = 0x55;
    scanOnlySA1();
    step();
    EXPECT_EQ(word(addr::kDI + 2), 0x0055);
    EXPECT_EQ(control(1), 0x21);
}

TEST_F(Answers, MaskedDIChange) {
    // With DRC's mask for SA 1 at zero, a DI change is copied but raises neither status bit 1 nor
    // DRF (SSR high byte bit 0).
    scanOnlySA1();
    sim.st.boardDI[0] = 0x01;
    step();
    EXPECT_EQ(word(addr::kDI + 2), 0x0001);
    EXPECT_EQ(status(1) & 0x02, 0); // not watched
    EXPECT_EQ(mem(addr::kSSR + 1) & 0x01, 0);

    // The mask 02H watches DI bit 1, which changes as DI goes 01H→03H. INT0R's high byte 07H
    // enables requests 0-2.
    mem(addr::kDRC + 2) = 0x02;
    mem(addr::kINT0R + 1) = 0x07;
    sim.st.boardDI[0] = 0x03;
    step();
    EXPECT_EQ(status(1) & 0x02, 0x02);
    EXPECT_EQ(mem(addr::kINT0R), 0x07); // bit 0 at once, 1 and 2 at the cycle end
    EXPECT_EQ(mem(addr::kSSR + 1) & 0x01, 0x01);
    // Only INT0R holds requests, so only the first side of the lamp lights.
    EXPECT_EQ(sim.wiring.interruptLamp(), (InterruptLamp{true, false}));
    // Request bit 2 halts the scan until the user clears it.
    const auto sa = sim.st.scanSA;
    step(3);
    EXPECT_EQ(sim.st.scanSA, sa);
    EXPECT_EQ(sim.eng.frameSA, 1);
}

TEST_F(Answers, InterruptRequestOnlyWhereEnabled) {
    scanOnlySA1();
    // Every DI bit is watched, but with no enable bits in the INT registers' high bytes nothing is
    // requested and the lamp stays dark.
    mem(addr::kDRC + 2) = 0xFF;
    sim.st.boardDI[0] = 0x01;
    step();
    EXPECT_EQ(mem(addr::kINT0R), 0);
    EXPECT_EQ(sim.wiring.interruptLamp(), InterruptLamp{});
}

TEST_F(Answers, SerialRequestAndItsInterrupt) {
    scanOnlySA1();
    mem(addr::kINT0R + 1) = 0x10;
    mem(addr::kINT1R + 1) = 0x10;
    // A pending serial word sets status bit 0 and SSR high byte bit 1 (02H), and raises bit 4 in
    // each INT register whose enable has it.
    sim.st.serialReady[0] = true;
    step();
    EXPECT_EQ(status(1), 0x01);
    EXPECT_EQ(mem(addr::kSSR + 1), 0x02);
    EXPECT_EQ(mem(addr::kINT0R), 0x10);
    EXPECT_EQ(mem(addr::kINT1R), 0x10);
    EXPECT_EQ(sim.wiring.interruptLamp(), (InterruptLamp{true, true}));
    // Already marked: no new request.
    mem(addr::kINT0R) = 0;
    step();
    EXPECT_EQ(mem(addr::kSSR + 1), 0x00);
    EXPECT_EQ(mem(addr::kINT0R), 0);
}

TEST_F(Answers, SerialInterruptSuppressedAfterCycleWithDRF) {
    scanOnlySA1();
    mem(addr::kINT0R + 1) = 0x10;
    mem(addr::kSSR + 1) = 0x01; // previous cycle ended with DRF
    sim.st.serialReady[0] = true;
    step();
    EXPECT_EQ(mem(addr::kSSR + 1), 0x02);
    // The serial flag is still set (02H), but the DRF left from the previous cycle keeps INT0R bit
    // 4 from being raised.
    EXPECT_EQ(mem(addr::kINT0R), 0);
}

TEST_F(Answers, CycleEndRequestsAndTheirRegisters) {
    // With every request enabled and nothing else happening, a cycle end alone raises only bit 3
    // in both registers.
    mem(addr::kINT0R + 1) = 0xFF;
    mem(addr::kINT1R + 1) = 0xFF;
    scanOnlySA1();
    step();
    EXPECT_EQ(mem(addr::kINT0R), 0x08);
    EXPECT_EQ(mem(addr::kINT1R), 0x08);
}

TEST_F(Answers, Board5AnswersZeroToCounterAndSerialCommands) {
    for (uint8_t cmd : {0x07, 0x09, 0x03}) {
        sim = Simulator{};
        SetUp();
        // SCR 5 scans SA 1..5, so five steps reach board No5 at SA 5, whose control byte is at 10
        // and whose words sit at +10 in each area.
        mem(addr::kSCR) = 5;
        mem(10) = cmd;
        const int area = cmd == 7 ? addr::kC7 : cmd == 9 ? addr::kC1 : addr::kC1 + 0x100;
        setWord(area + 10, 0x1234);
        sim.st.boardC[48] = 0x77; // board No5's own counter is not one of C1..C6
        step(5);
        EXPECT_EQ(word(area + 10), 0) << int(cmd);
        // Board No5 writes 0 into the area for each of these commands. Commands 7 and 9 are
        // cleared from the control byte, while 03H stays as it was.
        EXPECT_EQ(control(5), cmd == 3 ? 0x03 : 0x00) << int(cmd);
        EXPECT_EQ(sim.st.boardC[48], 0x77);
    }
}

TEST_F(Answers, CascadeClearsItsOwnCounter) {
    // SCR 2 reaches SA 2, which the cascade board answers as board No1's SA plus one. Command 09H
    // at control byte 4 clears its counter: boardC[12..13] and the C1 word at +4.
    mem(addr::kSCR) = 2;
    mem(4) = 0x09;
    sim.st.boardC[12] = 0x11;
    sim.st.boardC[13] = 0x22;
    setWord(addr::kC1 + 4, 0x5555);
    step(2);
    EXPECT_EQ(sim.st.boardC[12], 0);
    EXPECT_EQ(sim.st.boardC[13], 0);
    EXPECT_EQ(word(addr::kC1 + 4), 0);
}

TEST_F(Answers, InterruptLamp) {
    struct Case {
        uint8_t int0, int1;
        InterruptLamp lamp;
    };
    // With these values, the first lamp side follows INT0R being nonzero and the second follows
    // INT1R.
    const Case cases[] = {
        {0, 0, {false, false}}, {1, 0, {true, false}}, {0, 8, {false, true}}, {4, 8, {true, true}}};
    for (const auto& c : cases) {
        mem(addr::kINT0R) = c.int0;
        mem(addr::kINT1R) = c.int1;
        sim.showIntLamp();
        EXPECT_EQ(sim.wiring.interruptLamp(), c.lamp);
    }
}

} // namespace
} // namespace sertavo::test
