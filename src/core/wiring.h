#pragma once
// The boards as the scan engine meets them, each thing named by what it is rather than by
// the picture that shows it. The board window sets what the user wires and switches: the
// line cables, the cascade boards, the handshake switches, the pins' input switches, the
// roles of board No5's pins.
// The engine and the boards' buttons set what lights: the LEDs, the interrupt lamp and
// board No5's PWM load. The board window draws the model and is told of every real
// change, item by item, so that it redraws that item alone.

#include <array>
#include <cstdint>

namespace sertavo {

// Line cables from the center outwards: 0 center to No1, 1 No1 to No3, 2 No3 to No5.
inline constexpr int kCableCount = 3;
// Cascade boards: 0 is No2 on No1, 1 is No4 on No3.
inline constexpr int kCascadeCount = 2;
// Boards are counted from 0 (No1) to 4 (No5); No1 to No4 carry the DO LEDs and the
// serial inputs.
inline constexpr int kSatelliteCount = 5;
inline constexpr int kDOBoardCount = 4;
// Board No5's pins.
inline constexpr int kBoard5PinCount = 16;
// Input switches: pin p of board b (0 No1 .. 4 No5) is switch 16 * b + p; board No5's
// are those of its pins that are inputs.
inline constexpr int kInputSwitchCount = 16 * kSatelliteCount;
inline constexpr int kBoard5FirstSwitch = 16 * (kSatelliteCount - 1);

enum class PinRole : uint8_t { Input, Output, Unused };

// Which of INT0R and INT1R hold a request.
struct InterruptLamp {
    bool int0 = false;
    bool int1 = false;
    friend bool operator==(InterruptLamp, InterruptLamp) = default;
};

// Board No5's PWM load: the motor with its belt in phase 1..3, or the lamp at brightness
// 0 (dark) to 7.
struct PwmLoad {
    enum class Kind : uint8_t { Motor, Lamp };
    Kind kind = Kind::Motor;
    int8_t level = 1;
    friend bool operator==(PwmLoad, PwmLoad) = default;
};

// The motor's arrow: the engine's direction (0 for 40H, 1 for 80H) and its step 1..4.
struct MotorArrow {
    int8_t direction = 1;
    int8_t step = 1;
    bool shown = true;
    friend bool operator==(MotorArrow, MotorArrow) = default;
};

// The motor animation: its interval in ms (0 stands still) and whether it may run.
struct MotorTimer {
    int interval = 0;
    bool enabled = true;
    friend bool operator==(MotorTimer, MotorTimer) = default;
};

enum class WiringItem : uint8_t {
    // wired and switched on the board
    Cable,
    Cascade,
    Handshake,
    InputSwitch,
    PinRole,
    // lit by the engine and the boards
    DOLeds,
    Board5Outputs,
    SerialLed,
    SerialInput,
    ScanLed,
    CheckLed,
    MonLed,
    InterruptLamp,
    PowerLeds,
    PwmLoad,
    MotorArrow,
    MotorTimer,
};

// One changed item: `index` is the cable, cascade, board, pin or LED it is one of.
struct WiringChange {
    WiringItem item;
    uint8_t index = 0;
    friend bool operator==(WiringChange, WiringChange) = default;
};

class WiringObserver {
public:
    virtual ~WiringObserver() = default;
    virtual void wiringChanged(WiringChange change) = 0;
};

class Wiring {
public:
    // --- wired and switched on the board

    bool cablePlugged(int cable) const { return cables_[cable]; }
    // A frame from the center reaches the far end of `cable` when it and every cable
    // before it are plugged.
    bool lineReaches(int cable) const {
        for (int c = 0; c <= cable; ++c)
            if (!cables_[c]) return false;
        return true;
    }
    bool cascadeAttached(int cascade) const { return cascades_[cascade]; }
    // SSB: board `board` (0..4) hands over a DI word read while its station is in error.
    bool handshake(int board) const { return handshakes_[board]; }
    // Input switch `sw` is on. The DI words are the engine's (boardDI): a board's reset
    // clears them while its switches stay as they are.
    bool inputSwitch(int sw) const { return inputSwitches_[sw]; }
    PinRole pinRole(int pin) const { return pinRoles_[pin]; }

    void setCablePlugged(int cable, bool plugged) {
        change(cables_[cable], plugged, {WiringItem::Cable, uint8_t(cable)});
    }
    void setCascadeAttached(int cascade, bool attached) {
        change(cascades_[cascade], attached, {WiringItem::Cascade, uint8_t(cascade)});
    }
    void setHandshake(int board, bool on) {
        change(handshakes_[board], on, {WiringItem::Handshake, uint8_t(board)});
    }
    void setInputSwitch(int sw, bool on) {
        change(inputSwitches_[sw], on, {WiringItem::InputSwitch, uint8_t(sw)});
    }
    void setPinRole(int pin, PinRole role) {
        change(pinRoles_[pin], role, {WiringItem::PinRole, uint8_t(pin)});
    }

