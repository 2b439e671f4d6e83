/*
 * Builds the parts model's design state and gives every part its identity. The constructor expands
 * the part list once to stamp each part with its kind and array index, then sets the start
 * pictures, hidden parts, strobe tags and label captions. resetToDesign rebuilds the model in
 * place while keeping the observer. partKindName and find both expand the same list, so a kind's
 * position in the list fixes its name and which member it finds.
 */
#include "board/board_parts.h"

#include "board/part_kinds.h"

namespace sertavo {

namespace {
// Element i gets index i, so an id names its element directly; the largest array, 80 elements,
// fits in uint8_t.
template <std::size_t N> void assignIds(std::array<Part, N>& parts, PartKind kind) {
    for (std::size_t i = 0; i < N; ++i)
        parts[i].id = {kind, static_cast<uint8_t>(i)};
}
template <std::size_t N> void showPicture(std::array<Part, N>& parts, Picture pic) {
    for (auto& p : parts)
        p.picture = pic;
}
} // namespace

#define SERTAVO_PART_ID(name) name.id = {PartKind::name, 0};
#define SERTAVO_PARTS_ID(name, count) assignIds(name, PartKind::name);

BoardParts::BoardParts() {
    // Single parts get index 0 and arrays get 0..count-1, in the list's order.
    SERTAVO_BOARD_PARTS(SERTAVO_PART_ID, SERTAVO_PARTS_ID)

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

    // The design pictures show the start state, which is an image of a list wherever
    // the part ever changes its picture.
    showPicture(picCableUp, {Ils::Cable, 1});
    showPicture(picCableDn, {Ils::Cable, 3});
    picCableUp[0].top = 26; // 390 twips: beside RXD1
    showPicture(picSSA, {Ils::DIP1, 3});
    showPicture(picSSB, {Ils::DIP1, 3});
    picBPSS.picture = {Ils::DIP1, 3};
    showPicture(picPI, {Ils::DIP1, 1});
    showPicture(picPO, kLedDark);
    picScanLed.picture = kLedDark;
    showPicture(picChkLED, kLedRedDark);
    showPicture(picB1_LED, kLedRedDark);
    showPicture(picSE, kLedDark);
    picInt.picture = {Ils::Int, 4};
    showPicture(picPower, kLedDark);
    imgBelt.picture = {Ils::Motor, 1};
    picTriangle.picture = {Ils::Triangle, 1};

    showPicture(picJumper, {Ils::Jumper, 1});
    showPicture(picSA, {Ils::RSW, 1});
    showPicture(picReset, {Ils::RESET, 1});
    showPicture(picCLR, {Ils::Count, 3});
    showPicture(picCounter, {Ils::Count, 1});
    picIOS.picture = {Ils::DIP3, 1};
    picMode.picture = {Ils::DIP2, 1};
    picNoise.picture = {Ils::NOISE, 1};
    for (auto& s : picSerialInt)
        s.visible = false;
    fraCounter[4].visible = false;
    picPWMBridge.visible = false;
    for (auto& c : cmbSA)
        c.visible = false;
    for (auto& c : cmbClock)
        c.visible = false;
    cmbCPUType.visible = false;
    cmbIOS.visible = false;
    cmbMode.visible = false;

    // This runs after every other design setting and only for kinds whose partKindRow has a
    // caption function, which receives the element index.
    forEach([](Part& p) {
        if (const auto caption = partKindRow(p.id.kind).caption) p.caption = caption(p.id.index);
    });
}

#undef SERTAVO_PART_ID
#undef SERTAVO_PARTS_ID

void BoardParts::resetToDesign() {
    // The assignment replaces observer_ with null along with every other member, so it is saved
    // first and restored afterwards. The assignment goes through no setter, so the reset reports
    // no partChanged.
    PartsObserver* o = observer_;
    *this = BoardParts();
    observer_ = o;
}

const char* partKindName(PartKind kind) {
#define SERTAVO_PART_NAME(name) #name,
#define SERTAVO_PARTS_NAME(name, count) #name,
    static constexpr const char* kNames[] = {
        SERTAVO_BOARD_PARTS(SERTAVO_PART_NAME, SERTAVO_PARTS_NAME) "timMotor"};
#undef SERTAVO_PART_NAME
#undef SERTAVO_PARTS_NAME
    // The names are the list plus the trailing "timMotor", which keeps this table in step with
    // PartKind.
    static_assert(std::size(kNames) == kPartKindCount);
    const auto i = static_cast<std::size_t>(kind);
    return i < std::size(kNames) ? kNames[i] : "";
}

#undef SERTAVO_PART_NAME
#undef SERTAVO_PARTS_NAME

#define SERTAVO_PART_FIND(name)                                                                    \
    case PartKind::name:                                                                           \
        return id.index == 0 ? &name : nullptr;
#define SERTAVO_PARTS_FIND(name, count)                                                            \
    case PartKind::name:                                                                           \
        return id.index < count ? &name[id.index] : nullptr;

// Single parts accept only index 0, and arrays accept only indexes below their count: {picPI, 80}
// gives nullptr. timMotor has no part.
Part* BoardParts::find(PartId id) {
    switch (id.kind) {
        SERTAVO_BOARD_PARTS(SERTAVO_PART_FIND, SERTAVO_PARTS_FIND)
    case PartKind::timMotor:
        return nullptr;
    }
    return nullptr;
}

#undef SERTAVO_PART_FIND
#undef SERTAVO_PARTS_FIND

} // namespace sertavo
