#include "board/board_layout.h"

#include <array>
#include <string>
#include <vector>

namespace sertavo {

namespace {

using H = Holder;

constexpr PartPlace at(H h, int i, int l, int t, int w, int ht) {
    return {h,
            static_cast<int8_t>(i),
            static_cast<int16_t>(l),
            static_cast<int16_t>(t),
            static_cast<int16_t>(w),
            static_cast<int16_t>(ht)};
}
constexpr PartPlace onBoard(int b, int l, int t, int w, int h) {
    return at(H::Board, b, l, t, w, h);
}
constexpr PartPlace inWindow(int l, int t, int w, int h) {
    return at(H::Window, 0, l, t, w, h);
}

constexpr std::array<PartPlace, 7> kBoards = {
    inWindow(1770, 150, 4725, 2535),  inWindow(1770, 2940, 5895, 2895),
    inWindow(7950, 2940, 5145, 2895), inWindow(1770, 6090, 5895, 2925),
    inWindow(7950, 6090, 5145, 2925), inWindow(1770, 9270, 5895, 2835),
    inWindow(8070, 9270, 5010, 2820)};

constexpr std::array<PartPlace, 5> kFraPIO = {
    onBoard(1, 1500, 1380, 4035, 1395), onBoard(2, 1050, 1380, 4035, 1395),
    onBoard(3, 1500, 1380, 4035, 1395), onBoard(4, 1050, 1380, 4035, 1395),
    onBoard(5, 1500, 1680, 4035, 1005)};

constexpr std::array<PartPlace, 5> kFraCounter = {
    onBoard(1, 3150, 60, 1665, 915), onBoard(2, 2010, 60, 1695, 915),
    onBoard(3, 3150, 60, 1665, 915), onBoard(4, 2010, 90, 1695, 915),
    onBoard(5, 3210, 90, 1485, 825)};

constexpr PartPlace kFrame1 = onBoard(6, 2550, 60, 2265, 765);

// Left (twips, in its frame) of the input switch of pin k; the pins run from 15 at the
// left to 0 at the right in groups of four.
constexpr int pinLeft(int k) {
    return 3765 - 225 * k - 90 * (k / 4);
}

// Left (twips, in its frame) of counter input k (0..5) of board frame f (0..3); the
// inputs stand right to left.
constexpr int counterLeft(int f, int k) {
    return (f % 2 == 0 ? 1335 : 1365) - 255 * k;
}

// Left (twips, in Frame1) of the LED of PWM duty bit 0..5.
constexpr std::array<int, 6> kPowerLeft = {1935, 1650, 1380, 1095, 825, 540};

template <class T, std::size_t N> std::optional<T> pick(const std::array<T, N>& a, int i) {
    if (i < 0 || i >= static_cast<int>(N)) return std::nullopt;
    return a[i];
}

} // namespace

PartPlace holderPlace(Holder holder, int index) {
    switch (holder) {
    case H::Window:
        return inWindow(0, 0, kFormClientWidthTwips, kFormClientHeightTwips);
    case H::Board:
        return kBoards[index];
    case H::FraPIO:
        return kFraPIO[index];
    case H::FraCounter:
        return kFraCounter[index];
    case H::Frame1:
        return kFrame1;
    }
    return {};
}

std::optional<PartPlace> designPlace(PartId id) {
    const int i = id.index;
    switch (id.kind) {
    case PartKind::picBoard:
        return pick(kBoards, i);
    case PartKind::picShadow: {
        if (i > 6) return std::nullopt;
        PartPlace p = kBoards[i];
        p.left = static_cast<int16_t>(p.left + 75); // 5 pixels right and down
        p.top = static_cast<int16_t>(p.top + 75);
        return p;
    }
    case PartKind::picBOARD1_RXD:
        return pick(std::array{onBoard(0, 0, 210, 660, 495), onBoard(0, 0, 780, 660, 495)}, i);
    case PartKind::picBOARD2_RXD:
        return pick(std::array{onBoard(1, 0, 0, 660, 495), onBoard(1, 0, 480, 660, 495),
                               onBoard(3, 0, 0, 660, 495), onBoard(3, 0, 480, 660, 495),
                               onBoard(5, 0, 0, 660, 495), onBoard(5, 0, 480, 660, 495)},
                    i);
    case PartKind::picCableUp:
        return pick(std::array{inWindow(690, 390, 1080, 1800), inWindow(690, 3435, 1080, 1800),
                               inWindow(690, 6585, 1080, 1800)},
                    i);
    case PartKind::picCableDn:
        return pick(std::array{inWindow(690, 1560, 1080, 1800), inWindow(690, 4710, 1080, 1800),
                               inWindow(690, 7890, 1080, 1800)},
                    i);
    case PartKind::picBridge:
        return pick(std::array{inWindow(7410, 3795, 810, 1350), inWindow(7410, 6945, 810, 1350)},
                    i);
    case PartKind::picSSA:
        return pick(std::array{onBoard(1, 3540, 1050, 465, 165), onBoard(2, 2430, 1050, 465, 165),
                               onBoard(3, 3540, 1050, 465, 165), onBoard(4, 2430, 1080, 465, 165),
                               onBoard(5, 2700, 1200, 465, 165)},
                    i);
    case PartKind::picSSB:
        return pick(std::array{onBoard(1, 3540, 1200, 465, 165), onBoard(2, 2430, 1200, 465, 165),
                               onBoard(3, 3540, 1200, 465, 165), onBoard(4, 2430, 1230, 465, 165),
                               onBoard(5, 2700, 1410, 465, 165)},
                    i);
    case PartKind::picBPSS:
        return onBoard(5, 2700, 990, 465, 165);
    case PartKind::picPI:
        if (i >= 80) return std::nullopt;
        return at(H::FraPIO, i / 16, pinLeft(i % 16), 210, 165, 465);
    case PartKind::picPO:
        if (i >= 64) return std::nullopt;
        return at(H::FraPIO, i / 16, pinLeft(i % 16) - 30, 900, 225, 240);
    case PartKind::picScanLed:
        return onBoard(0, 90, 1740, 225, 240);
    case PartKind::picChkLED:
        return pick(std::array{onBoard(0, 1620, 1590, 225, 240), onBoard(0, 1620, 1875, 225, 240)},
                    i);
    case PartKind::picB1_LED:
        if (i != 5) return std::nullopt; // only board No5's MON LED exists
        return onBoard(5, 180, 1350, 225, 240);
    case PartKind::picSE:
        return pick(std::array{onBoard(1, 5280, 690, 225, 240), onBoard(2, 4260, 690, 225, 240),
                               onBoard(3, 5280, 660, 225, 240), onBoard(4, 4260, 690, 225, 240)},
                    i);
    case PartKind::picInt:
        return onBoard(0, 2865, 450, 540, 675);
    case PartKind::picPower:
        if (i > 5) return std::nullopt;
        return at(H::Frame1, 0, kPowerLeft[i], 240, 225, 240);
    case PartKind::imgBelt:
        return onBoard(6, 360, 1260, 4500, 1515);
    case PartKind::picTriangle:
        return onBoard(6, 1770, 900, 1440, 360);
    case PartKind::timMotor:
        return std::nullopt;
    case PartKind::picTermR:
        return pick(std::array{onBoard(0, 720, 240, 135, 300), onBoard(0, 720, 840, 135, 300),
                               onBoard(1, 750, 60, 135, 300), onBoard(3, 750, 60, 135, 300),
                               onBoard(5, 750, 90, 135, 300)},
                    i);
    case PartKind::picPTR:
        return pick(std::array{onBoard(0, 960, 210, 375, 255), onBoard(0, 960, 495, 375, 255),
                               onBoard(0, 960, 780, 375, 255), onBoard(0, 960, 1065, 375, 255),
                               onBoard(1, 990, 360, 375, 255), onBoard(1, 990, 705, 375, 255),
                               onBoard(3, 990, 360, 375, 255), onBoard(3, 990, 705, 375, 255),
                               onBoard(5, 990, 360, 375, 255), onBoard(5, 990, 705, 375, 255)},
                    i);
    case PartKind::picJumper:
        return pick(std::array{onBoard(0, 1065, 1680, 150, 330), onBoard(1, 1102, 1020, 150, 330),
                               onBoard(3, 1095, 990, 150, 330), onBoard(5, 1095, 990, 150, 330)},
                    i);
    case PartKind::picClock:
        return pick(std::array{onBoard(0, 2550, 1260, 435, 345), onBoard(1, 1530, 690, 435, 345),
                               onBoard(3, 1500, 705, 435, 345), onBoard(5, 1500, 705, 435, 345)},
                    i);
    case PartKind::picSA:
        return pick(std::array{onBoard(1, 480, 1800, 390, 510), onBoard(1, 900, 1800, 390, 510),
                               onBoard(3, 510, 1800, 390, 510), onBoard(3, 930, 1800, 390, 510),
                               onBoard(5, 510, 1980, 390, 510), onBoard(5, 930, 1980, 390, 510)},
                    i);
    case PartKind::picReset:
        return pick(std::array{onBoard(0, 4125, 240, 465, 375), onBoard(1, 5070, 270, 465, 375),
                               onBoard(2, 4005, 270, 465, 375), onBoard(3, 5070, 270, 465, 375),
                               onBoard(4, 4005, 270, 465, 375), onBoard(5, 5175, 270, 465, 375)},
                    i);
    case PartKind::picCLR:
        return pick(std::array{onBoard(1, 4395, 1080, 450, 255), onBoard(2, 3285, 1050, 450, 255),
                               onBoard(3, 4395, 1080, 450, 255), onBoard(4, 3285, 1080, 450, 255),
                               onBoard(5, 3360, 1095, 450, 255)},
                    i);
    case PartKind::picCounter:
        if (i == kBoard5CountInput) return at(H::FraCounter, 4, 1185, 150, 255, 450);
        if (i == kBoard5ClearInput) return at(H::FraCounter, 4, 930, 150, 255, 450);
        if (i > kBoard5ClearInput) return std::nullopt;
        return at(H::FraCounter, i / 6, counterLeft(i / 6, i % 6), 210, 255, 450);
    case PartKind::picSTB:
        return pick(std::array{onBoard(1, 585, 1440, 165, 150), onBoard(1, 1050, 1440, 165, 150),
                               onBoard(2, 4770, 390, 165, 150), onBoard(2, 4770, 930, 165, 150),
                               onBoard(3, 585, 1440, 165, 150), onBoard(3, 1050, 1440, 165, 150),
                               onBoard(4, 4770, 390, 165, 150), onBoard(4, 4770, 930, 165, 150),
                               onBoard(5, 585, 1650, 165, 150), onBoard(5, 1050, 1650, 165, 150)},
                    i);
    case PartKind::picTQ2:
        return pick(std::array{onBoard(0, 2310, 450, 675, 675), onBoard(1, 2040, 150, 945, 945),
                               onBoard(2, 690, 150, 945, 945), onBoard(3, 2040, 150, 945, 945),
                               onBoard(4, 690, 150, 945, 945), onBoard(5, 2340, 360, 465, 465)},
                    i);
    case PartKind::picCPU:
        return onBoard(0, 3255, 450, 675, 675);
    case PartKind::picFConn:
        return pick(std::array{onBoard(1, 5550, 810, 360, 1440), onBoard(2, 0, 810, 360, 1440),
                               onBoard(3, 5550, 810, 360, 1440), onBoard(4, 0, 810, 360, 1440)},
                    i);
    case PartKind::picSDI:
        return pick(std::array{onBoard(1, 5055, 1005, 480, 360), onBoard(2, 3990, 975, 480, 360),
                               onBoard(3, 5055, 1035, 480, 360), onBoard(4, 4005, 1005, 480, 360)},
                    i);
    case PartKind::picSerialInt:
        return pick(std::array{onBoard(1, 2865, 345, 1110, 330), onBoard(2, 1530, 345, 1095, 315),
                               onBoard(3, 2865, 345, 1110, 330), onBoard(4, 1530, 375, 1095, 315)},
                    i);
    case PartKind::picIOS:
        return onBoard(5, 4230, 1110, 375, 465);
    case PartKind::picMode:
        return at(H::FraCounter, 4, 510, 210, 270, 465);
    case PartKind::picNoise:
        return inWindow(300, 3270, 330, 465);
    case PartKind::picCW:
        return pick(std::array{onBoard(5, 5610, 870, 165, 150), onBoard(5, 5610, 1050, 165, 150),
                               onBoard(5, 5610, 1230, 165, 150), onBoard(5, 5610, 1410, 165, 150)},
                    i);
    case PartKind::fraCounter:
        return pick(kFraCounter, i);
    case PartKind::picPWMBridge:
        return inWindow(7380, 10140, 900, 690);
    case PartKind::picPWM:
        return onBoard(6, 330, 90, 360, 480);
    case PartKind::cmbSA:
        return pick(std::array{onBoard(1, 450, 2160, 855, 345), onBoard(3, 450, 2160, 885, 345),
                               onBoard(5, 450, 2340, 885, 345)},
                    i);
    case PartKind::cmbClock:
        return pick(std::array{onBoard(0, 4485, 630, 1005, 300), onBoard(1, 1350, 1020, 885, 300),
                               onBoard(3, 1335, 1020, 885, 300), onBoard(5, 1335, 1050, 885, 300)},
                    i);
    case PartKind::cmbCPUType:
        return inWindow(4320, 1140, 1815, 300);
    case PartKind::cmbIOS:
        return inWindow(4320, 10710, 3285, 300);
    case PartKind::cmbMode:
        return onBoard(5, 3210, 630, 1815, 300);
    case PartKind::lblRt:
    case PartKind::lblHF:
    case PartKind::lblClock:
    case PartKind::lblPBPSS:
    case PartKind::lblPWMTitle:
    case PartKind::lblPWMSSA:
    case PartKind::lblSTB2:
        return std::nullopt; // labels: labelLook
    }
    return std::nullopt;
}

std::span<const StaticPicture> staticPictures() {
    static constexpr std::array<StaticPicture, 8> kPictures = {{
        {"picTRX(0)", StaticArt::TRX, onBoard(0, 1470, 210, 450, 300)},
        {"picTRX(1)", StaticArt::TRX, onBoard(0, 1470, 780, 450, 300)},
        {"picTRX(2)", StaticArt::TRX, onBoard(1, 1500, 330, 450, 300)},
        {"picTRX(3)", StaticArt::TRX, onBoard(3, 1500, 330, 450, 300)},
        {"picTRX(4)", StaticArt::TRX, onBoard(5, 1500, 330, 450, 300)},
        {"picCableRole(0)", StaticArt::CableRole, inWindow(165, 1410, 1680, 1320)},
        {"picCableRole(1)", StaticArt::CableRole, inWindow(165, 4230, 1680, 1320)},
        {"picCableRole(2)", StaticArt::CableRole, inWindow(165, 7470, 1680, 1320)},
    }};
    return kPictures;
}

namespace {

constexpr FontSpec kSmall{FontFace::PGothic, 8.25f};
constexpr FontSpec kDefault{FontFace::Default, 9.0f};

std::vector<StaticCaption> buildCaptions() {
    std::vector<StaticCaption> c;
    auto add = [&](Holder h, int i, int l, int t, const char* text, FontSpec f = kSmall,
                   bool black = false, bool centred = false) {
        c.push_back({h, static_cast<int8_t>(i), static_cast<int16_t>(l), static_cast<int16_t>(t),
                     text, f, black, centred});
    };
    static constexpr std::array<const char*, 16> kNumbers = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"};

    // Names of the boards and of the maker.
    add(H::Board, 0, 150, 6, "TQ230", {FontFace::PGothic, 14.25f, true});
    add(H::Board, 0, 6, 150, "Center-Board", {FontFace::PGothic, 11.25f, true});
    add(H::Board, 0, 212, 110, "Sertavo", {FontFace::PMincho, 18.0f, true, true});
    add(H::Board, 0, 150, 142, "KVX 体験シミュレーター", {FontFace::PMincho, 12.0f, true, true});
    constexpr FontSpec kBoardName{FontFace::PGothic, 12.75f, true};
    constexpr FontSpec kBoardNo{FontFace::PGothic, 11.25f, true};
    add(H::Board, 1, 168, 75, "TQ210", kBoardName, false, true);
    add(H::Board, 2, 78, 75, "TQ210", kBoardName, false, true);
    add(H::Board, 3, 168, 75, "TQ210", kBoardName, false, true);
    add(H::Board, 4, 78, 75, "TQ210", kBoardName, false, true);
    add(H::Board, 5, 150, 4, "TQ220", kBoardName);
    add(H::Board, 1, 4, 172, "Board-1", kBoardNo);
    add(H::Board, 2, 4, 172, "Board-2", kBoardNo);
    add(H::Board, 3, 4, 172, "Board-3", kBoardNo);
    add(H::Board, 4, 4, 172, "Board-4", kBoardNo);
    add(H::Board, 5, 4, 170, "Board-5", kBoardNo);

    // The LEDs of the center board and board No5.
    add(H::Board, 0, 23, 118, "SCAN", kDefault);
    add(H::Board, 0, 125, 108, "Chk1", kDefault);
    add(H::Board, 0, 125, 127, "Chk2", kDefault);
    add(H::Board, 5, 29, 92, "MON", kDefault);

    // Center board.
    add(H::Board, 0, 101, 36, "TRX");
    add(H::Board, 0, 101, 74, "TRX");
    add(H::Board, 0, 65, 90, "PRT");
    add(H::Board, 0, 274, 43, "RESET");

    // Boards No1, No3 (masters) and No5 share the left part of their layout.
    for (int b : {1, 3, 5}) {
        add(H::Board, b, 102, 10, "TRX");
        add(H::Board, b, 68, 11, "PRT");
        add(H::Board, b, 8, b == 5 ? 140 : 130, "SA.");
        add(H::Board, b, 30, b == 5 ? 121 : 107, "STB1");
    }
    for (int b : {1, 3}) {
        add(H::Board, b, 62, 107, "STB2");
        add(H::Board, b, 215, 69, "SSA");
        add(H::Board, b, 215, 80, "SSB");
        add(H::Board, b, 272, 74, "CLR");
        add(H::Board, b, 335, 5, "RESET");
        add(H::Board, b, 337, 48, "SE");
    }
    for (int b : {2, 4}) {
        const int dy = b == 4 ? 2 : 0;
        add(H::Board, b, 141, 69 + dy, "SSA");
        add(H::Board, b, 141, 80 + dy, "SSB");
        add(H::Board, b, 198, 72 + dy, "CLR");
        add(H::Board, b, 264, 5, "RESET");
        add(H::Board, b, 268, 48, "SE");
        add(H::Board, b, 314, 37, "STB1");
        add(H::Board, b, 314, 73, "STB2");
    }
    add(H::Board, 5, 229, 91, "CLR");
    add(H::Board, 5, 265, 84, "IOS");
    add(H::Board, 5, 343, 5, "RESET");
    add(H::FraCounter, 4, 3, 24, "Mode");
    add(H::FraCounter, 4, 63, 41, "CLR");

    // Counter inputs 0..5, under their buttons.
    for (int f = 0; f < 4; ++f)
        for (int k = 0; k < 6; ++k)
            add(H::FraCounter, f, counterLeft(f, k) / 15 + 9, 45, kNumbers[k], kSmall, false, true);

    // Pin numbers under every pin row, small enough for two digits between the pins:
    // boards No1 to No4 have a row of switches and a row of LEDs, board No5 one row.
    for (int f = 0; f < 5; ++f)
        for (int k = 0; k < 16; ++k) {
            const int centre = (pinLeft(k) - 30) / 15 + 8;
            constexpr FontSpec kPinNumber{FontFace::PGothic, 6.75f};
            if (f < 4) add(H::FraPIO, f, centre, 46, kNumbers[k], kPinNumber, false, true);
            add(H::FraPIO, f, centre, f == 4 ? 52 : 78, kNumbers[k], kPinNumber, false, true);
        }

    // The PWM duty bits, under their LEDs in the frame.
    add(H::Frame1, 0, 0, 34, "Do bit  5");
    for (int bit = 4; bit >= 0; --bit)
        add(H::Frame1, 0, kPowerLeft[bit] / 15 + 5, 34, kNumbers[bit]);

    // The noise button, on the window's grey.
    add(H::Window, 0, 4, 194, "NOISE", kSmall, true);
    add(H::Window, 0, 4, 206, "Simulate", kSmall, true);
    return c;
}

} // namespace

std::span<const StaticCaption> staticCaptions() {
    static const std::vector<StaticCaption> kCaptions = buildCaptions();
    return kCaptions;
}

std::optional<LabelLook> labelLook(PartId id) {
    const int i = id.index;
    auto look = [](Holder h, int hi, int l, int t, FontSpec f = kDefault) {
        return LabelLook{h, static_cast<int8_t>(hi), static_cast<int16_t>(l),
                         static_cast<int16_t>(t), f};
    };
    switch (id.kind) {
    case PartKind::lblRt:
        return pick(std::array{look(H::Board, 0, 45, 37), look(H::Board, 0, 45, 77),
                               look(H::Board, 1, 47, 26), look(H::Board, 3, 47, 26),
                               look(H::Board, 5, 47, 28)},
                    i);
    case PartKind::lblHF:
        return pick(std::array{look(H::Board, 0, 62, 136), look(H::Board, 1, 36, 72),
                               look(H::Board, 3, 36, 70), look(H::Board, 5, 36, 70)},
                    i);
    case PartKind::lblClock:
        return pick(std::array{look(H::Board, 0, 171, 108), look(H::Board, 1, 100, 71),
                               look(H::Board, 3, 98, 72), look(H::Board, 5, 98, 72)},
                    i);
    case PartKind::lblPBPSS:
        return look(H::Board, 5, 143, 66, kSmall);
    case PartKind::lblPWMTitle: {
        static constexpr std::array<int, 4> kChars = {4, 5, 8, 9};
        if (i > 3) return std::nullopt;
        return look(H::Board, 5, 372 - 6 * kChars[i], 57 + 12 * i, {FontFace::Gothic, 9.0f});
    }
    case PartKind::lblPWMSSA:
        if (i > 1) return std::nullopt;
        return look(H::Board, 5, 160, 79 + 14 * i, kSmall);
    case PartKind::lblSTB2:
        return look(H::Board, 5, 62, 121, kSmall);
    default:
        return std::nullopt;
    }
}

const char* toolTipOf(const Part& part) {
    const int i = part.id.index;
    switch (part.id.kind) {
    case PartKind::picBOARD1_RXD:
        return "コネクタ着脱";
    case PartKind::picBOARD2_RXD:
        return i == 5 ? "" : "コネクタ着脱";
    case PartKind::picTermR:
    case PartKind::lblRt:
        return "ターミネーション抵抗";
    case PartKind::picPTR:
        return "パルストランス(PTK880-X)";
    case PartKind::picJumper:
    case PartKind::lblHF:
        return "Full／Half 切替ジャンパ・スイッチ";
    case PartKind::picClock:
    case PartKind::lblClock:
        return "発振器";
    case PartKind::picSA:
        return i == 2 || i == 3 ? "" : "ステーション・アドレス値(SA)の設定";
    case PartKind::picReset:
        return "リセット押しボタン・スイッチ";
    case PartKind::picCLR:
        return i == 4 ? "IO強制クリア プッシュ・スイッチ" : "DO強制クリア プッシュ・スイッチ";
    case PartKind::picSSA:
        return i == 0 ? "DI取得タイミング設定ディップ・スイッチ"
                      : "DI取り込みタイミング設定ディップ・スイッチ";
    case PartKind::picSSB:
        return "DI取得ハンドシェーク設定ディップ・スイッチ";
    case PartKind::picSTB:
        return i % 2 == 0 ? "DOデータ更新タイミング・ストローブ"
                          : "DIデータ取り込みタイミング・ストローブ";
    case PartKind::picCounter:
        return i >= 24 ? "12ビット・カウンタ 入力端子接続 プッシュ・スイッチ"
                       : "16ビット・カウンタ 入力端子接続 プッシュ・スイッチ";
    case PartKind::picPI:
        if (i < 64) return "DI端子接続 入力ディップ・スイッチ";
        // Board No5's pins are switches or LEDs by the IOS mode.
        if (part.tag.empty()) return "DI端子接続 入力ディップ・スイッチ";
        return part.tag[0] == 'O' ? "IO端子接続 LED(緑）" : "IO端子接続 入力ディップ・スイッチ";
    case PartKind::picPO:
        return "DO端子接続 LED(緑）";
    case PartKind::picSDI:
        return "シリアルデータを入力する回路です。ダブルクリックでデータの入力が可能です。";
    case PartKind::picSE:
        return "SE端子接続 LED(緑)";
    case PartKind::picFConn:
        return i == 0 || i == 2 ? "スレーブ基盤接続コネクタ" : "";
    case PartKind::picTQ2: {
        static constexpr std::array<const char*, 6> k = {
            "ボード接続図(TQ230)",          "ボード接続図(TQ210)-マスタ",
            "ボード接続図(TQ210)-スレーブ", "ボード接続図(TQ210)-マスタ",
            "ボード接続図(TQ210)-スレーブ", "ボード接続図(TQ220)"};
        return i < 6 ? k[i] : "";
    }
    case PartKind::picCPU:
        return "CPU接続種別選択";
    case PartKind::picScanLed:
        return "スキャン端子接続 LED(緑)";
    case PartKind::picChkLED:
        return i == 0 ? "#CHK1端子接続 LED(赤)" : "#CHK2端子接続 LED(赤)";
    case PartKind::picIOS:
        return "IOS0-2端子接続 モード設定";
    case PartKind::picMode:
        return "CM0,1端子接続 カウンタモード設定";
    case PartKind::picBPSS:
    case PartKind::lblPBPSS:
        return "駆動クロック選択用の入力端子";
    case PartKind::picB1_LED:
        return "#MON端子接続 LED(緑)";
    case PartKind::picPWM:
        return "PWMモータドライブ回路。ダブルクリックで回路図を表示します。";
    case PartKind::picPower:
        return "この表示はTQ220内部の状態です";
    case PartKind::picBridge:
        return "スレーブ基盤接続ケーブル";
    default:
        return "";
    }
}

} // namespace sertavo
