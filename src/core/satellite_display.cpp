// Turning the output words held by the satellite boards into pictures on the board:
// the output LEDs, board No5's output pins and its PWM motor or lamp.

#include "core/simulator.h"

#include <cmath>

namespace sertavo {

namespace {
constexpr Picture ledFor(bool lit) {
    return lit ? kLedGreen : kLedDark;
}
} // namespace

void Simulator::showBoardDO(int n) {
    const int32_t w = st.boardDO[n];
    for (int i = 15; i >= 0; --i) {
        Part& led = parts.picPO[16 * (n - 1) + i];
        const bool lit = (w >> i) & 1;
        parts.setPicture(led, ledFor(lit));
        parts.setTag(led, lit ? "O1" : "O0");
    }
}

void Simulator::showBoard5DO() {
    for (int i = 15; i >= 0; --i) {
        Part& pin = parts.picPI[64 + i];
        if (pin.tag.empty() || pin.tag[0] != 'O') continue; // input or hidden pin
        const bool lit = (st.board5DO >> i) & 1;
        parts.setPicture(pin, ledFor(lit));
        parts.setTag(pin, lit ? "O1" : "O0");
    }
    if (st.board5IOS > 5) showPWM();
}

void Simulator::showPWM() {
    int duty = st.board5DO & 63;
    const int direction = st.board5DOLow & 0xC0;
    if (direction == 0x00 || direction == 0xC0) duty = 0;
    if (st.board5IOS == 6 && direction != 0x40) duty = 0; // the lamp burns only forwards

    for (int i = 0; i < 6; ++i)
        parts.setPicture(parts.picPower[i], ledFor((duty >> i) & 1));

    if (st.board5IOS == 7) {
        if (direction == 0x40) {
            st.motorDir = 0;
            st.motorArrow = 4;
        } else if (direction == 0x80) {
            st.motorDir = 1;
            st.motorArrow = 1;
        }
        st.motorBelt = 1;
        int interval = 0;
        if (duty > 62)
            interval = 125; // full duty runs a little slower than 62: the drive saturates
        else if (duty > 0)
            interval = static_cast<int>(std::nearbyint((63 - duty) * 14.5 + 100));
        parts.setTimMotorInterval(interval);
        parts.setPicture(parts.imgBelt, {Ils::Motor, st.motorBelt});
        parts.setPicture(
            parts.picTriangle,
            {Ils::Triangle, static_cast<int16_t>((1 - st.motorDir) * 4 + st.motorArrow)});
    } else if (st.board5IOS == 6) {
        parts.setPicture(parts.imgBelt, {Ils::Motor, static_cast<int16_t>(duty / 8 + 4)});
    }
}

void Simulator::timMotor_Timer() {
    if (st.board5DOLow & 0x80) {
        st.motorBelt = st.motorBelt >= 3 ? 1 : st.motorBelt + 1;
        st.motorArrow = st.motorArrow >= 4 ? 1 : st.motorArrow + 1;
    } else {
        st.motorBelt = st.motorBelt <= 1 ? 3 : st.motorBelt - 1;
        st.motorArrow = st.motorArrow <= 1 ? 4 : st.motorArrow - 1;
    }
    parts.setPicture(parts.imgBelt, {Ils::Motor, st.motorBelt});
    parts.setPicture(parts.picTriangle,
                     {Ils::Triangle, static_cast<int16_t>((1 - st.motorDir) * 4 + st.motorArrow)});
}

} // namespace sertavo
