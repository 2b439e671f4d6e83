#include "core/board_parts.h"

namespace sertavo {

namespace {
template <std::size_t N> void assignIds(std::array<Part, N>& parts, PartKind kind) {
    for (std::size_t i = 0; i < N; ++i) parts[i].id = {kind, static_cast<uint8_t>(i)};
}
} // namespace

BoardParts::BoardParts() {
    assignIds(picBoard, PartKind::picBoard);
    assignIds(picBOARD1_RXD, PartKind::picBOARD1_RXD);
    assignIds(picBOARD2_RXD, PartKind::picBOARD2_RXD);
    assignIds(picCableUp, PartKind::picCableUp);
    assignIds(picCableDn, PartKind::picCableDn);
    assignIds(picBridge, PartKind::picBridge);
    assignIds(picSSA, PartKind::picSSA);
    assignIds(picSSB, PartKind::picSSB);
    picBPSS.id = {PartKind::picBPSS, 0};
    assignIds(picPI, PartKind::picPI);
    assignIds(picPO, PartKind::picPO);
    picScanLed.id = {PartKind::picScanLed, 0};
    assignIds(picChkLED, PartKind::picChkLED);
    assignIds(picB1_LED, PartKind::picB1_LED);
    assignIds(picSE, PartKind::picSE);
    picInt.id = {PartKind::picInt, 0};
    assignIds(picPower, PartKind::picPower);
    imgBelt.id = {PartKind::imgBelt, 0};
    picTriangle.id = {PartKind::picTriangle, 0};

    // Design state: the cascade boards, the PWM board, the cascade cables and the
    // interrupt lamp start hidden; the strobe switches start off.
    for (int i : {2, 4, 6}) picBoard[i].visible = false;
    for (auto& b : picBridge) b.visible = false;
    picInt.visible = false;
    for (auto& s : picSSA) s.tag = "0";
    for (auto& s : picSSB) s.tag = "0";
}

Part* BoardParts::find(PartId id) {
    auto pick = [&](auto& arr) -> Part* {
        return id.index < arr.size() ? &arr[id.index] : nullptr;
    };
    auto single = [&](Part& p) -> Part* { return id.index == 0 ? &p : nullptr; };
    switch (id.kind) {
    case PartKind::picBoard: return pick(picBoard);
    case PartKind::picBOARD1_RXD: return pick(picBOARD1_RXD);
    case PartKind::picBOARD2_RXD: return pick(picBOARD2_RXD);
    case PartKind::picCableUp: return pick(picCableUp);
    case PartKind::picCableDn: return pick(picCableDn);
    case PartKind::picBridge: return pick(picBridge);
    case PartKind::picSSA: return pick(picSSA);
    case PartKind::picSSB: return pick(picSSB);
    case PartKind::picBPSS: return single(picBPSS);
    case PartKind::picPI: return pick(picPI);
    case PartKind::picPO: return pick(picPO);
    case PartKind::picScanLed: return single(picScanLed);
    case PartKind::picChkLED: return pick(picChkLED);
    case PartKind::picB1_LED: return pick(picB1_LED);
    case PartKind::picSE: return pick(picSE);
    case PartKind::picInt: return single(picInt);
    case PartKind::picPower: return pick(picPower);
    case PartKind::imgBelt: return single(imgBelt);
    case PartKind::picTriangle: return single(picTriangle);
    case PartKind::timMotor: return nullptr;
    }
    return nullptr;
}

} // namespace sertavo
