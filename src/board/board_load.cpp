// Creating, loading and activating the board window; its width.

#include "board/board_logic.h"

#include <cstdio>

namespace sertavo {

std::string saItemText(int pos) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", (pos + 1) & 0xFF);
    return buf;
}

int listItemCount(PartKind list) {
    switch (list) {
    case PartKind::cmbSA:
        return kSAItemCount;
    case PartKind::cmbClock:
        return static_cast<int>(kClockItems.size());
    case PartKind::cmbCPUType:
        return static_cast<int>(kBusTypeTexts.size());
    case PartKind::cmbIOS:
        return static_cast<int>(kIOSItems.size());
    case PartKind::cmbMode:
        return static_cast<int>(kModeItems.size());
    default:
        return 0;
    }
}

std::string listItemText(PartKind list, int pos) {
    if (pos < 0 || pos >= listItemCount(list)) return {};
    switch (list) {
    case PartKind::cmbSA:
        return saItemText(pos);
    case PartKind::cmbClock:
        return std::string(kClockItems[pos]);
    case PartKind::cmbCPUType:
        return std::string(kBusTypeTexts[pos]);
    case PartKind::cmbIOS:
        return std::string(kIOSItems[pos]);
    case PartKind::cmbMode:
        return std::string(kModeItems[pos]);
    default:
        return {};
    }
}

BoardLogic::BoardLogic(Simulator& sim, BoardHost& host, BoardParts& parts)
    : sim_(sim), host_(host), parts_(parts), view_(sim.wiring, parts) {
    parts_.resetToDesign();
    wiring().resetToDesign();
}

void BoardLogic::Form_Load() {
    // The shadows' geometry is the window's; their visibility follows at activation.
    resetIntLamp();
    resetDIPSwitches();
    fillSAList();
    fillCPUTypeList();
    fillIOSList();
    fillModeList();
    initCombo();
    applyStartupWiring();
    initMouseCursors();
    setFormWidth();
}

void BoardLogic::Form_Activate() {
    copyShadows();
}

void BoardLogic::copyShadows() {
    auto& p = parts();
    for (int i = 0; i < 7; ++i)
        p.setVisible(p.picShadow[i], p.picBoard[i].visible);
}

void BoardLogic::setFormWidth() {
    copyShadows();
    const bool wide =
        wiring().cascadeAttached(0) || wiring().cascadeAttached(1) || sim_.st.board5IOS > 5;
    formWidth_ = wide ? kFormWideTwips : kFormNarrowTwips;
    host_.reshowForm(formWidth_);
    chkSADup();
}

void BoardLogic::resetIntLamp() {
    view_.show({WiringItem::InterruptLamp});
}

void BoardLogic::resetDIPSwitches() {
    auto& p = parts();
    for (auto& pin : p.picPI) {
        p.setTag(pin, "I0");
        p.setPicture(pin, kPinOff);
    }
    for (int i = 0; i < 4; ++i) {
        p.setPicture(p.picSSA[i], kLyingOff);
        view_.show({WiringItem::Handshake, uint8_t(i)});
    }
}

// Emptying a list leaves it without a selected item.
void BoardLogic::fillSAList() {
    for (auto& l : parts().cmbSA)
        parts().setListIndex(l, -1);
}
void BoardLogic::fillCPUTypeList() {
    parts().setListIndex(parts().cmbCPUType, -1);
}
void BoardLogic::fillIOSList() {
    parts().setListIndex(parts().cmbIOS, -1);
}
void BoardLogic::fillModeList() {
    parts().setListIndex(parts().cmbMode, -1);
}

void BoardLogic::initMouseCursors() {
    auto& p = parts();
    auto dbl = [&](Part& part) { p.setCursor(part, Cursor::DblClick); };
    auto dblAll = [&](auto& arr) {
        for (auto& part : arr)
            dbl(part);
    };
    dbl(p.picCPU);
    dbl(p.picIOS);
    dbl(p.picMode);
    dblAll(p.picJumper);
    dblAll(p.picSTB);
    dblAll(p.picTQ2);
    dblAll(p.picReset);
    for (int i = 1; i < 4; ++i)
        dbl(p.picClock[i]);
    dblAll(p.picBOARD1_RXD);
    dblAll(p.picBOARD2_RXD);
    dblAll(p.picFConn);
    dblAll(p.picBridge);
    dblAll(p.picSA);
    dblAll(p.picSSA);
    dblAll(p.picSSB);
    dblAll(p.picCLR);
    dblAll(p.picSDI);
    dbl(p.picPWM);
    dbl(p.picBPSS);

    p.setCursor(p.picNoise, Cursor::Click);
    for (auto& pin : p.picPI)
        p.setCursor(pin, Cursor::Click);
    for (auto& c : p.picCounter)
        p.setCursor(c, Cursor::Click);
}

} // namespace sertavo
