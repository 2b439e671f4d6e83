#pragma once
// A simulator as start-up leaves it for the write dialogs: registers initialised with
// Full transfer and the jumpers at Full, no scan running.

#include "core/simulator.h"
#include "memwin/register_view.h"

#include <gtest/gtest.h>

namespace sertavo::test {

class MemwinTest : public ::testing::Test {
protected:
    Simulator sim;
    // What the register window last showed, as the program's register initialisation
    // leaves it.
    RegisterShadow registerShadow;

    void SetUp() override {
        sim.services.memory.registersInitialised = [this] {
            registerShadow.registersInitialised(sim.st);
        };
        sim.initRegisters();
    }

    uint8_t& mem(int a) { return sim.st.chipMem[a]; }
    void setBus(int cpuType) { sim.settings.cpuType = static_cast<int16_t>(cpuType); }
    // The scan LED that the memory windows and the Memory Write dialog look at.
    void setScanLed(bool lit) { sim.wiring.setScanLed(lit); }
};

inline constexpr int kLittle16 = 0;
inline constexpr int kLittle8 = 1;
inline constexpr int kBig16 = 2;
inline constexpr int kBig8 = 3;

} // namespace sertavo::test
