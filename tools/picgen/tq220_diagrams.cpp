// Board No5 (TQ220) in each IOS mode: the roles of its sixteen pins come from the same
// pin patterns the board window lays its pins out by.

#include "board/board_logic.h"
#include "board_table.h"
#include "diagrams.h"
#include "part_pictures.h"
#include "satellite_parts.h"

namespace sertavo::picgen {

namespace {

enum class PinRole { DI, DO, PWM, Counter };

// Pin k's role in IOS mode `ios`: inputs and outputs as the board lays them out; of the
// pins the board hides, the upper four drive the PWM board and the middle four feed
// the counter.
PinRole pinRole(int ios, int k) {
    // The pattern lists pin 15 first, so pin k is read from the end. With 16 characters, pin 0 is
    // index 15 and pin 15 is index 0.
    const std::string_view pattern = kIOSPinPatterns[ios];
    switch (pattern[pattern.size() - 1 - k]) {
    case 'I':
        return PinRole::DI;
    case 'O':
        return PinRole::DO;
    // Any character other than 'I' or 'O' marks a pin the board hides. Of those, pins 12 to 15 are
    // PWM and every lower one is Counter.
    default:
        return k >= 12 ? PinRole::PWM : PinRole::Counter;
    }
}

// The centre of pin k, spaced as the board spaces its pins.
qreal pinX(int k) {
    // Built once, on the first call. Frame 4 is board No5.
    static const std::array<qreal, 16> xs = [] {
        std::array<qreal, 16> byPin{};
        const std::vector<BoardPart> pins = pinSwitches(4);
        const std::vector<qreal> x = spreadLikeTheBoard(pins, kPinRowLeft, kPinRowRight);
        for (std::size_t i = 0; i < pins.size(); ++i)
            byPin[numberOnBoard(pins[i])] = x[i];
        return byPin;
    }();
    return xs[k];
}

// The board's caption under pin k.
QString pinCaption(int k) {
    // A linear search on each call. It returns an empty string when no switch carries the number
    // k.
    for (const BoardPart& p : pinSwitches(4))
        if (numberOnBoard(p) == k) return p.caption;
    return {};
}

// Indexed by pin number minus 12: pin 12 is CWON and pin 15 is CCW-Pulse.
const char* const kPwmNames[] = {"CWON", "CCWON", "CW-Pulse", "CCW-Pulse"};

// The sixteen pins below the chip, each drawn as its role makes it.
void drawPinRow(Sheet& s, Chip& chip, int ios) {
    const qreal rail = 344, top = 352;
    // One 16-line bus leaves the chip bottom at x 360 and drops to the rail at 344. The rail then
    // runs from pin 15 on the left to pin 0 on the right.
    s.bus({chip.pin(Side::Bottom, 360, QStringLiteral("P0-15")), QPointF(360, rail)}, 16);
    s.wire({QPointF(pinX(15), rail), QPointF(pinX(0), rail)});
    for (int k = 0; k < 16; ++k) {
        const qreal x = pinX(k);
        s.junction(QPointF(x, rail));
        // DI and DO pins get their own part hanging below the rail, captioned at top + 30. PWM and
        // counter pins get only a caption beside the pin, left or right of it, because
        // drawPwmBoard and drawCounterBlock draw their wires down from the same rail height.
        switch (pinRole(ios, k)) {
        case PinRole::DI:
            s.wire({QPointF(x, rail), QPointF(x, top)});
            placeDip(s, QPointF(x - 5, top), false, false, 0.9);
            s.signal(QPointF(x, top + 30), pinCaption(k), Qt::AlignHCenter | Qt::AlignTop, 9);
            break;
        case PinRole::DO:
            s.wire({QPointF(x, rail), QPointF(x, top)});
            placeLed(s, QPointF(x - 7.5, top), 0);
            s.signal(QPointF(x, top + 30), pinCaption(k), Qt::AlignHCenter | Qt::AlignTop, 9);
            break;
        case PinRole::PWM:
            s.signal(QPointF(x - 3, top + 2), pinCaption(k), Qt::AlignRight | Qt::AlignTop, 9);
            break;
        case PinRole::Counter:
            s.signal(QPointF(x + 3, top + 2), pinCaption(k), Qt::AlignLeft | Qt::AlignTop, 9);
            break;
        }
    }
    // Names of the switch and LED groups under them.
    int k = 15;
    // Walks the pins from 15 down in runs of one role. j ends at the run's lowest pin and only DI
    // and DO runs are named, centred between the run's end pins. For example, if pins 15..12 are
    // PWM and 11..8 are DO, the first pass (k 15, j 12) writes nothing and the next (k 11, j 8)
    // centres the DO name between pins 11 and 8.
    while (k >= 0) {
        const PinRole role = pinRole(ios, k);
        int j = k;
        while (j > 0 && pinRole(ios, j - 1) == role)
            --j;
        const qreal mid = (pinX(k) + pinX(j)) / 2;
        if (role == PinRole::DI || role == PinRole::DO)
            s.japanese(QPointF(mid, top + 46),
                       role == PinRole::DI ? QStringLiteral("DI：スイッチ")
                                           : QStringLiteral("DO：LED"),
                       Qt::AlignHCenter | Qt::AlignVCenter, 10);
        // The next run starts below this one. When a run reaches pin 0, k becomes -1 and the loop
        // ends.
        k = j - 1;
    }
}

// The PWM board: the drive circuit and the motor (IOS 7) or the lamp (IOS 6), fed from
// pins 12 to 15.
void drawPwmBoard(Sheet& s, bool motor) {
    // The board fills the lower left of the sheet, where the notes stand on the other modes.
    const QRectF board(4, 330, 232, 116);
    s.block(board, QStringLiteral("PWMボード"));
    const QRectF load = placeMotorOrLamp(s, QRectF(10, 350, 126, 42), motor);
    const QRectF drv = placePwmDriver(s, QPointF(14, 404));
    // A 2-wide wire rises from the driver's top middle to 4 units inside the load's bottom edge,
    // so it meets the picture.
    s.wire({QPointF(drv.center().x(), drv.top()), QPointF(drv.center().x(), load.bottom() - 4)},
           kWire, 2);
    s.japanese(QPointF(142, 348), motor ? QStringLiteral("モータ") : QStringLiteral("ランプ"),
               Qt::AlignLeft | Qt::AlignTop, 10, kText, true);
    const QStringList notes =
        motor ? QStringList{QStringLiteral("DO下位バイト"), QStringLiteral("bit0-5：デューティ"),
                            QStringLiteral("bit6,7：回転方向")}
              : QStringList{QStringLiteral("DO下位バイト"), QStringLiteral("bit0-5：明るさ"),
                            QStringLiteral("40Hの時だけ点灯")};
    for (int i = 0; i < notes.size(); ++i)
        s.japanese(QPointF(142, 363 + 12 * i), notes[i], Qt::AlignLeft | Qt::AlignTop, 9);
    // Pins 12 to 15 into the drive circuit, the leftmost pin turning highest.
    for (int i = 0; i < 4; ++i) {
        // i 0 to 3 gives pins 15 to 12 at y 404, 415, 426 and 437. Each wire drops from the rail
        // height 344 to its y, then runs left to the driver's right edge.
        const int k = 15 - i;
        const qreal y = 404 + 11 * i;
        s.wire({QPointF(pinX(k), 344), QPointF(pinX(k), y), QPointF(drv.right(), y)});
        s.arrow(QPointF(drv.right(), y), Side::Left);
        s.tag(QPointF(104, y), QString::fromLatin1(kPwmNames[k - 12]));
    }
}

// The counter's count and clear inputs, fed to pins 4 to 7, in the board's order and
// under the board's captions.
void drawCounterBlock(Sheet& s) {
    // Pin 7 is left of pin 4, so the block runs from 14 left of pin 7 to 14 right of pin 4 and
    // takes in all four counter pins.
    const QRectF block(pinX(7) - 14, 374, pinX(4) - pinX(7) + 28, 72);
    s.block(block, {});
    for (int k = 4; k <= 7; ++k)
        s.wire({QPointF(pinX(k), 344), QPointF(pinX(k), block.top())});
    s.japanese(QPointF(block.center().x(), block.top() + 10), QStringLiteral("カウンタ入力"),
               Qt::AlignCenter, 10, kText, true);
    const std::vector<BoardPart> inputs = counterInputs(4);
    // Places the board's counter buttons inside the block, 22 units in from each side, in the
    // board's order and spacing.
    const std::vector<qreal> xs = spreadLikeTheBoard(inputs, block.left() + 22, block.right() - 22);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const QRectF b = placePushButton(s, QPointF(xs[i] - 6.8, block.top() + 20), false, 0.8);
        // A button with an empty caption keeps only the count or clear label below it.
        if (!inputs[i].caption.isEmpty())
            s.signal(QPointF(xs[i], b.bottom() + 1), inputs[i].caption,
                     Qt::AlignHCenter | Qt::AlignTop, 9);
        // The input whose index equals kBoard5ClearInput is labelled as the clear input, and every
        // other input as a count input.
        const bool clears = inputs[i].id.index == kBoard5ClearInput;
        s.japanese(QPointF(xs[i], b.bottom() + 13),
                   clears ? QStringLiteral("クリア") : QStringLiteral("カウント"),
                   Qt::AlignHCenter | Qt::AlignTop, 9);
    }
}

} // namespace

