// The strobe-timing commentary pictures: chip block, timing chart, explanation.
#include "assets/art_canvas.h"
#include "assets/commentary_images.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace sertavo {

namespace {

const QColor kPaper{252, 252, 246};
const QColor kInk{30, 30, 34};
const QColor kSignal{0, 90, 200};
const QColor kStrobe{200, 30, 30};
const QColor kOldData{214, 214, 206};
const QColor kNewData{170, 214, 255};
const QColor kSample{0, 140, 60};

void text(QPainter& p, QPointF at, const QString& s, Qt::Alignment align, const QFont& f,
          const QColor& c = kInk) {
    const QFontMetricsF fm(f);
    qreal x = at.x(), y = at.y();
    const qreal w = fm.horizontalAdvance(s);
    if (align & Qt::AlignRight)
        x -= w;
    else if (align & Qt::AlignHCenter)
        x -= w / 2;
    y -= fm.height() / 2; // always centred vertically
    p.save();
    p.setFont(f);
    p.setPen(c);
    p.drawText(QPointF(x, y + fm.ascent()), s);
    p.restore();
}

// "T" with "BPS" as its subscript, preceded by `prefix`, centred at `at`.
void periodLabel(QPainter& p, QPointF at, const QString& prefix) {
    const QFont main = art::printFont(11, false), sub = art::printFont(8, false);
    const QString t = prefix + QStringLiteral("T");
    const qreal w = QFontMetricsF(main).horizontalAdvance(t) +
                    QFontMetricsF(sub).horizontalAdvance(QStringLiteral("BPS"));
    const qreal x = at.x() - w / 2;
    text(p, QPointF(x, at.y()), t, Qt::AlignLeft, main);
    text(p, QPointF(x + QFontMetricsF(main).horizontalAdvance(t), at.y() + 4),
         QStringLiteral("BPS"), Qt::AlignLeft, sub);
}

void arrowHead(QPainter& p, QPointF tip, qreal dx) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({tip, tip + QPointF(-dx * 6, -3), tip + QPointF(-dx * 6, 3)}));
    p.restore();
}

// A dimension line between two times with its label above.
void dimension(QPainter& p, qreal x0, qreal x1, qreal y, const QString& prefix) {
    p.save();
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.restore();
    arrowHead(p, QPointF(x0, y), -1);
    arrowHead(p, QPointF(x1, y), 1);
    periodLabel(p, QPointF((x0 + x1) / 2, y - 8), prefix);
}

// The chip with SSA and SSB tied to their levels and the two strobe outputs.
void drawChipBlock(QPainter& p, bool ssaHigh, bool ssbHigh) {
    const QRectF body(96, 14, 96, 74);
    p.save();
    p.setPen(QPen(QColor(80, 80, 86), 1));
    p.setBrush(art::kChipBody);
    p.drawRoundedRect(body, 3, 3);
    p.restore();
    text(p, body.center() - QPointF(0, 9), QStringLiteral("TQ210"), Qt::AlignHCenter,
         art::printFont(13), Qt::white);
    text(p, body.center() + QPointF(0, 9), QStringLiteral("TQ220"), Qt::AlignHCenter,
         art::printFont(13), Qt::white);

    const QFont pin = art::printFont(10, false);
    const struct {
        qreal y;
        const char* name;
        bool high;
    } inputs[] = {{34, "SSA", ssaHigh}, {68, "SSB", ssbHigh}};
    p.setPen(QPen(kInk, 1.4));
    for (const auto& in : inputs) {
        p.drawLine(QPointF(44, in.y), QPointF(body.left(), in.y));
        text(p, QPointF(body.left() - 4, in.y - 8), QString::fromLatin1(in.name), Qt::AlignRight,
             pin);
        if (in.high) {
            // Tied to the supply.
            p.drawLine(QPointF(44, in.y), QPointF(44, in.y - 10));
            p.drawLine(QPointF(36, in.y - 10), QPointF(52, in.y - 10));
            text(p, QPointF(30, in.y - 10), QStringLiteral("H"), Qt::AlignRight, art::printFont(11),
                 kStrobe);
        } else {
            // Tied to ground.
            p.drawLine(QPointF(44, in.y), QPointF(44, in.y + 8));
            p.drawLine(QPointF(36, in.y + 8), QPointF(52, in.y + 8));
            p.drawLine(QPointF(39, in.y + 11), QPointF(49, in.y + 11));
            p.drawLine(QPointF(42, in.y + 14), QPointF(46, in.y + 14));
            text(p, QPointF(30, in.y + 8), QStringLiteral("L"), Qt::AlignRight, art::printFont(11),
                 kSignal);
        }
    }
    for (const auto& [y, name] : {std::pair{34.0, "STB1"}, std::pair{68.0, "STB2"}}) {
        p.setPen(QPen(kInk, 1.4));
        p.drawLine(QPointF(body.right(), y), QPointF(232, y));
        arrowHead(p, QPointF(238, y), 1);
        text(p, QPointF(body.right() + 4, y - 8), QString::fromLatin1(name), Qt::AlignLeft, pin);
    }
    text(p, QPointF(242, 34), QStringLiteral("DO更新"), Qt::AlignLeft, art::japaneseFont(9));
    text(p, QPointF(242, 68), QStringLiteral("DI取込"), Qt::AlignLeft, art::japaneseFont(9));
}

