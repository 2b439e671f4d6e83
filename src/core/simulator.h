#pragma once
// The simulator core without windows: the shared state, the settings, the model of
// the board window's parts and the scan engine that works on them. One instance
// lives in the application object; tests build their own.

#include "core/board_parts.h"
#include "core/random_source.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/sim_state.h"

#include <functional>
#include <memory>

namespace sertavo {

class Simulator {
public:
    Simulator();

    SimState st;
    EngineState eng;
    Settings settings;
    BoardParts parts;

    std::unique_ptr<RandomSource> rng = std::make_unique<DefaultRandom>();
    // Where re-seeding takes its seed from; tests pin it.
    std::function<uint64_t()> clockSeed = dateTimeSeed;
    // What the subsystems offer each other, installed at their registration.
    Services services;

    // --- chip image and satellite state
    void resetSimState();
    void clearMemory();
    void randomizeMemory();
    void initRegisters();

    // --- scan engine: one simulation step
    void doSimulation();
    void showIntLamp();

    // --- satellite output display
    void showBoardDO(int n);
    void showBoard5DO();
    void showPWM();
    // One step of the motor animation timer.
    void timMotor_Timer();

private:
    void transmitFrame();
    void injectNoise();
    void receiveFrame();
    void advanceCommand();
    void incC1CR();
    void incC2CR();
    void setCycleInterrupts();
    void cycleEndSummary();
    void scanEnded();
    void startScan(uint8_t lastSA);
};

} // namespace sertavo
