// Board No5's IOS modes: the role of its sixteen pins, the PWM board, the counter.

#include "board/board_logic.h"

namespace sertavo {

namespace {
constexpr int kMotorIntervalMs = 100;

PinRole roleOf(char c) {
    switch (c) {
    case 'I':
        return PinRole::Input;
    case 'O':
        return PinRole::Output;
    default:
        return PinRole::Unused;
    }
}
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
    Wiring& w = wiring();
    for (int k = 0; k < kBoard5PinCount && k < static_cast<int>(pattern.size()); ++k) {
        const PinRole role = roleOf(pattern[pattern.size() - 1 - k]);
        // Every input switch opens, also that of a pin that stays an input.
        if (role == PinRole::Input) w.setInputSwitch(kBoard5FirstSwitch + k, false);
        w.setPinRole(k, role);
        if (role == PinRole::Input) view_.show({WiringItem::PinRole, uint8_t(k)});
    }
    st.boardDI[8] = 0;
    st.boardDI[9] = 0;
    for (int i = 0; i < 4; ++i) {
        p.setVisible(p.lblPWMTitle[i], pwm);
        p.setVisible(p.picCW[i], pwm);
    }
    if (pwm && st.board5IOS == 6) {
        // The lamp: no animation, no direction.
        w.setMotorEnabled(false);
        w.setPwmLoad({PwmLoad::Kind::Lamp, 0});
        w.setMotorArrowShown(false);
    }
    if (pwm && st.board5IOS == 7) {
        w.setMotorEnabled(true);
        w.setMotorInterval(kMotorIntervalMs);
        w.setPwmLoad({PwmLoad::Kind::Motor, 1});
        w.setMotorArrowShown(true);
        // DI bits 0-11 carry the counter; bits 12-15 belong to the (now off) pins 0-3.
        showBoard5CounterOnDI();
    }
    if (!pwm) w.setMotorEnabled(false);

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
