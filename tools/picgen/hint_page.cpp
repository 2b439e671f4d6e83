/*
 * Draws one hint picture of fixed size with a QPainter that stays open on the HintPage's own image
 * from construction until finish(). The constructor paints the title bar and sets the running top
 * y_. Every later call draws below y_ and moves it down, so the order of calls is the order on the
 * page. bits() records which write kinds and dashes it coloured, and key() reads that record, so
 * key() belongs after the bits() it describes. Every width and the final height go through
 * fitOrStop(), which ends the program rather than draw text that would overrun.
 */
#include "hint_page.h"

#include "diagram_kit.h"
#include "hint_wrap.h"

#include <QFontMetricsF>
#include <algorithm>
#include <optional>

namespace sertavo::picgen {

namespace {

// Layout in pixels. The eight boxes of a byte start at kBoxesLeft and end at 56 + 8 × 43 = 400,
// leaving 6 px before the 406-px page edge; the 52 px to their left hold the byte labels and
// addresses.
constexpr qreal kMargin = 8;
constexpr qreal kTitleHeight = 30;
constexpr qreal kLabelLeft = 4;
constexpr qreal kBoxesLeft = 56;
constexpr qreal kBoxWidth = 43;
constexpr qreal kNumberHeight = 13;
constexpr qreal kBoxHeight = 26;
constexpr int kTextPx = 12;
// Vertical step of every text line: paragraphs, headings and key lines all advance y_ in multiples
// of it.
constexpr qreal kLinePitch = 15;

// Fill of boxes with no write kind to show, of Zeroed fields, and of areas that are not
// highlighted.
const QColor kUnusedFill{232, 232, 228};

// Box colour of each write kind. Both clearing kinds share one colour, so in the key only their
// labels tell them apart, and Zeroed falls through to the unused fill.
QColor fillOf(BitWrite w) {
    switch (w) {
    case BitWrite::Stored:
        return {208, 238, 196};
    case BitWrite::ClearedByOne:
    case BitWrite::ClearedByBit0:
        return {255, 218, 170};
    case BitWrite::Kept:
        return {206, 222, 246};
    case BitWrite::KeptWhileScanning:
        return {250, 238, 160};
    case BitWrite::Zeroed:
        break;
    }
    return kUnusedFill;
}

// Converts the UTF-8 label that writeKey() gives for a kind into the QString the key draws.
QString keyText(BitWrite w) {
    const std::string_view text = writeKey(w);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Bits that a write can set but nothing uses show a dash, the key says so.
const QString kDash = QStringLiteral("-");
// Drawn beside the dash in the key; key() adds that entry only when the last bits() set
// showsDash_.
const QString kDashKey = QStringLiteral("使われないビット");

// Body text font of the key, headings, leads and paragraphs; the bold flag is passed through to
// japaneseFont.
QFont textFont(bool bold = false) {
    return japaneseFont(kTextPx, bold);
}

} // namespace

// A one-bit field gives its single number, as "bit 7"; a wider one prints highBit() before lowBit,
// high end first.
QString bitRange(const BitField& f) {
    return f.width == 1 ? QStringLiteral("bit %1").arg(f.lowBit)
                        : QStringLiteral("bit %1-%2").arg(f.highBit()).arg(f.lowBit);
}

// The painter is begun in the body, once image_ has been built and filled with paper. The title
// bar is 30 px of green over a 3-px darker strip, with the name at the left margin, the address 8
// px after it, and the title right-aligned to the margin.
HintPage::HintPage(const QString& file, const QString& name, const QString& where,
                   const QString& title)
    : file_(file), image_(kHintPageSize, QImage::Format_RGB32) {
    image_.fill(kPaper);
    p_.begin(&image_);
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::TextAntialiasing);

