#pragma once
// One row for each kind of part of the board window: where the design puts each element,
// the look and caption of a label, its hover text, the cursor it shows from load on and
// what the mouse does on it. The window, the board's load and the picture generator
// read the rows; a new kind of part is one more row.

#include "board/board_layout.h"
#include "board/board_parts.h"

#include <cstdint>
#include <optional>

namespace sertavo {

class BoardLogic;

enum class MouseAct : uint8_t { Down, Up, Click, DblClick };

struct PartKindRow {
    PartKind kind;
    // Where element i sits as the design lays it out; none for an element without a
    // place of its own (labels have a look instead).
    std::optional<PartPlace> (*place)(int i) = nullptr;
    // Labels: where element i prints and in what font, and its caption at design time.
    std::optional<LabelLook> (*label)(int i) = nullptr;
    const char* (*caption)(int i) = nullptr;
    // The hover text (UTF-8); none or empty for no text.
    const char* (*toolTip)(const Part& part) = nullptr;
    // The cursor the load gives the elements from `cursorFrom` on.
    Cursor cursor = Cursor::Arrow;
    int8_t cursorFrom = 0;
    // What a mouse act on element i does; none for a part the mouse does not operate.
    void (*mouse)(BoardLogic& board, int i, MouseAct act) = nullptr;
};

const PartKindRow& partKindRow(PartKind kind);

// The rows' answers for one part.
std::optional<PartPlace> designPlace(PartId id);
std::optional<LabelLook> labelLook(PartId id);
const char* toolTipOf(const Part& part); // "" for none

} // namespace sertavo
