/*
 * Gives each fixed part's picture its default size and its drawing routine, and renders it through
 * art::cachedPicture. designArt picks the size (the default when none is given), builds a cache
 * key from the picture's number and size, and passes a lambda that calls drawArt. drawArt chooses
 * the routine from art_drawings.h and hands it the size, which each routine fills.
 */
#include "assets/design_art.h"

#include "assets/art_canvas.h"
#include "assets/art_drawings.h"

#include <QPainter>

namespace sertavo {

// Each default size matches the frame its routine scales from, e.g. Connector 44x33 is what
// drawLineConnector divides by, so at the default size the scale is 1.
QSize designArtSize(DesignArt art) {
    switch (art) {
    case DesignArt::ChipTQ230:
        return {45, 45};
    case DesignArt::ChipTQ210:
        return {63, 63};
    case DesignArt::ChipTQ220:
        return {31, 31};
    case DesignArt::UserCPU:
        return {45, 45};
    case DesignArt::Connector:
        return {44, 33};
    case DesignArt::Terminator:
        return {9, 20};
    case DesignArt::PulseTransformer:
        return {25, 17};
    case DesignArt::TRX:
        return {30, 20};
    case DesignArt::Oscillator:
        return {29, 23};
    case DesignArt::CableRole:
        return {112, 88};
    case DesignArt::Bridge:
        return {54, 90};
    case DesignArt::FConn:
        return {24, 96};
    case DesignArt::PWMBridge:
        return {60, 46};
    case DesignArt::SDI:
        return {32, 24};
    case DesignArt::SerialInt:
        return {74, 22};
    case DesignArt::STB:
        return {11, 10};
    case DesignArt::CW:
        return {11, 10};
    case DesignArt::PWMDrive:
        return {24, 32};
    case DesignArt::IntLamp:
        return {36, 45};
    }
    // Reached only for a value no case names; the result is an empty QSize.
    return {};
}

namespace {

void drawArt(QPainter& p, DesignArt art, QSizeF s) {
    using namespace art;
    switch (art) {
    case DesignArt::ChipTQ230:
        drawChip(p, s, {QStringLiteral("TQ230")});
        break;
    case DesignArt::ChipTQ210:
        drawChip(p, s, {QStringLiteral("TQ210")});
        break;
    case DesignArt::ChipTQ220:
        drawChip(p, s, {QStringLiteral("TQ220")});
        break;
    case DesignArt::UserCPU:
        // Two lines make drawChip use the smaller text factor: at 45x45 the leads are
        // round(45*0.09)=4, the body is 37 wide, and the text is round(37/4.6)=8 pixels.
        drawChip(p, s, {QStringLiteral("User"), QStringLiteral("CPU")});
        break;
    case DesignArt::Connector:
        drawLineConnector(p, s);
        break;
    case DesignArt::Terminator:
        drawTerminator(p, s);
        break;
    case DesignArt::PulseTransformer:
        drawPulseTransformer(p, s);
        break;
    case DesignArt::TRX:
        drawTransceiver(p, s);
        break;
    case DesignArt::Oscillator:
        drawOscillator(p, s);
        break;
    case DesignArt::CableRole:
        drawCableCoil(p, s);
        break;
    case DesignArt::Bridge:
        drawCascadeCable(p, s);
        break;
    case DesignArt::FConn:
        drawCascadeConnector(p, s);
        break;
    case DesignArt::PWMBridge:
        drawPwmBridge(p, s);
        break;
    case DesignArt::SDI:
        drawSerialInput(p, s);
        break;
    case DesignArt::SerialInt:
        drawSerialArrow(p, s);
        break;
    case DesignArt::STB:
        drawStrobeTerminal(p, s);
        break;
    case DesignArt::CW:
        drawPwmTerminal(p, s);
        break;
    case DesignArt::PWMDrive:
        drawPwmDriver(p, s);
        break;
    case DesignArt::IntLamp:
        // Image 4 passes both line checks in drawIntLamp, so INT1 and INT0 are both drawn.
        drawIntLamp(p, s, 4);
        break;
    }
}

} // namespace

QPixmap designArt(DesignArt art, QSize logicalSize, qreal devicePixelRatio) {
    // An empty logicalSize means the part's default, e.g. Connector gives 44x33.
    const QSize size = logicalSize.isEmpty() ? designArtSize(art) : logicalSize;
    return art::cachedPicture(
        QStringLiteral("art/%1/%2x%3").arg(int(art)).arg(size.width()).arg(size.height()), size,
        devicePixelRatio, [&](QPainter& p) { drawArt(p, art, QSizeF(size)); });
}

} // namespace sertavo
