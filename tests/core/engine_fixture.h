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

// Counts the parts the engine redraws.
class RecordingObserver final : public PartsObserver {
public:
    std::vector<PartId> changed;
    void partChanged(PartId id) override { changed.push_back(id); }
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
        for (int i : {0, 1, 3})
            sim.parts.picBOARD2_RXD[i].tag = "1";
        sim.parts.picBOARD1_RXD[0].tag = "1";
        sim.parts.picBridge[0].visible = true;
        sim.parts.picBridge[1].visible = true;
        sim.st.board5IOS = 5;
        for (int k = 0; k < 16; ++k)
            sim.parts.picPI[64 + k].tag = "O0";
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
    void unplug(int connector) { sim.parts.picBOARD2_RXD[connector].tag = "0"; }
    uint8_t status(int sa) { return mem(2 * sa + 1); }
    uint8_t control(int sa) { return mem(2 * sa); }
};

} // namespace sertavo::test
