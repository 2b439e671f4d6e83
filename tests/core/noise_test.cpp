/*
 * Checks the noise button, which spoils scan frames. A press loses one frame and then starts a
 * quiet phase with no random draws. After that, each frame is hit at random with a chance that
 * depends on the last SA of the scan, and a run of hits ends in a burst on one station. stepLost
 * detects a lost frame by a rise in the failure count (status bits 4-6) of the station that the
 * step's frame went to.
 */
#include "engine_fixture.h"

namespace sertavo::test {
namespace {

class Noise : public EngineTest {
protected:
    void pressNoise() {
        sim.st.noiseOn = true;
        // 500 is the quiet length: the spoiled first frame plus 499 quiet steps.
        sim.st.noiseQuiet = 500;
    }
    // Runs one step and tells whether its frame went unanswered.
    bool stepLost() {
        const auto before = sim.st.chipMem;
        step();
        const int at = 2 * sim.eng.frameSA + 1;
        // Once a station's count is saturated at 7, a lost frame no longer raises it and reads
        // here as not lost.
        return (sim.st.chipMem[at] & 0x70) > (before[at] & 0x70);
    }
};

TEST_F(Noise, PressLosesOneFrameThenQuietFor499) {
    mem(addr::kSCR) = 5;
    random->values = {1.0 / 195}; // would hit every frame outside the quiet phase
    pressNoise();
    // The first step is lost without a draw, and it seeds the generator once from the clock.
    EXPECT_TRUE(stepLost());
    EXPECT_EQ(random->seeds, (std::vector<uint64_t>{20261214093000}));
    int lost = 0;
    for (int i = 0; i < 499; ++i)
        lost += stepLost();
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(random->drawn, 0u);
    // After 500 steps the quiet phase is over and the single scripted value is drawn and hits.
    EXPECT_TRUE(stepLost());
    EXPECT_EQ(random->drawn, 1u);
}

TEST_F(Noise, BurstHitsTheLastHitStationFourMoreTimes) {
    mem(addr::kSCR) = 5;
    pressNoise();
    sim.st.noiseQuiet = 1; // skip the quiet phase
    step();
    random->values = {1.0 / 195};
    // Eleven random hits on SA 2..5, 1..5, 1, 2: the eleventh starts a burst on SA 2.
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(stepLost()) << i;
    EXPECT_EQ(sim.eng.noiseHits, 11);
    EXPECT_EQ(sim.eng.noiseSA, 2);
    const auto drawnBefore = random->drawn;
    std::vector<int> lostStations;
    for (int i = 0; i < 20; ++i) {
        if (stepLost()) lostStations.push_back(sim.eng.frameSA);
        // The burst is over when noiseHits falls back to 0.
        if (sim.eng.noiseHits == 0) break;
    }
    EXPECT_EQ(lostStations, (std::vector<int>{2, 2, 2, 2}));
    EXPECT_EQ(random->drawn, drawnBefore); // no random draws during a burst
    EXPECT_EQ(sim.eng.noiseHits, 0);
}

TEST_F(Noise, NeedsLineCableOneAndARunningScan) {
    unplug(1);
    mem(addr::kSCR) = 2;
    pressNoise();
    // With cable 1 unplugged the noise does nothing: the quiet counter stays at 500 and SA 1
    // records no failure. A plugged cable with no scan running freezes it as well.
    step(3);
    EXPECT_EQ(sim.st.noiseQuiet, 500);
    EXPECT_EQ(status(1), 0);

    sim.wiring.setCablePlugged(1, true);
    mem(addr::kSCR) = 0;
    sim.st.scanContinuous = false;
    step(3);
    EXPECT_EQ(sim.st.noiseQuiet, 500);
}

TEST_F(Noise, HitProbabilityFollowsLastStation) {
    struct Case {
        int lastSA;
        double r;
        bool hit;
    };
    // A hit needs the draw inside a band, not just below a bound. For last SA 5, 1/195 hits but
    // both 0.45/195 and 1.55/195 miss. The band changes between last SA 14 and 15, where 1/13
    // misses and then hits.
    const Case cases[] = {
        {5, 1.0 / 195, true}, {5, 0.45 / 195, false}, {5, 1.55 / 195, false},
        {14, 1.4 / 78, true}, {14, 1.0 / 13, false},  {15, 1.0 / 13, true},
        {63, 0.6 / 13, true}, {63, 1.0 / 78, false},  {1, 0.51 / 247, true},
    };
    for (const auto& c : cases) {
        sim = Simulator{};
        SetUp();
        mem(addr::kSCR) = static_cast<uint8_t>(c.lastSA);
        pressNoise();
        // A quiet count of 0 makes this step's frame depend on the draw alone.
        sim.st.noiseQuiet = 0;
        random->values = {c.r};
        step();
        EXPECT_EQ(sim.eng.noiseHits == 1, c.hit) << "last SA " << c.lastSA << " r " << c.r;
    }
}

TEST_F(Noise, SpoiledFrameStillDeliversItsOutputWord) {
    mem(addr::kSCR) = 1;
    setWord(addr::kDO + 2, 0x00F0);
    pressNoise();
    step();
    EXPECT_EQ(sim.st.boardDO[1], 0x00F0);
    // The board still takes the DO word, but SA 1 records failure count 1 with bit 2 (0x14).
    EXPECT_EQ(status(1), 0x14);
}

} // namespace
} // namespace sertavo::test
