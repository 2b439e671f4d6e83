#pragma once
// A plain model of the board window's parts: what each part shows (its picture from
// one of the window's image lists), its tag string, whether it is shown. The board's
// handlers and its drawing of the wiring model change it; the window renders it and is
// told which part changed, so that it redraws that part only.

#include "shared/board_pictures.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sertavo {

// Every part of the board window, in the order the window builds them: PART(name) for a
// single part, PARTS(name, count) for a control array. PartKind, the members of
// BoardParts, the parts' ids, their names and BoardParts::find all follow this list.
#define SERTAVO_BOARD_PARTS(PART, PARTS)                                                           \
    /* The boards, the line and most parts that show the wiring model. */                          \
    PARTS(picBoard, 7)                                                                             \
    PARTS(picBOARD1_RXD, 2)                                                                        \
    PARTS(picBOARD2_RXD, 6)                                                                        \
    PARTS(picCableUp, 3)                                                                           \
    PARTS(picCableDn, 3)                                                                           \
    PARTS(picBridge, 2)                                                                            \
    PARTS(picSSA, 5)                                                                               \
    PARTS(picSSB, 5)                                                                               \
    PART(picBPSS)                                                                                  \
    PARTS(picPI, 80)                                                                               \
    PARTS(picPO, 64)                                                                               \
    PART(picScanLed)                                                                               \
    PARTS(picChkLED, 2)                                                                            \
    PARTS(picB1_LED, 6) /* only element 5 (board No5's MON LED) exists */                          \
    PARTS(picSE, 4)                                                                                \
    PART(picInt)                                                                                   \
    PARTS(picPower, 6)                                                                             \
    PART(imgBelt)                                                                                  \
    PART(picTriangle)                                                                              \
    /* Everything else the boards carry. */                                                        \
    PARTS(picShadow, 7)                                                                            \
    PARTS(picTermR, 5)                                                                             \
    PARTS(lblRt, 5)                                                                                \
    PARTS(picPTR, 10)                                                                              \
    PARTS(picJumper, 4)                                                                            \
    PARTS(lblHF, 4)                                                                                \
    PARTS(picClock, 4)                                                                             \
    PARTS(lblClock, 4)                                                                             \
    PARTS(picSA, 6)                                                                                \
    PARTS(picReset, 6)                                                                             \
    PARTS(picCLR, 5)                                                                               \
    PARTS(picCounter, 26)                                                                          \
    PARTS(picSTB, 10)                                                                              \
    PARTS(picTQ2, 6)                                                                               \
    PART(picCPU)                                                                                   \
    PARTS(picFConn, 4)                                                                             \
    PARTS(picSDI, 4)                                                                               \
    PARTS(picSerialInt, 4)                                                                         \
    PART(picIOS)                                                                                   \
    PART(picMode)                                                                                  \
    PART(lblPBPSS)                                                                                 \
    PART(picNoise)                                                                                 \
    PARTS(picCW, 4)                                                                                \
    PARTS(lblPWMTitle, 4)                                                                          \
    PARTS(lblPWMSSA, 2)                                                                            \
    PART(lblSTB2)                                                                                  \
    PARTS(fraCounter, 5)                                                                           \
    PART(picPWMBridge)                                                                             \
    PART(picPWM)                                                                                   \
    PARTS(cmbSA, 3)                                                                                \
    PARTS(cmbClock, 4)                                                                             \
    PART(cmbCPUType)                                                                               \
    PART(cmbIOS)                                                                                   \
    PART(cmbMode)

#define SERTAVO_PART_KIND(name) name,
#define SERTAVO_PARTS_KIND(name, count) name,
enum class PartKind : uint8_t {
    SERTAVO_BOARD_PARTS(SERTAVO_PART_KIND, SERTAVO_PARTS_KIND)
    // The motor animation timer: no part, but reported like one when its interval or
    // state changes.
    timMotor,
};
#undef SERTAVO_PART_KIND
#undef SERTAVO_PARTS_KIND

inline constexpr int kPartKindCount = static_cast<int>(PartKind::timMotor) + 1;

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

    // "1" means on; "0" and empty both mean off. Only the switches the wiring model does
    // not hold (SSA, BPSS) are read by their tag.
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

// The list as BoardParts' members, and as its walk over every part.
#define SERTAVO_PART_MEMBER(name) Part name;
#define SERTAVO_PARTS_MEMBER(name, count) std::array<Part, count> name;
#define SERTAVO_PART_VISIT(name) f(name);
#define SERTAVO_PARTS_VISIT(name, count)                                                           \
    for (Part & part : name)                                                                       \
        f(part);

class BoardParts {
public:
    BoardParts();

    SERTAVO_BOARD_PARTS(SERTAVO_PART_MEMBER, SERTAVO_PARTS_MEMBER)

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

    // Every part once, in the list's order, for building a view of all of them.
    template <class F> void forEach(F&& f) {
        SERTAVO_BOARD_PARTS(SERTAVO_PART_VISIT, SERTAVO_PARTS_VISIT)
    }

    // Back to the design state of a freshly created window; the observer stays.
    void resetToDesign();

private:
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

#undef SERTAVO_PART_MEMBER
#undef SERTAVO_PARTS_MEMBER
#undef SERTAVO_PART_VISIT
#undef SERTAVO_PARTS_VISIT

} // namespace sertavo
