// Board No5's IOS modes: the role of its sixteen pins, the PWM board, the counter.

#include "board/board_logic.h"

namespace sertavo {

namespace {
// Top of a pin inside its frame (twips): switches and LEDs sit at different heights.
constexpr int16_t kInputPinTop = 240;
constexpr int16_t kOutputPinTop = 352;
constexpr int kMotorIntervalMs = 100;
} // namespace

void BoardLogic::applyIOSMode() {
    auto& p = parts();
    int ios = sim_.st.board5IOS;
    if (ios < 0 || ios > 7) return;
    p.setPicture(p.picIOS, {Ils::DIP3, static_cast<int16_t>(ios + 1)});
    bool pwm = ios >= 6;
    if (ios == 7) p.setVisible(p.fraCounter[4], true);
    setIOSPins(kIOSPinPatterns[ios], pwm);
    setFormWidth();
}

void BoardLogic::setIOSPins(std::string_view pattern, bool pwm) {
    auto& p = parts();
    auto& st = sim_.st;
    for (int k = 0; k < 16 && k < static_cast<int>(pattern.size()); ++k) {
        Part& pin = p.picPI[64 + k];
        switch (pattern[pattern.size() - 1 - k]) {
        case 'I':
            p.setPicture(pin, {Ils::DIP1, 1});
            p.setTop(pin, kInputPinTop);
            p.setTag(pin, "I0");
            p.setVisible(pin, true);
            break;
        case 'O':
            p.setPicture(pin, kLedDark);
            p.setTop(pin, kOutputPinTop);
            p.setTag(pin, "O0");
            p.setVisible(pin, true);
            break;
        default:
            p.setVisible(pin, false);
            break;
        }
    }
    st.boardDI[8] = 0;
    st.boardDI[9] = 0;
    for (int i = 0; i < 4; ++i) {
        p.setVisible(p.lblPWMTitle[i], pwm);
        p.setVisible(p.picCW[i], pwm);
    }
    if (pwm && st.board5IOS == 6) {
        // The lamp: no animation, no direction.
        p.setTimMotorEnabled(false);
        p.setPicture(p.imgBelt, {Ils::Motor, 4});
        p.setVisible(p.picTriangle, false);
    }
    if (pwm && st.board5IOS == 7) {
        p.setTimMotorEnabled(true);
        p.setTimMotorInterval(kMotorIntervalMs);
        p.setPicture(p.imgBelt, {Ils::Motor, 1});
        p.setVisible(p.picTriangle, true);
        // DI bits 0-11 carry the counter; bits 12-15 belong to the (now off) pins 0-3.
        showBoard5CounterOnDI();
    }
    if (!pwm) p.setTimMotorEnabled(false);

    p.setVisible(p.picBoard[6], pwm);
    p.setVisible(p.picPWMBridge, pwm);
    p.setVisible(p.fraCounter[4], pwm && st.board5IOS == 7);
    p.setVisible(p.picSSA[4], !pwm);
    p.setVisible(p.picSSB[4], !pwm);
    p.setVisible(p.lblPWMSSA[0], !pwm);
    p.setVisible(p.lblPWMSSA[1], !pwm);
    p.setVisible(p.picSTB[9], !pwm);
    p.setVisible(p.lblSTB2, !pwm);
    sim_.showPWM();
}

} // namespace sertavo