    const qreal w = image_.width();
    p_.fillRect(QRectF(0, 0, w, kTitleHeight), kGreen);
    p_.fillRect(QRectF(0, kTitleHeight - 3, w, 3), kDeepGreen);
    // The signal font tells the 0 of INT0R from an O; Japanese falls back to IPA.
    const QFont nameFont = signalFont(18, true);
    drawAnchoredText(p_, QPointF(kMargin, kTitleHeight / 2 - 1), name,
                     Qt::AlignLeft | Qt::AlignVCenter, nameFont, Qt::white);
    const qreal nameRight = kMargin + QFontMetricsF(nameFont).horizontalAdvance(name);
    const QFont whereFont = signalFont(12);
    drawAnchoredText(p_, QPointF(nameRight + 8, kTitleHeight / 2), where,
                     Qt::AlignLeft | Qt::AlignVCenter, whereFont, kNote);
    const qreal whereRight = nameRight + 8 + QFontMetricsF(whereFont).horizontalAdvance(where);
    const QFont titleFont = japaneseFont(13, true);
    const qreal titleWidth = QFontMetricsF(titleFont).horizontalAdvance(title);
    // Demands at least 12 px between the end of the address and the start of the right-aligned
    // title.
    fitOrStop(QStringLiteral("title"), whereRight + 12 + titleWidth, w - kMargin);
    drawAnchoredText(p_, QPointF(w - kMargin, kTitleHeight / 2 - 1), title,
                     Qt::AlignRight | Qt::AlignVCenter, titleFont, Qt::white);
    // Body drawing starts 6 px under the bar, at y 36.
    y_ = kTitleHeight + 6;
}

HintPage::~HintPage() {
    // finish() ends the painter itself; this covers a page destroyed without finish().
    if (p_.isActive()) p_.end();
}

// The 0.01-px slack keeps rounding in font metrics from stopping a page that fits exactly. On
// overflow qFatal names the file, the item and both widths, and does not return.
void HintPage::fitOrStop(const QString& what, qreal needed, qreal available) const {
    if (needed > available + 0.01)
        qFatal("hint page %s: %s needs %.1f px, has %.1f", qPrintable(file_), qPrintable(what),
               needed, available);
}

// Clearing the record here makes the following key() describe only this word. Each row is 13 px of
// bit numbers plus a 26-px box row, with 4 px between the high and low rows and 6 px after them.
void HintPage::bits(const WordBits& word, const QString& highAddress, const QString& lowAddress) {
    shownKinds_.clear();
    showsDash_ = false;
    bitRow(word, true, highAddress);
    y_ += 4;
    bitRow(word, false, lowAddress);
    y_ += 6;
}

void HintPage::bitRow(const WordBits& word, bool highByte, const QString& address) {
    // The row shows bits firstBit down to firstBit − 7, left to right: boxLeft puts bit 15 (or 7)
    // at x 56 and bit 8 (or 0) at 56 + 7 × 43 = 357.
    const int firstBit = highByte ? 15 : 7;
    auto boxLeft = [&](int bit) { return kBoxesLeft + (firstBit - bit) * kBoxWidth; };

    // Bit numbers over the boxes, the byte's name over its address.
    for (int bit = firstBit; bit > firstBit - 8; --bit)
        drawAnchoredText(p_, QPointF(boxLeft(bit) + kBoxWidth / 2, y_ + kNumberHeight / 2),
                         QString::number(bit), Qt::AlignCenter, signalFont(10), kFaint);
    drawAnchoredText(p_, QPointF(kLabelLeft, y_ + kNumberHeight / 2),
                     highByte ? QStringLiteral("上位") : QStringLiteral("下位"),
                     Qt::AlignLeft | Qt::AlignVCenter, japaneseFont(12), kDeepGreen);
    const qreal top = y_ + kNumberHeight;

    // Several address lines are centred as a block on the box row. With two lines, i − 0.5 gives
    // offsets of −6 and +6 px from the box middle, and the font shrinks from 12 to 10. Each line
    // must fit the 48 px between the label edge and the boxes (56 − 4 − 4).
    const QStringList lines = address.split(QLatin1Char('\n'));
    const QFont addressFont = signalFont(lines.size() > 1 ? 10 : 12, true);
    const qreal pitch = 12;
    for (int i = 0; i < lines.size(); ++i) {
        const qreal cy = top + kBoxHeight / 2 + (i - (lines.size() - 1) / 2.0) * pitch;
        fitOrStop(QStringLiteral("address ") + lines[i],
                  QFontMetricsF(addressFont).horizontalAdvance(lines[i]),
                  kBoxesLeft - kLabelLeft - 4);
        drawAnchoredText(p_, QPointF(kLabelLeft, cy), lines[i], Qt::AlignLeft | Qt::AlignVCenter,
                         addressFont, kInk);
    }

    for (const BitField& f : word.fields) {
        // A field belongs to the row of its low bit: lowBit 8 or above goes to the high byte, the
        // rest to the low byte.
        if ((f.lowBit >= 8) != highByte) continue;
        // The box starts at the field's highest bit and spans width boxes, so a three-bit field at
        // bits 10 to 8 covers the boxes of 10, 9 and 8.
        const QRectF box(boxLeft(f.highBit()), top, f.width * kBoxWidth, kBoxHeight);
        // When no write kind is shown, the box keeps the unused fill and an unnamed field gets the
        // "0" mark.
        const std::optional<BitWrite> shown = shownWrite(f);
        p_.save();
        p_.setPen(QPen(kDeepGreen, 1));
        p_.setBrush(shown ? fillOf(*shown) : kUnusedFill);
        // Inset by half a pixel so the 1-px edge falls on whole pixels inside the box.
        p_.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        // Thin marks between the bits of a wider field.
        p_.setPen(QPen(QColor(0, 88, 0, 90), 1));
        for (int i = 1; i < f.width; ++i) {
            const qreal x = box.left() + i * kBoxWidth + 0.5;
            p_.drawLine(QPointF(x, box.top() + 1), QPointF(x, box.top() + 5));
            p_.drawLine(QPointF(x, box.bottom() - 5), QPointF(x, box.bottom() - 1));
        }
        p_.restore();
        // Each kind is recorded once, in first-drawn order; key() sorts them anyway.
        if (shown && std::find(shownKinds_.begin(), shownKinds_.end(), *shown) == shownKinds_.end())
            shownKinds_.push_back(*shown);
        if (!f.name.empty()) {
            const QString name = QString::fromUtf8(f.name.data(), qsizetype(f.name.size()));
            const QFont font = japaneseFont(12);
            // A field name must fit its box less 2 px, which leaves 41 px in a one-bit box.
            fitOrStop(QStringLiteral("box ") + name, QFontMetricsF(font).horizontalAdvance(name),
                      box.width() - 2);
            drawAnchoredText(p_, box.center(), name, Qt::AlignCenter, font, kInk);
        } else {
            // Unnamed bits: a dash where a write can set them, else the 0 they read.
            const QString mark = shown ? kDash : QStringLiteral("0");
            // Any unnamed field with a shown kind adds the dash entry to the key.
            showsDash_ = showsDash_ || shown;
            for (int i = 0; i < f.width; ++i)
                drawAnchoredText(p_, QPointF(box.left() + (i + 0.5) * kBoxWidth, box.center().y()),
                                 mark, Qt::AlignCenter, signalFont(11), kFaint);
        }
    }
    // y_ ends at the bottom of the box row.
    y_ = top + kBoxHeight;
}

// The starting value, when given, comes first in bold, then the sorted kinds, then the dash entry.
void HintPage::key(const QString& initial) {
    const QFont font = textFont();
    const QFontMetricsF fm(font);
    const qreal right = image_.width() - kMargin;
    // Where each line of the key goes on; an entry takes the first line it fits on.
    std::vector<qreal> lineEnds;
    // First-fit packing: an entry goes on the first line whose free x plus its width stays within
    // right, or on a new line starting at the margin. With right at 398, a line ending at 300
    // cannot take a 120-px entry (420 > 398), so the entry tries the next line, and a short later
    // entry may still land on an earlier line. An entry wider than a whole line fails fitOrStop
    // even on a new line.
    auto place = [&](qreal width, qreal gapAfter) -> QPointF {
        std::size_t line = 0;
        while (line < lineEnds.size() && lineEnds[line] + width > right)
            ++line;
        if (line == lineEnds.size()) lineEnds.push_back(kMargin);
        // Entries are centred vertically on their line, line k at y_ + (k + 0.5) × 15.
        const QPointF at(lineEnds[line], y_ + (qreal(line) + 0.5) * kLinePitch);
        fitOrStop(QStringLiteral("key"), at.x() + width, right);
        lineEnds[line] += width + gapAfter;
        return at;
    };
    if (!initial.isEmpty()) {
        const QFont bold = textFont(true);
        const QPointF at = place(QFontMetricsF(bold).horizontalAdvance(initial), 14);
        drawAnchoredText(p_, at, initial, Qt::AlignLeft | Qt::AlignVCenter, bold, kInk);
    }
    std::vector<BitWrite> kinds = shownKinds_;
    // Sorting by the enum's order gives every page the same key order, whatever order the boxes
    // were drawn in.
    std::sort(kinds.begin(), kinds.end());
    for (BitWrite w : kinds) {
        const QString label = keyText(w);
        const QPointF at = place(15 + fm.horizontalAdvance(label), 10);
        p_.save();
        p_.setPen(QPen(kDeepGreen, 1));
        p_.setBrush(fillOf(w));
        // The 11-px swatch is centred on the line, and the label starts 15 px in, 4 px past the
        // swatch.
        p_.drawRect(QRectF(at.x() + 0.5, at.y() - 5.5, 11, 11));
        p_.restore();
        drawAnchoredText(p_, at + QPointF(15, 0), label, Qt::AlignLeft | Qt::AlignVCenter, font,
                         kInk);
    }
    if (showsDash_) {
        const QPointF at = place(15 + fm.horizontalAdvance(kDashKey), 10);
        // The dash is centred at x + 6, where a swatch would be, so its label lines up with the
        // labels of the kinds.
        drawAnchoredText(p_, at + QPointF(6, 0), kDash, Qt::AlignHCenter | Qt::AlignVCenter,
                         signalFont(11), kFaint);
        drawAnchoredText(p_, at + QPointF(15, 0), kDashKey, Qt::AlignLeft | Qt::AlignVCenter, font,
                         kInk);
    }
    // At least one line pitch is taken even when the key has no entries, plus 4 px below.
    y_ += qreal(std::max<std::size_t>(lineEnds.size(), 1)) * kLinePitch + 4;
}

// Splits the width inside the margins evenly: three boxes on the 406-px page get 130 px each,
// seven get about 55.7. Each box is 38 px high, with the name at 12 px and the range at 28 px from
// its top.
void HintPage::areas(const std::vector<AreaBox>& boxes) {
    const qreal left = kMargin;
    const qreal width = image_.width() - 2 * kMargin;
    const qreal each = width / qreal(boxes.size());
    const qreal height = 38;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const AreaBox& b = boxes[i];
        const QRectF r(left + i * each, y_, each, height);
        p_.save();
        p_.setPen(QPen(kDeepGreen, 1));
        p_.setBrush(b.highlighted ? QColor(208, 238, 196) : kUnusedFill);
        p_.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p_.restore();
        const QFont nameFont = japaneseFont(12, b.highlighted);
        // A single address prints once ("500H"), a range prints both ends, and each is padded to
        // three hex digits. toUpper() turns the hex digits into capitals before the range is
        // measured and drawn.
        const QString range = b.first == b.last
                                  ? QStringLiteral("%1H").arg(b.first, 3, 16, QLatin1Char('0'))
                                  : QStringLiteral("%1-%2H")
                                        .arg(b.first, 3, 16, QLatin1Char('0'))
                                        .arg(b.last, 3, 16, QLatin1Char('0'));
        const QFont rangeFont = signalFont(10);
        // The wider of the name and the range must fit 4 px inside the box.
        fitOrStop(QStringLiteral("area ") + b.name,
                  std::max(QFontMetricsF(nameFont).horizontalAdvance(b.name),
                           QFontMetricsF(rangeFont).horizontalAdvance(range.toUpper())),
                  each - 4);
        drawAnchoredText(p_, QPointF(r.center().x(), r.top() + 12), b.name, Qt::AlignCenter,
                         nameFont, b.highlighted ? kInk : kFaint);
        drawAnchoredText(p_, QPointF(r.center().x(), r.top() + 28), range.toUpper(),
                         Qt::AlignCenter, rangeFont, b.highlighted ? kDeepGreen : kFaint);
    }
    y_ += height + 6;
}

