/*
 * Places text by an anchor point, measures the ink it covers, and checks a recorded layout of
 * labels, parts and frames for collisions. drawAnchoredText turns the anchor into a baseline
 * through anchoredBaseline and draws there. It then returns inkOf at that baseline, mapped through
 * the painter's transform. layoutFaults compares the recorded rectangles with the sheet and with
 * each other, pairwise. overlayFaults checks that a laid picture fits inside a frame.
 */
#include "assets/art_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace sertavo::art {

QPointF anchoredBaseline(QPointF at, const QString& text, Qt::Alignment align, const QFont& font) {
    const QFontMetricsF fm(font);
    const qreal w = fm.horizontalAdvance(text);
    const qreal h = fm.height();
    qreal x = at.x(), y = at.y();
    // AlignRight moves left by the whole advance and AlignHCenter by half; otherwise at is the
    // left end. For example, a text 40 wide at x 100 with AlignHCenter starts at x 80.
    if (align & Qt::AlignRight)
        x -= w;
    else if (align & Qt::AlignHCenter)
        x -= w / 2;
    if (align & Qt::AlignBottom)
        y -= h;
    else if (align & Qt::AlignVCenter)
        y -= h / 2;
    // y is now the top of the line box; adding the ascent gives the baseline.
    return {x, y + fm.ascent()};
}

QRectF inkOf(QPointF baseline, const QString& text, const QFont& font) {
    QPainterPath ink;
    ink.addText(baseline, font, text);
    return ink.boundingRect();
}

QRectF drawAnchoredText(QPainter& p, QPointF at, const QString& text, Qt::Alignment align,
                        const QFont& font, const QColor& colour) {
    const QPointF baseline = anchoredBaseline(at, text, align, font);
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(baseline, text);
    p.restore();
    // inkOf is in the painter's logical coordinates. mapRect applies the current transform, so a
    // painter the caller has scaled or translated still yields device coordinates.
    return p.transform().mapRect(inkOf(baseline, text, font));
}

namespace {

QString quoted(const Laid& l) {
    return QStringLiteral("\"%1\"").arg(l.what);
}

QString describe(const QRectF& r) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(r.left(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

// Labels need two clear pixels round them to read apart.
constexpr qreal kClearance = 2;

QRectF withClearance(const QRectF& r) {
    return r.adjusted(-kClearance, -kClearance, kClearance, kClearance);
}

// Partly inside: it overlaps r but does not lie within it.
bool straddles(const QRectF& box, const QRectF& r) {
    return box.intersects(r) && !r.contains(box);
}

} // namespace

QStringList layoutFaults(const SheetLayout& layout) {
    QStringList faults;
    const QRectF sheet(QPointF(0, 0), QSizeF(layout.size));
    auto offSheet = [&](const char* kind, const Laid& l) {
        if (!sheet.contains(l.box))
            faults << QStringLiteral("%1 %2 %3 is clipped by the picture's edge")
                          .arg(QLatin1String(kind), quoted(l), describe(l.box));
    };
    for (const Laid& l : layout.labels)
        offSheet("label", l);
    for (const Laid& p : layout.parts)
        offSheet("part", p);
    for (const Laid& f : layout.frames)
        offSheet("frame", f);

    // Each unordered pair is tested once (j > i). The clearance widens one box, so labels less
    // than two pixels apart count as overlapping.
    for (std::size_t i = 0; i < layout.labels.size(); ++i)
        for (std::size_t j = i + 1; j < layout.labels.size(); ++j)
            if (withClearance(layout.labels[i].box).intersects(layout.labels[j].box))
                faults << QStringLiteral("label %1 overlaps label %2")
                              .arg(quoted(layout.labels[i]), quoted(layout.labels[j]));

    for (const Laid& l : layout.labels)
        for (const Laid& p : layout.parts)
            if (withClearance(l.box).intersects(p.box) && !p.box.contains(l.box))
                faults << QStringLiteral("label %1 overlaps part %2").arg(quoted(l), quoted(p));

    for (const Laid& f : layout.frames) {
        for (const Laid& l : layout.labels)
            if (straddles(l.box, f.box))
                faults
                    << QStringLiteral("label %1 sticks out of frame %2").arg(quoted(l), quoted(f));
        for (const Laid& p : layout.parts)
            if (straddles(p.box, f.box))
                faults
                    << QStringLiteral("part %1 sticks out of frame %2").arg(quoted(p), quoted(f));
        // A frame is not compared with itself. A frame g that wholly holds f is not a cut, so only
        // a partial crossing counts, and such a pair is reported once from each side.
        for (const Laid& g : layout.frames)
            if (&g != &f && straddles(g.box, f.box) && !g.box.contains(f.box))
                faults << QStringLiteral("frame %1 cuts frame %2").arg(quoted(g), quoted(f));
    }
    return faults;
}

QStringList overlayFaults(const SheetLayout& under, const SheetLayout& overlay, QPointF at) {
    const QRectF laid(at, QSizeF(overlay.size));
    // One frame wholly holding the overlay is enough. If under has no frames, the single fault is
    // always returned.
    for (const Laid& f : under.frames)
        if (f.box.contains(laid)) return {};
    return {QStringLiteral("the overlay %1 lies in no frame of the diagram").arg(describe(laid))};
}

} // namespace sertavo::art
