/*
 * Draws a board's line interface onto a Sheet, either for a satellite board at the sheet's origin
 * or for one center-board channel inside a given rectangle. Small helpers each draw one part
 * (transceiver, pulse transformer, terminator, jumper, connector, outgoing signal wires) at
 * coordinates the caller passes. The two public functions lay out the line pairs for Full (two
 * pairs, one per direction) or Half (one pair that both directions share), then draw the
 * transceiver. They return the LineSignals points where the chip-side wires end at the right edge,
 * so the caller can carry those wires on.
 */
#include "line_interface.h"

#include "assets/art_drawings.h"

namespace sertavo::picgen {

namespace {

// The differential driver/receiver: a receiver turning the pair at rxY into RXD, a
// driver turning TXD into the pair at txY.
void drawTransceiver(Sheet& s, const QRectF& r, qreal rxY, qreal txY) {
    // The painter state is saved and restored around the box and triangles, so the pen and brush
    // set here do not carry over into anything the Sheet draws later.
    QPainter& p = s.p();
    p.save();
    p.setPen(QPen(QColor(90, 90, 96), 1));
    p.setBrush(art::kChipBody);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    p.setPen(QPen(kWire, 1.2));
    p.setBrush(Qt::NoBrush);
    // The triangles span the box minus 10 px on each side, and the wire stubs below fill that 10
    // px gap to the box edges. For trx(166, 64, 36, 70), l = 176 and rr = 192, so each triangle is
    // 16 px wide and 16 px high around its y.
    const qreal l = r.left() + 10, rr = r.right() - 10;
    // Receiver: points right.
    p.drawPolygon(QPolygonF({QPointF(l, rxY - 8), QPointF(rr, rxY), QPointF(l, rxY + 8)}));
    // Driver: points left.
    p.drawPolygon(QPolygonF({QPointF(rr, txY - 8), QPointF(l, txY), QPointF(rr, txY + 8)}));
    p.restore();
    s.body(QStringLiteral("transceiver"), r);
    s.wire({QPointF(r.left(), rxY), QPointF(l, rxY)}, kWire, 1.2);
    s.wire({QPointF(rr, rxY), QPointF(r.right(), rxY)}, kWire, 1.2);
    s.wire({QPointF(r.left(), txY), QPointF(l, txY)}, kWire, 1.2);
    s.wire({QPointF(rr, txY), QPointF(r.right(), txY)}, kWire, 1.2);
    // The label's bottom sits 2 px above the box, centered on it.
    s.signal(QPointF(r.center().x(), r.top() - 2), QStringLiteral("TRX"),
             Qt::AlignHCenter | Qt::AlignBottom, 9, kText, true);
}

void drawPulseTransformer(Sheet& s, const QRectF& r) {
    // The art keeps its natural size of 25×17 whatever r is; every caller here passes a 30×20
    // rectangle.
    s.part(QStringLiteral("pulse transformer"), r, QSizeF(25, 17),
           [](QPainter& p) { art::drawPulseTransformer(p, QSizeF(25, 17)); });
}

// Draws a pair with the crossing style. It is used where a pair must pass over another pair
// without joining it.
void crossingPair(Sheet& s, const QList<QPointF>& path) {
    s.crossing(path, kLine, 2.4);
}

// A resistor lying at the end of a stub from the pair.
void drawTerminator(Sheet& s, QPointF tap, qreal stub) {
    // The body starts `stub` px right of the tap and is centered on the tap's y. Every caller
    // passes 0, so the resistor begins at the tap itself.
    const QRectF body(tap.x() + stub, tap.y() - 5, 22, 10);
    s.part(QStringLiteral("terminator"), body, QSizeF(20, 9), [](QPainter& p) {
        // Translating by 20 and then rotating by 90° sends each point (x, y) of the upright 9×20
        // art to (20 − y, x). The art therefore lies on its side inside the 20×9 natural box.
        p.translate(20, 0);
        p.rotate(90);
        art::drawTerminator(p, QSizeF(9, 20));
    });
    s.signal(body.topRight() + QPointF(3, 5), QStringLiteral("Rt"),
             Qt::AlignLeft | Qt::AlignVCenter, 10, kText, true);
}

void drawJumper(Sheet& s, QPointF topLeft, Duplex duplex, qreal edgeX, qreal fhY) {
    // Callers pass topLeft.y = fhY − 13, so the 26 px body is centered on the F/H row. The wire at
    // fhY then leaves from the middle pin.
    const QRectF r(topLeft, QSizeF(12, 26));
    // Upper pair of pins: Full (high); lower pair: Half (low).
    s.supply(QPointF(r.center().x(), r.top()));
    s.ground(QPointF(r.center().x(), r.bottom()));
    s.part(QStringLiteral("jumper"), r, QSizeF(10, 22),
           [duplex](QPainter& p) { art::drawJumper(p, duplex == Duplex::Full ? 1 : 2); });
    // F/H is the middle pin, tied high or low by the cap.
    s.wire({QPointF(r.right(), fhY), QPointF(edgeX, fhY)});
    // Both labels sit right-aligned 4 px left of the jumper: the code name 6 px above its center,
    // the Japanese word 7 px below it.
    s.signal(QPointF(r.left() - 4, r.center().y() - 6),
             duplex == Duplex::Full ? QStringLiteral("JMP-F") : QStringLiteral("JMP-H"),
             Qt::AlignRight | Qt::AlignVCenter, 9, kText, true);
    s.japanese(QPointF(r.left() - 4, r.center().y() + 7),
               duplex == Duplex::Full ? QStringLiteral("全2重") : QStringLiteral("半2重"),
               Qt::AlignRight | Qt::AlignVCenter, 10);
}

void drawConnector(Sheet& s, QPointF topLeft, const QString& name) {
    // The connector art fills its 44×33 box, and the name is placed under it, 36 px below the top.
    s.part(QStringLiteral("line connector"), QRectF(topLeft, QSizeF(44, 33)), QSizeF(44, 33),
           [](QPainter& p) { art::drawLineConnector(p, QSizeF(44, 33)); });
    s.japanese(topLeft + QPointF(2, 36), name, Qt::AlignLeft | Qt::AlignTop, 10);
}

// Signal wires leaving towards the chip: RXD out of the receiver, TXD into the driver.
LineSignals drawSignalsOut(Sheet& s, qreal fromX, qreal edgeX, qreal rxY, qreal txY, qreal fhY) {
    // The returned points are in LineSignals order (txd, rxd, fh), all at edgeX. The TXD arrow
    // points left into the driver, and the RXD arrow points right towards the chip.
    s.wire({QPointF(fromX, rxY), QPointF(edgeX, rxY)});
    s.wire({QPointF(edgeX, txY), QPointF(fromX, txY)});
    s.arrow(QPointF(fromX + 1, txY), Side::Left);
    s.arrow(QPointF(edgeX - 6, rxY), Side::Right);
    const qreal mid = (fromX + edgeX) / 2;
    s.signal(QPointF(mid, rxY - 2), QStringLiteral("RXD"), Qt::AlignHCenter | Qt::AlignBottom, 9);
    s.signal(QPointF(mid, txY - 2), QStringLiteral("TXD"), Qt::AlignHCenter | Qt::AlignBottom, 9);
    s.signal(QPointF(edgeX - 16, fhY - 2), QStringLiteral("F/H"),
             Qt::AlignHCenter | Qt::AlignBottom, 9);
    return {QPointF(edgeX, txY), QPointF(edgeX, rxY), QPointF(edgeX, fhY)};
}

} // namespace

LineSignals drawSatelliteInterface(Sheet& s, Duplex duplex, Satellite which) {
    // The block covers the whole 236×226 interface, and its width is the right edge where the
    // signals leave. The receiver row (82) lies above the driver row (116), and the F/H row (168)
    // lies below both.
    const QSizeF size = kSatelliteInterfaceSize;
    const qreal edge = size.width();
    s.block(QRectF(QPointF(0, 0), size), duplex == Duplex::Full
                                             ? QStringLiteral("回線インタフェース（全2重）")
                                             : QStringLiteral("回線インタフェース（半2重）"));
    drawConnector(s, QPointF(6, 26), QStringLiteral("上位側"));
    drawConnector(s, QPointF(6, 146),
                  which == Satellite::TQ210 ? QStringLiteral("下位側")
                                            : QStringLiteral("下位側（未使用）"));

    const QRectF trx(166, 64, 36, 70);
    const qreal rxY = 82, txY = 116, fhY = 168;
    // Each pair runs from the upper connector's rows (36, 52) down to the lower connector's rows
    // (168, 152), linking the two connectors. The down pair runs at x = 92 and the up pair inside
    // it at x = 70.
    if (duplex == Duplex::Full) {
        // Down pair (center to stations) outside, up pair inside; both pass through.
        const qreal down = 92, up = 70;
        s.pair({QPointF(50, 36), QPointF(down, 36), QPointF(down, 168), QPointF(50, 168)});
        s.pair({QPointF(50, 52), QPointF(up, 52), QPointF(up, 152), QPointF(50, 152)});
        s.pair({QPointF(down, rxY), QPointF(112, rxY)});
        // The up pair's stubs start at x = 70 and have to pass the down pair at x = 92 on their
        // way right, so they are drawn as crossings.
        crossingPair(s, {QPointF(up, txY), QPointF(112, txY)});
        crossingPair(s, {QPointF(up, 136), QPointF(104, 136)});
        s.pair({QPointF(down, 146), QPointF(104, 146)});
        for (QPointF j :
             {QPointF(down, rxY), QPointF(up, txY), QPointF(up, 136), QPointF(down, 146)})
            s.junction(j, kLine);
        // Each pair gets its own terminator at x = 104: the up pair at y = 136 and the down pair
        // at y = 146.
        drawTerminator(s, QPointF(104, 136), 0);
        drawTerminator(s, QPointF(104, 146), 0);
        drawPulseTransformer(s, QRectF(112, rxY - 10, 30, 20));
        drawPulseTransformer(s, QRectF(112, txY - 10, 30, 20));
        s.pair({QPointF(142, rxY), QPointF(trx.left(), rxY)});
        s.pair({QPointF(142, txY), QPointF(trx.left(), txY)});
        s.japanese(QPointF(down + 4, 36), QStringLiteral("下り"), Qt::AlignLeft | Qt::AlignVCenter,
                   10, kLine);
        s.japanese(QPointF(up + 4, 52), QStringLiteral("上り"), Qt::AlignLeft | Qt::AlignVCenter,
                   10, kLine);
        s.japanese(QPointF(8, 214), QStringLiteral("下り：センタボードから　上り：センタボードへ"),
                   Qt::AlignLeft | Qt::AlignVCenter, 10);
    } else {
        // One pair carries both directions.
        const qreal line = 80, pairY = (rxY + txY) / 2;
        s.pair({QPointF(50, 44), QPointF(line, 44), QPointF(line, 160), QPointF(50, 160)});
        s.pair({QPointF(line, pairY), QPointF(112, pairY)});
        s.pair({QPointF(line, 141), QPointF(104, 141)});
        s.junction(QPointF(line, pairY), kLine);
        s.junction(QPointF(line, 141), kLine);
        drawTerminator(s, QPointF(104, 141), 0);
        drawPulseTransformer(s, QRectF(112, pairY - 10, 30, 20));
        // At x = 152 the one pair splits to both transceiver rows, so the receiver and the driver
        // share it.
        s.pair({QPointF(142, pairY), QPointF(152, pairY)});
        s.pair({QPointF(trx.left(), rxY), QPointF(152, rxY), QPointF(152, txY),
                QPointF(trx.left(), txY)});
        s.junction(QPointF(152, pairY), kLine);
        s.japanese(QPointF(line + 4, 36), QStringLiteral("送受信共用ペア"),
                   Qt::AlignLeft | Qt::AlignVCenter, 10, kLine);
        s.japanese(QPointF(8, 214), QStringLiteral("1組のペアで送信と受信を交互に行う"),
                   Qt::AlignLeft | Qt::AlignVCenter, 10);
    }
    // The transceiver is drawn after the pairs, and this happens in both modes. The Rt note at y =
    // 199 is also shared; only the line at y = 214 depends on the mode.
    drawTransceiver(s, trx, rxY, txY);
    s.japanese(QPointF(8, 199), QStringLiteral("Rt：回線の末端のボードだけ"),
               Qt::AlignLeft | Qt::AlignVCenter, 10);
    // This places the jumper at (176, 155), so its center is at fhY = 168.
    drawJumper(s, QPointF(176, fhY - 13), duplex, edge, fhY);
    // Signal wires run from the transceiver's right side at 202 to the interface edge at 236.
    return drawSignalsOut(s, trx.right(), edge, rxY, txY, fhY);
}

LineSignals drawCenterChannel(Sheet& s, const QRectF& r, Duplex duplex, int channel) {
    // Vertical positions are offsets from r.top(), so the same channel can be drawn at different
    // heights. Each channel gets a block titled with its number.
    const qreal t = r.top(), edge = r.right();
    const QString n = QString::number(channel);
    s.block(r, QStringLiteral("回線 %1").arg(n));
    drawConnector(s, QPointF(r.left() + 6, t + 30), QStringLiteral("RXD") + n);
    const QRectF trx(168, t + 26, 36, 64);
    // Here the driver row (t + 40) lies above the receiver row (t + 76), the reverse of the
    // satellite layout.
    const qreal txY = t + 40, rxY = t + 76;
    if (duplex == Duplex::Full) {
        // The down pair is driven from TXD, the up pair feeds RXD.
        s.pair({QPointF(50, txY), QPointF(112, txY)});
        s.pair({QPointF(50, t + 54), QPointF(84, t + 54), QPointF(84, rxY), QPointF(112, rxY)});
        // A branch from the down pair at x = 72 goes up to t + 22 and ends at a terminator.
        s.pair({QPointF(72, txY), QPointF(72, t + 22), QPointF(80, t + 22)});
        s.junction(QPointF(72, txY), kLine);
        drawTerminator(s, QPointF(80, t + 22), 0);
        // The up pair turns down at x = 84 to reach rxY, then continues to its terminator at t +
        // 98.
        s.pair({QPointF(84, rxY), QPointF(84, t + 98), QPointF(104, t + 98)});
        s.junction(QPointF(84, rxY), kLine);
        drawTerminator(s, QPointF(104, t + 98), 0);
        drawPulseTransformer(s, QRectF(112, txY - 10, 30, 20));
        drawPulseTransformer(s, QRectF(112, rxY - 10, 30, 20));
        s.pair({QPointF(142, txY), QPointF(trx.left(), txY)});
        s.pair({QPointF(142, rxY), QPointF(trx.left(), rxY)});
        s.japanese(QPointF(144, txY - 2), QStringLiteral("下り"), Qt::AlignLeft | Qt::AlignBottom,
                   10, kLine);
        s.japanese(QPointF(144, rxY - 2), QStringLiteral("上り"), Qt::AlignLeft | Qt::AlignBottom,
                   10, kLine);
    } else {
        // pairY = t + 58, midway between t + 40 and t + 76. The single pair splits at x = 152 to
        // both transceiver rows, as on the satellite.
        const qreal pairY = (txY + rxY) / 2;
        s.pair({QPointF(50, t + 46), QPointF(76, t + 46), QPointF(76, pairY), QPointF(112, pairY)});
        s.pair({QPointF(96, pairY), QPointF(96, t + 98), QPointF(104, t + 98)});
        s.junction(QPointF(96, pairY), kLine);
        drawTerminator(s, QPointF(104, t + 98), 0);
        drawPulseTransformer(s, QRectF(112, pairY - 10, 30, 20));
        s.pair({QPointF(142, pairY), QPointF(152, pairY)});
        s.pair({QPointF(trx.left(), txY), QPointF(152, txY), QPointF(152, rxY),
                QPointF(trx.left(), rxY)});
        s.junction(QPointF(152, pairY), kLine);
        s.japanese(QPointF(82, t + 40), QStringLiteral("送受信共用"),
                   Qt::AlignLeft | Qt::AlignVCenter, 10, kLine);
    }
    // The transceiver's driver is on top here: the center sends on the down pair.
    drawTransceiver(s, trx, rxY, txY);
    // These wires are drawn inline rather than through drawSignalsOut because the center channel
    // has no F/H jumper. The fh point it returns is a default QPointF.
    s.wire({QPointF(trx.right(), rxY), QPointF(edge, rxY)});
    s.wire({QPointF(edge, txY), QPointF(trx.right(), txY)});
    s.arrow(QPointF(trx.right() + 1, txY), Side::Left);
    s.arrow(QPointF(edge - 6, rxY), Side::Right);
    return {QPointF(edge, txY), QPointF(edge, rxY), QPointF()};
}

} // namespace sertavo::picgen
