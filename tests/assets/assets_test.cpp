#include "assets/mouse_cursors.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace sertavo;

namespace {

bool isBlank(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) return false;
    return true;
}

// Writes every picture, enlarged, to the PNG named by SERTAVO_CONTACT_SHEET, so that
// the drawings can be looked at as a whole.
void writeContactSheet(const QString& path) {
    constexpr int zoom = 3;
    QImage sheet(800, 200, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0, 128, 0));
    QPainter p(&sheet);
    int x = 10;
    for (qreal dpr : {1.0, 2.0})
        for (int image = 1; image <= 2; ++image) {
            const QPixmap pm = mouseCursorPixmap(image, dpr);
            p.drawPixmap(QRect(x, 10, 32 * zoom, 32 * zoom), pm);
            x += 32 * zoom + 10;
        }
    p.end();
    sheet.save(path);
}

} // namespace

class AssetsTest : public QObject {
    Q_OBJECT
private slots:
    void cursorPictures();
    void cursors();
    void contactSheet();
};

void AssetsTest::cursorPictures() {
    const QImage one = mouseCursorPixmap(1).toImage();
    const QImage two = mouseCursorPixmap(2).toImage();
    QCOMPARE(one.size(), QSize(32, 32));
    QCOMPARE(two.size(), QSize(32, 32));
    QVERIFY(!isBlank(one));
    QVERIFY(one != two);
    // The hot spot is the arrow's tip, so the top-left pixel is part of it.
    QVERIFY(qAlpha(one.pixel(0, 0)) != 0);
    QVERIFY(qAlpha(one.pixel(31, 31)) == 0);
    QVERIFY(mouseCursorPixmap(0).isNull());
    QVERIFY(mouseCursorPixmap(3).isNull());

    const QPixmap sharp = mouseCursorPixmap(2, 2.0);
    QCOMPARE(sharp.size(), QSize(64, 64));
    QCOMPARE(sharp.deviceIndependentSize().toSize(), QSize(32, 32));
}

void AssetsTest::cursors() {
    const QCursor click = clickCursor();
    const QCursor dbl = dblClickCursor();
    QCOMPARE(click.shape(), Qt::BitmapCursor);
    QCOMPARE(click.hotSpot(), QPoint(0, 0));
    QCOMPARE(dbl.hotSpot(), QPoint(0, 0));
    QVERIFY(click.pixmap().toImage() != dbl.pixmap().toImage());
}

void AssetsTest::contactSheet() {
    const QString path = qEnvironmentVariable("SERTAVO_CONTACT_SHEET");
    if (path.isEmpty()) QSKIP("set SERTAVO_CONTACT_SHEET to a PNG path to draw the sheet");
    writeContactSheet(path);
}

QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
