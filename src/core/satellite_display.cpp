#include "core/simulator.h"

namespace sertavo {
void Simulator::showBoardDO(int) {}
void Simulator::showBoard5DO() {}
void Simulator::showPWM() {}
void Simulator::timMotor_Timer() {}
} // namespace sertavo
