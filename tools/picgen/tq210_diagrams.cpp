// Boards No1 and No3 (TQ210 masters), alone or with their cascade board, and the
// cascade boards No2 and No4.

#include "diagrams.h"
#include "part_pictures.h"
#include "satellite_parts.h"

namespace sertavo::picgen {

namespace {

// Shared by the master and cascade diagrams. Both place it at (8, 336) under the pin rows.
const QStringList kNotes = {
    QStringLiteral("STB1：DOを更新する時"),       QStringLiteral("STB2：DIを取り込む時"),
    QStringLiteral("SSA：更新と取り込みの順序"),  QStringLiteral("SSB：DI取り込みのハンドシェーク"),
    QStringLiteral("SE：シリアルデータ送信待ち"), QStringLiteral("CLR：押す間DOを0に"),
    QStringLiteral("カウンタ入力 0～5：C1～C6")};

// The signals the cascade cable carries from the master to its cascade board.
const QStringList kCascadeNets = {QStringLiteral("RXD"), QStringLiteral("TXD"),
                                  QStringLiteral("F/H"), QStringLiteral("CLK"),
                                  QStringLiteral("SA0-5")};

// The "+1" that makes the cascade board answer at the master's SA + 1.
QRectF drawAddOne(Sheet& s, QPointF centre) {
    // A 44 by 24 box centred on `centre`. It is returned so callers can wire to its left and right
    // edges.
    const QRectF box(centre - QPointF(22, 12), QSizeF(44, 24));
    QPainter& p = s.p();
    // save/restore keeps this pen and brush from leaking into later drawing on the same painter.
    p.save();
    p.setPen(QPen(kBus, 1.4));
    p.setBrush(QColor(60, 50, 0));
    p.drawRoundedRect(box, 4, 4);
    p.restore();
    s.body(QStringLiteral("+1"), box);
    s.signal(box.center(), QStringLiteral("+1"), Qt::AlignCenter, 13, kBus, true);
    return box;
}

// The strip under a master's diagram: the cascade cable to its cascade board, whose
// chip answers at SA + 1.
void drawCascadeStrip(Sheet& s, qreal top) {
    // Starts just below `top` and ends 4 units above the bottom of the nested sheet. Callers pass
    // kDiagramSize.height(), so the strip fills the height the nested size adds.
    const QRectF strip(4, top + 6, 592, kNestedDiagramSize.height() - top - 10);
    s.block(strip, QStringLiteral("カスケード接続：マスタ → カスケードボード（スレーブ）"));
    // The five cascade nets lie 16 apart from y0. The 84-high connectors starting at y0 - 10 cover
    // y0..y0 + 64.
    const qreal y0 = top + 36, step = 16;
    const QRectF master = placeCascadeConnector(s, QRectF(78, y0 - 10, 18, 84));
    const QRectF slave = placeCascadeConnector(s, QRectF(214, y0 - 10, 18, 84));
    // The cable between the two connectors, in the cable's blue.
    s.wire(
        {QPointF(master.right(), master.center().y()), QPointF(slave.left(), slave.center().y())},
        kLine, 16);
    s.japanese(QPointF((master.right() + slave.left()) / 2, master.center().y()),
               QStringLiteral("ケーブル"), Qt::AlignCenter, 10, QColor(20, 40, 80));
    s.japanese(QPointF(master.center().x(), master.bottom() + 3), QStringLiteral("マスタ側"),
               Qt::AlignHCenter | Qt::AlignTop, 9);
    s.japanese(QPointF(slave.center().x(), slave.bottom() + 3),
               QStringLiteral("カスケードボード側"), Qt::AlignHCenter | Qt::AlignTop, 9);
    // The body is step * 4 + 24 = 88 high from y0 - 12, so all five pins at y0..y0 + 64 land on
    // it.
    const QRectF body(346, y0 - 12, 134, step * 4 + 24);
    Chip chip(s, body, QStringLiteral("TQ210"), QStringLiteral("カスケードボード"));
    for (int i = 0; i < kCascadeNets.size(); ++i) {
        const qreal y = y0 + step * i;
        // Index 4 is SA0-5 in kCascadeNets. It is drawn as a thicker bus and passes through the +1
        // box instead of going straight to the chip.
        const bool sa = i == 4;
        s.wire({QPointF(50, y), QPointF(master.left(), y)}, sa ? kBus : kWire, sa ? 3.2 : 1.4);
        s.signal(QPointF(14, y), kCascadeNets[i], Qt::AlignLeft | Qt::AlignVCenter, 9);
        const QPointF pin = chip.pin(Side::Left, y, kCascadeNets[i]);
        if (!sa) {
            s.wire({QPointF(slave.right(), y), pin});
        } else {
            // The box spans x 268..312, between the slave connector's right edge at 232 and the
            // chip body at 346.
            const QRectF add = drawAddOne(s, QPointF(290, y));
            s.bus({QPointF(slave.right(), y), QPointF(add.left(), y)}, 6);
            s.bus({QPointF(add.right(), y), pin}, 6);
        }
    }
    const QStringList notes = {
        QStringLiteral("例：Board-1 が 01H"), QStringLiteral("→ Board-2 は 02H"),
        QStringLiteral("DI・DO・カウンタ等は"), QStringLiteral("マスタと同じ構成")};
    s.japanese(QPointF(494, y0 - 4), QStringLiteral("SA+1 で応答"),
               Qt::AlignLeft | Qt::AlignVCenter, 13, kText, true);
    // The last two notes drop 6 extra units, separating the worked example in the first two lines
    // from the remark after it.
    for (int i = 0; i < notes.size(); ++i)
        s.japanese(QPointF(494, y0 + 16 + 15 * i + (i >= 2 ? 6 : 0)), notes[i],
                   Qt::AlignLeft | Qt::AlignVCenter, 10);
}

} // namespace

// The nested form uses the taller kNestedDiagramSize and adds the cascade strip below the ordinary
// diagram. Everything else is identical to the plain form.
Drawing drawTQ210(bool nested) {
    Sheet sheet(nested ? kNestedDiagramSize : kDiagramSize);
    sheet.title(QStringLiteral("TQ210 ボード接続図"),
                nested ? QStringLiteral("Board-1 / Board-3 + カスケードボード")
                       : QStringLiteral("Board-1 / Board-3"),
                kSatelliteInterfaceSize.width());
    const LineSignals line = drawSatelliteInterface(sheet, Duplex::Full, Satellite::TQ210);
    Chip chip(sheet, kSatelliteChip, QStringLiteral("TQ210"), QStringLiteral("マスタ"));
    // RXD and F/H run from the interface into the chip, and TXD runs from the chip out to the
    // interface.
    sheet.wire({line.rxd, chip.pin(Side::Left, line.rxd.y(), QStringLiteral("RXD"))});
    sheet.wire({chip.pin(Side::Left, line.txd.y(), QStringLiteral("TXD")), line.txd});
    sheet.wire({line.fh, chip.pin(Side::Left, line.fh.y(), QStringLiteral("F/H"))});
    drawClockSAReset(sheet, chip, kMasterSA);
    drawTQ210Right(sheet, chip, kMasterBoards);
    drawTQ210PIO(sheet, chip, kMasterBoards);
    drawNotes(sheet, QPointF(8, 336), kNotes);
    // The strip's top is the plain diagram's height, so it starts below everything drawn above.
    if (nested) drawCascadeStrip(sheet, kDiagramSize.height());
    return sheet.finish();
}

Drawing drawTQ210Cascade() {
    Sheet sheet(kDiagramSize);
    const QRectF link(0, 0, 236, 282);
    sheet.title(QStringLiteral("TQ210 ボード接続図"),
                QStringLiteral("Board-2 / Board-4（スレーブ）"), link.width());
    sheet.block(link, QStringLiteral("カスケード接続（マスタから）"));
    const QRectF conn = placeCascadeConnector(sheet, QRectF(16, 64, 24, 120));
    sheet.japanese(QPointF(conn.center().x() + 4, conn.bottom() + 4), QStringLiteral("マスタから"),
                   Qt::AlignHCenter | Qt::AlignTop, 10);
    Chip chip(sheet, kSatelliteChip, QStringLiteral("TQ210"), QStringLiteral("カスケードボード"));
    // From the connector's pins to the chip's, fanning out without crossing.
    struct Net {
        // fromY is the net's height at the connector and toY at the chip pin. elbowX is where the
        // net turns vertically; 0 means it runs straight across.
        qreal fromY, elbowX, toY;
    };
    // RXD and TXD run straight. F/H, CLK and SA0-5 land at the chip pins 180, kClkY (240) and kSAY
    // (266). Each later net turns down further left (200, 176, 148) and lands lower, so no two
    // paths cross.
    const Net nets[] = {
        {82, 0, 82}, {116, 0, 116}, {140, 200, 180}, {160, 176, 240}, {178, 148, 266}};
    // The count of 5 matches both nets and kCascadeNets, and index i pairs them.
    for (int i = 0; i < 5; ++i) {
        const Net& n = nets[i];
        const QPointF from(conn.right(), n.fromY);
        const QPointF pin = chip.pin(Side::Left, n.toY, kCascadeNets[i]);
        QList<QPointF> path = {from};
        if (n.elbowX > 0) path << QPointF(n.elbowX, n.fromY) << QPointF(n.elbowX, n.toY);
        if (i == 4) {
            // The bus stops at x 170, which is the left edge of the +1 box centred at 192 (192 -
            // 22).
            path << QPointF(170, n.toY);
            sheet.bus(path, 6);
            const QRectF add = drawAddOne(sheet, QPointF(192, n.toY));
            sheet.bus({QPointF(add.right(), n.toY), pin}, 6);
        } else {
            path << pin;
            sheet.wire(path);
        }
        sheet.signal(QPointF(conn.right() + 4, n.fromY - 2), kCascadeNets[i],
                     Qt::AlignLeft | Qt::AlignBottom, 9);
    }
    sheet.japanese(QPointF(8, 232), QStringLiteral("回線・クロック・SAは"),
                   Qt::AlignLeft | Qt::AlignVCenter, 10);
    sheet.japanese(QPointF(8, 246), QStringLiteral("マスタと共用"),
                   Qt::AlignLeft | Qt::AlignVCenter, 10);
    sheet.japanese(QPointF(8, 268), QStringLiteral("SA+1 で応答"), Qt::AlignLeft | Qt::AlignVCenter,
                   11, kText, true);
    // An empty span and withClock = false leave only the reset button. This diagram shows the
    // clock and SA coming over the cable from the master instead.
    drawClockSAReset(sheet, chip, {}, false);
    drawTQ210Right(sheet, chip, kCascadeBoards);
    drawTQ210PIO(sheet, chip, kCascadeBoards);
    drawNotes(sheet, QPointF(8, 336), kNotes);
    return sheet.finish();
}

} // namespace sertavo::picgen
