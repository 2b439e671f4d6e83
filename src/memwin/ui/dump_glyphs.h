#pragma once
// The texts of the memory windows' cells, drawn once and kept: every byte as two
// hexadecimal digits and every ASCII cell's character, in black and in red. The three
// windows share one set; a cell is then painted by copying its picture.

#include <QFont>
#include <QPixmap>
#include <array>
#include <cstdint>

namespace sertavo {

class DumpGlyphs {
public:
    DumpGlyphs();

    // The caption of a hexadecimal cell showing b, or of an ASCII cell showing c, on a
    // transparent cell-sized picture at the device pixel ratio. Drawn on first use.
    const QPixmap& hex(uint8_t b, bool red, qreal dpr);
    const QPixmap& ascii(char c, bool red, qreal dpr);

    // The font of every cell, row label and header label of the dump.
    const QFont& font() const { return font_; }

private:
    void useRatio(qreal dpr);

    QFont font_;
    qreal dpr_ = 0;
    std::array<QPixmap, 2 * 256> hex_;   // [red * 256 + byte]
    std::array<QPixmap, 2 * 256> ascii_; // [red * 256 + character code]
};

} // namespace sertavo
