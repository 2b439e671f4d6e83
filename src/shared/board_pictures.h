#pragma once
// Which picture a part of the board window shows: an image of one of the window's image
// lists (drawn by assets/board_images.h), or the part's own design picture (drawn by
// assets/design_art.h). The board's parts and the drawing code both number the pictures
// by it, so it lives below both.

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

// The design pictures of the parts that never change their picture: chips, connectors,
// passives, terminals, the coiled cable middles and the bridges. A part shows its design
// picture while its Picture is of Ils::Design; which design picture that is, its kind's
// row says (board/part_kinds.h).
enum class DesignArt : uint8_t {
    ChipTQ230,        // picTQ2(0), the center board's chip
    ChipTQ210,        // picTQ2(1..4)
    ChipTQ220,        // picTQ2(5)
    UserCPU,          // picCPU
    Connector,        // picBOARD1_RXD, picBOARD2_RXD: a line jack, mouth to the left
    Terminator,       // picTermR
    PulseTransformer, // picPTR
    TRX,              // picTRX
    Oscillator,       // picClock
    CableRole,        // picCableRole: the coiled middle of a line cable
    Bridge,           // picBridge: the cascade cable between two boards
    FConn,            // picFConn: the cascade connector on a board's edge
    PWMBridge,        // picPWMBridge: the wires from board No5 to the PWM board
    SDI,              // picSDI: the serial data input
    SerialInt,        // picSerialInt: arrow "SERIAL DATA" pointing left, into the chip
    STB,              // picSTB: strobe test terminal
    CW,               // picCW: PWM wire terminal
    PWMDrive,         // picPWM: the motor driver
    IntLamp,          // picInt's design picture: both interrupt arrows (ilsInt image 4)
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
