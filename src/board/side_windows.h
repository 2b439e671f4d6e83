#pragma once
// Where the board window's side windows open and which strobe commentary picture a
// board's switches call for. The offsets are added to the board window's Top and Left
// (its place in the main window's client area) and used as they are for the side
// window, a top-level window.

#include "core/services.h"

#include <array>

namespace sertavo {

using TwipsOffset = TwipsPoint;

// The commentary window frmPelmo, for board index b = 0..4 (No1..No5).
inline constexpr std::array<TwipsOffset, 5> kPelmoOffsets = {
    {{4000, 7900}, {4000, 13300}, {7100, 7900}, {7100, 13300}, {9000, 7900}}};

// The serial data generator frmEditSerial, for board index b = 0..3 (No1..No4).
inline constexpr std::array<TwipsOffset, 4> kSerialGeneratorOffsets = {
    {{2800, 7500}, {2800, 12600}, {5900, 7500}, {5900, 12600}}};

// The pictures of the commentary window's image list ilsPelmo, numbered from 1.
inline constexpr int kPelmoPictureCount = 4;

// The picture for a board's SSA and SSB switches: 1 both off, 2 SSA on, 3 SSB on, 4 both.
constexpr int pelmoPicture(bool ssa, bool ssb) {
    return 1 + (ssa ? 1 : 0) + 2 * (ssb ? 1 : 0);
}

// initPicture shows a picture only for these numbers and ignores any other.
constexpr bool isPelmoPicture(int n) {
    return n >= 1 && n <= kPelmoPictureCount;
}

} // namespace sertavo
