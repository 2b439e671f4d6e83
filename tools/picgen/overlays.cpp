/*
 * Draws the Half line interface alone, sized to cover the Full one.
 */
#include "diagrams.h"

namespace sertavo::picgen {

Drawing drawHalfOverlay(Satellite which) {
    Sheet sheet(kSatelliteInterfaceSize);
    drawSatelliteInterface(sheet, Duplex::Half, which);
    return sheet.finish();
}

} // namespace sertavo::picgen
