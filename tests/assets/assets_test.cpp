/*
 * Checks the drawn pictures against fixed pixels: the two mouse cursor pictures and the cursors
 * made from them, the mask colour turning transparent, every image of every board image list, the
 * cache of BoardImageSet and the design pictures. For the lists the checks cover the count, the
 * size, being blank or not, being distinct from the list's other images and the size at a higher
 * device pixel ratio. Most checks sample a few pixels at given coordinates and compare alpha, grey
 * level or colour bands, so a drawing change that moves a part by a few pixels can fail them. Each
 * slot builds what it needs itself and runs alone.
 */
#include "assets/art_canvas.h"
#include "assets/board_images.h"
#include "assets/design_art.h"
#include "assets/mouse_cursors.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace sertavo;

namespace {

// Every image list but Ils::Design, which holds no board images of its own (everyImageExists
// expects a count of 0 for it).
constexpr Ils kLists[] = {Ils::Cable, Ils::Jumper, Ils::RESET, Ils::Count,   Ils::NOISE,
                          Ils::DIP1,  Ils::DIP3,   Ils::DIP2,  Ils::RSW,     Ils::LED_G,
                          Ils::LED_R, Ils::Int,    Ils::Motor, Ils::Triangle};

// Every DesignArt value once, so designPictures draws them all.
constexpr DesignArt kArts[] = {
    DesignArt::ChipTQ230,  DesignArt::ChipTQ210,  DesignArt::ChipTQ220,        DesignArt::UserCPU,
    DesignArt::Connector,  DesignArt::Terminator, DesignArt::PulseTransformer, DesignArt::TRX,
    DesignArt::Oscillator, DesignArt::CableRole,  DesignArt::Bridge,           DesignArt::FConn,
    DesignArt::PWMBridge,  DesignArt::SDI,        DesignArt::SerialInt,        DesignArt::STB,
    DesignArt::CW,         DesignArt::PWMDrive,   DesignArt::IntLamp};

// Converts to ARGB32 so qAlpha and whole-pixel comparisons see one format for every list; n is
// 1-based, as in Picture.
QImage image(Ils list, int n) {
    return boardImage(list, n).toImage().convertToFormat(QImage::Format_ARGB32);
}

// An image of size 0 also counts as blank, since the loops then never run.
bool isBlank(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) return false;
    return true;
}

// Compares the whole QRgb, alpha included, with art::kMaskColour, so only an exact match counts.
bool hasOpaqueMaskColour(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == art::kMaskColour) return true;
    return false;
}

// A fully transparent pixel counts as 0, so an empty spot never passes for a light one.
int brightness(const QImage& img, int x, int y) {
    const QRgb c = img.pixel(x, y);
    return qAlpha(c) == 0 ? 0 : qGray(c);
}

// Alpha above 200, red above 180 and green below 140; blue is not checked.
bool isReddish(QRgb c) {
    return qAlpha(c) > 200 && qRed(c) > 180 && qGreen(c) < 140;
}

} // namespace

class AssetsTest : public QObject {
    Q_OBJECT
private slots:
    void cursorPictures();
    void cursors();
    void maskColourIsTransparent();
    void everyImageExists();
    void imagesOfAListDiffer();
    void darkLedIsShared();
    void devicePixelRatio();
    void imageSetKeepsItsPictures();
    void jumperCapPosition();
    void dipLeversFollowTheValue();
    void rotarySwitchPoints();
    void interruptArrows();
    void triangleStrip();
    void designPictures();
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
    // The opposite corner is transparent, so the arrow does not fill the square.
    QVERIFY(qAlpha(one.pixel(31, 31)) == 0);
    // Only pictures 1 and 2 exist; the numbers on either side give a null pixmap.
    QVERIFY(mouseCursorPixmap(0).isNull());
    QVERIFY(mouseCursorPixmap(3).isNull());

    // At ratio 2 the pixmap has twice the pixels each way while its device-independent size stays
    // 32 by 32.
    const QPixmap sharp = mouseCursorPixmap(2, 2.0);
    QCOMPARE(sharp.size(), QSize(64, 64));
    QCOMPARE(sharp.deviceIndependentSize().toSize(), QSize(32, 32));
}

void AssetsTest::cursors() {
    const QCursor click = clickCursor();
    const QCursor dbl = dblClickCursor();
    // Only the click cursor's shape is checked; both hot spots sit at (0, 0), where cursorPictures
    // found the arrow's tip.
    QCOMPARE(click.shape(), Qt::BitmapCursor);
    QCOMPARE(click.hotSpot(), QPoint(0, 0));
    QCOMPARE(dbl.hotSpot(), QPoint(0, 0));
    QVERIFY(click.pixmap().toImage() != dbl.pixmap().toImage());
}

