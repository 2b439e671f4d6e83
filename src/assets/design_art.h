#pragma once
// Design pictures of the board window's parts that never change their picture (chips,
// connectors, passives, terminals, the coiled cable middles and the bridges), drawn in
// code on a transparent background. Parts whose pictures come from an image list show
// that list's image instead (board_images.h).

#include <QPixmap>
#include <QSize>

namespace sertavo {

enum class DesignArt {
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

// The part's size in the board layout, in logical pixels (twips / 15).
QSize designArtSize(DesignArt art);

// The picture at `logicalSize` (an empty size means designArtSize(art)), drawn for
// `devicePixelRatio`; the pixmap carries that ratio. Cached.
QPixmap designArt(DesignArt art, QSize logicalSize = {}, qreal devicePixelRatio = 1.0);

} // namespace sertavo
