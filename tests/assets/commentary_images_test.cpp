// The strobe-timing commentary pictures ilsPelmo: four pictures at their size, each
// with every label clear of the others, of the strokes and transitions round it and of
// the picture's edge.

#include "assets/commentary_images.h"

#include <QImage>
#include <QtTest>
#include <algorithm>

using namespace sertavo;

class CommentaryImagesTest : public QObject {
    Q_OBJECT
private slots:
    void fourPicturesAtTheirSize() {
        for (qreal dpr : {1.0, 2.0}) {
            QList<QImage> seen;
            for (int n = 1; n <= 4; ++n) {
                const QPixmap pm = pelmoImage(n, dpr);
                QVERIFY(!pm.isNull());
                QCOMPARE(pm.deviceIndependentSize().toSize(), kPelmoImageSize);
                QCOMPARE(pm.size(), kPelmoImageSize * dpr);
                // Opaque all over: the window shows the picture as it is.
                const QImage img = pm.toImage();
                QVERIFY(!img.hasAlphaChannel() ||
                        qAlpha(img.pixel(img.width() / 2, img.height() - 2)) == 255);
                for (const QImage& other : seen)
                    QVERIFY(other != img);
                seen << img;
            }
        }
        QVERIFY(pelmoImage(0).isNull());
        QVERIFY(pelmoImage(5).isNull());
        QCOMPARE(pelmoImage(3).cacheKey(), pelmoImage(3).cacheKey());
    }

    void everyLabelStandsClear() {
        QStringList faults;
        for (int n = 1; n <= 4; ++n) {
            const art::SheetLayout layout = pelmoLayout(n);
            QVERIFY(!layout.labels.empty());
            for (const QString& f : art::layoutFaults(layout))
                faults << QStringLiteral("picture %1: ").arg(n) + f;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(pelmoLayout(5).labels.empty());
    }

    // The data rows record their transitions, so a value label that runs into one is
    // refused: the check that lets no "旧データ" touch the change to the new data.
    void aLabelOnATransitionIsRefused() {
        for (int n = 1; n <= 4; ++n) {
            art::SheetLayout layout = pelmoLayout(n);
            const auto transition =
                std::find_if(layout.parts.begin(), layout.parts.end(), [](const art::Laid& p) {
                    return p.what == QLatin1String("transition");
                });
            QVERIFY(transition != layout.parts.end());
            const QRectF t = transition->box;
            layout.labels.push_back(
                {QRectF(t.left() - 30, t.center().y() - 4, 29, 8), QStringLiteral("旧データ")});
            QVERIFY(art::layoutFaults(layout)
                        .join(QLatin1Char('\n'))
                        .contains(QStringLiteral("\"旧データ\" overlaps part \"transition\"")));
        }
    }
};

QTEST_MAIN(CommentaryImagesTest)
#include "commentary_images_test.moc"
