#include "core/simulator.h"

namespace sertavo {
void Simulator::doSimulation() {}
void Simulator::showIntLamp() {}
void Simulator::transmitFrame() {}
void Simulator::injectNoise() {}
void Simulator::receiveFrame() {}
void Simulator::advanceCommand() {}
void Simulator::incC1CR() {}
void Simulator::incC2CR() {}
void Simulator::setCycleInterrupts() {}
void Simulator::cycleEndSummary() {}
void Simulator::scanEnded() {}
void Simulator::startScan(uint8_t) {}
} // namespace sertavo