// A heading takes 3 + 15 + 2 = 20 px: a 4 × 10 green mark at the margin, with the bold text 9 px
// from it, centred on one line pitch.
void HintPage::heading(const QString& text) {
    y_ += 3;
    const qreal cy = y_ + kLinePitch / 2;
    p_.fillRect(QRectF(kMargin, cy - 5, 4, 10), kGreen);
    drawAnchoredText(p_, QPointF(kMargin + 9, cy), text, Qt::AlignLeft | Qt::AlignVCenter,
                     textFont(true), kDeepGreen);
    y_ += kLinePitch + 2;
}

// Draws from y_ but does not move it; the caller adds the returned height, the number of lines ×
// 15.
qreal HintPage::paragraph(const QString& text, qreal left, qreal width, const QColor& colour) {
    // The text is cut into unbreakable pieces at the break marks. When cutIntoPieces reports a
    // reason, the page stops and quotes the offending piece instead of drawing a torn word.
    const wrap::Pieces pieces = wrap::cutIntoPieces(text.toStdU32String());
    if (pieces.why)
        qFatal("hint page %s: the break mark in \"%s\" splits a word: %s", qPrintable(file_),
               qPrintable(QString::fromStdU32String(pieces.badBreak)), pieces.why);
    const QFont font = textFont();
    const QFontMetricsF fm(font);
    auto measure = [&](std::u32string_view s) {
        return fm.horizontalAdvance(QString::fromUcs4(s.data(), qsizetype(s.size())));
    };
    wrap::Lines lines = wrap::fillLines(pieces.pieces, width, measure);
    // When fillLines reports that the lines do not fit, fitOrStop stops the page if the widest
    // line exceeds the width.
    if (!lines.fits) fitOrStop(QStringLiteral("a word of \"%1\"").arg(text), lines.widest, width);
    // A last line of a character or two ("す。") reads badly: narrow the paragraph until
    // more of the text comes down, as long as it keeps its number of lines.
    constexpr std::size_t kShortestLastLine = 5;
    // Narrowing goes in 6-px steps and stays above 80 % of the width, so for 390 px it tries 384,
    // 378, … down to 318. It ends once the last line reaches five characters, or at the first try
    // that fails to fit or changes the number of lines, keeping the last good layout. A one-line
    // paragraph is never narrowed.
    for (qreal narrower = width - 6;
         lines.lines.size() > 1 && lines.lines.back().size() < kShortestLastLine &&
         narrower > width * 0.8;
         narrower -= 6) {
        wrap::Lines tried = wrap::fillLines(pieces.pieces, narrower, measure);
        if (!tried.fits || tried.lines.size() != lines.lines.size()) break;
        lines = std::move(tried);
    }
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        const std::u32string& line = lines.lines[i];
        // Line i is centred at y_ + i × 15 + 7.5.
        drawAnchoredText(p_, QPointF(left, y_ + qreal(i) * kLinePitch + kLinePitch / 2),
                         QString::fromUcs4(line.data(), qsizetype(line.size())),
                         Qt::AlignLeft | Qt::AlignVCenter, font, colour);
    }
    return qreal(lines.lines.size()) * kLinePitch;
}

