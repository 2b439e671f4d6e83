// Putting the chip image and the satellite state into a known condition.

#include "core/simulator.h"

#include <algorithm>

namespace sertavo {

Simulator::Simulator() = default;

// Clears the LED countdowns, event flags and satellite-board state, but leaves chipMem untouched.
// Setting intLampShown to 0 forces the next showIntLamp to redraw the lamp, because it always
// computes a state of at least 1.
void Simulator::resetSimState() {
    eng.intLampShown = 0;
    eng.intLampState = 0;
    eng.chk1LedTimer = 0;
    eng.chk2LedTimer = 0;
    eng.b5LedTimer = 0;
    eng.evDIChange = eng.evSerial = eng.evError = eng.evC1 = eng.evC2 = false;

    st.writeTempHiSet = st.writeTempLoSet = false;
    st.writeTempHi = st.writeTempLo = 0;

    st.boardDO.fill(0);
    st.board5DO = 0;
    st.board5DOLow = 0;

    st.clrHold.fill(false);
    st.clrHold5 = false;
    st.boardReset.fill(false);
    st.board5Reset = false;

    st.serialReady.fill(false);
    st.serialData.fill(0);

    st.boardDI.fill(0);
    st.boardC.fill(0);

    st.noiseOn = false;
    st.noiseQuiet = 0;
    st.board5Mode = 0;
    st.motorBelt = st.motorArrow = st.motorDir = 0;
}

// The memory windows are told only after the fill, so they redraw the zeroed image in full without
// marking bytes as changed.
void Simulator::clearMemory() {
    st.chipMem.fill(0);
    services.memory.memoryCleared();
}

void Simulator::randomizeMemory() {
    rng->seed(clockSeed());
    for (int a = 0; a < addr::kAreasEnd; ++a) {
        // next() lies in [0, 1), so v falls in 0..255; the clamp bounds it even so. Only the bytes
        // below kAreasEnd are filled.
        int v = static_cast<int>(rng->next() * 256.0);
        st.chipMem[a] = static_cast<uint8_t>(std::clamp(v, 0, 255));
    }
}

void Simulator::initRegisters() {
    // Zeroes from kSCR up to, but not including, kBCR.
    std::fill(st.chipMem.begin() + addr::kSCR, st.chipMem.begin() + addr::kBCR, uint8_t{0});
    static constexpr char kName[] = "TQ230 ";
    // Copies the six characters, including the trailing space, without the terminating zero.
    for (int i = 0; i < 6; ++i)
        st.chipMem[addr::kChipName + i] = static_cast<uint8_t>(kName[i]);
    st.chipMem[addr::kBCR + 1] = 0;
    if (settings.transferSetting[0] == 0) {
        st.fullHalfBit = bcr::kFull;
        st.chipMem[addr::kBCR] = bcr::kReset;
    } else {
        st.fullHalfBit = 0x00;
        st.chipMem[addr::kBCR] = bcr::kClock;
    }
    // This call comes after the BCR bytes are written, because the register window takes BCR's low
    // byte as unchanged.
    services.memory.registersInitialised();
}

} // namespace sertavo
