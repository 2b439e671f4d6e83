/*
 * Works out where each holder lies and lists the board window's fixed pictures and captions.
 * holderPlace maps a holder and index to its place through the geometry tables; staticPictures
 * returns a compile-time table; staticCaptions builds its list once with buildCaptions and keeps
 * it in a function-local static. The geometry tables are in twips while captions are placed in
 * pixels, so caption positions taken from them are divided by 15.
 */
#include "board/board_layout.h"

#include "board/board_geometry.h"

#include <array>
#include <string>
#include <vector>

namespace sertavo {

using namespace geometry;

// Window and Frame1 ignore the index; Board, FraPIO and FraCounter index their arrays directly, so
// the index must be 0..6 for boards and 0..4 for the frames. The final empty place is reached only
// by a value outside the enum.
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

// The span refers to a static array, so callers may keep it for the program's lifetime.
std::span<const StaticPicture> staticPictures() {
    static constexpr const char* kTRXTip = "差動伝送ドライバ／レシーバ";
    // The five TRX pictures share one tooltip; the three cable-role pictures leave it null, which
    // means no text.
    static constexpr std::array<StaticPicture, 8> kPictures = {{
        {"picTRX(0)", DesignArt::TRX, onBoard(0, 1470, 210, 450, 300), kTRXTip},
        {"picTRX(1)", DesignArt::TRX, onBoard(0, 1470, 780, 450, 300), kTRXTip},
        {"picTRX(2)", DesignArt::TRX, onBoard(1, 1500, 330, 450, 300), kTRXTip},
        {"picTRX(3)", DesignArt::TRX, onBoard(3, 1500, 330, 450, 300), kTRXTip},
        {"picTRX(4)", DesignArt::TRX, onBoard(5, 1500, 330, 450, 300), kTRXTip},
        {"picCableRole(0)", DesignArt::CableRole, inWindow(165, 1410, 1680, 1320)},
        {"picCableRole(1)", DesignArt::CableRole, inWindow(165, 4230, 1680, 1320)},
        {"picCableRole(2)", DesignArt::CableRole, inWindow(165, 7470, 1680, 1320)},
    }};
    return kPictures;
}

namespace {

std::vector<StaticCaption> buildCaptions() {
    std::vector<StaticCaption> c;
    // Narrows every coordinate to the caption's int8_t/int16_t fields; by default a caption uses
    // the small font, is white and starts at left rather than being centred on it.
    auto add = [&](Holder h, int i, int l, int t, const char* text, FontSpec f = kSmall,
                   bool black = false, bool centred = false) {
        c.push_back({h, static_cast<int8_t>(i), static_cast<int16_t>(l), static_cast<int16_t>(t),
                     text, f, black, centred});
    };
    // Shared by the counter inputs (0..5), the pin numbers (0..15) and the PWM duty bits (0..4).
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
        // Board No5 puts SA. and STB1 lower than the masters, at 140 and 121 instead of 130 and
        // 107.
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
        // Only board No4's SSA, SSB and CLR move down 2 pixels; its RESET, SE and strobe captions
        // stay level with board No2's.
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
            // Centre of pin k's caption in pixels, e.g. k=0: (3765-30)/15+8 = 257; k=15: pinLeft
            // is 120, so (120-30)/15+8 = 14.
            const int centre = (pinLeft(k) - 30) / 15 + 8;
            constexpr FontSpec kPinNumber{FontFace::PGothic, 6.75f};
            // Frames 0..3 get a number above the switch row (46) and one under the LED row (78);
            // board No5's frame gets only the single row at 52.
            if (f < 4) add(H::FraPIO, f, centre, 46, kNumbers[k], kPinNumber, false, true);
            add(H::FraPIO, f, centre, f == 4 ? 52 : 78, kNumbers[k], kPinNumber, false, true);
        }

    // The PWM duty bits, under their LEDs in the frame.
    add(H::Frame1, 0, 0, 34, "Do bit  5");
    // Bit 5 is named by the long "Do bit  5" text at the frame's left; bits 4..0 get a digit
    // alone, e.g. bit 0 at 540/15+5 = 41.
    for (int bit = 4; bit >= 0; --bit)
        add(H::Frame1, 0, kPowerLeft[bit] / 15 + 5, 34, kNumbers[bit]);

    // The noise button, on the window's grey.
    add(H::Window, 0, 4, 194, "NOISE", kSmall, true);
    add(H::Window, 0, 4, 206, "Simulate", kSmall, true);
    return c;
}

} // namespace

// The vector is built on the first call only, so every call returns a span over the same captions.
std::span<const StaticCaption> staticCaptions() {
    static const std::vector<StaticCaption> kCaptions = buildCaptions();
    return kCaptions;
}

} // namespace sertavo
