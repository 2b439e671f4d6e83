/*
 * Draws the parts that stand round a satellite chip on the TQ210 and TQ220 diagrams, at fixed
 * sheet coordinates. Each function takes a Sheet and a Chip the caller has already placed. It puts
 * part pictures on the sheet and wires them to points from chip.pin, asked for by side, height and
 * pin name. Where the boards decide the layout, the board indices go through sameOnEvery and
 * spreadLikeTheBoard, so the pin rows and counter buttons keep the boards' order, spacing and
 * captions. drawNotes is independent of the chip and only writes text lines.
 */
#include "satellite_parts.h"

#include "board_table.h"
#include "part_pictures.h"

#include <array>
#include <utility>

namespace sertavo::picgen {

namespace {

// A pair of SA switches (high digit, low digit) ending at `right`, as board saBoard
// shows them.
std::pair<QRectF, QRectF> placeSAPair(Sheet& s, qreal right, int saBoard) {
    // The pair spans 2 * 26 + 2 = 54 units ending at `right`: with right = 194 the high switch
    // covers 140..166 and the low one 168..194. A top of kSAY - 17 centres the 34-high rotary on
    // the SA line.
    constexpr qreal kWidth = 26, kGap = 2;
    // digits[0] goes to the high switch and digits[1] to the low one.
    const std::array<int, 2> digits = recommendedSADigits(saBoard);
    const QRectF hi = placeRotary(s, QPointF(right - 2 * kWidth - kGap, kSAY - 17), digits[0]);
    const QRectF lo = placeRotary(s, QPointF(hi.right() + kGap, kSAY - 17), digits[1]);
    return {hi, lo};
}

} // namespace

void drawClockSAReset(Sheet& s, Chip& chip, std::span<const int> saBoards, bool withClock) {
    if (withClock) {
        // The oscillator's right edge feeds a straight horizontal wire at kClkY into the CLK pin.
        const QRectF osc = placeOscillator(s, QPointF(196, 229));
        s.wire({QPointF(osc.right(), kClkY), chip.pin(Side::Left, kClkY, QStringLiteral("CLK"))});
        s.japanese(QPointF(osc.left() - 4, kClkY - 4), QStringLiteral("発振器"),
                   Qt::AlignRight | Qt::AlignVCenter, 11);
        s.signal(QPointF(258, kClkY - 8), QStringLiteral("48/24/12MHz"), Qt::AlignCenter, 9, kNote);
    }
    // An empty span draws no SA switches and no SA label at all; the cascade diagram relies on
    // this.
    if (!saBoards.empty()) {
        // The last board's pair is wired to the chip; the other board's pair stands left of
        // it, each under its board's name, as the two boards show them.
        qreal right = 194;
        QRectF leftmost;
        // Walks the boards from last to first, so the last board's pair ends at x 194 beside the
        // chip and each earlier pair moves left. For kMasterSA {0, 1}: board 1's pair covers
        // 140..194, then right = 128 and board 0's pair covers 74..128.
        for (auto b = saBoards.rbegin(); b != saBoards.rend(); ++b) {
            const auto [hi, lo] = placeSAPair(s, right, *b);
            // Only the first pass, the rightmost pair, gets the six-line SA bus to the chip.
            if (b == saBoards.rbegin())
                s.bus({QPointF(lo.right(), kSAY),
                       chip.pin(Side::Left, kSAY, QStringLiteral("SA0-5"))},
                      6);
            // Board captions go under the pairs only when there is more than one, so a lone board
            // such as kBoard5SA stays uncaptioned.
            if (saBoards.size() > 1)
                s.signal(QPointF((hi.left() + lo.right()) / 2, hi.bottom() + 2),
                         QStringLiteral("Board-%1").arg(boardNumberOfSA(*b)),
                         Qt::AlignHCenter | Qt::AlignTop, 9, kNote);
            // Overwritten on every pass, so after the loop this holds the high switch of the pair
            // drawn farthest left. The labels below are right-aligned against it.
            leftmost = hi;
            right = hi.left() - 12;
        }
        s.japanese(QPointF(leftmost.left() - 4, kSAY - 6), QStringLiteral("SA 設定"),
                   Qt::AlignRight | Qt::AlignVCenter, 11);
        s.japanese(QPointF(leftmost.left() - 4, kSAY + 8), QStringLiteral("上位・下位桁"),
                   Qt::AlignRight | Qt::AlignVCenter, 9);
    }
    // The button sits below the reset line, its top at kResetY + 2. The wire therefore leaves its
    // middle, runs right to x 276 and climbs to kResetY before reaching the pin.
    const QRectF reset = placeResetButton(s, QPointF(214, kResetY + 2));
    s.wire({QPointF(reset.right(), reset.center().y()), QPointF(276, reset.center().y()),
            QPointF(276, kResetY), chip.pin(Side::Left, kResetY, QStringLiteral("/RESET"))});
    s.signal(QPointF(reset.left() - 4, reset.center().y()), QStringLiteral("RESET"),
             Qt::AlignRight | Qt::AlignVCenter, 10, kText, true);
}

void drawTQ210Right(Sheet& s, Chip& chip, std::span<const int> boards) {
    // The outer end of the chip's right-hand leads. The arrows drawn here point left, marking
    // signals that go into the chip.
    const qreal x = chip.body().right() + Chip::kLead;
    // Serial input: data, clock and load into the chip.
    const QRectF sdi = placeSerialInput(s, QPointF(550, 62));
    const qreal sdiY = 58, sckY = 74, sldY = 90;
    // The serial-input picture's three terminals are 6 apart (68, 74, 80), while the chip pins are
    // 16 apart (58, 74, 90). SCK runs straight across. SDI and SLD jog at x 538 to reach their
    // pins.
    s.wire({QPointF(sdi.left(), 68), QPointF(538, 68), QPointF(538, sdiY),
            chip.pin(Side::Right, sdiY, QStringLiteral("SDI"))});
    s.wire({QPointF(sdi.left(), sckY), chip.pin(Side::Right, sckY, QStringLiteral("SCK"))});
    s.wire({QPointF(sdi.left(), 80), QPointF(538, 80), QPointF(538, sldY),
            chip.pin(Side::Right, sldY, QStringLiteral("SLD"))});
    for (qreal y : {sdiY, sckY, sldY})
        s.arrow(QPointF(x, y), Side::Left);
    s.japanese(QPointF(sdi.center().x(), 48), QStringLiteral("シリアル入力"), Qt::AlignCenter, 10);

    // SE lights while a serial word waits for the center.
    const qreal seY = 112;
    s.wire({chip.pin(Side::Right, seY, QStringLiteral("SE")), QPointF(550, seY)});
    // Offset by 8 so the 16-high LED is centred on the SE line. The arrow at its left edge points
    // right, away from the chip, marking an output.
    const QRectF se = placeLed(s, QPointF(550, seY - 8), 0);
    s.arrow(QPointF(se.left(), seY), Side::Right);
    s.signal(QPointF(se.right() + 3, seY), QStringLiteral("SE"), Qt::AlignLeft | Qt::AlignVCenter,
             9);

    // Strobe test terminals.
    const qreal stb1Y = 134, stb2Y = 152;
    s.wire({chip.pin(Side::Right, stb1Y, QStringLiteral("STB1")), QPointF(552, stb1Y)});
    // Offset by 5 so the 10-high terminal is centred on its line.
    placeStrobeTerminal(s, QPointF(552, stb1Y - 5));
    s.arrow(QPointF(552, stb1Y), Side::Right);
    s.signal(QPointF(566, stb1Y), QStringLiteral("STB1"), Qt::AlignLeft | Qt::AlignVCenter, 9);
    s.wire({chip.pin(Side::Right, stb2Y, QStringLiteral("STB2")), QPointF(552, stb2Y)});
    placeStrobeTerminal(s, QPointF(552, stb2Y - 5));
    s.arrow(QPointF(552, stb2Y), Side::Right);
    s.signal(QPointF(566, stb2Y), QStringLiteral("STB2"), Qt::AlignLeft | Qt::AlignVCenter, 9);

    // Timing switches: on ties the input high, off low.
    const qreal ssaY = 176, ssbY = 194;
    for (auto [y, name] :
         {std::pair{ssaY, QStringLiteral("SSA")}, std::pair{ssbY, QStringLiteral("SSB")}}) {
        const QRectF dip = placeDip(s, QPointF(532, y - 5.5), true, false);
        // Multiplying by (1, 0) keeps only the x of dip.left(), so this is the point (dip.left(),
        // y).
        s.wire({dip.left() * QPointF(1, 0) + QPointF(0, y), chip.pin(Side::Right, y, name)});
        s.arrow(QPointF(x, y), Side::Left);
        s.signal(QPointF(dip.right() + 3, y), name, Qt::AlignLeft | Qt::AlignVCenter, 9);
    }

    // Forced clear of the outputs.
    const qreal clrY = 218;
    const QRectF clr = placePushButton(s, QPointF(532, clrY - 8.5), true);
    s.wire({QPointF(clr.left(), clrY), chip.pin(Side::Right, clrY, QStringLiteral("/CLR"))});
    s.arrow(QPointF(x, clrY), Side::Left);
    s.signal(QPointF(clr.right() + 3, clrY), QStringLiteral("CLR"),
             Qt::AlignLeft | Qt::AlignVCenter, 9);
    s.japanese(QPointF(clr.left() - 4, clrY + 14), QStringLiteral("DO強制クリア"),
               Qt::AlignRight | Qt::AlignVCenter, 9);

    // The six counter inputs, one push button each, as the boards set them out and
    // caption them.
    const qreal cntY = 244, railY = 262;
    // The six counter lines leave the chip as one bus, drop at x 446 to the rail at 262, and then
    // share a single rail wire out to 577.
    s.bus({chip.pin(Side::Right, cntY, QStringLiteral("C1-6")), QPointF(446, cntY),
           QPointF(446, railY)},
          6);
    s.wire({QPointF(446, railY), QPointF(577, railY)});
    const std::vector<BoardPart> inputs = sameOnEvery(counterInputs, boards);
    // Maps the buttons' board positions into 462.5..572.5, keeping the boards' order and relative
    // spacing.
    const std::vector<qreal> xs = spreadLikeTheBoard(inputs, 462.5, 572.5);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // The buttons stand below the rail. Each hangs from it by a vertical wire with a junction
        // dot where it meets the rail.
        const QRectF b = placePushButton(s, QPointF(xs[i] - 6.5, 270), false, 0.75);
        s.wire({QPointF(xs[i], railY), QPointF(xs[i], b.top())});
        s.junction(QPointF(xs[i], railY));
        s.signal(QPointF(xs[i], b.bottom() + 1), inputs[i].caption, Qt::AlignHCenter | Qt::AlignTop,
                 9);
    }
    s.japanese(QPointF(454, 252), QStringLiteral("16ビット・カウンタ入力"),
               Qt::AlignLeft | Qt::AlignVCenter, 10);
}

