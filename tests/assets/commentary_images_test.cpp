// The strobe-timing commentary pictures ilsPelmo.

#include "assets/commentary_images.h"

#include <QImage>
#include <QPainter>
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

    // With SERTAVO_CONTACT_SHEET set, writes the four pictures side by side, twice
    // enlarged, to <that path>-pelmo.png for looking at them.
    void contactSheet() {
        const QString path = qEnvironmentVariable("SERTAVO_CONTACT_SHEET");
        if (path.isEmpty()) QSKIP("SERTAVO_CONTACT_SHEET is not set");
        const QSize cell = kPelmoImageSize * 2;
        QImage sheet(cell.width() * 4 + 30, cell.height() + 12, QImage::Format_RGB32);
        sheet.fill(QColor(60, 60, 60));
        QPainter p(&sheet);
        for (int n = 1; n <= 4; ++n)
            p.drawPixmap(QRect(QPoint(6 + (n - 1) * (cell.width() + 6), 6), cell),
                         pelmoImage(n, 2));
        p.end();
        QVERIFY(sheet.save(path + QStringLiteral("-pelmo.png")));
    }
};

QTEST_MAIN(CommentaryImagesTest)
#include "commentary_images_test.moc"
