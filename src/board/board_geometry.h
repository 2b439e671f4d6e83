#pragma once
// The measures the board layout is built from: where the boards and their frames lie,
// how the pins and counter inputs are spaced, the layout's two fonts. Shared by the
// parts' rows (part_kinds.cpp) and the board's printing (board_layout.cpp).

#include "board/board_layout.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace sertavo::geometry {

using H = Holder;

constexpr PartPlace at(H h, int i, int l, int t, int w, int ht) {
    return {h,
            static_cast<int8_t>(i),
            static_cast<int16_t>(l),
            static_cast<int16_t>(t),
            static_cast<int16_t>(w),
            static_cast<int16_t>(ht)};
}
constexpr PartPlace onBoard(int b, int l, int t, int w, int h) {
    return at(H::Board, b, l, t, w, h);
}
constexpr PartPlace inWindow(int l, int t, int w, int h) {
    return at(H::Window, 0, l, t, w, h);
}

constexpr std::array<PartPlace, 7> kBoards = {
    inWindow(1770, 150, 4725, 2535),  inWindow(1770, 2940, 5895, 2895),
    inWindow(7950, 2940, 5145, 2895), inWindow(1770, 6090, 5895, 2925),
    inWindow(7950, 6090, 5145, 2925), inWindow(1770, 9270, 5895, 2835),
    inWindow(8070, 9270, 5010, 2820)};

constexpr std::array<PartPlace, 5> kFraPIO = {
    onBoard(1, 1500, 1380, 4035, 1395), onBoard(2, 1050, 1380, 4035, 1395),
    onBoard(3, 1500, 1380, 4035, 1395), onBoard(4, 1050, 1380, 4035, 1395),
    onBoard(5, 1500, 1680, 4035, 1005)};

constexpr std::array<PartPlace, 5> kFraCounter = {
    onBoard(1, 3150, 60, 1665, 915), onBoard(2, 2010, 60, 1695, 915),
    onBoard(3, 3150, 60, 1665, 915), onBoard(4, 2010, 90, 1695, 915),
    onBoard(5, 3210, 90, 1485, 825)};

constexpr PartPlace kFrame1 = onBoard(6, 2550, 60, 2265, 765);

// Left (twips, in its frame) of the input switch of pin k; the pins run from 15 at the
// left to 0 at the right in groups of four.
constexpr int pinLeft(int k) {
    return 3765 - 225 * k - 90 * (k / 4);
}

// Left (twips, in its frame) of counter input k (0..5) of board frame f (0..3); the
// inputs stand right to left.
constexpr int counterLeft(int f, int k) {
    return (f % 2 == 0 ? 1335 : 1365) - 255 * k;
}

// Left (twips, in Frame1) of the LED of PWM duty bit 0..5.
constexpr std::array<int, 6> kPowerLeft = {1935, 1650, 1380, 1095, 825, 540};

// Element i of a control array's places; nothing past its end.
template <class T, std::size_t N>
constexpr std::optional<T> pick(const std::array<T, N>& a, int i) {
    if (i < 0 || i >= static_cast<int>(N)) return std::nullopt;
    return a[i];
}
template <class T> constexpr std::optional<T> pick(std::initializer_list<T> list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) return std::nullopt;
    return list.begin()[i];
}

constexpr FontSpec kSmall{FontFace::PGothic, 8.25f};
constexpr FontSpec kDefault{FontFace::Default, 9.0f};

} // namespace sertavo::geometry