void HintPage::text(const QString& text, const QColor& colour, int indent) {
    // The paragraph's width is the page less both margins and the indent.
    y_ += paragraph(text, kMargin + indent, image_.width() - 2 * kMargin - indent, colour);
}

// The lead sits in the left column and must fit leadWidth − 4. The text wraps in the rest, with
// its first line level with the lead. An empty lead leaves the column blank, so the text continues
// the indent of an earlier item.
void HintPage::item(const QString& lead, const QString& text, int leadWidth, const QColor& colour) {
    const QFont font = textFont();
    fitOrStop(QStringLiteral("lead ") + lead, QFontMetricsF(font).horizontalAdvance(lead),
              leadWidth - 4);
    drawAnchoredText(p_, QPointF(kMargin, y_ + kLinePitch / 2), lead,
                     Qt::AlignLeft | Qt::AlignVCenter, font, kDeepGreen);
    y_ += paragraph(text, kMargin + leadWidth, image_.width() - 2 * kMargin - leadWidth, colour);
}

// Fields without a name or a meaning get no item. Each remaining field's lead is its name, its bit
// range, or both as "bit 5-0 NAME", in the order of word.fields.
void HintPage::fields(const WordBits& word, int leadWidth, Lead lead) {
    for (const BitField& f : word.fields) {
        if (f.name.empty() || f.meaning.empty()) continue;
        const QString name = QString::fromUtf8(f.name.data(), qsizetype(f.name.size()));
        const QString meaning = QString::fromUtf8(f.meaning.data(), qsizetype(f.meaning.size()));
        const QString leadText = lead == Lead::Name   ? name
                                 : lead == Lead::Bits ? bitRange(f)
                                                      : bitRange(f) + QLatin1Char(' ') + name;
        item(leadText, meaning, leadWidth);
    }
}

QImage HintPage::finish() {
    // The page must end at least 3 px above the bottom, at 402 of 405 px. The painter is ended
    // before the conversion so that all drawing is in image_.
    fitOrStop(QStringLiteral("the page"), y_, image_.height() - 3);
    p_.end();
    return image_.convertToFormat(QImage::Format_RGB888);
}

} // namespace sertavo::picgen
