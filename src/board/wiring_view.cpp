/*
 * Keeps the board parts in step with the wiring model. The view registers as the wiring's observer
 * when built, and on destruction unregisters if it is still the registered one. Each reported
 * change reaches show, which reads the item's current value from the wiring. It then writes
 * pictures, visibility, tops and tags through the BoardParts setters. Those setters notify the
 * parts observer only when a value really changes, so drawing an item that did not move costs no
 * repaint.
 */
#include "board/wiring_view.h"

namespace sertavo {

namespace {
// Top of a pin of board No5 inside its frame (twips): switches and LEDs sit at
// different heights.
constexpr int16_t kInputPinTop = 240;
constexpr int16_t kOutputPinTop = 352;

// Lit or dark image of the green LED list.
constexpr Picture greenLed(bool lit) {
    return lit ? kLedGreen : kLedDark;
}
// Lit or dark image of the red LED list.
constexpr Picture redLed(bool lit) {
    return lit ? kLedRed : kLedRedDark;
}
} // namespace

int cable0Jack(const BoardParts& parts) {
    // Example: the design top of 26 gives jack 0 (RXD1); a top of 40 or more gives jack 1.
    return parts.picCableUp[0].top < kRxd2Top ? 0 : 1;
}

WiringView::WiringView(Wiring& wiring, BoardParts& parts) : wiring_(wiring), parts_(parts) {
    // From here on, every wiring change arrives at wiringChanged and so at show.
    wiring_.setObserver(this);
}

WiringView::~WiringView() {
    // Clears the registration only if it still names this view, so a newer observer stays in
    // place.
    if (wiring_.observer() == this) wiring_.setObserver(nullptr);
}

void WiringView::show(WiringChange item) {
    BoardParts& p = parts_;
    const Wiring& w = wiring_;
    const int i = item.index;
    switch (item.item) {
    case WiringItem::Cable: {
        const bool plugged = w.cablePlugged(i);
        // A plugged cable shows images 2 and 4 of the cable list; an unplugged one shows 1 and 3.
        p.setPicture(p.picCableUp[i], {Ils::Cable, static_cast<int16_t>(plugged ? 2 : 1)});
        p.setPicture(p.picCableDn[i], {Ils::Cable, static_cast<int16_t>(plugged ? 4 : 3)});
        // Only cable 0 reaches the center jacks, so only it rewrites their tags.
        if (i == 0) showCenterJacks();
        break;
    }
    case WiringItem::Cascade:
        p.setVisible(p.picBridge[i], w.cascadeAttached(i));
        // Cascade i shows its bridge and board 2i+2: cascade 0 shows board 2, cascade 1 shows
        // board 4.
        p.setVisible(p.picBoard[2 * i + 2], w.cascadeAttached(i));
        break;
    case WiringItem::Handshake:
        p.setPicture(p.picSSB[i], w.handshake(i) ? kLyingOn : kLyingOff);
        break;
    case WiringItem::InputSwitch:
        // Board No5's pins show their switch only while they are inputs.
        if (i < kBoard5FirstSwitch || w.pinRole(i - kBoard5FirstSwitch) == PinRole::Input)
            showSwitch(i);
        break;
    case WiringItem::PinRole:
        showPin(i);
        break;
    case WiringItem::DOLeds:
        for (int bit = 15; bit >= 0; --bit)
            showLed(p.picPO[16 * i + bit], (w.doLeds(i) >> bit) & 1);
        break;
    case WiringItem::Board5Outputs:
        for (int pin = kBoard5PinCount - 1; pin >= 0; --pin)
            if (w.pinRole(pin) == PinRole::Output)
                showLed(p.picPI[kBoard5FirstSwitch + pin], (w.board5Outputs() >> pin) & 1);
        break;
    case WiringItem::SerialLed:
        p.setPicture(p.picSE[i], greenLed(w.serialLed(i)));
        break;
    case WiringItem::SerialInput:
        p.setVisible(p.picSerialInt[i], w.serialInput(i));
        break;
    case WiringItem::ScanLed:
        p.setPicture(p.picScanLed, greenLed(w.scanLed()));
        break;
    case WiringItem::CheckLed:
        p.setPicture(p.picChkLED[i], redLed(w.checkLed(i)));
        break;
    case WiringItem::MonLed:
        // Lit shows the green image; dark shows the red list's dark image.
        p.setPicture(p.picB1_LED[5], w.monLed() ? kLedGreen : kLedRedDark);
        break;
    case WiringItem::InterruptLamp: {
        const InterruptLamp lamp = w.interruptLamp();
        // 1 no request, 2 INT0, 3 INT1, 4 both.
        p.setPicture(p.picInt, {Ils::Int, static_cast<int16_t>(1 + lamp.int0 + 2 * lamp.int1)});
        // With no request the lamp is hidden, so image 1 is set but never seen.
        p.setVisible(p.picInt, lamp.int0 || lamp.int1);
        break;
    }
    case WiringItem::PowerLeds:
        for (int bit = 0; bit < 6; ++bit)
            p.setPicture(p.picPower[bit], greenLed((w.powerLeds() >> bit) & 1));
        break;
    case WiringItem::PwmLoad: {
        // The motor list holds the belt's three phases, then the lamp from dark to bright.
        const PwmLoad load = w.pwmLoad();
        // A lamp at level 2 gives image 6; a motor level is the image number itself.
        const int image = load.kind == PwmLoad::Kind::Motor ? load.level : 4 + load.level;
        p.setPicture(p.imgBelt, {Ils::Motor, static_cast<int16_t>(image)});
        break;
    }
    case WiringItem::MotorArrow: {
        // The arrow list holds the four steps of direction 1, then those of direction 0.
        const MotorArrow arrow = w.motorArrow();
        p.setPicture(p.picTriangle,
                     {Ils::Triangle, static_cast<int16_t>((1 - arrow.direction) * 4 + arrow.step)});
        p.setVisible(p.picTriangle, arrow.shown);
        break;
    }
    case WiringItem::MotorTimer:
        p.setTimMotorEnabled(w.motorTimer().enabled);
        p.setTimMotorInterval(w.motorTimer().interval);
        break;
    }
}

// The center jacks: "1" at the one cable 0 is plugged into, "0" at the other.
void WiringView::showCenterJacks() {
    BoardParts& p = parts_;
    // -1 when cable 0 is unplugged, so both jacks get "0".
    const int jack = wiring_.cablePlugged(0) ? cable0Jack(p) : -1;
    for (int j = 0; j < 2; ++j)
        p.setTag(p.picBOARD1_RXD[j], jack == j ? "1" : "0");
}

void WiringView::showSwitch(int sw) {
    BoardParts& p = parts_;
    const bool on = wiring_.inputSwitch(sw);
    p.setPicture(p.picPI[sw], on ? kPinOn : kPinOff);
    // The tag changes without a notification; only the picture change triggers a redraw.
    p.setTag(p.picPI[sw], on ? "I1" : "I0");
}

void WiringView::showLed(Part& led, bool lit) {
    parts_.setPicture(led, greenLed(lit));
    parts_.setTag(led, lit ? "O1" : "O0");
}

// A pin that is an input shows its switch; an output its LED.
void WiringView::showPin(int pin) {
    BoardParts& p = parts_;
    // Board No5's pin n is picPI[kBoard5FirstSwitch + n].
    Part& part = p.picPI[kBoard5FirstSwitch + pin];
    switch (wiring_.pinRole(pin)) {
    case PinRole::Input:
        showSwitch(kBoard5FirstSwitch + pin);
        // Setting top moves the part when its role switches between switch and LED.
        p.setTop(part, kInputPinTop);
        p.setVisible(part, true);
        break;
    case PinRole::Output:
        showLed(part, (wiring_.board5Outputs() >> pin) & 1);
        p.setTop(part, kOutputPinTop);
        p.setVisible(part, true);
        break;
    case PinRole::Unused:
        // A hidden pin keeps its last picture and tag.
        p.setVisible(part, false);
        break;
    }
}

} // namespace sertavo
