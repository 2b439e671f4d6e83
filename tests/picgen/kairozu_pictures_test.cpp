// The circuit diagrams the build draws: every file the diagram window can ask for is
// there and readable, and each Half overlay fits its Full diagrams' line interface.

#include "board/kairozu_choice.h"
#include "diagrams.h"

#include <QImage>
#include <QtTest>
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
};

QTEST_GUILESS_MAIN(KairozuPicturesTest)
#include "kairozu_pictures_test.moc"
