// The built-in register hint page: SSR and HPR as two bytes of bit cells each, the
// meaning of every named bit, the initial values and the 8-bit-bus note on HPR.
#include "assets/art_canvas.h"
#include "assets/hint_images.h"

#include <QFontMetricsF>
#include <QPainter>
#include <array>
#include <vector>

namespace sertavo {

namespace {

const QColor kPaper{252, 252, 246};
const QColor kInk{30, 30, 34};
const QColor kRule{200, 200, 196};
const QColor kTitleBand{34, 34, 38};
const QColor kUnused{226, 226, 220};
const QColor kUnusedInk{150, 150, 146};
const QColor kSsrCell{170, 214, 255};
const QColor kHprCell{255, 214, 160};
const QColor kNoteInk{200, 30, 30};
const QColor kNoteFill{255, 238, 238};

constexpr qreal kMargin = 12;
constexpr qreal kAddressWidth = 42; // the byte's address left of its cells
constexpr qreal kCellWidth = 43;
constexpr qreal kCellHeight = 20;
constexpr qreal kLine = 13;

// Text with its top-left corner at `at`.
void text(QPainter& p, QPointF at, const QString& s, const QFont& f, const QColor& c = kInk) {
    p.save();
    p.setFont(f);
    p.setPen(c);
    p.drawText(QPointF(at.x(), at.y() + QFontMetricsF(f).ascent()), s);
    p.restore();
}

// A bit field of one byte: its name and the bits it spans (high to low).
struct Field {
    const char* name; // nullptr: unused bits, read as 0
    int high;
    int low;
};

// One byte of a register as a row of bit cells under a row of bit numbers.
void byteRow(QPainter& p, qreal top, const QString& address, int firstBit,
             const std::vector<Field>& fields, const QColor& fill) {
    const qreal left = kMargin + kAddressWidth;
    const QFont number = art::printFont(9, false);
    for (int i = 0; i < 8; ++i) {
        const QRectF box(left + i * kCellWidth, top, kCellWidth, 11);
        p.save();
        p.setFont(number);
        p.setPen(kUnusedInk);
        p.drawText(box, Qt::AlignCenter, QString::number(firstBit - i));
        p.restore();
    }
    const qreal cellTop = top + 12;
    text(p, QPointF(kMargin, cellTop + 3), address, art::printFont(11), kInk);
    for (const Field& f : fields) {
        const QRectF cell(left + (firstBit - f.high) * kCellWidth, cellTop,
                          (f.high - f.low + 1) * kCellWidth, kCellHeight);
        p.save();
        p.setPen(QPen(kInk, 1));
        p.setBrush(f.name ? fill : kUnused);
        p.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
        // The single bits of an unused run stay apart.
        if (!f.name) {
            p.setPen(QPen(kUnusedInk, 1, Qt::DotLine));
            for (int b = f.high; b > f.low; --b) {
                const qreal x = left + (firstBit - b + 1) * kCellWidth;
                p.drawLine(QPointF(x, cellTop + 3), QPointF(x, cellTop + kCellHeight - 3));
            }
        }
        p.restore();
        if (f.name)
            art::drawCentredText(p, cell, QString::fromLatin1(f.name), kInk, 11);
        else // the 0 they read, as on the generated hint pages
            for (int b = f.high; b >= f.low; --b)
                art::drawCentredText(
                    p, QRectF(left + (firstBit - b) * kCellWidth, cellTop, kCellWidth, kCellHeight),
                    QStringLiteral("0"), kUnusedInk, 11, false);
    }
}

// The heading of a register: its name, address and full name, and its initial value.
qreal heading(QPainter& p, qreal top, const QString& name, const QString& address,
              const QString& fullName, const QColor& fill) {
    const QRectF tag(kMargin, top, 44, 18);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(tag, 3, 3);
    p.restore();
    art::drawCentredText(p, tag, name, kInk, 13);
    text(p, QPointF(tag.right() + 6, top + 2), address, art::printFont(12), kInk);
    text(p, QPointF(tag.right() + 48, top + 3), fullName, art::printFont(11, false), kInk);
    const QString initial = QStringLiteral("初期値 0000H");
    const QFont f = art::japaneseFont(12, true);
    text(p,
         QPointF(kBuiltInHintSize.width() - kMargin - QFontMetricsF(f).horizontalAdvance(initial),
                 top + 2),
         initial, f);
    return top + 22;
}

// Lines of explanation, one bit or field a line.
qreal explanation(QPainter& p, qreal top, const std::vector<std::pair<QString, QString>>& lines) {
    const QFont nameFont = art::printFont(11);
    const QFont textFont = art::japaneseFont(11);
    for (const auto& [name, meaning] : lines) {
        text(p, QPointF(kMargin + 4, top), name, nameFont);
        text(p, QPointF(kMargin + 96, top), meaning, textFont);
        top += kLine;
    }
    return top;
}

void drawHintPage(QPainter& p) {
    const qreal width = kBuiltInHintSize.width();
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(kBuiltInHintSize)), kPaper);