Drawing drawTQ220(int ios) {
    Sheet sheet(kDiagramSize);
    // Modes 6 and up drive the PWM board. Those modes leave out STB2, SSA and SSB, and replace the
    // notes with the PWM board.
    const bool pwm = ios >= 6;
    sheet.title(QStringLiteral("TQ220 ボード接続図"), QStringLiteral("Board-5  IOS %1").arg(ios),
                kSatelliteInterfaceSize.width());
    const LineSignals line = drawSatelliteInterface(sheet, Duplex::Full, Satellite::TQ220);
    Chip chip(sheet, kSatelliteChip, QStringLiteral("TQ220"), QStringLiteral("IOS %1").arg(ios));
    sheet.wire({line.rxd, chip.pin(Side::Left, line.rxd.y(), QStringLiteral("RXD"))});
    sheet.wire({chip.pin(Side::Left, line.txd.y(), QStringLiteral("TXD")), line.txd});
    sheet.wire({line.fh, chip.pin(Side::Left, line.fh.y(), QStringLiteral("F/H"))});

    // BPSS steps the clock down by one.
    const qreal bpssY = 208;
    // The lying DIP switch is wired from its right edge to the BPSS pin on the chip's left, above
    // the clock line.
    const QRectF bpss = placeDip(sheet, QPointF(246, bpssY - 5.5), true, false);
    sheet.wire({QPointF(bpss.right(), bpssY), chip.pin(Side::Left, bpssY, QStringLiteral("BPSS"))});
    sheet.signal(QPointF(bpss.center().x(), bpss.top() - 1), QStringLiteral("BPSS"),
                 Qt::AlignHCenter | Qt::AlignBottom, 9);
    // kBoard5SA holds one entry, so a single uncaptioned SA pair is drawn.
    drawClockSAReset(sheet, chip, kBoard5SA);

    const qreal x = chip.body().right() + Chip::kLead;
    const qreal monY = 58;
    // #MON is an output: the wire runs out to the LED at x 550 and the arrow points right.
    sheet.wire({chip.pin(Side::Right, monY, QStringLiteral("#MON")), QPointF(550, monY)});
    sheet.arrow(QPointF(550, monY), Side::Right);
    placeLed(sheet, QPointF(550, monY - 8), 0);
    sheet.signal(QPointF(568, monY), QStringLiteral("MON"), Qt::AlignLeft | Qt::AlignVCenter, 9);

    const qreal stb1Y = 84, stb2Y = 102, ssaY = 126, ssbY = 144;
    sheet.wire({chip.pin(Side::Right, stb1Y, QStringLiteral("STB1")), QPointF(552, stb1Y)});
    placeStrobeTerminal(sheet, QPointF(552, stb1Y - 5));
    sheet.arrow(QPointF(552, stb1Y), Side::Right);
    sheet.signal(QPointF(566, stb1Y), QStringLiteral("STB1"), Qt::AlignLeft | Qt::AlignVCenter, 9);
    if (!pwm) {
        sheet.wire({chip.pin(Side::Right, stb2Y, QStringLiteral("STB2")), QPointF(552, stb2Y)});
        placeStrobeTerminal(sheet, QPointF(552, stb2Y - 5));
        sheet.arrow(QPointF(552, stb2Y), Side::Right);
        sheet.signal(QPointF(566, stb2Y), QStringLiteral("STB2"), Qt::AlignLeft | Qt::AlignVCenter,
                     9);
        for (auto [y, name] :
             {std::pair{ssaY, QStringLiteral("SSA")}, std::pair{ssbY, QStringLiteral("SSB")}}) {
            const QRectF dip = placeDip(sheet, QPointF(532, y - 5.5), true, false);
            sheet.wire({QPointF(dip.left(), y), chip.pin(Side::Right, y, name)});
            sheet.arrow(QPointF(x, y), Side::Left);
            sheet.signal(QPointF(dip.right() + 3, y), name, Qt::AlignLeft | Qt::AlignVCenter, 9);
        }
    }

    const qreal clrY = 170;
    const QRectF clr = placePushButton(sheet, QPointF(532, clrY - 8.5), true);
    sheet.wire({QPointF(clr.left(), clrY), chip.pin(Side::Right, clrY, QStringLiteral("/CLR"))});
    sheet.arrow(QPointF(x, clrY), Side::Left);
    sheet.signal(QPointF(clr.right() + 3, clrY), QStringLiteral("CLR"),
                 Qt::AlignLeft | Qt::AlignVCenter, 9);
    sheet.japanese(QPointF(clr.left() - 4, clrY + 14), QStringLiteral("IO強制クリア"),
                   Qt::AlignRight | Qt::AlignVCenter, 9);

    // The IOS switch sets the mode the pins follow.
    const qreal iosY = 210;
    // The 31-high switch starts 15 above iosY, and its left edge feeds a three-line bus into the
    // IOS0-2 pin.
    const QRectF iosSw = placeIOSSwitch(sheet, QPointF(540, iosY - 15), ios);
    sheet.bus({QPointF(iosSw.left(), iosY), chip.pin(Side::Right, iosY, QStringLiteral("IOS0-2"))},
              3);
    sheet.signal(QPointF(iosSw.right() + 3, iosY), QStringLiteral("IOS"),
                 Qt::AlignLeft | Qt::AlignVCenter, 9);
    // The mode's selector text under the switch, split where it is long.
    const QString mode =
        QString::fromUtf8(kIOSItems[ios].data(), qsizetype(kIOSItems[ios].size())).mid(2).trimmed();
    // mid(2) drops the item's first two characters, and the rest is split at " & ". For a text "X
    // & Y", amp is 1, giving "X" and "& Y". The second line starts at the ampersand because
    // mid(amp + 1) skips only the space.
    const int amp = int(mode.indexOf(QLatin1String(" & ")));
    const QStringList modeLines =
        amp < 0 ? QStringList{mode} : QStringList{mode.left(amp), mode.mid(amp + 1)};
    // Each line sits 12 below the previous one, right-aligned at x 596 under the switch.
    for (int i = 0; i < modeLines.size(); ++i)
        sheet.signal(QPointF(596, iosY + 24 + 12 * i), modeLines[i],
                     Qt::AlignRight | Qt::AlignVCenter, 9, kNote);
    // Only mode 7 has a counter, so only mode 7 gets its two-lever mode switch and the counter
    // block.
    if (ios == 7) {
        // The counter's mode switch.
        const qreal cmY = 282;
        const QRectF cm = placeModeSwitch(sheet, QPointF(540, cmY - 15));
        sheet.bus({QPointF(cm.left(), cmY), chip.pin(Side::Right, cmY, QStringLiteral("CM0,1"))},
                  2);
        sheet.signal(QPointF(cm.right() + 3, cmY), QStringLiteral("Mode"),
                     Qt::AlignLeft | Qt::AlignVCenter, 9);
        sheet.japanese(QPointF(cm.left() - 4, cmY + 14), QStringLiteral("カウンタモード"),
                       Qt::AlignRight | Qt::AlignVCenter, 9);
    }

    drawPinRow(sheet, chip, ios);
    if (ios == 7) drawCounterBlock(sheet);
    // Mode 7 is drawn with the motor and any other PWM mode with the lamp. Otherwise the notes
    // take the lower left, starting at y 336.
    if (pwm)
        drawPwmBoard(sheet, ios == 7);
    else
        drawNotes(
            sheet, QPointF(8, 336),
            {QStringLiteral("IOS：16本の端子の使い方"), QStringLiteral("BPSS：クロックを1段下げる"),
             QStringLiteral("STB1：DOを更新する時"), QStringLiteral("STB2：DIを取り込む時"),
             QStringLiteral("SSA/SSB：STBのタイミング"), QStringLiteral("CLR：押す間DOを0に")});
    return sheet.finish();
}

} // namespace sertavo::picgen
