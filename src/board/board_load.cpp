// Creating, loading and activating the board window; its width.

#include "board/board_logic.h"
#include "board/part_kinds.h"

#include <cstdio>

namespace sertavo {

std::string saItemText(int pos) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", (pos + 1) & 0xFF);
    return buf;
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
    // A freshly built window's switches are already off: each is drawn all the same.
    for (int sw = 0; sw < kInputSwitchCount; ++sw) {
        wiring().setInputSwitch(sw, false);
        view_.show({WiringItem::InputSwitch, uint8_t(sw)});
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
    p.forEach([&](Part& part) {
        const PartKindRow& row = partKindRow(part.id.kind);
        if (row.cursor != Cursor::Arrow && operable(part.id)) p.setCursor(part, row.cursor);
    });
}

} // namespace sertavo
