/*
 * Builds the diagrams' view of the board from the board's own design places. `row` collects the
 * parts of one kind that sit in a given holder and frame, sorts them from left to right and pairs
 * each with the static caption found just under it. `numberOnBoard`, `sameOnEvery` and
 * `spreadLikeTheBoard` then number those rows as the board does, make sure every frame of a
 * diagram agrees, and map the board's spacing onto a diagram's width. `recommendedSADigits` reads
 * the SA digits from the recommended settings.
 */
#include "board_table.h"

#include "board/board_logic.h"
#include "core/settings.h"
#include "core/twips.h"

#include <QtGlobal>
#include <algorithm>

namespace sertavo::picgen {

namespace {

// The static caption of the board printed just under a part: in the part's holder, its
// anchor within the part's width, its top at most a few pixels below the part.
QString captionUnder(const PartPlace& place) {
    // Part places are in twips; dividing by kTwipsPerPixel gives the units the caption's left and
    // top are compared in.
    const qreal left = qreal(place.left) / kTwipsPerPixel;
    const qreal right = qreal(place.left + place.width) / kTwipsPerPixel;
    const qreal bottom = qreal(place.top + place.height) / kTwipsPerPixel;
    for (const StaticCaption& c : staticCaptions()) {
        if (c.holder != place.holder || c.holderIndex != place.holderIndex) continue;
        if (c.left < left || c.left > right) continue;
        // The caption's top may lie from 2 above to 8 below the part's bottom: a bottom of 100
        // accepts tops 98 to 108. The first caption that matches wins.
        if (c.top < bottom - 2 || c.top > bottom + 8) continue;
        return QString::fromUtf8(c.text);
    }
    return {};
}

std::vector<BoardPart> row(PartKind kind, int count, Holder holder, int frame) {
    std::vector<BoardPart> parts;
    for (int i = 0; i < count; ++i) {
        const PartId id{kind, uint8_t(i)};
        const std::optional<PartPlace> place = designPlace(id);
        // Parts with no design place, or placed in another holder or frame, are left out, so a row
        // can hold fewer than `count` parts.
        if (!place || place->holder != holder || place->holderIndex != frame) continue;
        parts.push_back({id, *place, captionUnder(*place)});
    }
    // A stable sort keeps index order among parts with the same left edge.
    std::stable_sort(parts.begin(), parts.end(), [](const BoardPart& a, const BoardPart& b) {
        return a.place.left < b.place.left;
    });
    return parts;
}

} // namespace

std::vector<BoardPart> counterInputs(int frame) {
    return row(PartKind::picCounter, kBoard5ClearInput + 1, Holder::FraCounter, frame);
}

std::vector<BoardPart> pinSwitches(int frame) {
    return row(PartKind::picPI, 80, Holder::FraPIO, frame);
}

int numberOnBoard(const BoardPart& part) {
    const int i = part.id.index;
    switch (part.id.kind) {
    case PartKind::picPI:
        return i % 16;
    case PartKind::picCounter:
        // Counter inputs below kBoard5CountInput repeat every six: index 7 gives 1. Later elements
        // keep their index.
        return i < kBoard5CountInput ? i % 6 : i;
    default:
        return i;
    }
}

bool switchesAboveLeds(int frame) {
    // A frame's first pin is index 16 × frame, so frame 2 checks pin 32. The result is false when
    // either place is missing.
    const auto sw = designPlace({PartKind::picPI, uint8_t(16 * frame)});
    const auto led = designPlace({PartKind::picPO, uint8_t(16 * frame)});
    return sw && led && sw->top < led->top;
}

std::vector<BoardPart> sameOnEvery(std::vector<BoardPart> (*rowOf)(int),
                                   std::span<const int> frames) {
    // `frames` must hold at least one frame, since its front is read unchecked.
    const std::vector<BoardPart> first = rowOf(frames.front());
    for (int f : frames.subspan(1)) {
        const std::vector<BoardPart> r = rowOf(f);
        const bool same =
            std::equal(r.begin(), r.end(), first.begin(), first.end(),
                       [](const BoardPart& a, const BoardPart& b) {
                           // Frames are compared by board number and caption, not by id or place.
                           // std::equal with four iterators also requires equal lengths.
                           return numberOnBoard(a) == numberOnBoard(b) && a.caption == b.caption;
                       });
        if (!same)
            qFatal("the boards of one diagram lay out frame %d unlike frame %d", f, frames.front());
    }
    return first;
}

std::vector<qreal> spreadLikeTheBoard(const std::vector<BoardPart>& row, qreal x0, qreal x1) {
    std::vector<qreal> xs;
    if (row.empty()) return xs;
    auto centre = [](const BoardPart& p) { return p.place.left + p.place.width / 2.0; };
    const qreal first = centre(row.front()), last = centre(row.back());
    for (const BoardPart& p : row)
        xs.push_back(row.size() == 1 ? (x0 + x1) / 2
                                     : x0 + (centre(p) - first) * (x1 - x0) / (last - first));
    return xs;
}

int boardNumberOfSA(int saBoard) {
    // SA places 0, 1 and 2 give boards 1, 3 and 5.
    return 2 * saBoard + 1;
}

std::array<int, 2> recommendedSADigits(int saBoard) {
    Settings settings;
    SimState state;
    setRecommendedSettings(settings, state);
    // The settings hold the list position; the item reads "0x" and the two digits.
    const QString item = QString::fromStdString(saItemText(settings.satSA[saBoard]));
    // The last two characters are parsed as hex digits, so an item ending in "3A" gives {3, 10}.
    return {item.mid(item.size() - 2, 1).toInt(nullptr, 16), item.right(1).toInt(nullptr, 16)};
}

} // namespace sertavo::picgen