void AssetsTest::maskColourIsTransparent() {
    // The left half is painted in (192, 192, 192) and must turn fully transparent; the right half
    // is one red step away and must stay opaque, so only the exact colour is masked.
    const QImage img = art::paintPicture(QSize(4, 2), 1.0, [](QPainter& p) {
                           p.fillRect(0, 0, 2, 2, QColor(192, 192, 192));
                           p.fillRect(2, 0, 2, 2, QColor(193, 192, 192));
                       }).toImage();
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(img.pixel(1, 1)), 0);
    QCOMPARE(qAlpha(img.pixel(2, 0)), 255);
    // The cable end is drawn on nothing: its corners show what lies beneath.
    QCOMPARE(qAlpha(image(Ils::Cable, 1).pixel(71, 119)), 0);
}

void AssetsTest::everyImageExists() {
    for (Ils list : kLists) {
        QVERIFY(boardImageCount(list) > 0);
        // Numbers are 1-based: 0 and one past the count both give a null pixmap.
        QVERIFY(boardImage(list, 0).isNull());
        QVERIFY(boardImage(list, boardImageCount(list) + 1).isNull());
        for (int n = 1; n <= boardImageCount(list); ++n) {
            const QImage img = image(list, n);
            // boardImageSize gives the size without drawing; the drawn image must match it.
            QCOMPARE(img.size(), boardImageSize(list, n));
            // The last direction strip is the empty one.
            const bool empty = list == Ils::Triangle && n == 9;
            QVERIFY2(isBlank(img) == empty,
                     qPrintable(QStringLiteral("list %1 image %2").arg(int(list)).arg(n)));
            // Every mask-coloured pixel must have been made transparent.
            QVERIFY(!hasOpaqueMaskColour(img));
        }
    }
    // Images of one list need not share a size: Count images 2 and 3 swap width and height, and
    // Motor 3 is one pixel taller than Motor 4.
    QCOMPARE(boardImageSize(Ils::Count, 2), QSize(17, 30));
    QCOMPARE(boardImageSize(Ils::Count, 3), QSize(30, 17));
    QCOMPARE(boardImageSize(Ils::DIP1, 4), QSize(31, 11));
    QCOMPARE(boardImageSize(Ils::Motor, 3), QSize(300, 101));
    QCOMPARE(boardImageSize(Ils::Motor, 4), QSize(300, 100));
    // The design list has no board images, asked either by Picture or by count.
    QVERIFY(boardImage(Picture{Ils::Design, 1}).isNull());
    QCOMPARE(boardImageCount(Ils::Design), 0);
}

// Each pair is compared once, since b starts past a: a list of k images makes k(k-1)/2
// comparisons, for 16 images 120.
void AssetsTest::imagesOfAListDiffer() {
    // Plugged and unplugged, pressed and released, on and off, every rotary position and
    // every motor frame: each image of a list shows something else.
    for (Ils list : kLists)
        for (int a = 1; a <= boardImageCount(list); ++a)
            for (int b = a + 1; b <= boardImageCount(list); ++b)
                QVERIFY2(image(list, a) != image(list, b),
                         qPrintable(QStringLiteral("list %1: %2 and %3 look alike")
                                        .arg(int(list))
                                        .arg(a)
                                        .arg(b)));
}

void AssetsTest::darkLedIsShared() {
    // The dark image is one drawing for both LED lists; only the lit images differ.
    QCOMPARE(image(Ils::LED_R, 1), image(Ils::LED_G, 1));
    QVERIFY(image(Ils::LED_R, 2) != image(Ils::LED_G, 2));
    // Only the green channel is bounded here; isReddish checks the red lamp more strictly, alpha
    // included.
    QVERIFY(qGreen(image(Ils::LED_G, 2).pixel(8, 9)) > 150);
    QVERIFY(isReddish(image(Ils::LED_R, 2).pixel(8, 9)));
}

