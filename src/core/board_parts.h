#pragma once
// A plain model of the board window's parts: what each part shows (its picture from
// one of the window's image lists), its tag string, whether it is shown. The scan
// engine and the board window's handlers change it; the board window renders it and
// is told which part changed, so that it redraws that part only.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    // Everything below is the board window's own business; the engine never looks.
    picShadow,
    picTermR,
    lblRt,
    picPTR,
    picJumper,
    lblHF,
    picClock,
    lblClock,
    picSA,
    picReset,
    picCLR,
    picCounter,
    picSTB,
    picTQ2,
    picCPU,
    picFConn,
    picSDI,
    picSerialInt,
    picIOS,
    picMode,
    lblPBPSS,
    picNoise,
    picCW,
    lblPWMTitle,
    lblPWMSSA,
    lblSTB2,
    fraCounter,
    picPWMBridge,
    picPWM,
    cmbSA,
    cmbClock,
    cmbCPUType,
    cmbIOS,
    cmbMode,
};

// The part's name as the window calls it ("picPI", "cmbSA").
const char* partKindName(PartKind kind);

struct PartId {
    PartKind kind;
    uint8_t index;
    friend bool operator==(PartId, PartId) = default;
};

// The custom mouse cursor a part shows: the system arrow, the click cursor or the
// double-click cursor.
enum class Cursor : uint8_t { Arrow, Click, DblClick };

// A part's Top left where the design put it.
inline constexpr int16_t kDesignTop = -1;

struct Part {
    PartId id{};
    std::string tag;
    Picture picture;
    bool visible = true;
    // Labels: the caption. Unused elsewhere.
    std::string caption;
    // Where code moved the part, in its container's scale (pixels in the window, twips
    // inside a frame); kDesignTop while it sits at its design place.
    int16_t top = kDesignTop;
    Cursor cursor = Cursor::Arrow;
    // Drop-down lists: the selected item, -1 while none is.
    int16_t listIndex = -1;

    bool tagIs(std::string_view s) const { return tag == s; }
    // "1" means plugged / on / attached; "0" and empty both mean off.
    bool isOn() const { return tag.size() == 1 && tag[0] == '1'; }
};

class PartsObserver {
public:
    virtual ~PartsObserver() = default;
    // Something of a part that shows changed: picture, visibility, caption, position,
    // cursor or selected list item (for timMotor: interval or enabled state). Tag
    // changes are not reported: a tag never shows.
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

    // Parts only the board window itself reads.
    std::array<Part, 7> picShadow;
    std::array<Part, 5> picTermR;
    std::array<Part, 5> lblRt;
    std::array<Part, 10> picPTR;
    std::array<Part, 4> picJumper;
    std::array<Part, 4> lblHF;
    std::array<Part, 4> picClock;
    std::array<Part, 4> lblClock;
    std::array<Part, 6> picSA;
    std::array<Part, 6> picReset;
    std::array<Part, 5> picCLR;
    std::array<Part, 26> picCounter;
    std::array<Part, 10> picSTB;
    std::array<Part, 6> picTQ2;
    Part picCPU;
    std::array<Part, 4> picFConn;
    std::array<Part, 4> picSDI;
    std::array<Part, 4> picSerialInt;
    Part picIOS;
    Part picMode;
    Part lblPBPSS;
    Part picNoise;
    std::array<Part, 4> picCW;
    std::array<Part, 4> lblPWMTitle;
    std::array<Part, 2> lblPWMSSA;
    Part lblSTB2;
    std::array<Part, 5> fraCounter;
    Part picPWMBridge;
    Part picPWM;
    std::array<Part, 3> cmbSA;
    std::array<Part, 4> cmbClock;
    Part cmbCPUType;
    Part cmbIOS;
    Part cmbMode;

    // The motor animation timer: interval in ms, 0 stops it.
    int timMotorInterval = 0;
    bool timMotorEnabled = true;

    void setPicture(Part& p, Picture pic) { change(p.picture, pic, p.id); }
    void setTag(Part& p, std::string_view tag) { p.tag = tag; }
    void setVisible(Part& p, bool v) { change(p.visible, v, p.id); }
    void setCaption(Part& p, std::string_view text) { change(p.caption, text, p.id); }
    void setTop(Part& p, int16_t top) { change(p.top, top, p.id); }
    void setCursor(Part& p, Cursor c) { change(p.cursor, c, p.id); }
    void setListIndex(Part& p, int16_t index) { change(p.listIndex, index, p.id); }
    void setTimMotorInterval(int ms) { change(timMotorInterval, ms, {PartKind::timMotor, 0}); }
    void setTimMotorEnabled(bool on) { change(timMotorEnabled, on, {PartKind::timMotor, 0}); }

    void setObserver(PartsObserver* o) { observer_ = o; }
    PartsObserver* observer() const { return observer_; }

    // The part with this id; nullptr for an id that names no part.
    Part* find(PartId id);

    // Every part once, for building a view of all of them.
    template <class F> void forEach(F&& f) {
        for (std::span<Part> group : groups())
            for (Part& p : group)
                f(p);
    }

    // Back to the design state of a freshly created window; the observer stays.
    void resetToDesign();

private:
    std::vector<std::span<Part>> groups();

    // Only a change that shows is reported.
    template <class Field, class Value> void change(Field& field, const Value& value, PartId id) {
        if (field == value) return;
        field = value;
        notify(id);
    }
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
