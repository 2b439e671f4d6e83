#pragma once
// Parts that the satellite boards share round their chip: the clock, the station-address
// switches and the reset button on the chip's left, the serial input, SE, the strobes,
// SSA/SSB, CLR and the counters on its right, and the rows of PIO LEDs and switches.

#include "diagram_kit.h"

#include <span>

namespace sertavo::picgen {

// The boards one TQ210 diagram shows, by the index of their frames (board No n: n - 1).
inline constexpr int kMasterBoards[] = {0, 2};
inline constexpr int kCascadeBoards[] = {1, 3};

// The sixteen pins of a satellite diagram run along this stretch, pin 15 at the left as
// on the board.
inline constexpr qreal kPinRowLeft = 251.5, kPinRowRight = 566.5;

// The satellite chip's place on every satellite diagram.
inline const QRectF kSatelliteChip(300, 44, 120, 272);

// Left pins of the chip: clock, station address, reset.
inline constexpr qreal kClkY = 240, kSAY = 266, kResetY = 290;

// The boards whose SA switches a diagram shows, by their place in the settings
// (board_table.h): the TQ210 diagram serves boards No1 and No3, the TQ220 one board No5.
inline constexpr int kMasterSA[] = {0, 1};
inline constexpr int kBoard5SA[] = {2};

// Oscillator, SA switches and reset button, wired to the chip's left pins. The SA
// switches stand as each board in saBoards shows them with the recommended settings,
// captioned with the board's name when the diagram serves two; none for an empty span.
void drawClockSAReset(Sheet& s, Chip& chip, std::span<const int> saBoards, bool withClock = true);

// Serial input with SE, the strobe terminals, SSA/SSB, CLR and the six counter inputs
// as the boards lay them out, wired to the chip's right side.
void drawTQ210Right(Sheet& s, Chip& chip, std::span<const int> boards);

// The sixteen DO LEDs and sixteen DI switches below the chip, in the boards' rows.
void drawTQ210PIO(Sheet& s, Chip& chip, std::span<const int> boards);

// Short explanations of the signals, one per line from `top` down.
void drawNotes(Sheet& s, QPointF topLeft, const QStringList& lines);

} // namespace sertavo::picgen