void AssetsTest::devicePixelRatio() {
    for (Ils list : kLists) {
        // Image 1 of each list at ratio 2 has twice the pixels each way and the same
        // device-independent size as boardImageSize.
        const QPixmap pm = boardImage(list, 1, 2.0);
        QCOMPARE(pm.devicePixelRatio(), 2.0);
        QCOMPARE(pm.size(), boardImageSize(list, 1) * 2);
        QCOMPARE(pm.deviceIndependentSize().toSize(), boardImageSize(list, 1));
    }
    // ChipTQ210 at ratio 2 comes out 126 by 126 pixels, so it measures 63 by 63
    // device-independent.
    const QPixmap art = designArt(DesignArt::ChipTQ210, {}, 2.0);
    QCOMPARE(art.size(), QSize(126, 126));
    QCOMPARE(art.devicePixelRatio(), 2.0);
}

void AssetsTest::imageSetKeepsItsPictures() {
    BoardImageSet set;
    // The set hands out references to pixmaps it keeps; lit is used again after further requests,
    // so those requests must leave it valid.
    const QPixmap& lit = set.image(kLedGreen, 1.0);
    QCOMPARE(lit.toImage(), boardImage(kLedGreen).toImage());
    // Asked again: the same picture, not a new drawing; every list and number its own.
    QCOMPARE(set.image(kLedGreen, 1.0).cacheKey(), lit.cacheKey());
    QCOMPARE(set.image({Ils::RSW, 16}, 1.0).toImage(), boardImage(Ils::RSW, 16).toImage());
    QCOMPARE(set.image({Ils::Motor, 11}, 1.0).size(), boardImageSize(Ils::Motor, 11));
    QVERIFY(set.image(kLedDark, 1.0).cacheKey() != lit.cacheKey());
    // Nothing for a design picture or a number the list does not hold.
    QVERIFY(set.image({Ils::Design, 1}, 1.0).isNull());
    QVERIFY(set.image({Ils::LED_G, 0}, 1.0).isNull());
    QVERIFY(set.image({Ils::LED_G, 3}, 1.0).isNull());
    // A finer screen gets pictures drawn for it.
    const QPixmap& fine = set.image(kLedGreen, 2.0);
    QCOMPARE(fine.devicePixelRatio(), 2.0);
    // 30 by 32 pixels at ratio 2 means the lit LED measures 15 by 16.
    QCOMPARE(fine.size(), QSize(30, 32));
}

void AssetsTest::jumperCapPosition() {
    // The gold pin left bare shows which pair the cap covers.
    auto bareGold = [](const QImage& img, int y) {
        // Column 4 is sampled; a bare gold pin reads red above 150 and blue below 120, a capped
        // one does not.
        const QRgb c = img.pixel(4, y);
        return qRed(c) > 150 && qBlue(c) < 120;
    };
    const QImage full = image(Ils::Jumper, 1), half = image(Ils::Jumper, 2);
    QVERIFY(bareGold(full, 17) && !bareGold(full, 3));
    // Image 1 leaves the lower pin (row 17) bare, image 2 the upper one (row 3).
    QVERIFY(bareGold(half, 3) && !bareGold(half, 17));
}

void AssetsTest::dipLeversFollowTheValue() {
    // The white lever sits at the top of its slot when its digit is 1; the left lever is
    // the highest digit. Lying switches have the "up" end on the right.
    struct Case {
        Ils list;
        int image;
        QList<int> leverX;
        QList<bool> up;
    };
    // Image n shows the value n - 1 in binary, left lever highest: DIP3 image 2 is 001, image 5 is
    // 100, image 7 is 110; DIP2 image 3 is 10 and image 4 is 11.
    const Case cases[] = {
        {Ils::DIP1, 1, {5}, {false}},
        {Ils::DIP1, 2, {5}, {true}},
        {Ils::DIP3, 1, {4, 12, 20}, {false, false, false}},
        {Ils::DIP3, 2, {4, 12, 20}, {false, false, true}},
        {Ils::DIP3, 5, {4, 12, 20}, {true, false, false}},
        {Ils::DIP3, 7, {4, 12, 20}, {true, true, false}},
        {Ils::DIP2, 3, {5, 12}, {true, false}},
        {Ils::DIP2, 4, {5, 12}, {true, true}},
    };
    for (const Case& c : cases) {
        const QImage img = image(c.list, c.image);
        for (int i = 0; i < c.leverX.size(); ++i) {
            // Row 6 is the lever's top end and row 24 its bottom; the two are checked separately,
            // so a lever light at both ends fails.
            const bool top = brightness(img, c.leverX[i], 6) > 180;
            const bool bottom = brightness(img, c.leverX[i], 24) > 180;
            QCOMPARE(top, c.up[i]);
            QCOMPARE(bottom, !c.up[i]);
        }
    }
    // Lying switches are sampled along row 5: off is light at x 6 and dark at x 24, on the other
    // way round.
    const QImage off = image(Ils::DIP1, 3), on = image(Ils::DIP1, 4);
    QVERIFY(brightness(off, 6, 5) > 180 && brightness(off, 24, 5) < 100);
    QVERIFY(brightness(on, 24, 5) > 180 && brightness(on, 6, 5) < 100);
}

