#pragma once
// A simulator wired as the recommended settings leave it after the board window has
// loaded: cables plugged, both cascade boards attached, boards No1/No3/No5 at SA 1, 3
// and 5, every clock 48 MHz, Full transfer.

#include "core/simulator.h"

#include <gtest/gtest.h>
#include <vector>

namespace sertavo::test {

// Returns scripted numbers (the last one repeats) and records every seed.
class ScriptedRandom final : public RandomSource {
public:
    std::vector<double> values{0.0};
    std::vector<uint64_t> seeds;
    std::size_t drawn = 0;

    void seed(uint64_t s) override { seeds.push_back(s); }
    double next() override {
        const double v = values[std::min(drawn, values.size() - 1)];
        ++drawn;
        return v;
    }
};

// Records what of the wiring the engine changes.
class RecordingObserver final : public WiringObserver {
public:
    std::vector<WiringChange> changed;
    void wiringChanged(WiringChange c) override { changed.push_back(c); }
};

class EngineTest : public ::testing::Test {
protected:
    Simulator sim;
    ScriptedRandom* random = nullptr;

    void SetUp() override {
        auto r = std::make_unique<ScriptedRandom>();
        random = r.get();
        sim.rng = std::move(r);
        sim.clockSeed = [] { return uint64_t{20261214093000}; };
        sim.settings.satSA = {1, 3, 5};
        for (int c = 0; c < kCableCount; ++c)
            sim.wiring.setCablePlugged(c, true);
        sim.wiring.setCascadeAttached(0, true);
        sim.wiring.setCascadeAttached(1, true);
        sim.st.board5IOS = 5;
        for (int k = 0; k < kBoard5PinCount; ++k)
            sim.wiring.setPinRole(k, PinRole::Output);
        sim.initRegisters();
    }

    uint8_t& mem(int a) { return sim.st.chipMem[a]; }
    uint16_t word(int a) const { return sim.st.word(a); }
    void setWord(int a, uint16_t v) {
        mem(a) = static_cast<uint8_t>(v & 0xFF);
        mem(a + 1) = static_cast<uint8_t>(v >> 8);
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i)
            sim.doSimulation();
    }
    void unplug(int cable) { sim.wiring.setCablePlugged(cable, false); }
    uint8_t status(int sa) { return mem(2 * sa + 1); }
    uint8_t control(int sa) { return mem(2 * sa); }
};

} // namespace sertavo::test
