// The setting selectors (hidden drop-down lists shown at their part) and the check
// for two reachable boards answering to one station address.

#include "board/board_logic.h"
#include "board/part_kinds.h"
#include "platform/number_text.h"

namespace sertavo {

namespace {
// -1, the "nothing selected" index, fails this check, so an apply step handed it does nothing.
bool validPos(PartKind list, int pos) {
    return pos >= 0 && pos < listItemCount(list);
}
} // namespace

void BoardLogic::showList(Part& list, bool shown) {
    parts().setVisible(list, shown);
}

// --- opening and closing

void BoardLogic::picSA_DblClick(int i) {
    // Each station-address switch has two digit parts, so picSA 0..5 map to lists 0..2: i = 5
    // gives b = 2. The i < 0 check is needed because -1 / 2 truncates to 0.
    int b = i / 2;
    if (i < 0 || b > 2) return;
    showList(parts().cmbSA[b], true);
    setSACursors(b, Cursor::Click);
}

void BoardLogic::picSA_Click(int i) {
    int b = i / 2;
    if (i < 0 || b > 2) return;
    setSACursors(b, Cursor::DblClick);
    showList(parts().cmbSA[b], false);
}

// Both digits of a station-address switch show the same cursor.
void BoardLogic::setSACursors(int b, Cursor c) {
    parts().setCursor(parts().picSA[2 * b], c);
    parts().setCursor(parts().picSA[2 * b + 1], c);
}

void BoardLogic::picClock_DblClick(int i) {
    if (i < 1 || i > 3) return; // the center's oscillator is disabled
    auto& p = parts();
    showList(p.cmbClock[i], true);
    p.setCursor(p.picClock[i], Cursor::Click);
}

void BoardLogic::picClock_Click(int i) {
    if (i < 1 || i > 3) return;
    auto& p = parts();
    // A single click only closes an open list. While the list is hidden, the click leaves the
    // cursor as it is.
    if (!p.cmbClock[i].visible) return;
    showList(p.cmbClock[i], false);
    p.setCursor(p.picClock[i], Cursor::DblClick);
}

void BoardLogic::picCPU_DblClick() {
    showList(parts().cmbCPUType, true);
    parts().setCursor(parts().picCPU, Cursor::Click);
}

void BoardLogic::picCPU_Click() {
    if (!parts().cmbCPUType.visible) return;
    showList(parts().cmbCPUType, false);
    parts().setCursor(parts().picCPU, Cursor::DblClick);
}

void BoardLogic::picIOS_DblClick() {
    showList(parts().cmbIOS, true);
    parts().setCursor(parts().picIOS, Cursor::Click);
}

void BoardLogic::picIOS_Click() {
    if (!parts().cmbIOS.visible) return;
    showList(parts().cmbIOS, false);
    parts().setCursor(parts().picIOS, Cursor::DblClick);
}

void BoardLogic::picMode_DblClick() {
    showList(parts().cmbMode, true);
}

void BoardLogic::picMode_Click() {
    showList(parts().cmbMode, false);
}

// --- selection step

void BoardLogic::cmb_Click(PartId list, int pos) {
    auto& p = parts();
    Part* l = p.find(list);
    if (!l) return;
    // An out-of-range position stores -1 instead of failing. For example, 8 given to cmbIOS leaves
    // it unselected, and its later apply step returns early. Every selection also hides the list.
    p.setListIndex(*l, static_cast<int16_t>(validPos(list.kind, pos) ? pos : -1));
    showList(*l, false);
    switch (list.kind) {
    case PartKind::cmbSA:
        setSACursors(list.index, Cursor::DblClick);
        break;
    case PartKind::cmbClock:
        // Clock 0 has no list opened from its picture (picClock_DblClick rejects it), so its
        // cursor is never changed.
        if (list.index > 0) p.setCursor(p.picClock[list.index], Cursor::DblClick);
        break;
    case PartKind::cmbCPUType:
        p.setCursor(p.picCPU, Cursor::DblClick);
        // The Memory Read window works only on an 8-bit bus.
        if (isSixteenBitBus(sim_.settings.cpuType)) sim_.services.memory.hideMemoryRead();
        break;
    case PartKind::cmbIOS:
        p.setCursor(p.picIOS, Cursor::DblClick);
        break;
    default:
        break;
    }
}

// --- apply step

void BoardLogic::cmb_LostFocus(PartId list) {
    Part* l = parts().find(list);
    if (!l) return;
    // The apply step works from the stored selection, not from anything the caller passes in.
    int pos = l->listIndex;
    switch (list.kind) {
    case PartKind::cmbSA:
        applySA(list.index, pos);
        break;
    case PartKind::cmbClock:
        applyClock(list.index, pos);
        break;
    case PartKind::cmbCPUType:
        applyCPUType(pos);
        break;
    case PartKind::cmbIOS:
        applyIOS(pos);
        break;
    case PartKind::cmbMode:
        applyMode();
        break;
    default:
        break;
    }
}

void BoardLogic::applyClock(int i, int pos) {
    auto& p = parts();
    // The center's clock label is fixed at 48MHz whatever position arrives, and the settings are
    // not written.
    if (i == 0) {
        p.setCaption(p.lblClock[0], "48MHz");
        return;
    }
    if (i < 0 || i > 3 || !validPos(PartKind::cmbClock, pos)) return;
    p.setCaption(p.lblClock[i], kClockItems[pos]);
    p.setCursor(p.picClock[i], Cursor::DblClick);
    showList(p.cmbClock[i], false);
    int16_t code = static_cast<int16_t>(pos);
    // While BPSS is on, board 3's stored code is one above the list position: 24MHz at pos 1 is
    // stored as 2.
    if (i == 3 && p.picBPSS.isOn()) ++code;
    sim_.settings.boardClock[i] = code;
}

void BoardLogic::applyCPUType(int pos) {
    if (!validPos(PartKind::cmbCPUType, pos)) return;
    auto& p = parts();
    sim_.settings.cpuType = static_cast<int16_t>(pos);
    showList(p.cmbCPUType, false);
    p.setCursor(p.picCPU, Cursor::DblClick);
    // A 16-bit bus closes the Memory Read window. The dump layout is rebuilt for every area and
    // KAIROZU 0 is redrawn.
    if (isSixteenBitBus(pos)) sim_.services.memory.hideMemoryRead();
    sim_.services.memory.initDumpLayout(MemoryWindowServices::kEveryArea);
    host_.changeKAIROZU(0);
}

void BoardLogic::applyIOS(int pos) {
    if (!validPos(PartKind::cmbIOS, pos)) return;
    auto& p = parts();
    // The mode is stored in the shared state before board No5's pins and DO are redrawn from it.
    sim_.st.board5IOS = static_cast<int16_t>(pos);
    applyIOSMode();
    sim_.showBoard5DO();
    p.setCursor(p.picIOS, Cursor::DblClick);
    showList(p.cmbIOS, false);
    host_.changeKAIROZU(5);
}

void BoardLogic::applyMode() {
    // Only the free-running counter is simulated: every choice is taken back.
    showList(parts().cmbMode, false);
    // Reselecting item 0 puts the list back on the free-running count.
    cmb_Click(parts().cmbMode.id, 0);
    host_.showDialog(
        "ＴＱ２２０のカウンタモードの、０以外の動作はユーザーズマニュアルをご参照ください。", 0,
        kWarningTitle);
}

void BoardLogic::applySA(int b, int pos) {
    if (b < 0 || b > 2 || !validPos(PartKind::cmbSA, pos)) return;
    auto& p = parts();
    std::string item = saItemText(pos);
    // The item text runs "0x01".."0x3F", and its last two characters are the hex digits: pos 9
    // gives "0x0A", which passes "0A".
    setSASwitch(b, std::string_view(item).substr(item.size() - 2));
    setSACursors(b, Cursor::DblClick);
    showList(p.cmbSA[b], false);
}

void BoardLogic::setSASwitch(int index, std::string_view hexSA) {
    if (hexSA.empty()) return;
    // Each switch shows one digit: image 1 is digit 0.
    int16_t high = static_cast<int16_t>(readHex(hexSA.substr(0, 1)) + 1);
    int16_t low = static_cast<int16_t>(readHex(hexSA.substr(hexSA.size() - 1)) + 1);
    if (index < 0 || index > 2) return;
    auto& p = parts();
    p.setPicture(p.picSA[2 * index], {Ils::RSW, high});
    p.setPicture(p.picSA[2 * index + 1], {Ils::RSW, low});
    // The value is stored as a number ("0A" is 10) before the duplicate check runs on it.
    sim_.settings.satSA[index] = static_cast<int16_t>(readHex(hexSA));
    chkSADup();
}

// --- initialisation from the settings

void BoardLogic::initCombo() {
    auto& p = parts();
    Settings& s = sim_.settings;
    // The bus type's own apply step does not run at load; its selection step does.
    cmb_Click(p.cmbCPUType.id, s.cpuType);
    for (int b = 0; b < 3; ++b) {
        cmb_Click(p.cmbSA[b].id, s.satSA[b]);
        // Each station-address list and clock list gets its apply step straight after selection,
        // with whatever index the selection kept.
        applySA(b, p.cmbSA[b].listIndex);
    }
    for (int i = 0; i < 4; ++i) {
        cmb_Click(p.cmbClock[i].id, s.boardClock[i]);
        applyClock(i, p.cmbClock[i].listIndex);
    }
    cmb_Click(p.cmbIOS.id, sim_.st.board5IOS);
    cmb_Click(p.cmbMode.id, sim_.st.board5Mode);
    // IOS is applied after the mode list is selected and uses cmbIOS's stored index.
    applyIOS(p.cmbIOS.listIndex);
}

// --- station-address check

void BoardLogic::chkSADup() {
    auto& p = parts();
    // This matches saItemText, where position p shows address p + 1; an unselected list counts as
    // 0.
    auto chosenSA = [&](int b) { return p.cmbSA[b].listIndex + 1; };
    std::array<int, 6> sa{}; // 1..5: boards No1..No5; -1 not counted
    const Wiring& w = wiring();
    // Each board is counted by the cable into it alone.
    sa[1] = w.cablePlugged(0) ? chosenSA(0) : -1;
    // A cascade board answers to the next address: board No1 at 5 makes board No2 count as 6.
    sa[2] = w.cablePlugged(0) && w.cascadeAttached(0) ? sa[1] + 1 : -1;
    sa[3] = w.cablePlugged(1) ? chosenSA(1) : -1;
    sa[4] = w.cablePlugged(1) && w.cascadeAttached(1) ? sa[3] + 1 : -1;
    // Board No5 has no cascade board.
    sa[5] = w.cablePlugged(2) ? chosenSA(2) : -1;

    for (int i = 1; i <= 5; ++i) {
        if (sa[i] == -1) continue;
        for (int j = i + 1; j <= 5; ++j) {
            if (sa[j] != sa[i]) continue;
            // Before startup is done, a duplicate is found but not reported. Only the first pair
            // found is reported, because the check returns right after it.
            if (sim_.st.startupDone) {
                std::string msg = "ボード" + std::to_string(i) + "と、ボード" + std::to_string(j) +
                                  "のＳＡが重複しています｡正常な通信が行えません｡ ";
                host_.showDialog(msg, 0, kWarningTitle);
            }
            return;
        }
    }
}

} // namespace sertavo
