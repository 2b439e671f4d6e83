// Turning the output words held by the satellite boards into what they light: the
// output LEDs, board No5's output pins and its PWM motor or lamp.

#include "core/simulator.h"

#include <cmath>

namespace sertavo {

void Simulator::showBoardDO(int n) {
    wiring.setDOLeds(n - 1, static_cast<uint16_t>(st.boardDO[n]));
}

void Simulator::showBoard5DO() {
    wiring.setBoard5Outputs(static_cast<uint16_t>(st.board5DO));
    if (st.board5IOS > 5) showPWM();
}

void Simulator::showPWM() {
    int duty = st.board5DO & 63;
    const int direction = st.board5DOLow & 0xC0;
    if (direction == 0x00 || direction == 0xC0) duty = 0;
    if (st.board5IOS == 6 && direction != 0x40) duty = 0; // the lamp burns only forwards

    wiring.setPowerLeds(static_cast<uint8_t>(duty));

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
        wiring.setMotorInterval(interval);
        showMotor();
    } else if (st.board5IOS == 6) {
        wiring.setPwmLoad({PwmLoad::Kind::Lamp, static_cast<int8_t>(duty / 8)});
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
    showMotor();
}

void Simulator::showMotor() {
    wiring.setPwmLoad({PwmLoad::Kind::Motor, static_cast<int8_t>(st.motorBelt)});
    wiring.setMotorArrowHeading(static_cast<int8_t>(st.motorDir),
                                static_cast<int8_t>(st.motorArrow));
}

} // namespace sertavo
