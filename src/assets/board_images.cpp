/*
 * Maps each image list and 1-based image number to a canvas size and a drawing routine, and
 * produces the pixmaps the board window shows. boardImageCount and boardImageSize give each list's
 * range and canvas. drawImage turns the image number into the arguments of the art routines, and
 * boardImage paints one image on demand. BoardImageSet keeps one vector of pixmaps per list, fills
 * it lazily, and drops all of them when the device pixel ratio changes.
 */
#include "assets/board_images.h"

#include "assets/art_canvas.h"
#include "assets/art_drawings.h"

#include <QPainter>

namespace sertavo {

int boardImageCount(Ils list) {
    switch (list) {
    case Ils::Design:
        // Design has no numbered images, so every image number on it falls outside the 1..count
        // range.
        return 0;
    case Ils::Cable:
        return 4;
    case Ils::Jumper:
        return 2;
    case Ils::RESET:
        return 2;
    case Ils::Count:
        return 4;
    case Ils::NOISE:
        return 2;
    case Ils::DIP1:
        return 4;
    case Ils::DIP3:
        return 8;
    case Ils::DIP2:
        return 4;
    case Ils::RSW:
        return 16;
    case Ils::LED_G:
        return 2;
    case Ils::LED_R:
        return 2;
    case Ils::Int:
        return 4;
    case Ils::Motor:
        return 11;
    case Ils::Triangle:
        return 9;
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return 0;
}

QSize boardImageSize(Ils list, int image) {
    // The range check comes first. An unknown image therefore gets an empty size, and paintPicture
    // returns a null pixmap without calling drawImage.
    if (image < 1 || image > boardImageCount(list)) return {};
    switch (list) {
    case Ils::Design:
        return {};
    case Ils::Cable:
        return {72, 120};
    case Ils::Jumper:
        return {10, 22};
    case Ils::RESET:
        return {31, 25};
    case Ils::Count:
        // Images 1 and 2 stand upright and 3 and 4 lie on their side; in each pair the even image
        // is the pressed one.
        return image <= 2 ? QSize(17, 30) : QSize(30, 17);
    case Ils::NOISE:
        return {22, 31};
    case Ils::DIP1:
        return image <= 2 ? QSize(11, 31) : QSize(31, 11);
    case Ils::DIP3:
        return {25, 31};
    case Ils::DIP2:
        return {18, 31};
    case Ils::RSW:
        return {26, 34};
    case Ils::LED_G:
    case Ils::LED_R:
        return {15, 16};
    case Ils::Int:
        return {36, 45};
    case Ils::Motor:
        // Images 1 to 3 are belt frames and 4 to 11 are lamp levels 0 to 7, whose canvas is one
        // pixel shorter.
        return image <= 3 ? QSize(300, 101) : QSize(300, 100);
    case Ils::Triangle:
        return {96, 24};
    }
    return {};
}

namespace {

void drawImage(QPainter& p, Ils list, int image) {
    using namespace art;
    switch (list) {
    case Ils::Design:
        break;
    case Ils::Cable:
        drawCableEnd(p, image);
        break;
    case Ils::Jumper:
        drawJumper(p, image);
        break;
    case Ils::RESET:
        drawResetButton(p, image == 2);
        break;
    case Ils::Count:
        drawPushButton(p, image >= 3, image % 2 == 0);
        break;
    case Ils::NOISE:
        drawNoiseFlash(p, image == 2);
        break;
    case Ils::DIP1:
        // The lever value is 1 for even images, and images 3 and 4 lie on their side. Image 3 is
        // therefore a lying switch at 0.
        drawDipSwitch(p, QSizeF(11, 31), 1, image % 2 == 0, image >= 3);
        break;
    case Ils::DIP3:
        // image - 1 is the levers' value: the eight DIP3 images are values 0 to 7 of three levers,
        // and the four DIP2 images cover two levers.
        drawDipSwitch(p, QSizeF(25, 31), 3, image - 1, false);
        break;
    case Ils::DIP2:
        drawDipSwitch(p, QSizeF(18, 31), 2, image - 1, false);
        break;
    case Ils::RSW:
        // Images 1 to 16 show digits 0 to 15.
        drawRotarySwitch(p, image - 1);
        break;
    // Image 1 of both LED lists is the same dark LED.
    case Ils::LED_G:
        drawLed(p, image == 2 ? 1 : 0);
        break;
    case Ils::LED_R:
        drawLed(p, image == 2 ? 2 : 0);
        break;
    case Ils::Int:
        drawIntLamp(p, QSizeF(36, 45), image);
        break;
    case Ils::Motor:
        if (image <= 3)
            drawBelt(p, image);
        else
            drawLamp(p, image - 4);
        break;
    case Ils::Triangle:
        drawTriangles(p, image);
        break;
    }
}

} // namespace

QPixmap boardImage(Ils list, int image, qreal devicePixelRatio) {
    return art::paintPicture(boardImageSize(list, image), devicePixelRatio,
                             [&](QPainter& p) { drawImage(p, list, image); });
}

QPixmap boardImage(Picture pic, qreal devicePixelRatio) {
    return boardImage(pic.list, pic.image, devicePixelRatio);
}

const QPixmap& BoardImageSet::image(Picture pic, qreal devicePixelRatio) {
    const int list = static_cast<int>(pic.list);
    // A bad list or image returns the set's own null pixmap before the ratio is looked at, so such
    // a request leaves the stored pictures alone.
    if (list < 0 || list >= kIlsCount || pic.image < 1 || pic.image > boardImageCount(pic.list))
        return none_;
    // A new ratio empties every list, so a picture painted at the old ratio is repainted when next
    // asked for.
    if (devicePixelRatio != dpr_) {
        for (auto& l : lists_)
            l.clear();
        dpr_ = devicePixelRatio;
    }
    std::vector<QPixmap>& images = lists_[list];
    // A list is sized on its first request; each slot stays null until its image is asked for.
    if (images.empty()) images.resize(boardImageCount(pic.list));
    QPixmap& pm = images[pic.image - 1];
    if (pm.isNull()) pm = boardImage(pic, devicePixelRatio);
    // The reference points into the set's own storage, which a later call at another ratio clears,
    // so it must not be kept across such a call.
    return pm;
}

} // namespace sertavo
