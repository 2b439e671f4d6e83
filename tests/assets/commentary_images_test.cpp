// The strobe-timing commentary pictures ilsPelmo.

#include "assets/commentary_images.h"

#include <QImage>
#include <QtTest>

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
};

QTEST_MAIN(CommentaryImagesTest)
#include "commentary_images_test.moc"
