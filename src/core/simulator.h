#pragma once
// The simulator core without windows: the shared state, the settings, the wiring of
// the boards and the scan engine that works on them. One instance lives in the
// application object; tests build their own.

#include "core/random_source.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/sim_state.h"
#include "core/wiring.h"

#include <functional>
#include <memory>

namespace sertavo {

class Simulator {
public:
    Simulator();

    SimState st;
    EngineState eng;
    Settings settings;
    Wiring wiring;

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
    // Both scans stop where they are and the scan LED goes dark; SCR and SSR stay.
    void stopScan();
    void showIntLamp();

    // --- satellite output display
    void showBoardDO(int n);
    void showBoard5DO();
    void showPWM();
    // One step of the motor animation timer.
    void timMotor_Timer();

private:
    // A board's answer word, or what of a stored word it changed.
    struct AnswerWord {
        uint8_t hi = 0;
        uint8_t lo = 0;
    };

    void transmitFrame();
    void injectNoise();
    // The steps of taking in the frame's answer, or its absence, and moving the scan on.
    void receiveFrame();
    void countFailure();
    void takeAnswer();
    AnswerWord answerWord();
    AnswerWord storeAnswer(AnswerWord w);
    void setAnswerStatus();
    void reportDIChange();
    void advanceScan();
    void advanceCommand();
    void incC1CR();
    void incC2CR();
    void setCycleInterrupts();
    void cycleEndSummary();
    void scanEnded();
    void startScan(uint8_t lastSA);
    bool scanHalted() const;
    void showMotor();
};

} // namespace sertavo
