#pragma once
// Which picture a part of the board window shows: an image of one of the window's image
// lists (drawn by assets/board_images.h), or the part's own design picture. The board's
// parts and the drawing code both number the pictures by it, so it lives below both.

#include <cstdint>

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

// Image numbers of the LED lists.
inline constexpr Picture kLedDark{Ils::LED_G, 1};
inline constexpr Picture kLedGreen{Ils::LED_G, 2};
inline constexpr Picture kLedRedDark{Ils::LED_R, 1};
inline constexpr Picture kLedRed{Ils::LED_R, 2};
// The DIP switches: a pin's input switch standing, the strobe and BPSS switches lying.
inline constexpr Picture kPinOff{Ils::DIP1, 1};
inline constexpr Picture kPinOn{Ils::DIP1, 2};
inline constexpr Picture kLyingOff{Ils::DIP1, 3};
inline constexpr Picture kLyingOn{Ils::DIP1, 4};

} // namespace sertavo