void AssetsTest::rotarySwitchPoints() {
    // The arrow is dark on a light rotor: 0 points down, 4 left, 8 up, C right.
    struct Case {
        int digit;
        QPoint tip;
        QPoint tail;
    };
    // RSW image n shows digit n - 1, so these are images 1, 5, 9 and 13.
    const Case cases[] = {{0, {13, 19}, {13, 7}},
                          {4, {7, 13}, {19, 13}},
                          {8, {13, 7}, {13, 19}},
                          {12, {19, 13}, {7, 13}}};
    for (const Case& c : cases) {
        const QImage img = image(Ils::RSW, c.digit + 1);
        QVERIFY2(brightness(img, c.tip.x(), c.tip.y()) < 80, qPrintable(QString::number(c.digit)));
        // The tail sample moves 4 pixels off the arrow's centre line (the coordinate equal to 13),
        // so it lands on the light rotor beside the shaft rather than on the dark shaft.
        QVERIFY2(brightness(img, c.tail.x() + (c.tail.x() == 13 ? 4 : 0),
                            c.tail.y() + (c.tail.y() == 13 ? 4 : 0)) > 150,
                 qPrintable(QString::number(c.digit)));
    }
}

void AssetsTest::interruptArrows() {
    // Image 1: no arrow; 2: INT0 (lower); 3: INT1 (upper); 4: both.
    const int upperY = 17, lowerY = 33, x = 18;
    // Rows are images 1 to 4; the columns are the upper and the lower arrow.
    const bool expected[4][2] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (int n = 1; n <= 4; ++n) {
        const QImage img = image(Ils::Int, n);
        QCOMPARE(isReddish(img.pixel(x, upperY)), expected[n - 1][0]);
        QCOMPARE(isReddish(img.pixel(x, lowerY)), expected[n - 1][1]);
    }
    // The IntLamp design picture must equal Int image 4 pixel for pixel.
    QCOMPARE(designArt(DesignArt::IntLamp).toImage(), boardImage(Ils::Int, 4).toImage());
}

void AssetsTest::triangleStrip() {
    // Which of the four 24-pixel places show a triangle, left to right.
    const char* filled[9] = {"...X", "..XX", ".XXX", "XXXX", "XXXX",
                             "XXX.", "XX..", "X...", "...."};
    for (int n = 1; n <= 9; ++n) {
        const QImage img = image(Ils::Triangle, n);
        // Each place is sampled at its middle, x = 24k + 12, on row 21; image n uses row n - 1 of
        // the table.
        for (int k = 0; k < 4; ++k)
            QCOMPARE(qAlpha(img.pixel(24 * k + 12, 21)) > 0, filled[n - 1][k] == 'X');
    }
    // Rising to the right in 1-4, falling in 5-8: the tall side of a place is on the right
    // or on the left.
    const QImage rising = image(Ils::Triangle, 4), falling = image(Ils::Triangle, 5);
    // Near the top, at row 5, only the right part of the last place is filled in image 4, and only
    // the left part of the first place in image 5.
    QVERIFY(qAlpha(rising.pixel(24 * 3 + 20, 5)) > 0 && qAlpha(rising.pixel(24 * 3 + 4, 5)) == 0);
    QVERIFY(qAlpha(falling.pixel(4, 5)) > 0 && qAlpha(falling.pixel(20, 5)) == 0);
}

void AssetsTest::designPictures() {
    for (DesignArt a : kArts) {
        const QImage img = designArt(a).toImage();
        QCOMPARE(img.size(), designArtSize(a));
        QVERIFY(!isBlank(img));
        // Converted first so the comparison with the mask colour includes alpha, as for the lists.
        QVERIFY(!hasOpaqueMaskColour(img.convertToFormat(QImage::Format_ARGB32)));
    }
    // The serial arrow comes in two sizes on the boards.
    QCOMPARE(designArt(DesignArt::SerialInt, QSize(73, 21)).size(), QSize(73, 21));
    // Two chip pictures that must not come out as the same drawing.
    QVERIFY(designArt(DesignArt::ChipTQ230).toImage() != designArt(DesignArt::UserCPU).toImage());
}

// QTEST_MAIN supplies main with a GUI application object, which the pixmaps need.
QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