// A data row: a band that changes at `change` from the old to the new value.
void dataRow(QPainter& p, qreal y, qreal x0, qreal x1, qreal change, const QString& before,
             const QString& after, const QColor& beforeFill, const QColor& afterFill) {
    const qreal h = 8, slope = 4;
    QPainterPath a, b;
    a.moveTo(x0, y - h);
    a.lineTo(change - slope, y - h);
    a.lineTo(change, y);
    a.lineTo(change - slope, y + h);
    a.lineTo(x0, y + h);
    b.moveTo(x1, y - h);
    b.lineTo(change + slope, y - h);
    b.lineTo(change, y);
    b.lineTo(change + slope, y + h);
    b.lineTo(x1, y + h);
    p.save();
    p.setPen(QPen(kSignal, 1.2));
    p.setBrush(beforeFill);
    p.drawPath(a);
    p.setBrush(afterFill);
    p.drawPath(b);
    p.restore();
    text(p, QPointF((x0 + change) / 2, y), before, Qt::AlignHCenter, art::japaneseFont(9));
    text(p, QPointF((change + x1) / 2, y), after, Qt::AlignHCenter, art::japaneseFont(9));
}

// A strobe row: low, one pulse of width w at x, low again.
void strobeRow(QPainter& p, qreal y, qreal x0, qreal x1, qreal x, qreal w, bool conditional) {
    const qreal hi = y - 9, lo = y + 7;
    QPainterPath path;
    path.moveTo(x0, lo);
    path.lineTo(x, lo);
    path.lineTo(x, hi);
    path.lineTo(x + w, hi);
    path.lineTo(x + w, lo);
    path.lineTo(x1, lo);
    p.save();
    p.setPen(QPen(kStrobe, 1.6, conditional ? Qt::DashLine : Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

void drawTimingChart(QPainter& p, bool ssaHigh, bool ssbHigh) {
    const qreal x0 = 72, x1 = 274, period = 40, pulse = 14;
    const qreal doY = 120, stb1Y = 154, stb2Y = 188, diY = 222;
    // SSA low: DI sampled first, DO one period later; SSA high: DO first, DI two
    // periods after.
    const qreal stb1X = ssaHigh ? 110 : 190;
    const qreal stb2X = ssaHigh ? stb1X + 2 * period : stb1X - period;

    const QFont label = art::printFont(10, false);
    text(p, QPointF(6, doY), QStringLiteral("Do0-Do15"), Qt::AlignLeft, label);
    text(p, QPointF(6, stb1Y), QStringLiteral("STB1"), Qt::AlignLeft, label);
    text(p, QPointF(6, stb2Y), QStringLiteral("STB2"), Qt::AlignLeft, label);
    text(p, QPointF(6, diY), QStringLiteral("Di0-Di15"), Qt::AlignLeft, label);

    // Guides from each strobe to the row it acts on.
    p.save();
    p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DotLine));
    p.drawLine(QPointF(stb1X, doY + 8), QPointF(stb1X, stb1Y - 9));
    p.drawLine(QPointF(stb2X, stb2Y + 7), QPointF(stb2X, diY - 8));
    p.restore();

    dataRow(p, doY, x0, x1, stb1X, QStringLiteral("旧データ"), QStringLiteral("新データ"), kOldData,
            kNewData);
    strobeRow(p, stb1Y, x0, x1, stb1X, pulse, false);
    strobeRow(p, stb2Y, x0, x1, stb2X, pulse, !ssbHigh);
    // Di: the inputs as the switches hold them; the mark is where they are taken.
    dataRow(p, diY, x0, x1, stb2X, QString(), QString(), kNewData, kNewData);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kSample);
    p.drawPolygon(QPolygonF(
        {QPointF(stb2X, diY - 8), QPointF(stb2X - 5, diY - 16), QPointF(stb2X + 5, diY - 16)}));
    p.restore();
    text(p, QPointF(stb2X + 8, diY), QStringLiteral("取込"), Qt::AlignLeft, art::japaneseFont(9),
         kSample);
    if (!ssbHigh)
        text(p, QPointF(stb2X + pulse + 4, stb2Y - 6), QStringLiteral("ハンドシェーク"),
             Qt::AlignLeft, art::japaneseFont(9), kStrobe);

    // The spacing of the two strobes in bit periods.
    const qreal first = std::min(stb1X, stb2X), second = std::max(stb1X, stb2X);
    dimension(p, first, second, 258, ssaHigh ? QStringLiteral("2 × ") : QString());

    // The time arrow.
    p.save();
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QPointF(x0, 276), QPointF(x1 - 2, 276));
    p.restore();
    arrowHead(p, QPointF(x1 + 4, 276), 1);
    text(p, QPointF(x1, 266), QStringLiteral("時間"), Qt::AlignRight, art::japaneseFont(9));
}

