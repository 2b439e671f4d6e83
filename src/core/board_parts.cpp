/*
 * Builds and indexes the board window's parts. The constructor first gives every part its id, made
 * of its kind and its place in its array, so that find(p.id) returns &p. It then sets the design
 * state: visibility, start pictures, tags and captions. groups lists every member as a span for
 * forEach, and find maps an id back to its part. partKindName gives a kind's member name, and
 * resetToDesign rebuilds the design state in place. All of this writes fields directly, not
 * through the reporting setters, so the observer hears of none of it.
 */
#include "core/board_parts.h"

namespace sertavo {

namespace {
// Part i of an N-part array gets id {kind, i}; the largest array has 80 parts, so i fits in
// uint8_t.
template <std::size_t N> void assignIds(std::array<Part, N>& parts, PartKind kind) {
    for (std::size_t i = 0; i < N; ++i)
        parts[i].id = {kind, static_cast<uint8_t>(i)};
}
// Sets the same start picture on every part of the array.
template <std::size_t N> void showPicture(std::array<Part, N>& parts, Picture pic) {
    for (auto& p : parts)
        p.picture = pic;
}
// The span covers the whole array and points into this object.
template <std::size_t N> std::span<Part> all(std::array<Part, N>& parts) {
    return parts;
}
// A span of one lets single parts and arrays be walked alike.
std::span<Part> one(Part& p) {
    return {&p, 1};
}
} // namespace

// Each call must name the kind that matches its member; otherwise find would hand back a different
// part than the id's owner.
BoardParts::BoardParts() {
    assignIds(picBoard, PartKind::picBoard);
    assignIds(picBOARD1_RXD, PartKind::picBOARD1_RXD);
    assignIds(picBOARD2_RXD, PartKind::picBOARD2_RXD);
    assignIds(picCableUp, PartKind::picCableUp);
    assignIds(picCableDn, PartKind::picCableDn);
    assignIds(picBridge, PartKind::picBridge);
    assignIds(picSSA, PartKind::picSSA);
    assignIds(picSSB, PartKind::picSSB);
    // A single part gets index 0, the only index find accepts for it.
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
    // timMotor gets no Part: its state lives in timMotorInterval and timMotorEnabled.
    picTriangle.id = {PartKind::picTriangle, 0};

    assignIds(picShadow, PartKind::picShadow);
    assignIds(picTermR, PartKind::picTermR);
    assignIds(lblRt, PartKind::lblRt);
    assignIds(picPTR, PartKind::picPTR);
    assignIds(picJumper, PartKind::picJumper);
    assignIds(lblHF, PartKind::lblHF);
    assignIds(picClock, PartKind::picClock);
    assignIds(lblClock, PartKind::lblClock);
    assignIds(picSA, PartKind::picSA);
    assignIds(picReset, PartKind::picReset);
    assignIds(picCLR, PartKind::picCLR);
    assignIds(picCounter, PartKind::picCounter);
    assignIds(picSTB, PartKind::picSTB);
    assignIds(picTQ2, PartKind::picTQ2);
    picCPU.id = {PartKind::picCPU, 0};
    assignIds(picFConn, PartKind::picFConn);
    assignIds(picSDI, PartKind::picSDI);
    assignIds(picSerialInt, PartKind::picSerialInt);
    picIOS.id = {PartKind::picIOS, 0};
    picMode.id = {PartKind::picMode, 0};
    lblPBPSS.id = {PartKind::lblPBPSS, 0};
    picNoise.id = {PartKind::picNoise, 0};
    assignIds(picCW, PartKind::picCW);
    assignIds(lblPWMTitle, PartKind::lblPWMTitle);
    assignIds(lblPWMSSA, PartKind::lblPWMSSA);
    lblSTB2.id = {PartKind::lblSTB2, 0};
    assignIds(fraCounter, PartKind::fraCounter);
    picPWMBridge.id = {PartKind::picPWMBridge, 0};
    picPWM.id = {PartKind::picPWM, 0};
    assignIds(cmbSA, PartKind::cmbSA);
    assignIds(cmbClock, PartKind::cmbClock);
    cmbCPUType.id = {PartKind::cmbCPUType, 0};
    cmbIOS.id = {PartKind::cmbIOS, 0};
    cmbMode.id = {PartKind::cmbMode, 0};

    // Design state: the cascade boards, the PWM board, the cascade cables and the
    // interrupt lamp start hidden; the strobe switches start off.
    for (int i : {2, 4, 6})
        picBoard[i].visible = false;
    for (int i : {2, 4, 6})
        picShadow[i].visible = false;
    for (auto& b : picBridge)
        b.visible = false;
    picInt.visible = false;
    for (auto& s : picSSA)
        s.tag = "0";
    for (auto& s : picSSB)
        s.tag = "0";

    // The design pictures show the start state, which is an image of a list wherever
    // the part ever changes its picture.
    showPicture(picCableUp, {Ils::Cable, 1});
    showPicture(picCableDn, {Ils::Cable, 3});
    // 26 is below kRxd2Top (40), so cable0Jack reports jack 0 for this start state.
    picCableUp[0].top = 26; // 390 twips: beside RXD1
    showPicture(picSSA, {Ils::DIP1, 3});
    showPicture(picSSB, {Ils::DIP1, 3});
    picBPSS.picture = {Ils::DIP1, 3};
    // Board switches start at image 1 of the DIP1 list; the strobe switches start at image 3.
    showPicture(picPI, {Ils::DIP1, 1});
    showPicture(picPO, kLedDark);
    picScanLed.picture = kLedDark;
    showPicture(picChkLED, kLedRedDark);
    showPicture(picB1_LED, kLedRedDark);
    showPicture(picSE, kLedDark);
    // The lamp starts on image 4 but hidden, so it is not seen until it is made visible.
    picInt.picture = {Ils::Int, 4};
    showPicture(picPower, kLedDark);
    imgBelt.picture = {Ils::Motor, 1};
    picTriangle.picture = {Ils::Triangle, 1};

    showPicture(picJumper, {Ils::Jumper, 1});
    for (auto& l : lblHF)
        l.caption = "JMP-F";
    for (auto& l : lblRt)
        l.caption = "Rt";
    lblClock[0].caption = "48MHz";
    // Clock label 0 reads 48MHz; labels 1 to 3 read 24MHz.
    for (int i = 1; i < 4; ++i)
        lblClock[i].caption = "24MHz";
    showPicture(picSA, {Ils::RSW, 1});
    showPicture(picReset, {Ils::RESET, 1});
    showPicture(picCLR, {Ils::Count, 3});
    showPicture(picCounter, {Ils::Count, 1});
    picIOS.picture = {Ils::DIP3, 1};
    picMode.picture = {Ils::DIP2, 1};
    picNoise.picture = {Ils::NOISE, 1};
    lblPBPSS.caption = "BPSS-L";
    static constexpr const char* kPwmTitles[] = {"CWON", "CCWON", "CW-Pulse", "CCW-Pulse"};
    // lblPWMTitle[i] gets kPwmTitles[i]; both hold four entries.
    for (int i = 0; i < 4; ++i)
        lblPWMTitle[i].caption = kPwmTitles[i];
    lblPWMSSA[0].caption = "SSA";
    lblPWMSSA[1].caption = "SSB";
    lblSTB2.caption = "STB2";
    // The serial interrupt marks start hidden; WiringView shows each one on a SerialInput change.
    for (auto& s : picSerialInt)
        s.visible = false;
    // Only the fifth counter frame starts hidden.
    fraCounter[4].visible = false;
    picPWMBridge.visible = false;
    // The drop-down lists start hidden, with listIndex still -1, meaning no item selected.
    for (auto& c : cmbSA)
        c.visible = false;
    for (auto& c : cmbClock)
        c.visible = false;
    cmbCPUType.visible = false;
    cmbIOS.visible = false;
    cmbMode.visible = false;
}

void BoardParts::resetToDesign() {
    // Kept aside because the assignment below overwrites every member, the observer pointer
    // included.
    PartsObserver* o = observer_;
    *this = BoardParts();
    observer_ = o;
}

std::vector<std::span<Part>> BoardParts::groups() {
    // Each member appears once, in declaration order: arrays through all, single parts through
    // one. timMotor has no entry because it is no Part.
    return {
        all(picBoard),   all(picBOARD1_RXD), all(picBOARD2_RXD), all(picCableUp),  all(picCableDn),
        all(picBridge),  all(picSSA),        all(picSSB),        one(picBPSS),     all(picPI),
        all(picPO),      one(picScanLed),    all(picChkLED),     all(picB1_LED),   all(picSE),
        one(picInt),     all(picPower),      one(imgBelt),       one(picTriangle), all(picShadow),
        all(picTermR),   all(lblRt),         all(picPTR),        all(picJumper),   all(lblHF),
        all(picClock),   all(lblClock),      all(picSA),         all(picReset),    all(picCLR),
        all(picCounter), all(picSTB),        all(picTQ2),        one(picCPU),      all(picFConn),
        all(picSDI),     all(picSerialInt),  one(picIOS),        one(picMode),     one(lblPBPSS),
        one(picNoise),   all(picCW),         all(lblPWMTitle),   all(lblPWMSSA),   one(lblSTB2),
        all(fraCounter), one(picPWMBridge),  one(picPWM),        all(cmbSA),       all(cmbClock),
        one(cmbCPUType), one(cmbIOS),        one(cmbMode)};
}

const char* partKindName(PartKind kind) {
    // One case per PartKind, each returning the enumerator's own name.
    switch (kind) {
    case PartKind::picBoard:
        return "picBoard";
    case PartKind::picBOARD1_RXD:
        return "picBOARD1_RXD";
    case PartKind::picBOARD2_RXD:
        return "picBOARD2_RXD";
    case PartKind::picCableUp:
        return "picCableUp";
    case PartKind::picCableDn:
        return "picCableDn";
    case PartKind::picBridge:
        return "picBridge";
    case PartKind::picSSA:
        return "picSSA";
    case PartKind::picSSB:
        return "picSSB";
    case PartKind::picBPSS:
        return "picBPSS";
    case PartKind::picPI:
        return "picPI";
    case PartKind::picPO:
        return "picPO";
    case PartKind::picScanLed:
        return "picScanLed";
    case PartKind::picChkLED:
        return "picChkLED";
    case PartKind::picB1_LED:
        return "picB1_LED";
    case PartKind::picSE:
        return "picSE";
    case PartKind::picInt:
        return "picInt";
    case PartKind::picPower:
        return "picPower";
    case PartKind::imgBelt:
        return "imgBelt";
    case PartKind::picTriangle:
        return "picTriangle";
    case PartKind::timMotor:
        return "timMotor";
    case PartKind::picShadow:
        return "picShadow";
    case PartKind::picTermR:
        return "picTermR";
    case PartKind::lblRt:
        return "lblRt";
    case PartKind::picPTR:
        return "picPTR";
    case PartKind::picJumper:
        return "picJumper";
    case PartKind::lblHF:
        return "lblHF";
    case PartKind::picClock:
        return "picClock";
    case PartKind::lblClock:
        return "lblClock";
    case PartKind::picSA:
        return "picSA";
    case PartKind::picReset:
        return "picReset";
    case PartKind::picCLR:
        return "picCLR";
    case PartKind::picCounter:
        return "picCounter";
    case PartKind::picSTB:
        return "picSTB";
    case PartKind::picTQ2:
        return "picTQ2";
    case PartKind::picCPU:
        return "picCPU";
    case PartKind::picFConn:
        return "picFConn";
    case PartKind::picSDI:
        return "picSDI";
    case PartKind::picSerialInt:
        return "picSerialInt";
    case PartKind::picIOS:
        return "picIOS";
    case PartKind::picMode:
        return "picMode";
    case PartKind::lblPBPSS:
        return "lblPBPSS";
    case PartKind::picNoise:
        return "picNoise";
    case PartKind::picCW:
        return "picCW";
    case PartKind::lblPWMTitle:
        return "lblPWMTitle";
    case PartKind::lblPWMSSA:
        return "lblPWMSSA";
    case PartKind::lblSTB2:
        return "lblSTB2";
    case PartKind::fraCounter:
        return "fraCounter";
    case PartKind::picPWMBridge:
        return "picPWMBridge";
    case PartKind::picPWM:
        return "picPWM";
    case PartKind::cmbSA:
        return "cmbSA";
    case PartKind::cmbClock:
        return "cmbClock";
    case PartKind::cmbCPUType:
        return "cmbCPUType";
    case PartKind::cmbIOS:
        return "cmbIOS";
    case PartKind::cmbMode:
        return "cmbMode";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

Part* BoardParts::find(PartId id) {
    auto pick = [&](auto& arr) -> Part* {
        // An index past the array's end gives nullptr: {picPI, 80} finds nothing, because picPI's
        // 80 parts are numbered 0 to 79.
        return id.index < arr.size() ? &arr[id.index] : nullptr;
    };
    // A single part answers only to index 0; {picCPU, 1} gives nullptr.
    auto single = [&](Part& p) -> Part* { return id.index == 0 ? &p : nullptr; };
    switch (id.kind) {
    case PartKind::picBoard:
        return pick(picBoard);
    case PartKind::picBOARD1_RXD:
        return pick(picBOARD1_RXD);
    case PartKind::picBOARD2_RXD:
        return pick(picBOARD2_RXD);
    case PartKind::picCableUp:
        return pick(picCableUp);
    case PartKind::picCableDn:
        return pick(picCableDn);
    case PartKind::picBridge:
        return pick(picBridge);
    case PartKind::picSSA:
        return pick(picSSA);
    case PartKind::picSSB:
        return pick(picSSB);
    case PartKind::picBPSS:
        return single(picBPSS);
    case PartKind::picPI:
        return pick(picPI);
    case PartKind::picPO:
        return pick(picPO);
    case PartKind::picScanLed:
        return single(picScanLed);
    case PartKind::picChkLED:
        return pick(picChkLED);
    case PartKind::picB1_LED:
        return pick(picB1_LED);
    case PartKind::picSE:
        return pick(picSE);
    case PartKind::picInt:
        return single(picInt);
    case PartKind::picPower:
        return pick(picPower);
    case PartKind::imgBelt:
        return single(imgBelt);
    case PartKind::picTriangle:
        return single(picTriangle);
    case PartKind::timMotor:
        // The motor timer is plain fields, not a Part, so there is nothing to point at.
        return nullptr;
    case PartKind::picShadow:
        return pick(picShadow);
    case PartKind::picTermR:
        return pick(picTermR);
    case PartKind::lblRt:
        return pick(lblRt);
    case PartKind::picPTR:
        return pick(picPTR);
    case PartKind::picJumper:
        return pick(picJumper);
    case PartKind::lblHF:
        return pick(lblHF);
    case PartKind::picClock:
        return pick(picClock);
    case PartKind::lblClock:
        return pick(lblClock);
    case PartKind::picSA:
        return pick(picSA);
    case PartKind::picReset:
        return pick(picReset);
    case PartKind::picCLR:
        return pick(picCLR);
    case PartKind::picCounter:
        return pick(picCounter);
    case PartKind::picSTB:
        return pick(picSTB);
    case PartKind::picTQ2:
        return pick(picTQ2);
    case PartKind::picCPU:
        return single(picCPU);
    case PartKind::picFConn:
        return pick(picFConn);
    case PartKind::picSDI:
        return pick(picSDI);
    case PartKind::picSerialInt:
        return pick(picSerialInt);
    case PartKind::picIOS:
        return single(picIOS);
    case PartKind::picMode:
        return single(picMode);
    case PartKind::lblPBPSS:
        return single(lblPBPSS);
    case PartKind::picNoise:
        return single(picNoise);
    case PartKind::picCW:
        return pick(picCW);
    case PartKind::lblPWMTitle:
        return pick(lblPWMTitle);
    case PartKind::lblPWMSSA:
        return pick(lblPWMSSA);
    case PartKind::lblSTB2:
        return single(lblSTB2);
    case PartKind::fraCounter:
        return pick(fraCounter);
    case PartKind::picPWMBridge:
        return single(picPWMBridge);
    case PartKind::picPWM:
        return single(picPWM);
    case PartKind::cmbSA:
        return pick(cmbSA);
    case PartKind::cmbClock:
        return pick(cmbClock);
    case PartKind::cmbCPUType:
        return single(cmbCPUType);
    case PartKind::cmbIOS:
        return single(cmbIOS);
    case PartKind::cmbMode:
        return single(cmbMode);
    }
    // Reached only for a kind outside the enumerators.
    return nullptr;
}

} // namespace sertavo
