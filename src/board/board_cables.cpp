// Line cables, their connectors and terminators; the cascade boards.

#include "board/board_logic.h"

namespace sertavo {

namespace {
// An upper end of cable 0 above this Top (pixels) lies at RXD1, any other at RXD2.
constexpr int16_t kRxd2Boundary = 40;
constexpr int16_t kTopAtRxd1 = 24;
constexpr int16_t kTopAtRxd2 = 62;
} // namespace

// Draws cable `cable` plugged or unplugged; its state tag is the caller's business.
void BoardLogic::setCable(int cable, bool plugged) {
    auto& p = parts();
    p.setPicture(p.picCableUp[cable], {Ils::Cable, static_cast<int16_t>(plugged ? 2 : 1)});
    p.setPicture(p.picCableDn[cable], {Ils::Cable, static_cast<int16_t>(plugged ? 4 : 3)});
}

void BoardLogic::picCableUp_Click(int i) {
    switch (i) {
    case 0:
        picBOARD1_RXD_DblClick(parts().picCableUp[0].top < kRxd2Boundary ? 0 : 1);
        break;
    case 1:
        picBOARD2_RXD_DblClick(1);
        break;
    case 2:
        picBOARD2_RXD_DblClick(3);
        break;
    default:
        break;
    }
}

void BoardLogic::picCableDn_Click(int i) {
    switch (i) {
    case 0:
        picBOARD2_RXD_DblClick(0);
        break;
    case 1:
        picBOARD2_RXD_DblClick(2);
        break;
    case 2:
        picBOARD2_RXD_DblClick(4);
        break;
    default:
        break;
    }
}

void BoardLogic::picBOARD1_RXD_DblClick(int i) {
    if (i < 0 || i > 1) return;
    auto& p = parts();
    if (p.picBOARD1_RXD[i].isOn()) {
        setCable(0, false);
        p.setTag(p.picBOARD1_RXD[i], "0");
        p.setTag(p.picBOARD2_RXD[0], "0");
    } else {
        p.setTop(p.picCableUp[0], i == 0 ? kTopAtRxd1 : kTopAtRxd2);
        setCable(0, true);
        p.setTag(p.picBOARD1_RXD[i], "1");
        p.setTag(p.picBOARD1_RXD[1 - i], "0");
        p.setTag(p.picBOARD2_RXD[0], "1");
    }
    placeTerminators();
    chkSADup();
}

void BoardLogic::picBOARD2_RXD_DblClick(int i) {
    auto& p = parts();
    switch (i) {
    case 0:
        if (p.picBOARD2_RXD[0].isOn()) {
            setCable(0, false);
            p.setTag(p.picBOARD2_RXD[0], "0");
            p.setTag(p.picBOARD1_RXD[0], "0");
            p.setTag(p.picBOARD1_RXD[1], "0");
        } else {
            // The upper end stays where it lies and plugs into that jack.
            setCable(0, true);
            p.setTag(p.picBOARD1_RXD[p.picCableUp[0].top < kRxd2Boundary ? 0 : 1], "1");
            p.setTag(p.picBOARD2_RXD[0], "1");
        }
        break;
    case 1:
    case 2:
    case 3:
    case 4: {
        int cable = i <= 2 ? 1 : 2;
        Part& tag = p.picBOARD2_RXD[i <= 2 ? 1 : 3];
        bool plug = !tag.isOn();
        setCable(cable, plug);
        p.setTag(tag, plug ? "1" : "0");
        break;
    }
    default:
        break; // board No5's lower connector has no cable
    }
    placeTerminators();
    chkSADup();
}

void BoardLogic::placeTerminators() {
    auto& p = parts();
    auto show = [&](int t, bool v) {
        p.setVisible(p.picTermR[t], v);
        p.setVisible(p.lblRt[t], v);
    };
    show(0, p.picBOARD1_RXD[0].isOn());
    show(1, p.picBOARD1_RXD[1].isOn());

    // Walk the line from the center; a plugged cable beyond an unplugged one is not
    // reached. last: 0 center, 1 No1, 2 No3, 3 No5.
    int last = 0;
    for (int conn : {0, 1, 3}) {
        if (!p.picBOARD2_RXD[conn].isOn()) break;
        ++last;
    }
    for (int k = 1; k <= 3; ++k)
        show(k + 1, k == last);
}

void BoardLogic::picFConn_DblClick(int i) {
    auto& p = parts();
    if (i == 0 || i == 2) {
        int cascade = i / 2;
        int board = i == 0 ? 2 : 4;
        p.setVisible(p.picBridge[cascade], true);
        p.setVisible(p.picBoard[board], true);
        p.setTag(p.picBoard[board], "1");
    }
    setFormWidth();
    if (i == 0) host_.changeKAIROZU(1);
    if (i == 2) host_.changeKAIROZU(3);
}

void BoardLogic::picBridge_DblClick(int i) {
    if (i < 0 || i > 1) return;
    auto& p = parts();
    int board = i == 0 ? 2 : 4;
    p.setVisible(p.picBridge[i], false);
    p.setVisible(p.picBoard[board], false);
    p.setTag(p.picBoard[board], "0");
    setFormWidth();
    host_.hideKAIROZU();
}

void BoardLogic::applyStartupWiring() {
    auto& p = parts();
    const Settings& s = sim_.settings;
    if (s.cableConnection == 1) {
        if (!p.picBOARD1_RXD[0].isOn()) picBOARD1_RXD_DblClick(0);
        if (!p.picBOARD2_RXD[1].isOn()) picBOARD2_RXD_DblClick(1);
        if (!p.picBOARD2_RXD[3].isOn()) picBOARD2_RXD_DblClick(3);
    }
    if (s.cascadeSetting[1] == 1) picFConn_DblClick(0);
    if (s.cascadeSetting[2] == 1) picFConn_DblClick(2);
    setFullHalf(s.transferSetting[0] != 1);
}

} // namespace sertavo
