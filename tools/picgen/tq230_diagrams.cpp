// The center board: TQ230 between its two line channels and the user CPU, on a 16-bit
// or an 8-bit data bus, wired for Full or Half transfer.

#include "assets/art_drawings.h"
#include "diagrams.h"
#include "part_pictures.h"
#include "satellite_parts.h"

namespace sertavo::picgen {

// Every variant comes from the two arguments. The title's second line, the jumper setting, the
// data-bus name and width, whether /BHE appears and the caption under the CPU all switch on `full`
// and `wide`. Everything else is placed at fixed coordinates.
Drawing drawTQ230(Duplex duplex, DataBus bus) {
    Sheet sheet(kDiagramSize);
    const bool full = duplex == Duplex::Full;
    const bool wide = bus == DataBus::Bits16;
    sheet.title(QStringLiteral("TQ230 センタボード接続図"),
                QStringLiteral("Center-Board  %1 / %2")
                    .arg(full ? QStringLiteral("全2重") : QStringLiteral("半2重"),
                         wide ? QStringLiteral("16bit-Bus") : QStringLiteral("8bit-Bus")));

    const QRectF body(280, 40, 112, 348);
    // The name sits where no pin names stand beside it.
    Chip chip(sheet, body, QStringLiteral("TQ230"), QStringLiteral("センタボード"),
              QPointF(body.center().x(), 133));

    // Two line channels, each with its own connector, pairs and transceiver.
    for (int c = 1; c <= 2; ++c) {
        // Channel c gets a box 232 wide and 114 high, stepped 122 down per channel. Channel 1
        // starts at y 32 and channel 2 at y 154, which leaves an 8-unit gap between them. The
        // returned TXD and RXD points set the y of the chip's left pins, so each wire runs level.
        const LineSignals line =
            drawCenterChannel(sheet, QRectF(4, 32 + 122 * (c - 1), 232, 114), duplex, c);
        // The channel number is appended to the pin names, giving TXD1/RXD1 and then TXD2/RXD2.
        const QString n = QString::number(c);
        sheet.wire({chip.pin(Side::Left, line.txd.y(), QStringLiteral("TXD") + n), line.txd});
        sheet.wire({line.rxd, chip.pin(Side::Left, line.rxd.y(), QStringLiteral("RXD") + n)});
    }

    // The Full/Half jumper, the oscillator and the reset button.
    const qreal fhY = 298, clkY = 337, resetY = 364;
    // The jumper box is 26 high and centred on fhY, so it spans 285 to 311. Supply goes on its top
    // centre and ground on its bottom centre. Its right edge at fhY meets the F/H pin.
    const QRectF jmp(200, fhY - 13, 12, 26);
    sheet.supply(QPointF(jmp.center().x(), jmp.top()));
    sheet.ground(QPointF(jmp.center().x(), jmp.bottom()));
    // art::drawJumper receives 1 for Full and 2 for Half.
    sheet.part(QStringLiteral("jumper"), jmp, QSizeF(10, 22),
               [full](QPainter& p) { art::drawJumper(p, full ? 1 : 2); });
    sheet.wire({QPointF(jmp.right(), fhY), chip.pin(Side::Left, fhY, QStringLiteral("F/H"))});
    sheet.signal(QPointF(jmp.left() - 4, fhY - 6),
                 full ? QStringLiteral("JMP-F") : QStringLiteral("JMP-H"),
                 Qt::AlignRight | Qt::AlignVCenter, 9, kText, true);
    sheet.japanese(QPointF(jmp.left() - 4, fhY + 7),
                   full ? QStringLiteral("全2重") : QStringLiteral("半2重"),
                   Qt::AlignRight | Qt::AlignVCenter, 10);
    // The oscillator's top is placed 11.5 above clkY, and the reset button's top 12.5 above
    // resetY. A wire from each right edge at that y then runs straight into the CLK or /RESET pin.
    const QRectF osc = placeOscillator(sheet, QPointF(190, clkY - 11.5));
    sheet.wire({QPointF(osc.right(), clkY), chip.pin(Side::Left, clkY, QStringLiteral("CLK"))});
    sheet.japanese(QPointF(osc.left() - 4, clkY), QStringLiteral("発振器 48MHz"),
                   Qt::AlignRight | Qt::AlignVCenter, 10);
    const QRectF reset = placeResetButton(sheet, QPointF(190, resetY - 12.5));
    sheet.wire(
        {QPointF(reset.right(), resetY), chip.pin(Side::Left, resetY, QStringLiteral("/RESET"))});
    sheet.signal(QPointF(reset.left() - 4, resetY), QStringLiteral("RESET"),
                 Qt::AlignRight | Qt::AlignVCenter, 10, kText, true);

    // The user CPU on the chip's bus.
    const QRectF cpuBody(476, 40, 112, 286);
    // The CPU body spans y 40 to 326, and its name sits at y 300, below the last bus pin at 276.
    Chip cpu(sheet, cpuBody, QStringLiteral("User CPU"), {}, QPointF(cpuBody.center().x(), 300));
    // Both ends of a Line share one y. A width above 1 makes it a bus, and fromChip picks which
    // end carries the arrow.
    struct Line {
        qreal y;
        QString chipName, cpuName;
        int width; // 1: a single line
        bool fromChip;
    };
    QList<Line> lines;
    lines << Line{78, wide ? QStringLiteral("D0-15") : QStringLiteral("D0-7"),
                  wide ? QStringLiteral("D0-15") : QStringLiteral("D0-7"), wide ? 16 : 8, false}
          << Line{118, QStringLiteral("A0-10"), QStringLiteral("A0-10"), 11, false};
    // /BHE exists only on the 16-bit bus. On the 8-bit bus its slot near y 150 instead gets a note
    // at y 156, drawn further down.
    if (wide) lines << Line{150, QStringLiteral("/BHE"), QStringLiteral("/BHE"), 1, false};
    lines << Line{178, QStringLiteral("/CS"), QStringLiteral("/CS"), 1, false}
          << Line{198, QStringLiteral("/RD"), QStringLiteral("/RD"), 1, false}
          << Line{218, QStringLiteral("/WR"), QStringLiteral("/WR"), 1, false}
          << Line{256, QStringLiteral("/INT0"), QStringLiteral("/IRQ0"), 1, true}
          << Line{276, QStringLiteral("/INT1"), QStringLiteral("/IRQ1"), 1, true};
    for (const Line& l : lines) {
        const QPointF a = chip.pin(Side::Right, l.y, l.chipName);
        const QPointF b = cpu.pin(Side::Left, l.y, l.cpuName);
        // Multi-line entries are drawn as a bus with their line count (16 or 8 data lines, 11
        // address lines) and get no arrow.
        if (l.width > 1) {
            sheet.bus({a, b}, l.width);
            continue;
        }
        sheet.wire({a, b});
        // Only the two interrupt lines set fromChip, so they get their arrow at the CPU end. Every
        // other single line gets it at the chip end.
        if (l.fromChip)
            sheet.arrow(b, Side::Right);
        else
            sheet.arrow(a, Side::Left);
    }
    // The group labels sit at x 434, midway between the chip's right edge at 392 and the CPU's
    // left edge at 476.
    sheet.japanese(QPointF(434, 82), QStringLiteral("データ"), Qt::AlignHCenter | Qt::AlignTop, 9);
    sheet.japanese(QPointF(434, 122), QStringLiteral("アドレス"), Qt::AlignHCenter | Qt::AlignTop,
                   9);
    sheet.japanese(QPointF(434, 288), QStringLiteral("割り込み"), Qt::AlignHCenter | Qt::AlignTop,
                   9);
    sheet.japanese(QPointF(cpuBody.center().x(), cpuBody.bottom() + 6),
                   wide ? QStringLiteral("16ビットバス") : QStringLiteral("8ビットバス"),
                   Qt::AlignHCenter | Qt::AlignTop, 11, kText, true);
    sheet.japanese(QPointF(cpuBody.center().x(), cpuBody.bottom() + 22),
                   QStringLiteral("（Little／Big 共通）"), Qt::AlignHCenter | Qt::AlignTop, 9);

    // Status LEDs under the chip.
    const QList<std::tuple<qreal, QString, QString, int>> leds = {
        {300, QStringLiteral("SCAN"), QStringLiteral("SCAN"), 0},
        {336, QStringLiteral("#CHK1"), QStringLiteral("Chk1"), 0},
        {372, QStringLiteral("#CHK2"), QStringLiteral("Chk2"), 0}};
    // The LEDs hang from bottom pins at x 300, 336 and 372, which are 36 apart. Each LED's left
    // edge is at x − 7.5 and its top 10 below the pin end. All three pass colour 0.
    for (const auto& [x, pinName, label, colour] : leds) {
        const QPointF end = chip.pin(Side::Bottom, x, pinName);
        const QRectF led = placeLed(sheet, QPointF(x - 7.5, end.y() + 10), colour);
        sheet.wire({end, QPointF(x, led.top())});
        sheet.arrow(QPointF(x, led.top()), Side::Bottom);
        sheet.signal(QPointF(x, led.bottom() + 1), label, Qt::AlignHCenter | Qt::AlignTop, 9);
    }
    drawNotes(sheet, QPointF(404, 386),
              {QStringLiteral("SCAN：スキャン中に点灯"), QStringLiteral("Chk1/Chk2：異常イベント"),
               QStringLiteral("INT0/INT1：User CPU への割り込み要求")});
    if (!wide)
        sheet.japanese(QPointF(434, 156), QStringLiteral("（/BHE なし）"),
                       Qt::AlignHCenter | Qt::AlignVCenter, 9);
    // The sheet is finished only after every part, wire and label has been placed.
    return sheet.finish();
}

} // namespace sertavo::picgen
