/*
 * Draws and caches the pictures of dump cells: each byte's two hex digits and each ASCII
 * character, in black or red, at one device pixel ratio. hex and ascii first pass the ratio to
 * useRatio, which drops every cached picture when the ratio changes, then draw a missing picture
 * once and return the cached one.
 */
#include "memwin/ui/dump_glyphs.h"

#include "core/twips.h"
#include "core/ui/fonts.h"
#include "memwin/dump_layout.h"

#include <QPainter>

namespace sertavo {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

QPixmap drawGlyph(const QString& text, int widthTwips, const QFont& font, const QColor& colour,
                  qreal dpr) {
    const QSize size(twipsToPx(widthTwips), twipsToPx(kDumpLabelHeight));
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    // Transparent, so the cell background painted beneath shows around the text.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignTop, text);
    return pm;
}

} // namespace

DumpGlyphs::DumpGlyphs() : font_(layoutFont(kFontGothic, 9.75)) {}

void DumpGlyphs::useRatio(qreal dpr) {
    if (dpr == dpr_) return;
    dpr_ = dpr;
    hex_.fill(QPixmap());
    ascii_.fill(QPixmap());
}

const QPixmap& DumpGlyphs::hex(uint8_t b, bool red, qreal dpr) {
    useRatio(dpr);
    // Red pictures take the upper 256 slots: a red 0x41 uses slot 321.
    QPixmap& pm = hex_[(red ? 256 : 0) + b];
    if (pm.isNull()) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        const char text[] = {kDigits[b >> 4], kDigits[b & 0x0F], '\0'};
        pm = drawGlyph(QString::fromLatin1(text), kDumpHexCellWidth, font_, red ? kRed : kBlack,
                       dpr);
    }
    return pm;
}

const QPixmap& DumpGlyphs::ascii(char c, bool red, qreal dpr) {
    useRatio(dpr);
    const auto code = static_cast<uint8_t>(c);
    QPixmap& pm = ascii_[(red ? 256 : 0) + code];
    if (pm.isNull())
        pm = drawGlyph(QString(QChar(code)), kDumpAsciiCellWidth, font_, red ? kRed : kBlack, dpr);
    return pm;
}

} // namespace sertavo