void drawExplanation(QPainter& p, bool ssaHigh, bool ssbHigh) {
    p.fillRect(QRectF(0, 288, 282, 1), QColor(200, 200, 196));
    const QFont f = art::japaneseFont(11);
    text(p, QPointF(8, 300),
         ssaHigh ? QStringLiteral("SSA=H：DOを更新してからDIを取り込む")
                 : QStringLiteral("SSA=L：DIを取り込んでからDOを更新"),
         Qt::AlignLeft, f);
    text(p, QPointF(8, 316),
         ssbHigh ? QStringLiteral("SSB=H：STB2はスキャンごとに出る")
                 : QStringLiteral("SSB=L：前回のDIがセンタに届いたらSTB2"),
         Qt::AlignLeft, f);
}

void drawPelmo(QPainter& p, int n) {
    const bool ssaHigh = n == 2 || n == 4;
    const bool ssbHigh = n >= 3;
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(kPelmoImageSize)), kPaper);
    drawChipBlock(p, ssaHigh, ssbHigh);
    p.fillRect(QRectF(0, 100, 282, 1), QColor(200, 200, 196));
    drawTimingChart(p, ssaHigh, ssbHigh);
    drawExplanation(p, ssaHigh, ssbHigh);
}

} // namespace

QPixmap pelmoImage(int n, qreal devicePixelRatio) {
    if (n < 1 || n > 4) return {};
    return art::cachedPicture(QStringLiteral("pelmo/%1").arg(n), kPelmoImageSize, devicePixelRatio,
                              [n](QPainter& p) { drawPelmo(p, n); });
}

} // namespace sertavo
