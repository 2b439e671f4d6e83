#pragma once
// The behaviour of the board window frmHard without the window: what loading it,
// activating it and operating each of its parts does to the parts model, the shared
// state and the settings. The window turns mouse events into these calls and draws
// the parts model; it holds no board state of its own.

#include "board/board_host.h"
#include "board/wiring_view.h"
#include "core/simulator.h"

#include <array>
#include <string>
#include <string_view>

namespace sertavo {

// Outer widths of the board window (twips): the left column of boards only, or both.
inline constexpr int kFormNarrowTwips = 7890;
inline constexpr int kFormWideTwips = 13330;

// The items of the drop-down lists; the bus-type list shows kBusTypeTexts.
inline constexpr std::array<std::string_view, 3> kClockItems = {"48MHz", "24MHz", "12MHz"};
inline constexpr std::array<std::string_view, 8> kIOSItems = {
    "0 DI=16bit",
    "1 DI=12bit DO= 4bit",
    "2 DI= 8bit DO= 8bit",
    "3 DI= 4bit DO=12bit",
    "4 DI= 2bit DO=14bit",
    "5 DO=16bit",
    "6 DI= 8bit DO= 4bit & PWM ",
    "7 DI= 4bit DO= 4bit & PWM + Counter"};
inline constexpr std::array<std::string_view, 4> kModeItems = {"0 フリーカウント", "1 内部ゲート1",
                                                               "2 内部ゲート2", "3 外部ゲート"};
inline constexpr int kSAItemCount = kMaxSA;

// Item `pos` of the station-address lists: "0x01" .. "0x3F".
std::string saItemText(int pos);

// Pin patterns of board No5 by IOS mode: the character at position 16 - k (from 1)
// gives pin k: 'I' input, 'O' output, '*' not used.
inline constexpr std::array<std::string_view, 8> kIOSPinPatterns = {
    "IIIIIIIIIIIIIIII", "OOOOIIIIIIIIIIII", "OOOOOOOOIIIIIIII", "OOOOOOOOOOOOIIII",
    "OOOOOOOOOOOOOOII", "OOOOOOOOOOOOOOOO", "****OOOOIIIIIIII", "****OOOO****IIII"};

inline constexpr const char* kWarningTitle = "   警 告";

class BoardLogic {
public:
    // Creating the logic is creating the window: every part of `parts` and the wiring
    // return to their design state, and the parts draw the wiring from now on.
    BoardLogic(Simulator& sim, BoardHost& host, BoardParts& parts);

    BoardParts& parts() { return parts_; }

    // --- the window
    void Form_Load();
    // The window became the active child window.
    void Form_Activate();
    void setFormWidth();
    void initCombo();
    void chkSADup();
    // The outer width setFormWidth gave the window last (twips).
    int formWidth() const { return formWidth_; }

    // --- line cables, connectors and cascade boards
    void picCableUp_Click(int i);
    void picCableDn_Click(int i);
    void picBOARD1_RXD_DblClick(int i);
    void picBOARD2_RXD_DblClick(int i);
    void picFConn_DblClick(int i);
    void picBridge_DblClick(int i);

    // --- setting selectors: the parts that open and close the lists
    void picSA_DblClick(int i);
    void picSA_Click(int i);
    void picClock_DblClick(int i);
    void picClock_Click(int i);
    void picCPU_DblClick();
    void picCPU_Click();
    void picIOS_DblClick();
    void picIOS_Click();
    void picMode_DblClick();
    void picMode_Click();
    // An item is chosen in a list, or the program sets its position (selection step).
    void cmb_Click(PartId list, int pos);
    // The list loses the input focus (apply step, with the list's position).
    void cmb_LostFocus(PartId list);
    // The apply steps with the chosen position.
    void applyClock(int i, int pos);
    void applyCPUType(int pos);
    void applyIOS(int pos);
    void applyMode();
    void applySA(int b, int pos);
    void setSASwitch(int index, std::string_view hexSA);

    // --- switches and push buttons
    void picReset_DblClick(int n);
    void picReset_MouseUp(int n);
    void picCLR_DblClick(int e);
    void picCLR_MouseUp(int e);
    void picCounter_MouseDown(int c);
    void picCounter_MouseUp(int c);
    void picPI_Click(int k);
    void picSSA_DblClick(int i);
    void picSSB_DblClick(int i);
    void picSTB_DblClick(int j);
    void picBPSS_DblClick();
    void picNoise_MouseDown();
    void picNoise_MouseUp();
    void picJumper_DblClick(int j);

    // --- chips, drive circuit, serial input
    void picTQ2_DblClick(int i);
    void picPWM_DblClick();
    void picSDI_DblClick(int i);

    // --- board No5's IOS modes
    void applyIOSMode();
    void setIOSPins(std::string_view pattern, bool pwm);

private:
    Wiring& wiring() { return sim_.wiring; }
    void copyShadows();
    void resetIntLamp();
    void resetDIPSwitches();
    void fillSAList();
    void fillCPUTypeList();
    void fillIOSList();
    void fillModeList();
    void applyStartupWiring();
    void initMouseCursors();
    void placeTerminators();
    // Line cable 0 is plugged into center jack `jack` (0 RXD1, 1 RXD2).
    bool pluggedAtJack(int jack);
    void setFullHalf(bool full);
    void showList(Part& list, bool shown);
    void setSACursors(int b, Cursor c);
    void explainBoard(int b);
    void countUp(int c);
    void showBoard5CounterOnDI();
    void clearBoard5Counter();
    static bool isHalf(uint8_t fullHalfBit) { return fullHalfBit == 0; }

    Simulator& sim_;
    BoardHost& host_;
    BoardParts& parts_;
    WiringView view_;
    int formWidth_ = kFormWideTwips;
};

} // namespace sertavo
