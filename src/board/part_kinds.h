#pragma once
// One row for each kind of part of the board window: how the window shows its elements
// (a picture box, one of a row, a label, a list), where the design puts each element,
// the design picture it shows, the look and caption of a label, the items of a list, its
// hover text, the cursor it shows from load on and what the mouse does on it. The
// window, the board's load and the picture generator read the rows; a new kind of part
// is one more row.

#include "board/board_layout.h"
#include "board/board_parts.h"
#include "core/wiring.h"

#include <cstdint>
#include <optional>
#include <string>

namespace sertavo {

class BoardLogic;

enum class MouseAct : uint8_t { Down, Up, Click, DblClick };

// What the window makes of an element.
enum class PartView : uint8_t {
    Picture, // a picture box of its own
    // One of small pictures that stand close together in a frame and change often (the
    // pins, the duty LEDs): one widget draws each frame's lot.
    InRow,
    Label,  // a caption: see `label`
    List,   // a hidden drop-down list: see `list`
    Holder, // a board, its shadow or a frame: the other parts lie in it
    None,   // nothing on the screen (the motor timer)
};

// The items of a drop-down list and the font it shows them in.
struct ListItems {
    int count = 0;
    std::string (*text)(int pos) = nullptr;
    FontSpec font;
};

struct PartKindRow {
    PartKind kind;
    PartView view = PartView::Picture;
    // Where element i sits as the design lays it out; none for an element without a
    // place of its own (labels have a look instead).
    std::optional<PartPlace> (*place)(int i) = nullptr;
    // The design picture element i shows while its picture is of no image list; none
    // for a part that has none.
    std::optional<DesignArt> (*art)(int i) = nullptr;
    // Whether element i takes the size of the picture it shows rather than its place's.
    bool (*sizesToPicture)(int i) = nullptr;
    // A part that lies over others (the cable ends over the boards' edges, the lamp over
    // the chips): it stands in front of them and paints no background, so that what lies
    // under it shows. Every other picture paints the colour of what it lies in.
    bool liesOver = false;
    // Labels: where element i prints and in what font, and its caption at design time.
    std::optional<LabelLook> (*label)(int i) = nullptr;
    const char* (*caption)(int i) = nullptr;
    // Lists: their items.
    std::optional<ListItems> list = std::nullopt;
    // The hover text (UTF-8); none or empty for no text.
    const char* (*toolTip)(const Part& part, const Wiring& wiring) = nullptr;
    // The elements before `firstOperable` are disabled and keep the arrow; the load
    // gives the others `cursor`.
    Cursor cursor = Cursor::Arrow;
    int8_t firstOperable = 0;
    // What a mouse act on element i does; none for a part the mouse does not operate.
    void (*mouse)(BoardLogic& board, int i, MouseAct act) = nullptr;
};

const PartKindRow& partKindRow(PartKind kind);

// The rows' answers for one part.
std::optional<PartPlace> designPlace(PartId id);
std::optional<DesignArt> designArtOf(PartId id);
bool sizesToPicture(PartId id);
// Whether the element can be operated at all.
bool operable(PartId id);
std::optional<LabelLook> labelLook(PartId id);
const char* toolTipOf(const Part& part, const Wiring& wiring); // "" for none

// Number of items and the text of item `pos` of the list part `list` (0 and "" for a
// part that is no list, or a position it does not have).
int listItemCount(PartKind list);
std::string listItemText(PartKind list, int pos);

} // namespace sertavo
