/*
 * Checks scan control and how frames reach boards. Continuous scans start from SCR's low byte and
 * single cycles from its high byte, and an INT0R bit can halt the scan. A frame reaches a board
 * only through plugged cables, attached cascade boards and matching clocks, and held buttons,
 * board No5's modes and LED timers also shape the result. Each step is one doSimulation call.
 * scanSA holds the station to send next and frameSA the one just sent, which the tests read to
 * trace a cycle.
 */
#include "engine_fixture.h"

namespace sertavo::test {
namespace {

using ScanControl = EngineTest;

TEST_F(ScanControl, IdleStepOnlyCountsLedsDown) {
    sim.eng.chk1LedTimer = 2;
    sim.wiring.setCheckLed(0, true);
    const auto before = sim.st.chipMem;
    step();
    // With no scan requested a step writes nothing to the chip image, and the LED timer going from
    // 2 to 1 keeps the LED lit.
    EXPECT_EQ(sim.st.chipMem, before);
    EXPECT_EQ(sim.eng.responder, 0);
    EXPECT_FALSE(sim.st.scanContinuous);
    EXPECT_TRUE(sim.wiring.checkLed(0));
    step();
    EXPECT_FALSE(sim.wiring.checkLed(0));
    EXPECT_EQ(sim.st.chipMem, before);
}

TEST_F(ScanControl, ContinuousStartSendsFirstFrameInSameStep) {
    mem(addr::kSCR) = 3;
    setWord(addr::kDO + 2, 0x8001);
    // Starting the scan and sending SA 1's frame happen in the same step, so the DO word already
    // reaches board No1 and its LEDs.
    step();
    EXPECT_TRUE(sim.st.scanContinuous);
    EXPECT_TRUE(sim.wiring.scanLed());
    EXPECT_EQ(sim.st.boardDO[1], 0x8001);
    EXPECT_EQ(sim.wiring.doLeds(0), 0x8001);
    EXPECT_EQ(sim.st.scanSA, 2);
    // SSR's low byte reads 80H plus scanSA while the scan runs: 82H here and 81H in the next test.
    EXPECT_EQ(mem(addr::kSSR), 0x82);
    // Starting the scan copies BCR's clock code into boardClock[0].
    EXPECT_EQ(sim.settings.boardClock[0], 0); // BCR 13H: 48 MHz
}

TEST_F(ScanControl, ContinuousCycleTakesNewLastSAOnlyAtCycleEnd) {
    mem(addr::kSCR) = 5;
    step(3); // SA 1..3
    // Mid-cycle, SA 4 and 5 are still sent under the old last SA. The new one applies from the
    // next cycle, which becomes 1, 2, 1, 2.
    mem(addr::kSCR) = 2;
    std::vector<int> sent;
    for (int i = 0; i < 6; ++i) {
        sent.push_back(sim.st.scanSA);
        step();
    }
    EXPECT_EQ(sent, (std::vector<int>{4, 5, 1, 2, 1, 2}));
    EXPECT_EQ(mem(addr::kSSR), 0x81);
}

TEST_F(ScanControl, ContinuousStopsAtEndOfCycleWhenSCRCleared) {
    mem(addr::kSCR) = 3;
    mem(addr::kINT0R + 1) = 0x80;
    mem(addr::kINT1R + 1) = 0x80;
    step();
    // Clearing SCR does not stop at once: SA 2 and 3 are still sent, and the stop comes with the
    // cycle end.
    mem(addr::kSCR) = 0;
    step();
    EXPECT_TRUE(sim.st.scanContinuous);
    EXPECT_EQ(sim.st.scanSA, 3);
    step(); // frame of SA 3 ends the cycle
    EXPECT_FALSE(sim.st.scanContinuous);
    EXPECT_EQ(sim.st.scanSA, 0);
    EXPECT_EQ(mem(addr::kSSR), 0);
    EXPECT_FALSE(sim.wiring.scanLed());
    // Bit 7 is the scan-end request, raised in both registers because both enable it.
    EXPECT_EQ(mem(addr::kINT0R), 0x80);
    EXPECT_EQ(mem(addr::kINT1R), 0x80);
    EXPECT_EQ(sim.wiring.interruptLamp(), (InterruptLamp{true, true}));
}

TEST_F(ScanControl, SingleCycleSendsEachStationOnceThenEnds) {
    // The high byte 3 asks for one cycle over SA 1..3. It is cleared when that cycle ends, and
    // scanOnce drops.
    mem(addr::kSCR + 1) = 3;
    mem(addr::kINT0R + 1) = 0x80;
    for (int sa = 1; sa <= 3; ++sa)
        setWord(addr::kDO + 2 * sa, static_cast<uint16_t>(0x100 * sa));
    step(3);
    EXPECT_EQ(sim.st.boardDO[1], 0x100);
    EXPECT_EQ(sim.st.boardDO[2], 0x200);
    EXPECT_EQ(sim.st.boardDO[3], 0x300);
    EXPECT_FALSE(sim.st.scanOnce);
    EXPECT_EQ(mem(addr::kSCR + 1), 0);
    EXPECT_EQ(mem(addr::kSSR), 0);
    EXPECT_EQ(sim.st.scanSA, 3); // a single cycle keeps its last SA
    EXPECT_FALSE(sim.wiring.scanLed());
    EXPECT_EQ(mem(addr::kINT0R) & 0x80, 0x80);
}

TEST_F(ScanControl, HaltBitStopsFramesButNotLedCountdowns) {
    mem(addr::kSCR) = 5;
    step(2);
    // INT0R bit 2 halts frames: ten steps change neither memory nor scanSA, and the scan LED stays
    // on. The LED countdown still runs (1→0), and clearing the bit resumes at SA 3.
    mem(addr::kINT0R) = 0x04;
    sim.eng.chk1LedTimer = 1;
    const auto before = sim.st.chipMem;
    step(10);
    EXPECT_EQ(sim.st.scanSA, 3);
    EXPECT_EQ(sim.st.chipMem, before);
    EXPECT_TRUE(sim.wiring.scanLed());
    EXPECT_EQ(sim.eng.chk1LedTimer, 0);
    mem(addr::kINT0R) = 0;
    step();
    EXPECT_EQ(sim.st.scanSA, 4);
}

TEST_F(ScanControl, BothScansStartedTogetherSkipEveryOtherStation) {
    mem(addr::kSCR) = 5;
    mem(addr::kSCR + 1) = 5;
    std::vector<int> sent;
    for (int i = 0; i < 3; ++i) {
        step();
        sent.push_back(sim.eng.frameSA);
    }
    // Each step advances both scans, so stations 2 and 4 are skipped.
    EXPECT_EQ(sent, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(sim.st.scanLastSA, 5);
    // Both cycles ended in one step: the second summary ran with the flags cleared.
    EXPECT_FALSE(sim.st.scanOnce);
    EXPECT_TRUE(sim.st.scanContinuous);
    EXPECT_EQ(sim.st.scanSA, 1);
    EXPECT_EQ(mem(addr::kSSR + 1), 0);
    EXPECT_FALSE(sim.wiring.scanLed()); // the single cycle's end darkens it
}

// SCR's high byte 04 then its low byte 05, both accepted while no scan runs; the low
// byte is cleared again after the first step. The continuous scan ends at SA 4 while the
// single cycle still has SA 4 to go.
TEST_F(ScanControl, ContinuousStopLeavesRunningSingleCycleOnItsStation) {
    mem(addr::kSCR + 1) = 4;
    mem(addr::kSCR) = 5;
    std::vector<int> sent;
    step();
    sent.push_back(sim.eng.frameSA);
    mem(addr::kSCR) = 0;
    step();
    sent.push_back(sim.eng.frameSA);
    EXPECT_FALSE(sim.st.scanContinuous);
    EXPECT_TRUE(sim.st.scanOnce);
    EXPECT_EQ(sim.st.scanSA, 4);
    step();
    sent.push_back(sim.eng.frameSA);
    EXPECT_FALSE(sim.st.scanOnce);
    step(10); // idle
    EXPECT_EQ(sent, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(status(0), 0); // no frame ever reached SA 0
    EXPECT_EQ(mem(addr::kC1CR), 0);
    EXPECT_EQ(sim.st.scanSA, 4); // the single cycle keeps its last SA
}

TEST_F(ScanControl, ResetSimStateDuringScanKeepsScanning) {
    mem(addr::kSCR) = 5;
    step(2);
    sim.st.board5IOS = 7;
    // Resetting mid-scan keeps the scan running and its SA, so the next frame still goes to SA 3.
    sim.resetSimState();
    EXPECT_TRUE(sim.st.scanContinuous);
    EXPECT_EQ(sim.st.scanSA, 3);
    EXPECT_EQ(sim.st.board5IOS, 7);
    step();
    EXPECT_EQ(sim.eng.frameSA, 3);
}

using Wiring = EngineTest;

TEST_F(Wiring, FrameTravelsOnlyAlongPluggedCables) {
    struct Case {
        int unplugged;
        std::array<bool, 6> answers; // SA 1..5 answered (index 0 unused)
    };
    // Boards No1 (SA 1) and No3 (SA 3) each have a cascade at SA+1, and No5 is at SA 5. Unplugging
    // cable 0 silences every station, cable 1 every station from SA 3 on, and cable 2 only SA 5.
    // An answer leaves status 0.
    const Case cases[] = {
        {-1, {false, true, true, true, true, true}},
        {0, {false, false, false, false, false, false}},
        {1, {false, true, true, false, false, false}},
        {2, {false, true, true, true, true, false}},
    };
    for (const auto& c : cases) {
        sim = Simulator{};
        SetUp();
        if (c.unplugged >= 0) unplug(c.unplugged);
        mem(addr::kSCR) = 5;
        for (int sa = 1; sa <= 5; ++sa)
            setWord(addr::kDO + 2 * sa, 0x1111);
        step(5);
        for (int sa = 1; sa <= 5; ++sa)
            EXPECT_EQ(status(sa) == 0, c.answers[sa])
                << "unplugged " << c.unplugged << " SA " << sa;
        // Only an answering board takes the DO word.
        EXPECT_EQ(sim.st.boardDO[1] == 0x1111, c.answers[1]);
        EXPECT_EQ(sim.st.board5DO == 0x1111, c.answers[5]);
    }
}

TEST_F(Wiring, CascadeAnswersAtMastersSAPlusOneOnlyWithBridge) {
    sim.settings.satSA = {5, 10, 20};
    // With board No1 at SA 5, its cascade answers SA 6, while SA 4 has no board and counts a
    // failure (0x14).
    mem(addr::kSCR) = 6;
    step(6);
    EXPECT_EQ(status(6), 0);
    EXPECT_EQ(status(4), 0x14);

    sim.wiring.setCascadeAttached(0, false);
    // Once the cascade is detached, SA 6 starts failing from count 0, to 0x14.
    step(6);
    EXPECT_EQ(status(6), 0x14);
}

TEST_F(Wiring, TwoBoardsOnOneSACollideButBothTakeTheWord) {
    // Two boards share SA 3 with the cascades off. Both take the word, but the frame still counts
    // as failed.
    sim.settings.satSA = {3, 3, 5};
    sim.wiring.setCascadeAttached(0, false);
    sim.wiring.setCascadeAttached(1, false);
    setWord(addr::kDO + 6, 0xA5A5);
    mem(addr::kSCR) = 3;
    step(3);
    EXPECT_EQ(sim.st.boardDO[1], 0xA5A5);
    EXPECT_EQ(sim.st.boardDO[3], 0xA5A5);
    EXPECT_EQ(status(3), 0x14);
}

TEST_F(Wiring, BoardAnswersOnlyOnTheCentersClock) {
    mem(addr::kBCR) = 0x12; // code 1: 24 MHz
    sim.settings.boardClock = {0, 1, 0, 0};
    mem(addr::kSCR) = 5;
    step(5);
    // Starting the scan copies BCR's code 1 into boardClock[0]. Only boards whose clock code
    // matches it answer.
    EXPECT_EQ(sim.settings.boardClock[0], 1);
    EXPECT_EQ(status(1), 0);    // No1 on 24 MHz
    EXPECT_EQ(status(2), 0);    // No2 shares No1's clock
    EXPECT_EQ(status(3), 0x14); // No3 on 48 MHz
    EXPECT_EQ(status(5), 0x14);
}

TEST_F(Wiring, HeldResetAndClearButtons) {
    setWord(addr::kDO + 2, 0x00FF);
    setWord(addr::kDO + 6, 0x00FF);
    sim.st.boardReset[1] = true;
    sim.st.clrHold[3] = true;
    mem(addr::kSCR) = 5;
    step(5);
    // A board held in reset drops its DO word to 0 and stays silent. A held clear button also
    // zeroes the word but the board still answers.
    EXPECT_EQ(sim.st.boardDO[1], 0);
    EXPECT_EQ(status(1), 0x14); // a board in reset does not answer
    EXPECT_EQ(sim.st.boardDO[3], 0);
    EXPECT_EQ(status(3), 0); // a held clear button still answers
}

TEST_F(Wiring, UnchangedWordRedrawsNothing) {
    RecordingObserver observer;
    sim.wiring.setObserver(&observer);
    setWord(addr::kDO + 2, 0x0003);
    mem(addr::kSCR) = 1;
    step();
    const auto firstFrame = observer.changed.size();
    EXPECT_GT(firstFrame, 0u);
    observer.changed.clear();
    step(100);
    // After the first frame draws the word, 100 more frames with the same word report no wiring
    // change.
    EXPECT_TRUE(observer.changed.empty());
    sim.wiring.setObserver(nullptr);
}

TEST_F(Wiring, Board5InMotorModeTakesWordAndDrivesMotor) {
    sim.st.board5IOS = 7;
    // IOS 7: pins 8-11 are outputs, 0-3 inputs, the rest hidden.
    for (int k = 0; k < 16; ++k)
        sim.wiring.setPinRole(k, k >= 8 && k < 12 ? PinRole::Output : PinRole::Input);
    setWord(addr::kDO + 10, 0x0547);
    mem(addr::kSCR) = 5;
    step(5);
    // In IOS 7 board No5 keeps the whole word and its low byte. 47H is bit 6 with duty 7, which
    // drives the motor.
    EXPECT_EQ(sim.st.board5DO, 0x547);
    EXPECT_EQ(sim.st.board5DOLow, 0x47);
    EXPECT_EQ(sim.wiring.board5Outputs(), 0x547);
    EXPECT_EQ(sim.wiring.motorTimer().interval, 912); // duty 7
}

TEST_F(Wiring, MonLedLightsOnBoard5AnswerForTwoThousandSteps) {
    mem(addr::kSCR) = 5;
    step(5);
    // Board No5's answer in step 5 lights the mon LED. It stays lit for 1999 more idle steps and
    // goes dark on the 2000th.
    EXPECT_TRUE(sim.wiring.monLed());
    mem(addr::kSCR) = 0;
    sim.st.scanContinuous = false;
    step(1999);
    EXPECT_TRUE(sim.wiring.monLed());
    step();
    EXPECT_FALSE(sim.wiring.monLed());
}

} // namespace
} // namespace sertavo::test
