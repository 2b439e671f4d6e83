#pragma once
// The board window's own layout as the diagrams draw it: in which order a row of parts
// stands on the board and which caption the board prints under each, so that a diagram
// shows a board's parts as the learner finds them on the board.

#include "board/part_kinds.h"

#include <QString>
#include <array>
#include <span>
#include <vector>

namespace sertavo::picgen {

struct BoardPart {
    PartId id;
    PartPlace place;
    QString caption; // the board's caption under the part; empty when it has none
};

// The counter inputs of a counter frame (0 to 3: boards No1 to No4, 4: board No5), from
// the left of the board to its right.
std::vector<BoardPart> counterInputs(int frame);

// The pins of a PIO frame (0 to 4: boards No1 to No5) by their input switches, from the
// left of the board to its right.
std::vector<BoardPart> pinSwitches(int frame);

// The part's number on its own board: the pin number of a pin, the input number of a
// counter input of boards No1 to No4 (it counts counter C(number + 1)); board No5's
// counter inputs keep their element.
int numberOnBoard(const BoardPart& part);

// Whether a PIO frame (0 to 3) shows its row of input switches above its output LEDs.
bool switchesAboveLeds(int frame);

// The same parts in the same order with the same captions on every frame given, or the
// build stops: one diagram shows all these boards.
std::vector<BoardPart> sameOnEvery(std::vector<BoardPart> (*row)(int), std::span<const int> frames);

// Where a row's parts go along [x0, x1] of a diagram, keeping the board's spacing: the
// centre of each part, the row's ends at x0 and x1.
std::vector<qreal> spreadLikeTheBoard(const std::vector<BoardPart>& row, qreal x0, qreal x1);

// The boards with SA rotary switches, by their place in the settings: 0 board No1, 1
// board No3, 2 board No5.
inline constexpr int kBoardsWithSA = 3;
// The board's number on its pictures (Board-1, Board-3, Board-5).
int boardNumberOfSA(int saBoard);
// The digits its two SA rotary switches show with the maker's recommended settings,
// high digit first: the recommended SA as the board window turns its list item into
// the two switches.
std::array<int, 2> recommendedSADigits(int saBoard);

} // namespace sertavo::picgen
