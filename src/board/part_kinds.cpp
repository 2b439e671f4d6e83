/*
 * Holds one table row per PartKind that says where each element of the kind sits and what design
 * picture, label, caption, tooltip, cursor and list it has. Each row also says which BoardLogic
 * handler a mouse act reaches. Rows use designated initializers, so members a row leaves out keep
 * PartKindRow's defaults, and each lookup below tests a function member before calling it. The
 * public lookups index the table by the kind's enum value and call the row's function with the
 * element's index. Two static_asserts keep the table in PartKind order and keep label and list
 * members matched to each row's view.
 */
#include "board/part_kinds.h"

#include "board/board_geometry.h"
#include "board/board_logic.h"

#include <array>
#include <type_traits>

namespace sertavo {

namespace {

using namespace geometry;
using M = MouseAct;
using B = BoardLogic;
using Place = std::optional<PartPlace>;
using Look = std::optional<LabelLook>;
using V = PartView;
using A = DesignArt;

// A board handler, with the element's index where it takes one.
template <auto Handler> void call(BoardLogic& b, int i) {
    // A member function that accepts an int is handed the element index; a parameterless handler
    // is called on the board alone.
    if constexpr (std::is_invocable_v<decltype(Handler), BoardLogic&, int>)
        (b.*Handler)(i);
    else
        (b.*Handler)();
}
// Mouse handlers: one act, or two acts each with its own handler.
template <MouseAct Act, auto Handler> void on(BoardLogic& b, int i, MouseAct act) {
    // Any other act does nothing, so one row function can receive every mouse act.
    if (act == Act) call<Handler>(b, i);
}
template <MouseAct Act1, auto Handler1, MouseAct Act2, auto Handler2>
void on(BoardLogic& b, int i, MouseAct act) {
    // Both tests run, so the two acts reach their own handlers independently.
    if (act == Act1) call<Handler1>(b, i);
    if (act == Act2) call<Handler2>(b, i);
}

// The design picture of every element of a kind.
template <DesignArt Art> std::optional<DesignArt> always(int) {
    // The index is ignored: every element of the kind gets Art.
    return Art;
}

// Item pos of a list whose items are a fixed table.
template <const auto& Items> std::string itemOf(int pos) {
    // pos is not range-checked here; listItemText checks it against the row's count before
    // calling.
    return std::string(Items[pos]);
}
constexpr FontSpec kList{FontFace::Gothic, 9.0f};
constexpr FontSpec kListSA{FontFace::Gothic, 11.25f};

constexpr LabelLook look(H h, int hi, int l, int t, FontSpec f = kDefault) {
    // Narrows the arguments to the field widths LabelLook stores: hi to int8_t, left and top to
    // int16_t.
    return {h, static_cast<int8_t>(hi), static_cast<int16_t>(l), static_cast<int16_t>(t), f};
}

// In the order of PartKind.
constexpr std::array<PartKindRow, kPartKindCount> kRows = {{
    {.kind = PartKind::picBoard,
     .view = V::Holder,
     .place = [](int i) { return pick(kBoards, i); }},
    {.kind = PartKind::picBOARD1_RXD,
     .place =
         [](int i) {
             // The element index selects a position in this list; element 1 sits at top 780 on
             // board 0, below element 0 at 210.
             return pick({onBoard(0, 0, 210, 660, 495), onBoard(0, 0, 780, 660, 495)}, i);
         },
     .art = always<A::Connector>,
     .toolTip = [](const Part&, const Wiring&) { return "コネクタ着脱"; },
     .cursor = Cursor::DblClick,
     .mouse = on<M::DblClick, &B::picBOARD1_RXD_DblClick>},
    {.kind = PartKind::picBOARD2_RXD,
     .place =
         [](int i) {
             // Two connectors each on boards 1, 3 and 5; element 5 is board 5's second one, which
             // the tooltip below leaves blank.
             return pick({onBoard(1, 0, 0, 660, 495), onBoard(1, 0, 480, 660, 495),
                          onBoard(3, 0, 0, 660, 495), onBoard(3, 0, 480, 660, 495),
                          onBoard(5, 0, 0, 660, 495), onBoard(5, 0, 480, 660, 495)},
                         i);
         },
     .art = always<A::Connector>,
     // Board No5's lower connector takes no cable.
     .toolTip = [](const Part& p, const Wiring&) { return p.id.index == 5 ? "" : "コネクタ着脱"; },
     .cursor = Cursor::DblClick,
     .mouse = on<M::DblClick, &B::picBOARD2_RXD_DblClick>},
    {.kind = PartKind::picCableUp,
     .place =
         [](int i) {
             // Window coordinates rather than board coordinates; three cables, each lying over the
             // boards.
             return pick({inWindow(690, 390, 1080, 1800), inWindow(690, 3435, 1080, 1800),
                          inWindow(690, 6585, 1080, 1800)},
                         i);
         },
     .liesOver = true,
     .mouse = on<M::Click, &B::picCableUp_Click>},
    {.kind = PartKind::picCableDn,
     .place =
         [](int i) {
             return pick({inWindow(690, 1560, 1080, 1800), inWindow(690, 4710, 1080, 1800),
                          inWindow(690, 7890, 1080, 1800)},
                         i);
         },
     .liesOver = true,
     .mouse = on<M::Click, &B::picCableDn_Click>},
    {.kind = PartKind::picBridge,
     .place =
         [](int i) {
             // Two bridges, placed in window coordinates like the cables.
             return pick({inWindow(7410, 3795, 810, 1350), inWindow(7410, 6945, 810, 1350)}, i);
         },
     .art = always<A::Bridge>,
     .liesOver = true,
     .toolTip = [](const Part&, const Wiring&) { return "スレーブ基盤接続ケーブル"; },
     .cursor = Cursor::DblClick,
     .mouse = on<M::DblClick, &B::picBridge_DblClick>},
    {.kind = PartKind::picSSA,
     .place =
         [](int i) {
             // The element index is a position in this list, not a board number: element 0 is on
             // board 1 and element 4 on board 5.
             return pick({onBoard(1, 3540, 1050, 465, 165), onBoard(2, 2430, 1050, 465, 165),
                          onBoard(3, 3540, 1050, 465, 165), onBoard(4, 2430, 1080, 465, 165),
                          onBoard(5, 2700, 1200, 465, 165)},
                         i);
         },
     .toolTip =
         [](const Part& p, const Wiring&) {
             // Element 0 gets its own wording; elements 1 to 4 share the other.
             return p.id.index == 0 ? "DI取得タイミング設定ディップ・スイッチ"
                                    : "DI取り込みタイミング設定ディップ・スイッチ";
         },
     .cursor = Cursor::DblClick,
     .mouse = on<M::DblClick, &B::picSSA_DblClick>},
    {.kind = PartKind::picSSB,
     .place =
         [](int i) {
             // Same order as picSSA, each switch 150 units lower on its board.
             return pick({onBoard(1, 3540, 1200, 465, 165), onBoard(2, 2430, 1200, 465, 165),
                          onBoard(3, 3540, 1200, 465, 165), onBoard(4, 2430, 1230, 465, 165),
                          onBoard(5, 2700, 1410, 465, 165)},
                         i);
         },
     .toolTip = [](const Part&,
                   const Wiring&) { return "DI取得ハンドシェーク設定ディップ・スイッチ"; },
     .cursor = Cursor::DblClick,
     .mouse = on<M::DblClick, &B::picSSB_DblClick>},
    {.kind = PartKind::picBPSS,
     .place = [](int) -> Place { return onBoard(5, 2700, 990, 465, 165); },
     .toolTip = [](const Part&, const Wiring&) { return "駆動クロック選択用の入力端子"; },
     .cursor = Cursor::DblClick,
     .mouse = on<M::DblClick, &B::picBPSS_DblClick>},
    {.kind = PartKind::picPI,
     .view = V::InRow,
     .place = [](int i) -> Place {
         // Eighty pins in five rows of sixteen: e.g. i = 37 lands in row 2 at pinLeft(5).
         if (i >= 80) return std::nullopt;
         return at(H::FraPIO, i / 16, pinLeft(i % 16), 210, 165, 465);
     },
     // Board No5's pins are switches or LEDs, each at its own size.
     .sizesToPicture = [](int i) { return i >= kBoard5FirstSwitch; },
     .toolTip =
         [](const Part& p, const Wiring& w) {
             // Board No5's pins are switches or LEDs by the IOS mode.
             const int i = p.id.index;
             if (i < kBoard5FirstSwitch) return "DI端子接続 入力ディップ・スイッチ";
             // The role is looked up relative to the first switch, so element kBoard5FirstSwitch +
             // 2 asks pinRole(2).
             return w.pinRole(i - kBoard5FirstSwitch) == PinRole::Output
                        ? "IO端子接続 LED(緑）"
                        : "IO端子接続 入力ディップ・スイッチ";
         },
     .cursor = Cursor::Click,
     .mouse = on<M::Click, &B::picPI_Click>},
    {.kind = PartKind::picPO,
     .view = V::InRow,
     .place = [](int i) -> Place {
         // Sixty-four outputs in four rows of sixteen, each 30 units left of the input column at
         // the same position.
         if (i >= 64) return std::nullopt;
         return at(H::FraPIO, i / 16, pinLeft(i % 16) - 30, 900, 225, 240);
     },
     .toolTip = [](const Part&, const Wiring&) { return "DO端子接続 LED(緑）"; }},
    {.kind = PartKind::picScanLed,
     .place = [](int) -> Place { return onBoard(0, 90, 1740, 225, 240); },
     .toolTip = [](const Part&, const Wiring&) { return "スキャン端子接続 LED(緑)"; }},
    {.kind = PartKind::picChkLED,
     .place =
         [](int i) {
             // Two check LEDs on the center board, element 1 below element 0.
             return pick({onBoard(0, 1620, 1590, 225, 240), onBoard(0, 1620, 1875, 225, 240)}, i);
         },
     .toolTip =
         [](const Part& p, const Wiring&) {
             return p.id.index == 0 ? "#CHK1端子接続 LED(赤)" : "#CHK2端子接続 LED(赤)";
         }},
    {.kind = PartKind::picB1_LED,
     .place = [](int i) -> Place {
         // Any index but exactly 5 has no place.
         if (i != 5) return std::nullopt; // only board No5's MON LED exists
         return onBoard(5, 180, 1350, 225, 240);
     },
     .toolTip = [](const Part&, const Wiring&) { return "#MON端子接続 LED(緑)"; }},
    {.kind = PartKind::picSE,
     .place =
         [](int i) {
             return pick({onBoard(1, 5280, 690, 225, 240), onBoard(2, 4260, 690, 225, 240),
                          onBoard(3, 5280, 660, 225, 240), onBoard(4, 4260, 690, 225, 240)},
                         i);
         },
     .toolTip = [](const Part&, const Wiring&) { return "SE端子接続 LED(緑)"; }},
    {.kind = PartKind::picInt,
     .place = [](int) -> Place { return onBoard(0, 2865, 450, 540, 675); },
     .art = always<A::IntLamp>,
     .liesOver = true},
    {.kind = PartKind::picPower,
     .view = V::InRow,
     .place = [](int i) -> Place {
         if (i > 5) return std::nullopt;
         // Six power indicators, their left edges read from kPowerLeft by index.
         return at(H::Frame1, 0, kPowerLeft[i], 240, 225, 240);
     },
     .toolTip = [](const Part&, const Wiring&) { return "この表示はTQ220内部の状態です"; }},
    {.kind = PartKind::imgBelt,
     .place = [](int) -> Place { return onBoard(6, 360, 1260, 4500, 1515); }},
    {.kind = PartKind::picTriangle,
     .place = [](int) -> Place { return onBoard(6, 1770, 900, 1440, 360); }},
    {.kind = PartKind::picShadow,
     .view = V::Holder,
     .place = [](int i) -> Place {
         if (i > 6) return std::nullopt;
         // Each shadow copies its board's place, so indices 0 to 6 follow kBoards' order.
         PartPlace p = kBoards[i];
         p.left = static_cast<int16_t>(p.left + 75); // 5 pixels right and down
         p.top = static_cast<int16_t>(p.top + 75);
         return p;
     }},
    {.kind = PartKind::picTermR,
     .place =
         [](int i) {
             // Five terminators: two on the center board, one each on boards 1, 3 and 5.
             return pick({onBoard(0, 720, 240, 135, 300), onBoard(0, 720, 840, 135, 300),
                          onBoard(1, 750, 60, 135, 300), onBoard(3, 750, 60, 135, 300),
                          onBoard(5, 750, 90, 135, 300)},
                         i);
         },
     .art = always<A::Terminator>,
     .toolTip = [](const Part&, const Wiring&) { return "ターミネーション抵抗"; }},
    {.kind = PartKind::lblRt,
     .view = V::Label,
     .label =
         [](int i) {
             // Five labels, one per terminator above, in the same board order.
             return pick({look(H::Board, 0, 45, 37), look(H::Board, 0, 45, 77),
                          look(H::Board, 1, 47, 26), look(H::Board, 3, 47, 26),
                          look(H::Board, 5, 47, 28)},
                         i);
         },
     .caption = [](int) { return "Rt"; },
     .toolTip = [](const Part&, const Wiring&) { return "ターミネーション抵抗"; }},
    {.kind = PartKind::picPTR,
     .place =
         [](int i) {
             // Ten pulse transformers: four on the center board, two each on boards 1, 3 and 5.
             return pick({onBoard(0, 960, 210, 375, 255), onBoard(0, 960, 495, 375, 255),
                          onBoard(0, 960, 780, 375, 255), onBoard(0, 960, 1065, 375, 255),
                          onBoard(1, 990, 360, 375, 255), onBoard(1, 990, 705, 375, 255),
                          onBoard(3, 990, 360, 375, 255), onBoard(3, 990, 705, 375, 255),
                          onBoard(5, 990, 360, 375, 255), onBoard(5, 990, 705, 375, 255)},
                         i);
         },
     .art = always<A::PulseTransformer>,
     .toolTip = [](const Part&, const Wiring&) { return "パルストランス(PTK880-X)"; }},
    {.kind = PartKind::picJumper,
     .place =
         [](int i) {
             // Four jumpers, one each on boards 0, 1, 3 and 5, matched by the four JMP-F labels
             // below.
             return pick({onBoard(0, 1065, 1680, 150, 330), onBoard(1, 1102, 1020, 150, 330),
                          onBoard(3, 1095, 990, 150, 330), onBoard(5, 1095, 990, 150, 330)},
                         i);
         },
     .toolTip = [](const Part&, const Wiring&) { return "Full／Half 切替ジャンパ・スイッチ"; },
     .cursor = Cursor::DblClick,
     .mouse = on<M::DblClick, &B::picJumper_DblClick>},
    {.kind = PartKind::lblHF,
     .view = V::Label,
     .label =
         [](int i) {
             // Same board order as the jumpers, so label i names jumper i.
             return pick({look(H::Board, 0, 62, 136), look(H::Board, 1, 36, 72),
                          look(H::Board, 3, 36, 70), look(H::Board, 5, 36, 70)},
                         i);
         },
     .caption = [](int) { return "JMP-F"; },
     .toolTip = [](const Part&, const Wiring&) { return "Full／Half 切替ジャンパ・スイッチ"; }},
    {.kind = PartKind::picClock,
     .place =
         [](int i) {
             // Four oscillators on boards 0, 1, 3 and 5; element 0 is the center one.
             return pick({onBoard(0, 2550, 1260, 435, 345), onBoard(1, 1530, 690, 435, 345),
                          onBoard(3, 1500, 705, 435, 345), onBoard(5, 1500, 705, 435, 345)},
                         i);
         },
     .art = always<A::Oscillator>,
     .toolTip = [](const Part&, const Wiring&) { return "発振器"; },
     // The center's oscillator cannot be changed.
     .cursor = Cursor::DblClick,
     .firstOperable = 1,
     .mouse = on<M::DblClick, &B::picClock_DblClick, M::Click, &B::picClock_Click>},
    {.kind = PartKind::lblClock,
     .view = V::Label,
     .label =
         [](int i) {
             return pick({look(H::Board, 0, 171, 108), look(H::Board, 1, 100, 71),
                          look(H::Board, 3, 98, 72), look(H::Board, 5, 98, 72)},
                         i);
         },
     .caption = [](int i) { return i == 0 ? "48MHz" : "24MHz"; },
     .toolTip = [](const Part&, const Wiring&) { return "発振器"; }},
    {.kind = PartKind::picSA,
     .place =
         [](int i) {
             // Two address switches each on boards 1, 3 and 5, in that order.
             return pick({onBoard(1, 480, 1800, 390, 510), onBoard(1, 900, 1800, 390, 510),
                          onBoard(3, 510, 1800, 390, 510), onBoard(3, 930, 1800, 390, 510),
                          onBoard(5, 510, 1980, 390, 510), onBoard(5, 930, 1980, 390, 510)},
                         i);
         },
     .toolTip =
         [](const Part& p, const Wiring&) {
             const int i = p.id.index;
             // Elements 2 and 3, board 3's pair, show no tooltip.
             return i == 2 || i == 3 ? "" : "ステーション・アドレス値(SA)の設定";
         },
     .cursor = Cursor::DblClick,
     .mouse = on<M::DblClick, &B::picSA_DblClick, M::Click, &B::picSA_Click>},
    {.kind = PartKind::picReset,
     .place =
         [](int i) {
             // Six reset buttons, one per board 0 to 5 in order.
             return pick({onBoard(0, 4125, 240, 465, 375), onBoard(1, 5070, 270, 465, 375),
                          onBoard(2, 4005, 270, 465, 375), onBoard(3, 5070, 270, 465, 375),
                          onBoard(4, 4005, 270, 465, 375), onBoard(5, 5175, 270, 465, 375)},
                         i);
         },
     .toolTip = [](const Part&, const Wiring&) { return "リセット押しボタン・スイッチ"; },
     .cursor = Cursor::DblClick,
     // Pressed by the second press of a double-click, released by any button-up.
     .mouse = on<M::DblClick, &B::picReset_DblClick, M::Up, &B::picReset_MouseUp>},
    {.kind = PartKind::picCLR,
     .place =
         [](int i) {
             return pick({onBoard(1, 4395, 1080, 450, 255), onBoard(2, 3285, 1050, 450, 255),
                          onBoard(3, 4395, 1080, 450, 255), onBoard(4, 3285, 1080, 450, 255),
                          onBoard(5, 3360, 1095, 450, 255)},
                         i);
         },
     .toolTip =
         [](const Part& p, const Wiring&) {
             // Element 4, the one on board 5, clears IO rather than DO.
             return p.id.index == 4 ? "IO強制クリア プッシュ・スイッチ"
                                    : "DO強制クリア プッシュ・スイッチ";
         },
     .cursor = Cursor::DblClick,
     .mouse = on<M::DblClick, &B::picCLR_DblClick, M::Up, &B::picCLR_MouseUp>},
    {.kind = PartKind::picCounter,
     .place = [](int i) -> Place {
         // board 5's count and clear inputs sit in frame 4 at fixed left edges, checked before the
         // general rule.
         if (i == kBoard5CountInput) return at(H::FraCounter, 4, 1185, 150, 255, 450);
         if (i == kBoard5ClearInput) return at(H::FraCounter, 4, 930, 150, 255, 450);
         // Indices above the clear input have no place.
         if (i > kBoard5ClearInput) return std::nullopt;
         // Six counters per frame: e.g. i = 13 lands in frame 2 at counterLeft(2, 1).
         return at(H::FraCounter, i / 6, counterLeft(i / 6, i % 6), 210, 255, 450);
     },
     .toolTip =
         [](const Part& p, const Wiring&) {
             // Indices from kBoard5CountInput up get the 12-bit tip; lower ones the 16-bit tip.
             return p.id.index >= kBoard5CountInput
                        ? "12ビット・カウンタ 入力端子接続 プッシュ・スイッチ"
                        : "16ビット・カウンタ 入力端子接続 プッシュ・スイッチ";
         },
     .cursor = Cursor::Click,
     .mouse = on<M::Down, &B::picCounter_MouseDown, M::Up, &B::picCounter_MouseUp>},
    {.kind = PartKind::picSTB,
     .place =
         [](int i) {
             // Ten strobes, two per board 1 to 5.
             return pick({onBoard(1, 585, 1440, 165, 150), onBoard(1, 1050, 1440, 165, 150),
                          onBoard(2, 4770, 390, 165, 150), onBoard(2, 4770, 930, 165, 150),
                          onBoard(3, 585, 1440, 165, 150), onBoard(3, 1050, 1440, 165, 150),
                          onBoard(4, 4770, 390, 165, 150), onBoard(4, 4770, 930, 165, 150),
                          onBoard(5, 585, 1650, 165, 150), onBoard(5, 1050, 1650, 165, 150)},
                         i);
         },
     .art = always<A::STB>,
     .toolTip =
         [](const Part& p, const Wiring&) {
             // Even indices are the DO strobe and odd ones the DI strobe, matching the pairs per
             // board above.
             return p.id.index % 2 == 0 ? "DOデータ更新タイミング・ストローブ"
                                        : "DIデータ取り込みタイミング・ストローブ";
         },
     .cursor = Cursor::DblClick,
     .mouse = on<M::DblClick, &B::picSTB_DblClick>},
    {.kind = PartKind::picTQ2,
     .place =
         [](int i) {
             // The center and board-5 chips are smaller squares than the four 945-unit chips on
             // boards 1 to 4.
             return pick({onBoard(0, 2310, 450, 675, 675), onBoard(1, 2040, 150, 945, 945),
                          onBoard(2, 690, 150, 945, 945), onBoard(3, 2040, 150, 945, 945),
                          onBoard(4, 690, 150, 945, 945), onBoard(5, 2340, 360, 465, 465)},
                         i);
         },
     .art = [](int i) -> std::optional<DesignArt> {
         // Element 0 draws the TQ230 chip, element 5 the TQ220, and the rest the TQ210.
         return i == 0 ? A::ChipTQ230 : (i == 5 ? A::ChipTQ220 : A::ChipTQ210);
     },
     .toolTip =
         [](const Part& p, const Wiring&) {
             static constexpr std::array<const char*, 6> kTips = {
                 "ボード接続図(TQ230)",          "ボード接続図(TQ210)-マスタ",
                 "ボード接続図(TQ210)-スレーブ", "ボード接続図(TQ210)-マスタ",
                 "ボード接続図(TQ210)-スレーブ", "ボード接続図(TQ220)"};
             // An index outside 0..5 gives an empty tip through value_or.
             return pick(kTips, p.id.index).value_or("");
         },
     .cursor = Cursor::DblClick,
     .mouse = on<M::DblClick, &B::picTQ2_DblClick>},
    {.kind = PartKind::picCPU,
     .place = [](int) -> Place { return onBoard(0, 3255, 450, 675, 675); },
     .art = always<A::UserCPU>,
     .toolTip = [](const Part&, const Wiring&) { return "CPU接続種別選択"; },
     .cursor = Cursor::DblClick,
     .mouse = on<M::DblClick, &B::picCPU_DblClick, M::Click, &B::picCPU_Click>},
    {.kind = PartKind::picFConn,
     .place =
         [](int i) {
             // Four connectors on boards 1 to 4, at the right edge of boards 1 and 3 and the left
             // edge of boards 2 and 4.
             return pick({onBoard(1, 5550, 810, 360, 1440), onBoard(2, 0, 810, 360, 1440),
                          onBoard(3, 5550, 810, 360, 1440), onBoard(4, 0, 810, 360, 1440)},
                         i);
         },
     .art = always<A::FConn>,
     // The masters' connectors take a cascade board; the slaves' take nothing.
     .toolTip =
         [](const Part& p, const Wiring&) {
             const int i = p.id.index;
             // Elements 0 and 2 sit on boards 1 and 3.
             return i == 0 || i == 2 ? "スレーブ基盤接続コネクタ" : "";
         },
     .cursor = Cursor::DblClick,
     .mouse = on<M::DblClick, &B::picFConn_DblClick>},
    {.kind = PartKind::picSDI,
     .place =
         [](int i) {
             // Four serial-input circuits on boards 1 to 4, each with the same tooltip.
             return pick({onBoard(1, 5055, 1005, 480, 360), onBoard(2, 3990, 975, 480, 360),
                          onBoard(3, 5055, 1035, 480, 360), onBoard(4, 4005, 1005, 480, 360)},
                         i);
         },
     .art = always<A::SDI>,
     .toolTip =
         [](const Part&, const Wiring&) {
             return "シリアルデータを入力する回路です。ダブルクリックでデータの入力が可能です。";
         },
     .cursor = Cursor::DblClick,
     .mouse = on<M::DblClick, &B::picSDI_DblClick>},
    {.kind = PartKind::picSerialInt,
     .place =
         [](int i) {
             // Four serial-interface pictures on boards 1 to 4; no tooltip or mouse handler.
             return pick({onBoard(1, 2865, 345, 1110, 330), onBoard(2, 1530, 345, 1095, 315),
                          onBoard(3, 2865, 345, 1110, 330), onBoard(4, 1530, 375, 1095, 315)},
                         i);
         },
     .art = always<A::SerialInt>},
    {.kind = PartKind::picIOS,
     .place = [](int) -> Place { return onBoard(5, 4230, 1110, 375, 465); },
     .toolTip = [](const Part&, const Wiring&) { return "IOS0-2端子接続 モード設定"; },
     .cursor = Cursor::DblClick,
     .mouse = on<M::DblClick, &B::picIOS_DblClick, M::Click, &B::picIOS_Click>},
    {.kind = PartKind::picMode,
     .place = [](int) -> Place { return at(H::FraCounter, 4, 510, 210, 270, 465); },
     .toolTip = [](const Part&, const Wiring&) { return "CM0,1端子接続 カウンタモード設定"; },
     .cursor = Cursor::DblClick,
     .mouse = on<M::DblClick, &B::picMode_DblClick, M::Click, &B::picMode_Click>},
    {.kind = PartKind::lblPBPSS,
     .view = V::Label,
     .label = [](int) -> Look { return look(H::Board, 5, 143, 66, kSmall); },
     .caption = [](int) { return "BPSS-L"; },
     .toolTip = [](const Part&, const Wiring&) { return "駆動クロック選択用の入力端子"; }},
    {.kind = PartKind::picNoise,
     .place = [](int) -> Place { return inWindow(300, 3270, 330, 465); },
     .cursor = Cursor::Click,
     .mouse = on<M::Down, &B::picNoise_MouseDown, M::Up, &B::picNoise_MouseUp>},
    {.kind = PartKind::picCW,
     .place =
         [](int i) {
             // Four terminals stacked on board 5 at 180-unit steps.
             return pick({onBoard(5, 5610, 870, 165, 150), onBoard(5, 5610, 1050, 165, 150),
                          onBoard(5, 5610, 1230, 165, 150), onBoard(5, 5610, 1410, 165, 150)},
                         i);
         },
     .art = always<A::CW>},
    {.kind = PartKind::lblPWMTitle,
     .view = V::Label,
     .label = [](int i) -> Look {
         // Right-aligned at the terminals: the titles are 4, 5, 8 and 9 characters long.
         static constexpr std::array<int, 4> kChars = {4, 5, 8, 9};
         if (i < 0 || i > 3) return std::nullopt;
         // Left edge moves back six units per character: e.g. i = 2 gives left 372 - 48 = 324 and
         // top 57 + 24 = 81.
         return look(H::Board, 5, 372 - 6 * kChars[i], 57 + 12 * i, {FontFace::Gothic, 9.0f});
     },
     .caption =
         [](int i) {
             static constexpr std::array<const char*, 4> kTitles = {"CWON", "CCWON", "CW-Pulse",
                                                                    "CCW-Pulse"};
             // An index outside 0..3 gives an empty caption.
             return pick(kTitles, i).value_or("");
         }},
    {.kind = PartKind::lblPWMSSA,
     .view = V::Label,
     .label = [](int i) -> Look {
         if (i < 0 || i > 1) return std::nullopt;
         // Two labels 14 units apart: SSA at top 79, SSB at 93.
         return look(H::Board, 5, 160, 79 + 14 * i, kSmall);
     },
     .caption = [](int i) { return i == 0 ? "SSA" : "SSB"; }},
    {.kind = PartKind::lblSTB2,
     .view = V::Label,
     .label = [](int) -> Look { return look(H::Board, 5, 62, 121, kSmall); },
     .caption = [](int) { return "STB2"; }},
    {.kind = PartKind::fraCounter,
     .view = V::Holder,
     .place = [](int i) { return pick(kFraCounter, i); }},
    {.kind = PartKind::picPWMBridge,
     .place = [](int) -> Place { return inWindow(7380, 10140, 900, 690); },
     .art = always<A::PWMBridge>,
     .liesOver = true},
    {.kind = PartKind::picPWM,
     .place = [](int) -> Place { return onBoard(6, 330, 90, 360, 480); },
     .art = always<A::PWMDrive>,
     .toolTip =
         [](const Part&, const Wiring&) {
             // Double-clicking this picture reaches picPWM_DblClick.
             return "PWMモータドライブ回路。ダブルクリックで回路図を表示します。";
         },
     .cursor = Cursor::DblClick,
     .mouse = on<M::DblClick, &B::picPWM_DblClick>},
    {.kind = PartKind::cmbSA,
     .view = V::List,
     .place =
         [](int i) {
             // Three address lists on boards 1, 3 and 5; their items come from saItemText in the
             // larger kListSA font.
             return pick({onBoard(1, 450, 2160, 855, 345), onBoard(3, 450, 2160, 885, 345),
                          onBoard(5, 450, 2340, 885, 345)},
                         i);
         },
     .list = ListItems{kSAItemCount, saItemText, kListSA}},
    {.kind = PartKind::cmbClock,
     .view = V::List,
     .place =
         [](int i) {
             // Four clock lists on boards 0, 1, 3 and 5, the same boards as the oscillators.
             return pick({onBoard(0, 4485, 630, 1005, 300), onBoard(1, 1350, 1020, 885, 300),
                          onBoard(3, 1335, 1020, 885, 300), onBoard(5, 1335, 1050, 885, 300)},
                         i);
         },
     .list = ListItems{int(kClockItems.size()), itemOf<kClockItems>, kList}},
    // The bus-type and IOS lists lie in the window, over the boards.
    {.kind = PartKind::cmbCPUType,
     .view = V::List,
     .place = [](int) -> Place { return inWindow(4320, 1140, 1815, 300); },
     .liesOver = true,
     .list = ListItems{int(kBusTypeTexts.size()), itemOf<kBusTypeTexts>, kList}},
    {.kind = PartKind::cmbIOS,
     .view = V::List,
     .place = [](int) -> Place { return inWindow(4320, 10710, 3285, 300); },
     .liesOver = true,
     .list = ListItems{int(kIOSItems.size()), itemOf<kIOSItems>, kList}},
    {.kind = PartKind::cmbMode,
     .view = V::List,
     .place = [](int) -> Place { return onBoard(5, 3210, 630, 1815, 300); },
     .list = ListItems{int(kModeItems.size()), itemOf<kModeItems>, kList}},
    // The motor timer is no part: no place, no mouse.
    {.kind = PartKind::timMotor, .view = V::None},
}};

// partKindRow indexes the table by the kind's enum value, so row k must hold kind k; otherwise
// compilation stops.
constexpr bool rowsInKindOrder() {
    for (std::size_t k = 0; k < kRows.size(); ++k)
        if (static_cast<std::size_t>(kRows[k].kind) != k) return false;
    return true;
}
static_assert(rowsInKindOrder());

// A label row has the look of one, a list row its items.
constexpr bool rowsShowWhatTheyHave() {
    for (const PartKindRow& r : kRows) {
        // A Label row must have a label function and a List row must have items, and no other row
        // may have either.
        if ((r.view == PartView::Label) != (r.label != nullptr)) return false;
        if ((r.view == PartView::List) != r.list.has_value()) return false;
    }
    return true;
}
static_assert(rowsShowWhatTheyHave());

} // namespace

const PartKindRow& partKindRow(PartKind kind) {
    // No range check: kind must be a valid PartKind below kPartKindCount.
    return kRows[static_cast<std::size_t>(kind)];
}

std::optional<PartPlace> designPlace(PartId id) {
    const PartKindRow& row = partKindRow(id.kind);
    // Rows without a place function give no place.
    return row.place ? row.place(id.index) : std::nullopt;
}

std::optional<DesignArt> designArtOf(PartId id) {
    const PartKindRow& row = partKindRow(id.kind);
    return row.art ? row.art(id.index) : std::nullopt;
}

bool sizesToPicture(PartId id) {
    const PartKindRow& row = partKindRow(id.kind);
    // False when the row has no sizesToPicture function.
    return row.sizesToPicture && row.sizesToPicture(id.index);
}

bool operable(PartId id) {
    // Elements below the row's firstOperable are not operable; for picClock this excludes only
    // element 0.
    return id.index >= partKindRow(id.kind).firstOperable;
}

std::optional<LabelLook> labelLook(PartId id) {
    const PartKindRow& row = partKindRow(id.kind);
    // Only Label rows have a look; every other row gives nullopt.
    return row.label ? row.label(id.index) : std::nullopt;
}

const char* toolTipOf(const Part& part, const Wiring& wiring) {
    const PartKindRow& row = partKindRow(part.id.kind);
    // Rows without a tooltip function give an empty string, as do several tooltip functions for
    // particular elements.
    return row.toolTip ? row.toolTip(part, wiring) : "";
}

int listItemCount(PartKind list) {
    const PartKindRow& row = partKindRow(list);
    // Kinds without a list report zero items.
    return row.list ? row.list->count : 0;
}

std::string listItemText(PartKind list, int pos) {
    // Since a kind without a list has count 0, every pos for it returns an empty string before the
    // list is dereferenced.
    if (pos < 0 || pos >= listItemCount(list)) return {};
    return partKindRow(list).list->text(pos);
}

} // namespace sertavo