    // --- lit

    // Bit i lights the DO LED of pin i of board `board` (0..3).
    uint16_t doLeds(int board) const { return doLeds_[board]; }
    // Bit i lights board No5's pin i where that pin is an output.
    uint16_t board5Outputs() const { return board5Outputs_; }
    // SE: a serial word of board `board` (0..3) waits for the center.
    bool serialLed(int board) const { return serialLeds_[board]; }
    // The generator scrolls a serial word into board `board` (0..3).
    bool serialInput(int board) const { return serialInputs_[board]; }
    bool scanLed() const { return scanLed_; }
    // #CHK1 (0): a station failed once; #CHK2 (1): three times.
    bool checkLed(int n) const { return checkLeds_[n]; }
    // Board No5's MON LED: it answered lately.
    bool monLed() const { return monLed_; }
    InterruptLamp interruptLamp() const { return interruptLamp_; }
    // Bit i lights the LED of PWM duty bit i.
    uint8_t powerLeds() const { return powerLeds_; }
    PwmLoad pwmLoad() const { return pwmLoad_; }
    MotorArrow motorArrow() const { return motorArrow_; }
    MotorTimer motorTimer() const { return motorTimer_; }

    void setDOLeds(int board, uint16_t lit) {
        change(doLeds_[board], lit, {WiringItem::DOLeds, uint8_t(board)});
    }
    void setBoard5Outputs(uint16_t lit) {
        change(board5Outputs_, lit, {WiringItem::Board5Outputs});
    }
    void setSerialLed(int board, bool lit) {
        change(serialLeds_[board], lit, {WiringItem::SerialLed, uint8_t(board)});
    }
    void setSerialInput(int board, bool on) {
        change(serialInputs_[board], on, {WiringItem::SerialInput, uint8_t(board)});
    }
    void setScanLed(bool lit) { change(scanLed_, lit, {WiringItem::ScanLed}); }
    void setCheckLed(int n, bool lit) {
        change(checkLeds_[n], lit, {WiringItem::CheckLed, uint8_t(n)});
    }
    void setMonLed(bool lit) { change(monLed_, lit, {WiringItem::MonLed}); }
    void setInterruptLamp(InterruptLamp lamp) {
        change(interruptLamp_, lamp, {WiringItem::InterruptLamp});
    }
    void setPowerLeds(uint8_t lit) { change(powerLeds_, lit, {WiringItem::PowerLeds}); }
    void setPwmLoad(PwmLoad load) { change(pwmLoad_, load, {WiringItem::PwmLoad}); }
    void setMotorArrowHeading(int8_t direction, int8_t step) {
        change(motorArrow_, MotorArrow{direction, step, motorArrow_.shown},
               {WiringItem::MotorArrow});
    }
    void setMotorArrowShown(bool shown) {
        change(motorArrow_, MotorArrow{motorArrow_.direction, motorArrow_.step, shown},
               {WiringItem::MotorArrow});
    }
    void setMotorInterval(int ms) {
        change(motorTimer_, MotorTimer{ms, motorTimer_.enabled}, {WiringItem::MotorTimer});
    }
    void setMotorEnabled(bool on) {
        change(motorTimer_, MotorTimer{motorTimer_.interval, on}, {WiringItem::MotorTimer});
    }

    void setObserver(WiringObserver* o) { observer_ = o; }
    WiringObserver* observer() const { return observer_; }

    // Back to a freshly built board window: nothing plugged, attached or switched on,
    // every pin of board No5 an input, everything dark; the observer stays and hears
    // nothing of it.
    void resetToDesign();

private:
    template <class Field, class Value>
    void change(Field& field, const Value& value, WiringChange what) {
        if (field == value) return;
        field = value;
        if (observer_) observer_->wiringChanged(what);
    }

    std::array<bool, kCableCount> cables_{};
    std::array<bool, kCascadeCount> cascades_{};
    std::array<bool, kSatelliteCount> handshakes_{};
    std::array<bool, kInputSwitchCount> inputSwitches_{};
    std::array<PinRole, kBoard5PinCount> pinRoles_{};
    std::array<uint16_t, kDOBoardCount> doLeds_{};
    uint16_t board5Outputs_ = 0;
    std::array<bool, kDOBoardCount> serialLeds_{};
    std::array<bool, kDOBoardCount> serialInputs_{};
    bool scanLed_ = false;
    std::array<bool, 2> checkLeds_{};
    bool monLed_ = false;
    InterruptLamp interruptLamp_;
    uint8_t powerLeds_ = 0;
    PwmLoad pwmLoad_;
    MotorArrow motorArrow_;
    MotorTimer motorTimer_;
    WiringObserver* observer_ = nullptr;
};

} // namespace sertavo
