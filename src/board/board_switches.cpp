// Push buttons, DIP switches, the noise button and the Full/Half jumpers; the chip
// pictures that open the explaining windows.

#include "board/board_logic.h"
#include "board/serial_generator.h"
#include "board/side_windows.h"

namespace sertavo {

namespace {
constexpr Picture kResetUp{Ils::RESET, 1};
constexpr Picture kResetDown{Ils::RESET, 2};
constexpr Picture kCountUp{Ils::Count, 1};
constexpr Picture kCountDown{Ils::Count, 2};
constexpr Picture kClrUp{Ils::Count, 3};
constexpr Picture kClrDown{Ils::Count, 4};
constexpr int kBoard5Counter = 24;
} // namespace

// --- reset buttons

void BoardLogic::picReset_DblClick(int n) {
    if (n < 0 || n > 5) return;
    auto& p = parts();
    auto& st = sim_.st;
    p.setPicture(p.picReset[n], kResetDown);
    if (n == 0) {
        sim_.stopScan();
        // The register initialisation takes the Full/Half bit from the settings, but the
        // boards' jumpers have not moved: the bit must go on telling what they show.
        const uint8_t jumpers = st.fullHalfBit;
        sim_.initRegisters();
        st.fullHalfBit = jumpers;
        // The board's own reset always comes up in Full, whatever the settings say.
        st.chipMem[addr::kBCR] = bcr::kReset;
    } else if (n <= 4) {
        st.boardReset[n] = true;
        st.boardDO[n] = 0;
        sim_.showBoardDO(n);
    } else {
        st.board5Reset = true;
        st.board5DO = 0;
        clearBoard5Counter();
        sim_.showBoard5DO();
        wiring().setMonLed(false);
    }
}

void BoardLogic::picReset_MouseUp(int n) {
    if (n < 0 || n > 5) return;
    parts().setPicture(parts().picReset[n], kResetUp);
    if (n >= 1 && n <= 4) sim_.st.boardReset[n] = false;
    if (n == 5) sim_.st.board5Reset = false;
}

// --- forced-clear buttons

void BoardLogic::picCLR_DblClick(int e) {
    if (e < 0 || e > 4) return;
    auto& st = sim_.st;
    parts().setPicture(parts().picCLR[e], kClrDown);
    if (e < 4) {
        int n = e + 1;
        st.clrHold[n] = true;
        st.boardDO[n] = 0;
        sim_.showBoardDO(n);
    } else {
        st.clrHold5 = true;
        st.board5DO = 0;
        sim_.showBoard5DO();
    }
}

void BoardLogic::picCLR_MouseUp(int e) {
    if (e < 0 || e > 4) return;
    parts().setPicture(parts().picCLR[e], kClrUp);
    if (e < 4)
        sim_.st.clrHold[e + 1] = false;
    else
        sim_.st.clrHold5 = false;
}

// --- counter inputs

void BoardLogic::picCounter_MouseDown(int c) {
    if (c < 0 || c > 25) return;
    auto& st = sim_.st;
    parts().setPicture(parts().picCounter[c], kCountDown);
    if (c == 25 && st.board5Mode == 0) clearBoard5Counter();
}

void BoardLogic::picCounter_MouseUp(int c) {
    if (c < 0 || c > 25) return;
    parts().setPicture(parts().picCounter[c], kCountUp);
    if (c <= kBoard5Counter) countUp(c);
}

void BoardLogic::countUp(int c) {
    auto& st = sim_.st;
    uint8_t& lo = st.boardC[2 * c];
    uint8_t& hi = st.boardC[2 * c + 1];
    if (lo < 0xFF) {
        ++lo;
    } else {
        lo = 0;
        hi = static_cast<uint8_t>(hi + 1); // FFFFH + 1 = 0000H
    }
    if (c == kBoard5Counter) showBoard5CounterOnDI();
}

void BoardLogic::showBoard5CounterOnDI() {
    auto& st = sim_.st;
    // Board No5's counter reaches the DI word with its low twelve bits only.
    st.boardDI[8] = st.boardC[2 * kBoard5Counter];
    st.boardDI[9] =
        static_cast<uint8_t>((st.boardDI[9] & 0xF0) | (st.boardC[2 * kBoard5Counter + 1] & 0x0F));
}

void BoardLogic::clearBoard5Counter() {
    sim_.st.boardC[2 * kBoard5Counter] = 0;
    sim_.st.boardC[2 * kBoard5Counter + 1] = 0;
    showBoard5CounterOnDI();
}

// --- input DIP switches of the pins

void BoardLogic::picPI_Click(int k) {
    if (k < 0 || k >= kInputSwitchCount) return;
    // Board No5's output and unused pins are no switches.
    const int board5Pin = k - kBoard5FirstSwitch;
    if (board5Pin >= 0 && wiring().pinRole(board5Pin) != PinRole::Input) return;
    int byte = k / 8;
    int bit = k & 7;
    if (board5Pin >= 0 && board5Pin <= 3 && sim_.st.board5IOS == 7) {
        // DI bits 0-11 carry the counter: pins 0-3 move up to bits 12-15.
        byte = 9;
        bit = board5Pin + 4;
    }
    const uint8_t mask = static_cast<uint8_t>(1u << bit);
    const bool on = !wiring().inputSwitch(k);
    wiring().setInputSwitch(k, on);
    if (on)
        sim_.st.boardDI[byte] |= mask;
    else
        sim_.st.boardDI[byte] &= static_cast<uint8_t>(~mask);
}

// --- strobe switches and terminals

void BoardLogic::picSSA_DblClick(int i) {
    if (i < 0 || i > 4) return;
    auto& p = parts();
    Part& sw = p.picSSA[i];
    const bool on = !sw.isOn();
    p.setPicture(sw, on ? kLyingOn : kLyingOff);
    p.setTag(sw, on ? "1" : "0");
    explainBoard(i);
}

void BoardLogic::picSSB_DblClick(int i) {
    if (i < 0 || i > 4) return;
    wiring().setHandshake(i, !wiring().handshake(i));
    explainBoard(i);
}

void BoardLogic::picSTB_DblClick(int j) {
    if (j < 0 || j > 9) return;
    explainBoard(j / 2);
}

void BoardLogic::explainBoard(int b) {
    auto& p = parts();
    host_.explainStrobe(b, pelmoPicture(p.picSSA[b].isOn(), wiring().handshake(b)));
}

// --- BPSS and NOISE

void BoardLogic::picBPSS_DblClick() {
    auto& p = parts();
    int16_t& clock = sim_.settings.boardClock[3];
    if (!p.picBPSS.isOn()) {
        p.setPicture(p.picBPSS, kLyingOn);
        p.setTag(p.picBPSS, "1");
        p.setCaption(p.lblPBPSS, "BPSS-H");
        ++clock;
    } else {
        p.setPicture(p.picBPSS, kLyingOff);
        p.setTag(p.picBPSS, "0");
        p.setCaption(p.lblPBPSS, "BPSS-L");
        if (clock != 0) --clock;
    }
}

void BoardLogic::picNoise_MouseDown() {
    sim_.st.noiseOn = true;
    sim_.st.noiseQuiet = 500;
    parts().setPicture(parts().picNoise, {Ils::NOISE, 2});
}

void BoardLogic::picNoise_MouseUp() {
    sim_.st.noiseOn = false;
    parts().setPicture(parts().picNoise, {Ils::NOISE, 1});
}

// --- Full/Half jumpers

void BoardLogic::setFullHalf(bool full) {
    auto& p = parts();
    sim_.st.fullHalfBit = full ? bcr::kFull : 0x00;
    Picture jumper{Ils::Jumper, static_cast<int16_t>(full ? 1 : 2)};
    const char* label = full ? "JMP-F" : "JMP-H";
    // Half transfer needs only the even pulse transformer of each line.
    p.setVisible(p.picPTR[1], full);
    p.setVisible(p.picPTR[3], full);
    p.setPicture(p.picJumper[0], jumper);
    p.setCaption(p.lblHF[0], label);
    for (int i = 1; i <= 3; ++i) {
        p.setVisible(p.picPTR[2 * i + 3], full);
        p.setPicture(p.picJumper[i], jumper);
        p.setCaption(p.lblHF[i], label);
    }
}

void BoardLogic::picJumper_DblClick(int) {
    auto& st = sim_.st;
    if (st.scanning()) {
        host_.showMessage("スキャン中の変更は禁止です。");
        return;
    }
    int answer = host_.showDialog("すべてのボードの通信方式を切り替えます。\r\nよろしいですか？", 1,
                                  "切り替え確認");
    if (answer == 1) setFullHalf(isHalf(st.fullHalfBit));
    if ((st.chipMem[addr::kBCR] & bcr::kFull) != st.fullHalfBit)
        host_.showDialog("設定がＴＱ２３０のレジスタ設定と一致していません。", 0, kWarningTitle);
    for (int n = 0; n <= 5; ++n)
        host_.changeKAIROZU(n);
}

// --- pictures that open explaining windows

void BoardLogic::picTQ2_DblClick(int i) {
    if (i >= 0 && i <= 5) host_.setKAIROZU(i);
}

void BoardLogic::picPWM_DblClick() {
    host_.setKAIROZU(5);
}

void BoardLogic::picSDI_DblClick(int i) {
    if (i < 0 || i > 3) return;
    // A word still waiting for the center keeps the generator shut.
    if (sim_.st.serialReady[i]) {
        host_.showMessage(kSerialPendingMessage);
        return;
    }
    host_.openSerialDataGenerator(i);
}

} // namespace sertavo
