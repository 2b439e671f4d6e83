#pragma once
// A plain model of the board window's parts: what each part shows (its picture from
// one of the window's image lists), its tag string, whether it is shown. The scan
// engine and the board window's handlers change it; the board window renders it and
// is told which part changed, so that it redraws that part only.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sertavo {

// The board window's image lists. `Design` is the part's own design picture.
enum class Ils : uint8_t {
    Design,
    Cable,
    Jumper,
    RESET,
    Count,
    NOISE,
    DIP1,
    DIP3,
    DIP2,
    RSW,
    LED_G,
    LED_R,
    Int,
    Motor,
    Triangle,
};

struct Picture {
    Ils list = Ils::Design;
    int16_t image = 0; // 1-based index into the list
    friend bool operator==(Picture, Picture) = default;
};

enum class PartKind : uint8_t {
    picBoard,
    picBOARD1_RXD,
    picBOARD2_RXD,
    picCableUp,
    picCableDn,
    picBridge,
    picSSA,
    picSSB,
    picBPSS,
    picPI,
    picPO,
    picScanLed,
    picChkLED,
    picB1_LED,
    picSE,
    picInt,
    picPower,
    imgBelt,
    picTriangle,
    timMotor,
};

struct PartId {
    PartKind kind;
    uint8_t index;
    friend bool operator==(PartId, PartId) = default;
};

struct Part {
    PartId id{};
    std::string tag;
    Picture picture;
    bool visible = true;

    bool tagIs(std::string_view s) const { return tag == s; }
    // "1" means plugged / on / attached; "0" and empty both mean off.
    bool isOn() const { return tag.size() == 1 && tag[0] == '1'; }
};

class PartsObserver {
public:
    virtual ~PartsObserver() = default;
    // A part's picture, visibility (or, for timMotor, interval) changed.
    virtual void partChanged(PartId id) = 0;
};

class BoardParts {
public:
    BoardParts();

    std::array<Part, 7> picBoard;
    std::array<Part, 2> picBOARD1_RXD;
    std::array<Part, 6> picBOARD2_RXD;
    std::array<Part, 3> picCableUp;
    std::array<Part, 3> picCableDn;
    std::array<Part, 2> picBridge;
    std::array<Part, 5> picSSA;
    std::array<Part, 5> picSSB;
    Part picBPSS;
    std::array<Part, 80> picPI;
    std::array<Part, 64> picPO;
    Part picScanLed;
    std::array<Part, 2> picChkLED;
    std::array<Part, 6> picB1_LED; // only element 5 (board No5's MON LED) exists
    std::array<Part, 4> picSE;
    Part picInt;
    std::array<Part, 6> picPower;
    Part imgBelt;
    Part picTriangle;

    // The motor animation timer: interval in ms, 0 stops it.
    int timMotorInterval = 0;
    bool timMotorEnabled = true;

    void setPicture(Part& p, Picture pic) {
        if (p.picture == pic) return;
        p.picture = pic;
        notify(p.id);
    }
    void setTag(Part& p, std::string_view tag) { p.tag = tag; }
    void setVisible(Part& p, bool v) {
        if (p.visible == v) return;
        p.visible = v;
        notify(p.id);
    }
    void setTimMotorInterval(int ms) {
        if (timMotorInterval == ms) return;
        timMotorInterval = ms;
        notify({PartKind::timMotor, 0});
    }
    void setTimMotorEnabled(bool on) {
        if (timMotorEnabled == on) return;
        timMotorEnabled = on;
        notify({PartKind::timMotor, 0});
    }

    void setObserver(PartsObserver* o) { observer_ = o; }
    PartsObserver* observer() const { return observer_; }

    // The part with this id; nullptr for an id that names no part.
    Part* find(PartId id);

private:
    void notify(PartId id) {
        if (observer_) observer_->partChanged(id);
    }
    PartsObserver* observer_ = nullptr;
};

// Image numbers of the LED lists.
inline constexpr Picture kLedDark{Ils::LED_G, 1};
inline constexpr Picture kLedGreen{Ils::LED_G, 2};
inline constexpr Picture kLedRedDark{Ils::LED_R, 1};
inline constexpr Picture kLedRed{Ils::LED_R, 2};

} // namespace sertavo
