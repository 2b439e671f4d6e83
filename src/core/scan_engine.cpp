// The scan engine: one call of doSimulation is one simulation step and handles at
// most one frame, addressed to one station address. It never blocks, shows no
// message and lets no window messages run.

#include "core/simulator.h"

#include <cmath>

namespace sertavo {

namespace {

constexpr int kLedCountdownEvent = 5000; // steps a C1/C2 event LED stays lit
constexpr int kLedCountdownMon = 2000;   // steps board No5's MON LED stays lit
constexpr int kNoiseQuietFrames = 500;

// A copy of the frame on one cable segment; SA 0 where the frame does not reach.
struct Segment {
    int sa = 0;
    uint8_t hi = 0;
    uint8_t lo = 0;
};

// Chip area answered by each command.
constexpr int kCommandArea[16] = {
    addr::kDI,         addr::kC1,         addr::kC1 + 0x80,  addr::kC1 + 0x100,
    addr::kC1 + 0x180, addr::kC1 + 0x200, addr::kC1 + 0x280, addr::kC7,
    addr::kDI,         addr::kC1,         addr::kC1 + 0x80,  addr::kC1 + 0x100,
    addr::kC1 + 0x180, addr::kC1 + 0x200, addr::kC1 + 0x280, addr::kC7,
};

} // namespace

void Simulator::doSimulation() {
    transmitFrame();
    receiveFrame();
}

bool Simulator::scanHalted() const {
    // INT0R's request bit 2 holds the scan until the program clears it.
    return st.chipMem[addr::kINT0R] & 0x04;
}

void Simulator::stopScan() {
    st.scanContinuous = false;
    st.scanOnce = false;
    st.scanSA = 0;
    wiring.setScanLed(false);
}

void Simulator::startScan(uint8_t lastSA) {
    st.scanSA = 1;
    st.scanLastSA = lastSA;
    wiring.setScanLed(true);
    // The center's clock code is the inverse of BCR bits 1-0.
    settings.boardClock[0] = static_cast<int16_t>(~st.chipMem[addr::kBCR] & 3);
    eng.evDIChange = eng.evSerial = eng.evError = false;
}

void Simulator::transmitFrame() {
    auto& mem = st.chipMem;

    if (mem[addr::kSCR] != 0 && !st.scanContinuous) {
        st.scanContinuous = true;
        startScan(mem[addr::kSCR]);
    }
    // Deliberately independent of the continuous start: when both bytes are set in
    // one step both scans start, and this one's SA and last SA win.
    if (mem[addr::kSCR + 1] != 0 && !st.scanOnce) {
        st.scanOnce = true;
        startScan(mem[addr::kSCR + 1]);
    }

    if (eng.chk1LedTimer != 0 && --eng.chk1LedTimer == 0) wiring.setCheckLed(0, false);
    if (eng.chk2LedTimer != 0 && --eng.chk2LedTimer == 0) wiring.setCheckLed(1, false);
    if (eng.b5LedTimer != 0 && --eng.b5LedTimer == 0) wiring.setMonLed(false);

    if (!st.scanning() || scanHalted()) return;

    const int sa = st.scanSA;
    eng.frameCtlAddr = static_cast<int16_t>(2 * sa);
    eng.frameSA = static_cast<int16_t>(sa);
    eng.frameCmd = mem[eng.frameCtlAddr] & 0x0F;
    eng.frameErr = mem[eng.frameCtlAddr + 1] & 0x04;
    const Segment frame{sa, mem[eng.frameCtlAddr + 0x81], mem[eng.frameCtlAddr + 0x80]};

    // The copy of the frame on each cable: none beyond an unplugged one.
    const Segment none{};
    const Segment seg1 = wiring.cablePlugged(0) ? frame : none;
    const Segment seg2 = wiring.cablePlugged(1) ? seg1 : none;
    const Segment seg3 = wiring.cablePlugged(2) ? seg2 : none;

    eng.responderSerial = false;
    injectNoise();

    const int16_t centerClock = settings.boardClock[0];
    // A matching board takes the output word even when its answer is lost later.
    auto claim = [&](int board, int boardSA, bool serial) {
        if (eng.responder == 0) {
            eng.responder = static_cast<int16_t>(board);
            eng.responderSA = static_cast<int16_t>(boardSA);
            eng.responderSerial = serial;
        } else {
            eng.responder = kAnswerLost; // a collision
        }
    };
    auto satellite = [&](int n, const Segment& seg, int boardSA, int16_t clock, bool extra) {
        if (seg.sa == 0 || seg.sa != boardSA || clock != centerClock || st.boardReset[n] || !extra)
            return;
        if (!st.clrHold[n]) {
            const int32_t word = seg.hi * 256 + seg.lo;
            if (st.boardDO[n] != word) {
                st.boardDO[n] = word;
                showBoardDO(n);
            }
        }
        claim(n, boardSA, st.serialReady[n - 1]);
    };

    const int sa1 = settings.satSA[0];
    const int sa3 = settings.satSA[1];
    satellite(1, seg1, sa1, settings.boardClock[1], true);
    satellite(2, seg1, sa1 + 1, settings.boardClock[1], wiring.cascadeAttached(0));
    satellite(3, seg2, sa3, settings.boardClock[2], true);
    satellite(4, seg2, sa3 + 1, settings.boardClock[2], wiring.cascadeAttached(1));

    const int sa5 = settings.satSA[2];
    if (seg3.sa != 0 && seg3.sa == sa5 && settings.boardClock[3] == centerClock &&
        !st.board5Reset) {
        if (!st.clrHold5) {
            const int32_t word = seg3.hi * 256 + seg3.lo;
            if (st.board5DO != word) {
                st.board5DO = word;
                st.board5DOLow = seg3.lo;
                showBoard5DO();
            }
        }
        claim(5, sa5, false);
    }

    // A collision or a noise hit looks to the center exactly like no answer.
    if (eng.responder == kAnswerLost) eng.responder = 0;
}

void Simulator::injectNoise() {
    if (!st.noiseOn || !wiring.cablePlugged(1)) return;

    if (st.noiseQuiet != 0) {
        // Pressing the button loses one frame, then lets the next 499 pass.
        if (st.noiseQuiet == kNoiseQuietFrames) {
            rng->seed(clockSeed());
            eng.responder = kAnswerLost;
            eng.noiseHits = 0;
        }
        --st.noiseQuiet;
        return;
    }

    if (eng.noiseHits > 10) {
        // A burst: the station of the last hit loses its next four frames.
        if (eng.frameSA == eng.noiseSA) {
            ++eng.noiseHits;
            eng.responder = kAnswerLost;
            if (eng.noiseHits > 14) eng.noiseHits = 0;
        }
        return;
    }

    // The multiplier drops from 78 at 14 stations to 13 from 15 on; the model was
    // tuned that way and learners' tours rely on it.
    const float m = st.scanLastSA < 15 ? static_cast<float>((20 - st.scanLastSA) * 13) : 13.0f;
    const float product = static_cast<float>(rng->next()) * m;
    if (std::nearbyint(product) == 1.0f) {
        ++eng.noiseHits;
        eng.responder = kAnswerLost;
        eng.noiseSA = eng.frameSA;
    }
}

// The answer of the board that took the frame, or the failure of the station when none
// did; then the scan moves on.
void Simulator::receiveFrame() {
    if (eng.responder == 5) {
        wiring.setMonLed(true);
        eng.b5LedTimer = kLedCountdownMon;
    }
    if (!st.scanning() || scanHalted()) return;

    if (eng.responder == 0)
        countFailure();
    else
        takeAnswer();
    eng.responder = 0;
    advanceScan();
}

// No board answered: the station's failure count in its status byte rises.
void Simulator::countFailure() {
    uint8_t& ctlHigh = st.chipMem[eng.frameCtlAddr + 1];
    uint8_t status = ctlHigh;
    if ((status & 0x70) < 0x70) {
        status = static_cast<uint8_t>((status & 0x71) + 0x10);
        const int count = (status & 0x70) >> 4;
        // The failure that makes the count 7 no longer reports an error.
        if (count != 7) eng.evError = true;
        if (count == 1) incC1CR();
        if (count == 3) incC2CR();
    }
    // Bit 7 never survives a handled frame, also when the count has stopped at 7.
    status &= 0x7F;
    const int count = (status & 0x70) >> 4;
    if (count != 0) status |= 0x04;
    if (count >= 3) status |= 0x08;
    ctlHigh = status;
}

void Simulator::takeAnswer() {
    const AnswerWord changed = storeAnswer(answerWord());
    setAnswerStatus();
    const int drc = addr::kDRC + 2 * eng.responderSA;
    if ((changed.hi & st.chipMem[drc + 1]) || (changed.lo & st.chipMem[drc])) reportDIChange();
}

// The word the answering board sends for the frame's command, and what the command does
// on its way to the control word, the counters and the serial word.
Simulator::AnswerWord Simulator::answerWord() {
    const int k = eng.responder - 1;
    const bool board5 = eng.responder == 5;
    const int cmd = eng.frameCmd;
    AnswerWord w;
    uint8_t& low = st.chipMem[eng.frameCtlAddr];
    auto keepTopBits = [&] { low &= 0xC0; };

    if (cmd == 0 || cmd == 8) {
        w = {st.boardDI[2 * k + 1], st.boardDI[2 * k]};
        if (cmd == 8)
            keepTopBits();
        else if (wiring.handshake(k) || eng.frameErr == 0)
            advanceCommand();
    } else if (cmd <= 6) {
        if (!board5) {
            const int c = 12 * k + 2 * (cmd - 1);
            w = {st.boardC[c + 1], st.boardC[c]};
        }
        if (cmd < 6) {
            advanceCommand();
        } else {
            // Command 6 ends a stepping sequence.
            const uint8_t mode = low & 0x30;
            if (mode == 0x10 || mode == 0x30)
                low &= 0xC0;
            else if (mode == 0x20)
                low &= 0xF0;
        }
    } else if (cmd == 7 || cmd == 15) {
        if (!board5) {
            w = {st.serialData[2 * k + 1], st.serialData[2 * k]};
            wiring.setSerialLed(k, false);
            st.serialReady[k] = false;
        }
        keepTopBits();
    } else { // 9..14: read and clear a counter
        if (!board5) {
            const int c = 12 * k + 2 * (cmd - 9);
            st.boardC[c] = 0;
            st.boardC[c + 1] = 0;
        }
        keepTopBits();
    }
    return w;
}

// Returns the bits of a DI word that changed; nothing for the other areas.
Simulator::AnswerWord Simulator::storeAnswer(AnswerWord w) {
    auto& mem = st.chipMem;
    const int cmd = eng.frameCmd;
    const int a = kCommandArea[cmd] + 2 * eng.responderSA;
    AnswerWord changed;
    if (cmd == 0 || cmd == 8) {
        // Without the handshake switch a station in error is not trusted.
        if (wiring.handshake(eng.responder - 1) || eng.frameErr == 0) {
            changed = {static_cast<uint8_t>(mem[a + 1] ^ w.hi),
                       static_cast<uint8_t>(mem[a] ^ w.lo)};
            mem[a] = w.lo;
            mem[a + 1] = w.hi;
        }
    } else {
        mem[a] = w.lo;
        mem[a + 1] = w.hi;
    }
    return changed;
}

void Simulator::setAnswerStatus() {
    const int cmd = eng.frameCmd;
    uint8_t& status = st.chipMem[eng.frameCtlAddr + 1];
    if (cmd == 7 || cmd == 15) {
        status = 0x00;
    } else if (eng.responderSerial) {
        if (!(status & 0x01)) eng.evSerial = true;
        status = 0x01;
    } else {
        status = 0x00;
    }
}

void Simulator::reportDIChange() {
    auto& mem = st.chipMem;
    mem[eng.frameCtlAddr + 1] |= 0x02;
    eng.evDIChange = true;
    if (mem[addr::kINT0R + 1] & 0x01) {
        mem[addr::kINT0R] |= 0x01;
        showIntLamp();
    }
}

void Simulator::advanceScan() {
    auto& mem = st.chipMem;
    if (st.scanOnce) {
        if (st.scanSA == st.scanLastSA) {
            st.scanOnce = false;
            mem[addr::kSCR + 1] = 0;
            scanEnded();
        } else {
            ++st.scanSA;
            mem[addr::kSSR] = st.scanSA | 0x80;
        }
    }
    // Tested with the SA the single cycle left, so two running scans each advance it.
    if (st.scanContinuous) {
        if (st.scanSA == st.scanLastSA) {
            if (mem[addr::kSCR] != 0) {
                st.scanSA = 1;
                mem[addr::kSSR] = 0x81;
                st.scanLastSA = mem[addr::kSCR];
                cycleEndSummary();
            } else {
                st.scanContinuous = false;
                mem[addr::kSCR] = 0;
                // A single cycle still running goes on from the station it has reached;
                // SA 0 would send it a frame no station may receive.
                if (!st.scanOnce) st.scanSA = 0;
                scanEnded();
            }
        } else {
            ++st.scanSA;
            mem[addr::kSSR] = st.scanSA | 0x80;
        }
    }
}

void Simulator::scanEnded() {
    auto& mem = st.chipMem;
    mem[addr::kSSR] = 0;
    wiring.setScanLed(false);
    if (mem[addr::kINT0R + 1] & 0x80) mem[addr::kINT0R] |= 0x80;
    if (mem[addr::kINT1R + 1] & 0x80) mem[addr::kINT1R] |= 0x80;
    cycleEndSummary();
}

void Simulator::advanceCommand() {
    uint8_t& low = st.chipMem[eng.frameCtlAddr];
    switch (low & 0x30) {
    case 0x10:
        low &= 0xC0;
        break;
    case 0x20:
    case 0x30:
        low = static_cast<uint8_t>(low + 1);
        break;
    default:
        break;
    }
}

void Simulator::incC1CR() {
    uint8_t& count = st.chipMem[addr::kC1CR];
    if (count != 0xFF) ++count;
    wiring.setCheckLed(0, true);
    eng.chk1LedTimer = kLedCountdownEvent;
    eng.evC1 = true;
}

void Simulator::incC2CR() {
    uint8_t& count = st.chipMem[addr::kC2CR];
    if (count != 0xFF) ++count;
    wiring.setCheckLed(1, true);
    eng.chk2LedTimer = kLedCountdownEvent;
    eng.evC2 = true;
}

void Simulator::setCycleInterrupts() {
    auto& mem = st.chipMem;
    // The previous cycle's summary, and its DRF bit, decide the serial request.
    const bool serialRequest = eng.evSerial && !(mem[addr::kSSR + 1] & 0x01);

    uint8_t request0 = 0x08;
    if (eng.evDIChange) request0 |= 0x06;
    if (serialRequest) request0 |= 0x10;
    if (eng.evC1) request0 |= 0x20;
    if (eng.evC2) request0 |= 0x40;
    const uint8_t request1 = request0 & 0x78;

    mem[addr::kINT0R] |= request0 & mem[addr::kINT0R + 1];
    mem[addr::kINT1R] |= request1 & mem[addr::kINT1R + 1];
    showIntLamp();
}

void Simulator::cycleEndSummary() {
    setCycleInterrupts();
    st.chipMem[addr::kSSR + 1] = static_cast<uint8_t>(
        (eng.evDIChange ? 0x01 : 0) | (eng.evSerial ? 0x02 : 0) | (eng.evError ? 0x04 : 0));
    eng.evDIChange = eng.evSerial = eng.evError = eng.evC1 = eng.evC2 = false;
}

void Simulator::showIntLamp() {
    const auto& mem = st.chipMem;
    eng.intLampState =
        static_cast<int16_t>(1 + (mem[addr::kINT0R] ? 1 : 0) + (mem[addr::kINT1R] ? 2 : 0));
    if (eng.intLampState == eng.intLampShown) return;
    wiring.setInterruptLamp({mem[addr::kINT0R] != 0, mem[addr::kINT1R] != 0});
    eng.intLampShown = eng.intLampState;
}

} // namespace sertavo