    p.fillRect(QRectF(0, 0, width, 24), kTitleBand);
    text(p, QPointF(kMargin, 4), QStringLiteral("レジスタヒント　SSR・HPR"),
         art::japaneseFont(14, true), Qt::white);
    text(p, QPointF(width - kMargin - 64, 6), QStringLiteral("TQ230"), art::printFont(13),
         QColor(214, 176, 64));

    // SSR: read-only status of the scan.
    qreal y = heading(p, 30, QStringLiteral("SSR"), QStringLiteral("582H"),
                      QStringLiteral("System Status Register"), kSsrCell);
    byteRow(p, y, QStringLiteral("583H"), 15,
            {{nullptr, 15, 11}, {"ESF", 10, 10}, {"DREQF", 9, 9}, {"DRF", 8, 8}}, kSsrCell);
    byteRow(p, y + 34, QStringLiteral("582H"), 7, {{"SCAN", 7, 7}, {nullptr, 6, 6}, {"FT", 5, 0}},
            kSsrCell);
    y = explanation(
        p, y + 72,
        {{QStringLiteral("SCAN  bit 7"), QStringLiteral("スキャン中は 1")},
         {QStringLiteral("FT  bit 0-5"), QStringLiteral("次にフレームを送る SA")},
         {QStringLiteral("DRF  bit 8"),
          QStringLiteral("前のサイクルで DRC で見張る DI が変化した")},
         {QStringLiteral("DREQF  bit 9"), QStringLiteral("ボードがシリアルデータを新しく要求した")},
         {QStringLiteral("ESF  bit 10"),
          QStringLiteral("前のサイクルに応答のない SA があった（1～6 回目）")}});
    text(p, QPointF(kMargin + 4, y + 1),
         QStringLiteral("ユーザは書き込めません（リードオンリー）。"), art::japaneseFont(11),
         kUnusedInk.darker(130));

    p.fillRect(QRectF(kMargin, y + 20, width - 2 * kMargin, 1), kRule);

    // HPR: the hazard protection of the 8-bit bus.
    y = heading(p, y + 26, QStringLiteral("HPR"), QStringLiteral("584H"),
                QStringLiteral("Hazard Protection Register"), kHprCell);
    byteRow(p, y, QStringLiteral("585H"), 15,
            {{nullptr, 15, 13}, {"WPE", 12, 12}, {nullptr, 11, 9}, {"WPA", 8, 8}}, kHprCell);
    byteRow(p, y + 34, QStringLiteral("584H"), 7,
            {{nullptr, 7, 5}, {"RPE", 4, 4}, {nullptr, 3, 1}, {"RPA", 0, 0}}, kHprCell);
    y = explanation(
        p, y + 72,
        {{QStringLiteral("RPE  bit 4"), QStringLiteral("リードハザードプロテクト有効")},
         {QStringLiteral("RPA  bit 0"), QStringLiteral("リードバッファにデータあり")},
         {QStringLiteral("WPE  bit 12"), QStringLiteral("ライトハザードプロテクト有効")},
         {QStringLiteral("WPA  bit 8"), QStringLiteral("ライトバッファにデータあり")}});

    const QRectF note(kMargin, y + 5, width - 2 * kMargin, 22);
    p.save();
    p.setPen(QPen(kNoteInk, 1));
    p.setBrush(kNoteFill);
    p.drawRect(note.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setFont(art::japaneseFont(12, true));
    p.setPen(kNoteInk);
    p.drawText(note, Qt::AlignCenter,
               QStringLiteral("※ HPR は User CPU を 8bit バスで接続したときだけ働きます。"));
    p.restore();
}

} // namespace

QPixmap builtInHintPicture(qreal devicePixelRatio) {
    return art::cachedPicture(QStringLiteral("hint/builtin"), kBuiltInHintSize, devicePixelRatio,
                              drawHintPage);
}

} // namespace sertavo
