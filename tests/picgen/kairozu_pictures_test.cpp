// The circuit diagrams the build draws: every file the diagram window can ask for is
// there and readable, each Half overlay fits its Full diagrams' line interface, the
// layout check refuses colliding and clipped labels, the parts the boards lay out in a
// row stand and read as on the board, the SA switches point where the board window's do
// with the recommended settings, and the texts keep the glossary's spelling.

#include "board/board_logic.h"
#include "board/kairozu_choice.h"
#include "board_table.h"
#include "diagrams.h"
#include "part_pictures.h"
#include "support/one_word.h"
#include "support/settings_text.h"

#include <QImage>
#include <QtTest>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>

using namespace sertavo;

namespace {

QImage load(const std::string& name) {
    return QImage(QString::fromStdString(kairozuPath(SERTAVO_PROGRAM_FOLDER, name)))
        .convertToFormat(QImage::Format_RGB32);
}

// The pairs of Full diagram and overlay the window can show together.
std::set<std::pair<std::string, std::string>> overlaidDiagrams() {
    std::set<std::pair<std::string, std::string>> pairs;
    for (int n = 0; n < kKairozuCount; ++n)
        for (bool cascade : {false, true})
            for (int ios = 0; ios < 8; ++ios) {
                const KairozuFiles f = kairozuFiles(n, {0x00, 0, cascade, cascade, ios});
                if (!f.overlay.empty()) pairs.insert({f.main, f.overlay});
            }
    return pairs;
}

const picgen::SheetLayout& layoutOf(const QString& name) {
    static std::map<QString, picgen::SheetLayout> drawn;
    if (!drawn.count(name))
        for (const picgen::KairozuDrawing& d : picgen::kairozuDrawings())
            if (d.name == name) drawn[name] = d.draw().layout;
    return drawn[name];
}

// The parts of one kind in a diagram, left to right, each with the labels printed just
// under it.
struct PartWithLabels {
    QRectF box;
    QStringList below;
};
std::vector<PartWithLabels> partsLeftToRight(const picgen::SheetLayout& layout,
                                             const std::function<bool(const picgen::Laid&)>& is) {
    std::vector<PartWithLabels> parts;
    for (const picgen::Laid& p : layout.parts)
        if (is(p)) parts.push_back({p.box, {}});
    std::sort(parts.begin(), parts.end(),
              [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
    for (PartWithLabels& p : parts) {
        std::vector<const picgen::Laid*> under;
        for (const picgen::Laid& l : layout.labels)
            if (l.box.top() >= p.box.bottom() && l.box.top() < p.box.bottom() + 26 &&
                std::abs(l.box.center().x() - p.box.center().x()) < 4)
                under.push_back(&l);
        std::sort(under.begin(), under.end(),
                  [](auto* a, auto* b) { return a->box.top() < b->box.top(); });
        for (const picgen::Laid* l : under)
            p.below << l->what;
    }
    return parts;
}

bool isUprightButton(const picgen::Laid& p) {
    return p.what == QLatin1String("push button") && p.box.height() > p.box.width();
}

bool named(const picgen::Laid& p, const char* name) {
    return p.what == QLatin1String(name);
}

// The digits the board window's SA rotary switches point at once it has loaded the
// recommended settings, switch by switch: picSA 0 to 5, the high and the low digit of
// boards No1, No3 and No5.
std::array<int, 6> boardWindowSADigits() {
    class QuietHost final : public BoardHost {
        void showMessage(const std::string&) override {}
        int showDialog(const std::string&, int, const std::string&) override { return 1; }
        void reshowForm(int) override {}
        void setKAIROZU(int) override {}
        void changeKAIROZU(int) override {}
        void hideKAIROZU() override {}
        void explainStrobe(int, int) override {}
        void openSerialDataGenerator(int) override {}
    };
    Simulator sim;
    sim.services.memory.initDumpLayout = [](int) {};
    sim.services.memory.hideMemoryRead = [] {};
    test::settingsWith(sim);
    QuietHost host;
    BoardParts parts;
    BoardLogic board(sim, host, parts);
    board.Form_Load();
    std::array<int, 6> digits{};
    for (int i = 0; i < 6; ++i)
        digits[i] = parts.picSA[i].picture.list == Ils::RSW ? parts.picSA[i].picture.image - 1 : -1;
    return digits;
}

// The SA switches a diagram draws, left to right: the digit each points at.
std::vector<PartWithLabels> rotariesOf(const picgen::SheetLayout& layout) {
    return partsLeftToRight(layout, [](const picgen::Laid& p) {
        return p.what.startsWith(QLatin1String("rotary switch "));
    });
}
int digitOf(const PartWithLabels& rotary, const picgen::SheetLayout& layout) {
    for (const picgen::Laid& p : layout.parts)
        if (p.box == rotary.box) return p.what.split(u' ').last().toInt(nullptr, 16);
    return -1;
}

} // namespace

class KairozuPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void everyFileLoadsAtItsSize() {
        const std::vector<std::string> names = kairozuFileNames();
        for (const std::string& name : names) {
            const QImage img = load(name);
            QVERIFY2(!img.isNull(), name.c_str());
            QSize want = picgen::kDiagramSize;
            if (name.find("add_half") != std::string::npos)
                want = picgen::kSatelliteInterfaceSize;
            else if (name == "TQ210_FULL_NEST.BMP")
                want = picgen::kNestedDiagramSize;
            QVERIFY2(img.size() == want, name.c_str());
        }
    }

    void overlayCoversTheLineInterface() {
        const auto pairs = overlaidDiagrams();
        QCOMPARE(pairs.size(), std::size_t(10)); // two TQ210 diagrams, eight TQ220 modes
        for (const auto& [main, overlay] : pairs) {
            const QImage full = load(main);
            const QImage half = load(overlay);
            QVERIFY(!full.isNull() && !half.isNull());
            const QRect block(QPoint(0, 0), half.size());
            const QString what = QString::fromStdString(main + " + " + overlay);
            // The overlay's edge is the block's edge: the frame and the wires that leave
            // it to the chip meet the diagram without a seam.
            for (int x = 0; x < block.width(); ++x)
                for (int y : {0, block.height() - 1})
                    QVERIFY2(half.pixel(x, y) == full.pixel(x, y), qPrintable(what));
            for (int y = 0; y < block.height(); ++y)
                for (int x : {0, block.width() - 1})
                    QVERIFY2(half.pixel(x, y) == full.pixel(x, y),
                             qPrintable(what + QStringLiteral(" at y %1").arg(y)));
            // Inside, it shows the shared pair instead.
            QVERIFY2(half != full.copy(block), qPrintable(what));
        }
    }

    void fullDiagramsShareOneLineInterface() {
        // Laid over any of its diagrams, an overlay replaces the same picture.
        const QRect block(QPoint(0, 0), picgen::kSatelliteInterfaceSize);
        const QImage tq210 = load("TQ210_FULL.BMP").copy(block);
        QCOMPARE(load("TQ210_FULL_NEST.BMP").copy(block), tq210);
        const QImage tq220 = load("TQ220_IOS_0.BMP").copy(block);
        for (int ios = 1; ios < 8; ++ios)
            QCOMPARE(load("TQ220_IOS_" + std::to_string(ios) + ".BMP").copy(block), tq220);
    }

    void layoutCheckRefusesCollisions_data() {
        QTest::addColumn<int>("fixture");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("two labels overlap") << 0 << QStringList{"\"SCAN\"", "\"Chk1\""};
        QTest::newRow("label off the right edge") << 1 << QStringList{"\"発振器\"", "edge"};
        QTest::newRow("label cut at the top edge") << 2 << QStringList{"\"回線\"", "edge"};
        QTest::newRow("label on a part") << 3 << QStringList{"\"上り\"", "\"line connector\""};
        QTest::newRow("label out of its frame") << 4 << QStringList{"\"CWON\"", "\"PWM\""};
        QTest::newRow("chip name on a pin name") << 5 << QStringList{"\"TQ230\"", "\"/BHE\""};
    }
    void layoutCheckRefusesCollisions() {
        QFETCH(int, fixture);
        QFETCH(QStringList, named);
        using namespace picgen;
        Sheet s(QSize(160, 120));
        // A label that stands clear of everything: never named.
        s.signal(QPointF(150, 110), QStringLiteral("ok"), Qt::AlignRight | Qt::AlignBottom);
        switch (fixture) {
        case 0:
            s.signal(QPointF(20, 20), QStringLiteral("SCAN"), Qt::AlignLeft | Qt::AlignTop);
            s.signal(QPointF(30, 24), QStringLiteral("Chk1"), Qt::AlignLeft | Qt::AlignTop);
            break;
        case 1:
            s.japanese(QPointF(140, 40), QStringLiteral("発振器"),
                       Qt::AlignLeft | Qt::AlignVCenter);
            break;
        case 2:
            s.japanese(QPointF(20, 0), QStringLiteral("回線"), Qt::AlignLeft | Qt::AlignVCenter, 12,
                       kText, true);
            break;
        case 3:
            s.part(QStringLiteral("line connector"), QRectF(10, 30, 44, 33), QSizeF(44, 33),
                   [](QPainter&) {});
            s.japanese(QPointF(60, 44), QStringLiteral("上り"), Qt::AlignRight | Qt::AlignVCenter);
            break;
        case 4:
            s.block(QRectF(10, 10, 80, 60), QStringLiteral("PWM"));
            s.tag(QPointF(90, 50), QStringLiteral("CWON"));
            break;
        case 5: {
            Chip chip(s, QRectF(40, 10, 80, 100), QStringLiteral("TQ230"), {}, QPointF(80, 56));
            chip.pin(Side::Right, 52, QStringLiteral("/BHE"));
            break;
        }
        }
        const QStringList faults = layoutFaults(s.layout());
        QVERIFY(!faults.isEmpty());
        const QString all = faults.join(QLatin1Char('\n'));
        for (const QString& n : named)
            QVERIFY2(all.contains(n), qPrintable(all));
        QVERIFY2(!all.contains(QLatin1String("\"ok\"")), qPrintable(all));
    }

    void layoutCheckPassesACleanSheetAndPlacesOverlays() {
        using namespace picgen;
        Sheet s(QSize(160, 120));
        s.block(QRectF(4, 4, 100, 80), QStringLiteral("回線 1"));
        placeLed(s, QPointF(20, 40));
        s.signal(QPointF(40, 48), QStringLiteral("SCAN"), Qt::AlignLeft | Qt::AlignVCenter);
        Chip chip(s, QRectF(110, 10, 44, 100), QStringLiteral("C"));
        chip.pin(Side::Left, 20, QStringLiteral("A"));
        QVERIFY2(layoutFaults(s.layout()).isEmpty(),
                 qPrintable(layoutFaults(s.layout()).join(QLatin1Char('\n'))));

        // An overlay must lie inside the frame it replaces.
        SheetLayout overlay;
        overlay.size = QSize(100, 80);
        QVERIFY(overlayFaults(s.layout(), overlay, QPointF(4, 4)).isEmpty());
        overlay.size = QSize(116, 80);
        QVERIFY(!overlayFaults(s.layout(), overlay, QPointF(4, 4)).isEmpty());
    }

    void everyDiagramLaysOutClean() {
        for (const picgen::KairozuDrawing& d : picgen::kairozuDrawings()) {
            const QStringList faults = picgen::kairozuFaults(d.name, d.draw());
            QVERIFY2(faults.isEmpty(),
                     qPrintable(d.name + QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
        }
    }

    void counterInputsStandAndReadAsOnTheBoard() {
        // Board No5: the clear and count inputs in the board's order, the clear one under
        // the board's own caption.
        const std::vector<picgen::BoardPart> board5 = picgen::counterInputs(4);
        QCOMPARE(board5.size(), std::size_t(2));
        const auto drawn5 = partsLeftToRight(layoutOf("TQ220_IOS_7.BMP"), isUprightButton);
        QCOMPARE(drawn5.size(), board5.size());
        for (std::size_t i = 0; i < board5.size(); ++i) {
            const bool clears = board5[i].id.index == kBoard5ClearInput;
            QStringList want;
            if (!board5[i].caption.isEmpty()) want << board5[i].caption;
            want << (clears ? QStringLiteral("クリア") : QStringLiteral("カウント"));
            QCOMPARE(drawn5[i].below, want);
        }
        // As the board window lays it out: clear at the left under "CLR", count at the right.
        QCOMPARE(drawn5.front().below, (QStringList{"CLR", "クリア"}));

        // Boards No1 to No4: six inputs captioned as on the board, input 0 at the right.
        for (const auto& [diagram, frame] :
             {std::pair{"TQ210_FULL.BMP", 0}, std::pair{"TQ210_FULL_NEST.BMP", 2},
              std::pair{"TQ210_NEST.BMP", 1}, std::pair{"TQ210_NEST.BMP", 3}}) {
            const auto board = picgen::counterInputs(frame);
            const auto drawn = partsLeftToRight(layoutOf(diagram), isUprightButton);
            QCOMPARE(drawn.size(), board.size());
            for (std::size_t i = 0; i < board.size(); ++i)
                QCOMPARE(drawn[i].below, QStringList{board[i].caption});
            QCOMPARE(drawn.back().below, QStringList{"0"});
        }
    }

    void pinRowsStandAsOnTheBoard() {
        for (const auto& [diagram, frame] :
             {std::pair{"TQ210_FULL.BMP", 0}, std::pair{"TQ210_NEST.BMP", 3},
              std::pair{"TQ220_IOS_0.BMP", 4}}) {
            const picgen::SheetLayout& layout = layoutOf(diagram);
            const auto pins = picgen::pinSwitches(frame);
            const auto switches = partsLeftToRight(layout, [](const picgen::Laid& p) {
                return named(p, "DIP switch") && p.box.height() > p.box.width() &&
                       p.box.top() > 330;
            });
            QCOMPARE(switches.size(), pins.size());
            for (std::size_t i = 0; i < pins.size(); ++i)
                QCOMPARE(switches[i].below, QStringList{pins[i].caption});
            QCOMPARE(switches.front().below, QStringList{"15"});
            if (frame < 4) {
                const auto leds = partsLeftToRight(layout, [](const picgen::Laid& p) {
                    return named(p, "LED") && p.box.top() > 330;
                });
                QCOMPARE(leds.size(), pins.size());
                QCOMPARE(switches.front().box.top() < leds.front().box.top(),
                         picgen::switchesAboveLeds(frame));
            }
        }
    }

    // A diagram shows the SA switches as the board shows them with the recommended
    // settings: board No5's on the TQ220 diagrams, and, on the TQ210 diagrams that serve
    // boards No1 and No3 alike, the pair of each under the board's name.
    void saSwitchesPointAsOnTheBoard() {
        const std::array<int, 6> board = boardWindowSADigits();
        for (int ios = 0; ios < 8; ++ios) {
            const picgen::SheetLayout& layout =
                layoutOf(QStringLiteral("TQ220_IOS_%1.BMP").arg(ios));
            const auto drawn = rotariesOf(layout);
            QCOMPARE(drawn.size(), std::size_t(2));
            QCOMPARE(digitOf(drawn[0], layout), board[4]);
            QCOMPARE(digitOf(drawn[1], layout), board[5]);
        }
        for (const char* name : {"TQ210_FULL.BMP", "TQ210_FULL_NEST.BMP"}) {
            const picgen::SheetLayout& layout = layoutOf(QString::fromLatin1(name));
            const auto drawn = rotariesOf(layout);
            QCOMPARE(drawn.size(), std::size_t(4));
            for (int i = 0; i < 4; ++i)
                QCOMPARE(digitOf(drawn[i], layout), board[i]);
            for (int pair = 0; pair < 2; ++pair) {
                const QRectF switches = drawn[2 * pair].box.united(drawn[2 * pair + 1].box);
                const QString boardName = QStringLiteral("Board-%1").arg(2 * pair + 1);
                QVERIFY2(std::any_of(layout.labels.begin(), layout.labels.end(),
                                     [&](const picgen::Laid& l) {
                                         return l.what == boardName &&
                                                std::abs(l.box.center().x() -
                                                         switches.center().x()) < 2 &&
                                                l.box.top() >= switches.bottom() &&
                                                l.box.top() < switches.bottom() + 8;
                                     }),
                         qPrintable(QString::fromLatin1(name) + QLatin1Char(' ') + boardName));
            }
        }
        QVERIFY(rotariesOf(layoutOf(QStringLiteral("TQ210_NEST.BMP"))).empty());
    }

    void noTextUsesAFormTheGlossaryRefuses() {
        for (const picgen::KairozuDrawing& d : picgen::kairozuDrawings())
            for (const picgen::Laid& label : layoutOf(d.name).labels) {
                const QStringList found = test::neverFormsIn(label.what);
                QVERIFY2(found.isEmpty(), qPrintable(d.name + QStringLiteral(": ") + label.what +
                                                     QStringLiteral(": ") + found.join(u' ')));
            }
    }
};

QTEST_MAIN(KairozuPicturesTest)
#include "kairozu_pictures_test.moc"
