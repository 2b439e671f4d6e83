#pragma once
// The board window's layout: the holders parts lie in (the window, the boards, the frames
// on them) and where they lie, and the pictures and captions that never change. Where
// each part sits is in its kind's row (part_kinds.h).

#include "shared/board_pictures.h"

#include <cstdint>
#include <span>

namespace sertavo {

enum class Holder : uint8_t { Window, Board, FraPIO, FraCounter, Frame1 };

// left, top, width, height in twips inside the holder.
struct PartPlace {
    Holder holder = Holder::Window;
    int8_t holderIndex = 0;
    int16_t left = 0, top = 0, width = 0, height = 0;
};

// Client area of the board window (twips).
inline constexpr int kFormClientWidthTwips = 13125;
inline constexpr int kFormClientHeightTwips = 12255;

// Board No5's counter inputs, elements of picCounter: one counts, the other clears.
inline constexpr int kBoard5CountInput = 24;
inline constexpr int kBoard5ClearInput = 25;

// Where the holder itself lies (a board in the window, a frame on its board).
PartPlace holderPlace(Holder holder, int index);

// Pictures that never change and carry no state.
struct StaticPicture {
    const char* name;
    DesignArt art;
    PartPlace place;
    const char* toolTip = nullptr; // UTF-8; none for no text
};
std::span<const StaticPicture> staticPictures();

// Fonts of the layout.
enum class FontFace : uint8_t { Default, PGothic, Gothic, PMincho };
struct FontSpec {
    FontFace face = FontFace::Default;
    float points = 9.0f;
    bool bold = false;
    bool italic = false;
};

// A caption that code never changes; left and top in pixels inside the holder.
struct StaticCaption {
    Holder holder;
    int8_t holderIndex;
    int16_t left, top;
    const char* text;
    FontSpec font;
    bool black = false;   // white otherwise
    bool centred = false; // left is where the middle of the text goes
};
std::span<const StaticCaption> staticCaptions();

// Holder, place (pixels in the holder) and font of a label of the model (part_kinds.h).
struct LabelLook {
    Holder holder;
    int8_t holderIndex;
    int16_t left, top;
    FontSpec font;
};

} // namespace sertavo