void drawTQ210PIO(Sheet& s, Chip& chip, std::span<const int> boards) {
    const std::vector<BoardPart> pins = sameOnEvery(pinSwitches, boards);
    const std::vector<qreal> xs = spreadLikeTheBoard(pins, kPinRowLeft, kPinRowRight);
    // Every board shown must stack its rows the same way, because one diagram draws a single
    // order. A mismatch aborts the generator through qFatal.
    for (int b : boards)
        if (switchesAboveLeds(b) != switchesAboveLeds(boards.front()))
            qFatal("the boards of one diagram stack their pin rows differently");
    const bool switchesFirst = switchesAboveLeds(boards.front());
    // The upper row hangs from a rail straight under the chip; the lower row's bus
    // goes round the right of the upper row.
    const qreal upperRail = 340, upperTop = 346, lowerRail = 392, lowerTop = 398;
    // The upper bus and row carry whichever kind the boards put on top.
    const QString upperBus = switchesFirst ? QStringLiteral("Di0-15") : QStringLiteral("Do0-15");
    const QString lowerBus = switchesFirst ? QStringLiteral("Do0-15") : QStringLiteral("Di0-15");
    s.bus({chip.pin(Side::Bottom, 330, upperBus), QPointF(330, upperRail)}, 16);
    s.wire({QPointF(xs.front(), upperRail), QPointF(xs.back(), upperRail)});
    // The lower bus leaves the chip at x 392, climbs to y 330 above the upper rail, runs out to x
    // 592 past the rightmost pin (at most 566.5), and drops to the lower rail. This keeps it clear
    // of the upper row's parts.
    s.bus({chip.pin(Side::Bottom, 392, lowerBus), QPointF(392, 330), QPointF(592, 330),
           QPointF(592, lowerRail)},
          16);
    s.wire({QPointF(592, lowerRail), QPointF(xs.front(), lowerRail)});

    // Draws one row hanging from `rail`: DIP switches at scale 0.9 when `switches` is true,
    // otherwise dark LEDs. Each part is captioned with the board's caption and the row is named at
    // its left.
    auto row = [&](bool switches, qreal rail, qreal top) {
        for (std::size_t i = 0; i < pins.size(); ++i) {
            const qreal cx = xs[i];
            s.wire({QPointF(cx, rail), QPointF(cx, top)});
            s.junction(QPointF(cx, rail));
            const QRectF part = switches ? placeDip(s, QPointF(cx - 5, top), false, false, 0.9)
                                         : placeLed(s, QPointF(cx - 7.5, top), 0);
            s.signal(QPointF(cx, part.bottom() + 1), pins[i].caption,
                     Qt::AlignHCenter | Qt::AlignTop, 9);
        }
        s.japanese(QPointF(xs.front() - 13, top + (switches ? 14 : 8)),
                   switches ? QStringLiteral("DI：スイッチ") : QStringLiteral("DO：LED"),
                   Qt::AlignRight | Qt::AlignVCenter, 10);
    };
    row(switchesFirst, upperRail, upperTop);
    row(!switchesFirst, lowerRail, lowerTop);
}

void drawNotes(Sheet& s, QPointF topLeft, const QStringList& lines) {
    // Lines are 15 units apart, so the seven kNotes lines starting at y 336 reach y 426.
    for (int i = 0; i < lines.size(); ++i)
        s.japanese(topLeft + QPointF(0, 15 * i), lines[i], Qt::AlignLeft | Qt::AlignTop, 10);
}

} // namespace sertavo::picgen
