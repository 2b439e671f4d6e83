// Line cables, their connectors and terminators; the cascade boards.

#include "board/board_logic.h"

namespace sertavo {

namespace {
constexpr int16_t kTopAtRxd1 = 24;
constexpr int16_t kTopAtRxd2 = 62;
} // namespace

void BoardLogic::picCableUp_Click(int i) {
    switch (i) {
    case 0:
        picBOARD1_RXD_DblClick(cable0Jack(parts()));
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

bool BoardLogic::pluggedAtJack(int jack) {
    return wiring().cablePlugged(0) && cable0Jack(parts()) == jack;
}

void BoardLogic::picBOARD1_RXD_DblClick(int i) {
    if (i < 0 || i > 1) return;
    auto& p = parts();
    if (pluggedAtJack(i)) {
        wiring().setCablePlugged(0, false);
    } else {
        // A cable plugged into the other jack moves here in one step; still plugged, it
        // changes nothing in the wiring, so its jacks are drawn anew here.
        p.setTop(p.picCableUp[0], i == 0 ? kTopAtRxd1 : kTopAtRxd2);
        wiring().setCablePlugged(0, true);
        view_.show({WiringItem::Cable, 0});
    }
    placeTerminators();
    chkSADup();
}

void BoardLogic::picBOARD2_RXD_DblClick(int i) {
    Wiring& w = wiring();
    switch (i) {
    case 0:
        // The upper end stays where it lies and plugs into that jack.
        w.setCablePlugged(0, !w.cablePlugged(0));
        break;
    case 1:
    case 2:
    case 3:
    case 4: {
        const int cable = i <= 2 ? 1 : 2;
        w.setCablePlugged(cable, !w.cablePlugged(cable));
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
    show(0, pluggedAtJack(0));
    show(1, pluggedAtJack(1));

    // The last board the line reaches: 0 center, 1 No1, 2 No3, 3 No5.
    int last = 0;
    while (last < kCableCount && wiring().lineReaches(last))
        ++last;
    for (int k = 1; k <= 3; ++k)
        show(k + 1, k == last);
}

void BoardLogic::picFConn_DblClick(int i) {
    if (i == 0 || i == 2) wiring().setCascadeAttached(i / 2, true);
    setFormWidth();
    if (i == 0) host_.changeKAIROZU(1);
    if (i == 2) host_.changeKAIROZU(3);
}

void BoardLogic::picBridge_DblClick(int i) {
    if (i < 0 || i > 1) return;
    wiring().setCascadeAttached(i, false);
    setFormWidth();
    host_.hideKAIROZU();
}

void BoardLogic::applyStartupWiring() {
    const Settings& s = sim_.settings;
    if (s.cableConnection == 1) {
        if (!pluggedAtJack(0)) picBOARD1_RXD_DblClick(0);
        if (!wiring().cablePlugged(1)) picBOARD2_RXD_DblClick(1);
        if (!wiring().cablePlugged(2)) picBOARD2_RXD_DblClick(3);
    }
    if (s.cascadeSetting[1] == 1) picFConn_DblClick(0);
    if (s.cascadeSetting[2] == 1) picFConn_DblClick(2);
    setFullHalf(s.transferSetting[0] != 1);
}

} // namespace sertavo
