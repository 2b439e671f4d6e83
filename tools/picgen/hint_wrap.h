#pragma once
// Where the lines of a hint page may break. Japanese puts no spaces between its words,
// so a text says itself where a line may end: at a '|' (never drawn), at a space and
// after 、 or 。. Every such place is held against the rules that keep a word whole; a
// '|' that breaks them stops the build, a space or a comma that breaks them is simply no
// place to break. A line then takes as many whole pieces as fit. Measuring is left to
// the caller, so that these rules need no font.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sertavo::picgen::wrap {

inline constexpr char32_t kBreakMark = U'|';

inline bool isHiragana(char32_t c) {
    return c >= U'\u3041' && c <= U'\u309F';
}

// The middle dot ・ separates katakana words, so it is no part of one.
inline bool isKatakana(char32_t c) {
    return (c >= U'\u30A1' && c <= U'\u30FF' && c != U'・') || (c >= U'\uFF66' && c <= U'\uFF9F');
}

inline bool isKanji(char32_t c) {
    return (c >= U'\u4E00' && c <= U'\u9FFF') || (c >= U'\u3400' && c <= U'\u4DBF') || c == U'々';
}

inline bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

inline bool isAsciiGraphic(char32_t c) {
    return c > U' ' && c < 0x7F;
}

// Characters that never begin a line: closing marks, the long vowel, small kana and ん.
inline bool neverStartsALine(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"、。，．・：；？！）」』】〕〉》］｝ー～々ゝゞヽヾ"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶんン"
        U")]},.:;!?%％";
    return kClosing.find(c) != std::u32string_view::npos;
}

inline bool neverEndsALine(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【〔〈《［｛([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

// Marks after which a new phrase begins, so that hiragana may start the next line.
inline bool endsAPhrase(char32_t c) {
    static constexpr std::u32string_view kEnds = U"、。：！？";
    return kEnds.find(c) != std::u32string_view::npos;
}

// Why a line must not break between `before` and `after` (spaces between them left out);
// nullptr when it may.
inline const char* whyNotBreak(char32_t before, char32_t after) {
    if (neverStartsALine(after))
        return "a line would start with a closing mark, ー, ん or a small kana";
    if (neverEndsALine(before)) return "a line would end with an opening bracket";
    if (isKatakana(before) && isKatakana(after)) return "it is inside a katakana word";
    // Hiragana after a kanji is its okurigana, after anything else a particle or the
    // rest of a word: it stays with what comes before, unless a phrase has ended.
    if (isHiragana(after) && !endsAPhrase(before))
        return "hiragana would start a line (okurigana, a particle or a word's rest)";
    if (isAsciiGraphic(before) && isAsciiGraphic(after))
        return "it is inside a name with its number or value (\"SA 1\", \"RPA = 1\")";
    if (isDigit(before) && (isHiragana(after) || isKatakana(after) || isKanji(after)))
        return "a number stays with what it counts (\"16 ビット\", \"1 回\")";
    if (isDigit(after) && (isKatakana(before) || isKanji(before)))
        return "a number stays with the word it numbers (\"コマンド 0\", \"要求 2\")";
    return nullptr;
}

// A text cut into the pieces that a line never splits. A break mark that would split a
// word is reported with the text around it.
struct Pieces {
    std::vector<std::u32string> pieces; // spaces stay at the end of the piece before them
    std::u32string badBreak;            // "…前|後…" for the first mark that splits a word
    const char* why = nullptr;
};

inline Pieces cutIntoPieces(std::u32string_view text) {
    Pieces out;
    std::u32string piece;
    auto endPiece = [&] {
        if (!piece.empty()) out.pieces.push_back(std::move(piece));
        piece.clear();
    };
    // The characters either side of position i, skipping spaces and marks.
    auto before = [&](std::size_t i) -> char32_t {
        while (i > 0) {
            const char32_t c = text[--i];
            if (c != U' ' && c != kBreakMark) return c;
        }
        return 0;
    };
    auto after = [&](std::size_t i) -> char32_t {
        for (; i < text.size(); ++i)
            if (text[i] != U' ' && text[i] != kBreakMark) return text[i];
        return 0;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == kBreakMark) {
            const char32_t b = before(i), a = after(i + 1);
            if (b == 0 || a == 0) continue; // a mark at either end breaks nothing
            if (const char* why = whyNotBreak(b, a); why && !out.why) {
                const std::size_t from = i >= 4 ? i - 4 : 0;
                out.badBreak =
                    std::u32string(text.substr(from, std::min<std::size_t>(9, text.size() - from)));
                out.why = why;
            }
            endPiece();
            continue;
        }
        piece += c;
        // A run of spaces may break after its last space, a phrase after its mark unless
        // spaces or a break mark follow, which then decide.
        const bool next = i + 1 < text.size();
        const bool lastSpace = c == U' ' && (!next || text[i + 1] != U' ');
        const bool phraseEnd = endsAPhrase(c) && next && text[i + 1] != U' ';
        if ((lastSpace || phraseEnd) && next && text[i + 1] != kBreakMark) {
            const char32_t b = before(i + 1), a = after(i + 1);
            if (a != 0 && b != 0 && !whyNotBreak(b, a)) endPiece();
        }
    }
    endPiece();
    return out;
}

inline std::u32string_view withoutTrailingSpaces(std::u32string_view s) {
    while (!s.empty() && s.back() == U' ')
        s.remove_suffix(1);
    return s;
}

// Lines of at most `width` made of whole pieces, filled greedily. `fits` is false when a
// piece alone is wider than a line (it then has a line of its own, too wide).
struct Lines {
    std::vector<std::u32string> lines; // without the spaces at their ends
    bool fits = true;
    double widest = 0; // the widest line, as `measure` gives it
};

inline Lines fillLines(const std::vector<std::u32string>& pieces, double width,
                       const std::function<double(std::u32string_view)>& measure) {
    Lines out;
    std::u32string line;
    auto endLine = [&] {
        const std::u32string_view shown = withoutTrailingSpaces(line);
        if (shown.empty()) return;
        const double w = measure(shown);
        out.widest = std::max(out.widest, w);
        if (w > width) out.fits = false;
        out.lines.emplace_back(shown);
        line.clear();
    };
    for (std::u32string_view piece : pieces) {
        if (!line.empty() && measure(withoutTrailingSpaces(line + std::u32string(piece))) > width)
            endLine();
        if (line.empty())
            while (!piece.empty() && piece.front() == U' ')
                piece.remove_prefix(1);
        line += piece;
    }
    endLine();
    return out;
}

} // namespace sertavo::picgen::wrap
