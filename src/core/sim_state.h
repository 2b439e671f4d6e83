#pragma once
// The shared simulator state: the center chip's memory image with its registers,
// the satellite boards' state, the scan flags and the run state. Plain data, alive
// for the whole run, zero at program start.

#include <array>
#include <cstdint>

namespace sertavo {

// Chip image layout: one 16-bit word per station address SA (0..63) in each area,
// low byte at base + 2*SA, high byte at base + 2*SA + 1, on every bus type.
namespace addr {
constexpr int kControl = 0x000;
constexpr int kDO = 0x080;
constexpr int kDI = 0x100;
constexpr int kC1 = 0x180;  // C1..C6 at 180H..400H, 80H apart
constexpr int kC7 = 0x480;  // serial word
constexpr int kDRC = 0x500; // DI change mask
constexpr int kSCR = 0x580;
constexpr int kSSR = 0x582;
constexpr int kHPR = 0x584;
constexpr int kINT0R = 0x586;
constexpr int kINT1R = 0x588;
constexpr int kC1CR = 0x58A;
constexpr int kC2CR = 0x58C;
constexpr int kBCR = 0x58E;
constexpr int kChipName = 0x590;
constexpr int kAreasEnd = 0x580; // 000H..57FH: the station areas
constexpr int kChipSize = 0x800;
} // namespace addr

// BCR's low byte: bit 4 chooses Full (1) or Half (0) transfer, bits 1-0 hold the inverse
// of the center's clock code.
namespace bcr {
constexpr uint8_t kFull = 0x10;
constexpr uint8_t kClock = 0x03;
// After a reset: Full transfer on the 48 MHz clock.
constexpr uint8_t kReset = kFull | kClock;
} // namespace bcr

constexpr int kMaxSA = 63;

enum RunMode : int16_t {
    kRun = 0,
    kStop = 1,
    kSlow = 2,
    kOneTime = 3,
    kRestarting = 4,
};

struct SimState {
    // --- chip image
    std::array<uint8_t, addr::kChipSize> chipMem{};

    // --- satellite state (boards No1..No5; No2/No4 are the cascade boards)
    std::array<int32_t, 5> boardDO{}; // 1..4 used
    int32_t board5DO = 0;
    uint8_t board5DOLow = 0;
    std::array<bool, 5> clrHold{}; // 1..4 used
    bool clrHold5 = false;
    std::array<bool, 5> boardReset{}; // 1..4 used
    bool board5Reset = false;
    std::array<uint8_t, 10> boardDI{}; // board n: bytes 2(n-1) (pins 0-7), 2(n-1)+1 (pins 8-15)
    std::array<uint8_t, 50> boardC{};  // 25 counters, counter i in bytes 2i (low), 2i+1 (high)
    std::array<bool, 4> serialReady{};
    std::array<uint8_t, 8> serialData{}; // board No(i+1): 2i low, 2i+1 high
    bool noiseOn = false;
    int16_t noiseQuiet = 0;
    int16_t motorBelt = 0;
    int16_t motorArrow = 0;
    int16_t motorDir = 0;
    bool writeTempHiSet = false;
    bool writeTempLoSet = false;
    uint8_t writeTempHi = 0;
    uint8_t writeTempLo = 0;
    int16_t board5IOS = 0;
    int16_t board5Mode = 0;

    // --- scan flags
    bool scanContinuous = false;
    bool scanOnce = false;
    bool scanning() const { return scanContinuous || scanOnce; }
    uint8_t scanSA = 0;
    int16_t scanLastSA = 0;

    // --- run state
    int16_t runMode = kRun;
    bool startupDone = false;
    uint8_t fullHalfBit = 0; // what the boards' jumpers say: bcr::kFull or 0 (Half)

    uint16_t word(int address) const {
        return static_cast<uint16_t>(chipMem[address] | (chipMem[address + 1] << 8));
    }
};

// Two boards answered one frame, or noise hit it: the center hears no answer.
inline constexpr int16_t kAnswerLost = 6;

// The engine's own working variables. `resetSimState` clears the event flags, the
// LED countdowns and the lamp state; the frame and noise variables survive it.
struct EngineState {
    int16_t frameCtlAddr = 0;
    int16_t frameSA = 0;
    uint8_t frameCmd = 0;
    uint8_t frameErr = 0;
    int16_t responder = 0; // 0 none, 1..5 the board that took the frame, kAnswerLost
    int16_t responderSA = 0;
    bool responderSerial = false;

    int16_t noiseHits = 0;
    int16_t noiseSA = 0;

    int16_t chk1LedTimer = 0;
    int16_t chk2LedTimer = 0;
    int16_t b5LedTimer = 0;

    bool evDIChange = false;
    bool evSerial = false;
    bool evError = false;
    bool evC1 = false;
    bool evC2 = false;

    int16_t intLampShown = 0;
    int16_t intLampState = 0;
};

} // namespace sertavo
