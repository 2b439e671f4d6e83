// The strobe-timing commentary pictures: chip block, timing chart, explanation. Each
// picture keeps its layout as it draws, so that the label check (art_layout.h) can hold
// every text clear of the strokes and transitions round it.
#include "assets/art_canvas.h"
#include "assets/art_layout.h"
#include "assets/commentary_images.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <iterator>
#include <tuple>

namespace sertavo {

namespace {

const QColor kPaper{252, 252, 246};
const QColor kInk{30, 30, 34};
const QColor kSignal{0, 90, 200};
const QColor kStrobe{200, 30, 30};
const QColor kOldData{214, 214, 206};
const QColor kNewData{170, 214, 255};
const QColor kSample{0, 140, 60};
const QColor kRule{200, 200, 196};

// A picture being drawn, with the layout of what it drew so far.
class Chart {
public:
    explicit Chart(QPainter& p) : p_(p) { layout_.size = kPelmoImageSize; }

    QPainter& p() { return p_; }
    const art::SheetLayout& layout() const { return layout_; }

    // Text centred vertically on `at`, its left end, middle or right end there.
    QRectF text(QPointF at, const QString& s, Qt::Alignment align, const QFont& f,
                const QColor& c = kInk) {
        const QRectF ink = art::drawAnchoredText(p_, at, s, align | Qt::AlignVCenter, f, c);
        layout_.labels.push_back({ink, s});
        return ink;
    }
    // A label made of several texts drawn together, as one label.
    void label(const QRectF& ink, const QString& what) { layout_.labels.push_back({ink, what}); }
    // Something drawn that texts keep off (a text wholly inside it belongs to it).
    void shape(const QRectF& r, const QString& what) { layout_.parts.push_back({r, what}); }
    // A straight stroke of `width` from a to b, as a shape.
    void line(QPointF a, QPointF b, qreal width, const QString& what) {
        const qreal h = width / 2;
        shape(QRectF(a, b).normalized().adjusted(-h, -h, h, h), what);
    }

private:
    QPainter& p_;
    art::SheetLayout layout_;
};

// "T" with "BPS" as its subscript, preceded by `prefix`, centred at `at`.
void periodLabel(Chart& c, QPointF at, const QString& prefix) {
    const QFont main = art::printFont(11, false), sub = art::printFont(8, false);
    const QString t = prefix + QStringLiteral("T");
    const qreal w = QFontMetricsF(main).horizontalAdvance(t) +
                    QFontMetricsF(sub).horizontalAdvance(QStringLiteral("BPS"));
    const qreal x = at.x() - w / 2;
    const QRectF a = art::drawAnchoredText(c.p(), QPointF(x, at.y()), t,
                                           Qt::AlignLeft | Qt::AlignVCenter, main, kInk);
    const QRectF b = art::drawAnchoredText(
        c.p(), QPointF(x + QFontMetricsF(main).horizontalAdvance(t), at.y() + 4),
        QStringLiteral("BPS"), Qt::AlignLeft | Qt::AlignVCenter, sub, kInk);
    c.label(a.united(b), t + QStringLiteral("BPS"));
}

// A filled polygon without outline, as a shape.
void solid(Chart& c, const QPolygonF& polygon, const QColor& colour, const QString& what) {
    c.p().save();
    c.p().setPen(Qt::NoPen);
    c.p().setBrush(colour);
    c.p().drawPolygon(polygon);
    c.p().restore();
    c.shape(polygon.boundingRect(), what);
}

void arrowHead(Chart& c, QPointF tip, qreal dx) {
    solid(c, QPolygonF({tip, tip + QPointF(-dx * 6, -3), tip + QPointF(-dx * 6, 3)}), kInk,
          QStringLiteral("arrow head"));
}

void stroke(Chart& c, QPointF a, QPointF b, const QPen& pen, const QString& what) {
    c.p().save();
    c.p().setPen(pen);
    c.p().drawLine(a, b);
    c.p().restore();
    c.line(a, b, pen.widthF(), what);
}

// A dimension line between two times with its label above.
void dimension(Chart& c, qreal x0, qreal x1, qreal y, const QString& prefix) {
    stroke(c, QPointF(x0, y), QPointF(x1, y), QPen(kInk, 1), QStringLiteral("dimension line"));
    arrowHead(c, QPointF(x0, y), -1);
    arrowHead(c, QPointF(x1, y), 1);
    periodLabel(c, QPointF((x0 + x1) / 2, y - 14), prefix);
}

// The chip with SSA and SSB tied to their levels and the two strobe outputs.
void drawChipBlock(Chart& c, bool ssaHigh, bool ssbHigh) {
    QPainter& p = c.p();
    const QRectF body(96, 14, 96, 74);
    p.save();
    p.setPen(QPen(QColor(80, 80, 86), 1));
    p.setBrush(art::kChipBody);
    p.drawRoundedRect(body, 3, 3);
    p.restore();
    c.shape(body, QStringLiteral("chip"));
    c.text(body.center() - QPointF(0, 9), QStringLiteral("TQ210"), Qt::AlignHCenter,
           art::printFont(13), Qt::white);
    c.text(body.center() + QPointF(0, 9), QStringLiteral("TQ220"), Qt::AlignHCenter,
           art::printFont(13), Qt::white);

    const QFont pin = art::printFont(10, false);
    const QPen wire(kInk, 1.4);
    const struct {
        qreal y;
        const char* name;
        bool high;
    } inputs[] = {{34, "SSA", ssaHigh}, {68, "SSB", ssbHigh}};
    for (const auto& in : inputs) {
        const QString name = QString::fromLatin1(in.name);
        stroke(c, QPointF(44, in.y), QPointF(body.left(), in.y), wire,
               name + QStringLiteral(" wire"));
        c.text(QPointF(body.left() - 4, in.y - 8), name, Qt::AlignRight, pin);
        if (in.high) {
            // Tied to the supply.
            stroke(c, QPointF(44, in.y), QPointF(44, in.y - 10), wire, QStringLiteral("supply"));
            stroke(c, QPointF(36, in.y - 10), QPointF(52, in.y - 10), wire,
                   QStringLiteral("supply"));
            c.text(QPointF(30, in.y - 10), QStringLiteral("H"), Qt::AlignRight, art::printFont(11),
                   kStrobe);
        } else {
            // Tied to ground.
            stroke(c, QPointF(44, in.y), QPointF(44, in.y + 8), wire, QStringLiteral("ground"));
            stroke(c, QPointF(36, in.y + 8), QPointF(52, in.y + 8), wire, QStringLiteral("ground"));
            stroke(c, QPointF(39, in.y + 11), QPointF(49, in.y + 11), wire,
                   QStringLiteral("ground"));
            stroke(c, QPointF(42, in.y + 14), QPointF(46, in.y + 14), wire,
                   QStringLiteral("ground"));
            c.text(QPointF(30, in.y + 8), QStringLiteral("L"), Qt::AlignRight, art::printFont(11),
                   kSignal);
        }
    }
    // The outputs: where each strobe acts.
    const QFont note = art::japaneseFont(9);
    for (const auto& [y, name, acts] : {std::tuple{34.0, "STB1", QStringLiteral("DO更新")},
                                        std::tuple{68.0, "STB2", QStringLiteral("DI取り込み")}}) {
        const QString strobe = QString::fromLatin1(name);
        stroke(c, QPointF(body.right(), y), QPointF(226, y), wire,
               strobe + QStringLiteral(" wire"));
        arrowHead(c, QPointF(232, y), 1);
        c.text(QPointF(body.right() + 4, y - 8), strobe, Qt::AlignLeft, pin);
        c.text(QPointF(236, y), acts, Qt::AlignLeft, note);
    }
}

// A data row: a band that changes at `change` from the old to the new value. The slope
// of the change is the transition that the labels in the bands keep clear of.
void dataRow(Chart& c, qreal y, qreal x0, qreal x1, qreal change, const QString& before,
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
    QPainter& p = c.p();
    p.save();
    p.setPen(QPen(kSignal, 1.2));
    p.setBrush(beforeFill);
    p.drawPath(a);
    p.setBrush(afterFill);
    p.drawPath(b);
    p.restore();
    const qreal edge = 0.6; // half the outline
    c.shape(QRectF(QPointF(x0, y - h), QPointF(change - slope, y + h)).adjusted(0, -edge, 0, edge),
            QStringLiteral("band before"));
    c.shape(QRectF(QPointF(change - slope, y - h), QPointF(change + slope, y + h))
                .adjusted(0, -edge, 0, edge),
            QStringLiteral("transition"));
    c.shape(QRectF(QPointF(change + slope, y - h), QPointF(x1, y + h)).adjusted(0, -edge, 0, edge),
            QStringLiteral("band after"));
    // Each value in the middle of its band's flat stretch.
    const QFont f = art::japaneseFont(9);
    if (!before.isEmpty())
        c.text(QPointF((x0 + change - slope) / 2, y), before, Qt::AlignHCenter, f);
    if (!after.isEmpty()) c.text(QPointF((change + slope + x1) / 2, y), after, Qt::AlignHCenter, f);
}

// A strobe row: low, one pulse of width w at x, low again.
void strobeRow(Chart& c, qreal y, qreal x0, qreal x1, qreal x, qreal w, bool conditional) {
    const qreal hi = y - 9, lo = y + 7;
    const QPointF points[] = {{x0, lo}, {x, lo}, {x, hi}, {x + w, hi}, {x + w, lo}, {x1, lo}};
    QPainterPath path(points[0]);
    for (const QPointF& pt : points)
        path.lineTo(pt);
    const QPen pen(kStrobe, 1.6, conditional ? Qt::DashLine : Qt::SolidLine);
    c.p().save();
    c.p().setPen(pen);
    c.p().setBrush(Qt::NoBrush);
    c.p().drawPath(path);
    c.p().restore();
    for (std::size_t i = 1; i < std::size(points); ++i)
        c.line(points[i - 1], points[i], pen.widthF(), QStringLiteral("strobe"));
}

void drawTimingChart(Chart& c, bool ssaHigh, bool ssbHigh) {
    const qreal x0 = 72, x1 = 274, period = 36, pulse = 14;
    const qreal doY = 120, stb1Y = 154, stb2Y = 188, diY = 222;
    // SSA low: DI sampled first, DO one period later; SSA high: DO first, DI two
    // periods after. The old data before an early STB1 keeps room for its name.
    const qreal stb1X = ssaHigh ? 122 : 190;
    const qreal stb2X = ssaHigh ? stb1X + 2 * period : stb1X - period;

    const QFont label = art::printFont(10, false);
    c.text(QPointF(6, doY), QStringLiteral("Do0-Do15"), Qt::AlignLeft, label);
    c.text(QPointF(6, stb1Y), QStringLiteral("STB1"), Qt::AlignLeft, label);
    c.text(QPointF(6, stb2Y), QStringLiteral("STB2"), Qt::AlignLeft, label);
    c.text(QPointF(6, diY), QStringLiteral("Di0-Di15"), Qt::AlignLeft, label);

    // Guides from each strobe to the row it acts on.
    const QPen guide(QColor(150, 150, 150), 1, Qt::DotLine);
    stroke(c, QPointF(stb1X, doY + 8), QPointF(stb1X, stb1Y - 9), guide, QStringLiteral("guide"));
    stroke(c, QPointF(stb2X, stb2Y + 7), QPointF(stb2X, diY - 8), guide, QStringLiteral("guide"));

    dataRow(c, doY, x0, x1, stb1X, QStringLiteral("旧データ"), QStringLiteral("新データ"), kOldData,
            kNewData);
    strobeRow(c, stb1Y, x0, x1, stb1X, pulse, false);
    strobeRow(c, stb2Y, x0, x1, stb2X, pulse, !ssbHigh);
    // Di: the inputs as the switches hold them; the mark is where they are taken.
    dataRow(c, diY, x0, x1, stb2X, QString(), QString(), kNewData, kNewData);
    solid(c,
          QPolygonF({QPointF(stb2X, diY - 8), QPointF(stb2X - 5, diY - 16),
                     QPointF(stb2X + 5, diY - 16)}),
          kSample, QStringLiteral("sample mark"));
    c.text(QPointF(stb2X + 8, diY), QStringLiteral("取り込み"), Qt::AlignLeft, art::japaneseFont(9),
           kSample);
    if (!ssbHigh)
        c.text(QPointF(stb2X + pulse + 4, stb2Y - 6), QStringLiteral("ハンドシェーク"),
               Qt::AlignLeft, art::japaneseFont(9), kStrobe);

    // The spacing of the two strobes in bit periods.
    const qreal first = std::min(stb1X, stb2X), second = std::max(stb1X, stb2X);
    dimension(c, first, second, 258, ssaHigh ? QStringLiteral("2 × ") : QString());

    // The time arrow.
    stroke(c, QPointF(x0, 276), QPointF(x1 - 2, 276), QPen(kInk, 1.2), QStringLiteral("time"));
    arrowHead(c, QPointF(x1 + 4, 276), 1);
    c.text(QPointF(x1, 266), QStringLiteral("時間"), Qt::AlignRight, art::japaneseFont(9));
}

void rule(Chart& c, qreal y) {
    const QRectF r(0, y, kPelmoImageSize.width(), 1);
    c.p().fillRect(r, kRule);
    c.shape(r, QStringLiteral("rule"));
}

void drawExplanation(Chart& c, bool ssaHigh, bool ssbHigh) {
    rule(c, 288);
    const QFont f = art::japaneseFont(11);
    c.text(QPointF(8, 300),
           ssaHigh ? QStringLiteral("SSA=H：DOを更新してからDIを取り込む")
                   : QStringLiteral("SSA=L：DIを取り込んでからDOを更新"),
           Qt::AlignLeft, f);
    c.text(QPointF(8, 316),
           ssbHigh ? QStringLiteral("SSB=H：STB2はスキャンごとに出る")
                   : QStringLiteral("SSB=L：前回のDIがセンタボードに届いたらSTB2"),
           Qt::AlignLeft, f);
}

art::SheetLayout drawPelmo(QPainter& p, int n) {
    const bool ssaHigh = n == 2 || n == 4;
    const bool ssbHigh = n >= 3;
    Chart c(p);
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(kPelmoImageSize)), kPaper);
    drawChipBlock(c, ssaHigh, ssbHigh);
    rule(c, 100);
    drawTimingChart(c, ssaHigh, ssbHigh);
    drawExplanation(c, ssaHigh, ssbHigh);
    return c.layout();
}

} // namespace

QPixmap pelmoImage(int n, qreal devicePixelRatio) {
    if (n < 1 || n > 4) return {};
    return art::cachedPicture(QStringLiteral("pelmo/%1").arg(n), kPelmoImageSize, devicePixelRatio,
                              [n](QPainter& p) { drawPelmo(p, n); });
}

art::SheetLayout pelmoLayout(int n) {
    if (n < 1 || n > 4) return {};
    QImage scratch(kPelmoImageSize, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&scratch);
    return drawPelmo(p, n);
}

} // namespace sertavo
