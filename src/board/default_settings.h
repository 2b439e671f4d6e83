#pragma once
// The default-settings window frmDefault without the window: its controls as values,
// filled from the settings file, reset to the maker's recommendation, saved to the file
// and applied to the settings in memory.

#include "core/settings.h"
#include "core/sim_state.h"

#include <array>
#include <cstdint>
#include <string>

namespace sertavo {

// What the window's controls hold. List fields are list positions.
struct DefaultControls {
    // chkDef(0..6): cables, memory clear, then the windows opened at start: register,
    // register hint, control+DI+DO, C1～C7, DRC.
    std::array<bool, 7> chkDef{};
    bool optHalf = false; // optHF(1) "半2重" chosen; optHF(0) "全2重" otherwise
    int16_t cmbCPUType = 0;
    std::array<int16_t, 3> cmbSA{};    // cmbSA(0), (2), (4): boards No1, No3, No5
    std::array<int16_t, 4> cmbClock{}; // cmbClock(0) (hidden, center), (1), (3), (5)
    std::array<bool, 2> chkCascade{};  // No2 on No1, No4 on No3
    int16_t cmbIOS = 0;
    int16_t cmbMode = 0; // hidden

    bool operator==(const DefaultControls&) const = default;
};

// The controls as the file at iniPath, read once, sets them (loadDefaultIni). A check
// box is ticked and "半2重" chosen when the key's number is greater than 0; a list takes
// the number rounded half to even, and a number outside the list's items the key's
// recommended item, as start-up does. A missing file clears every box and picks every
// first item.
DefaultControls loadDefaultIni(const std::string& iniPath);

// "メーカ推奨値に戻す" (setMakerDefault): the recommended value of every control.
DefaultControls setMakerDefault();

// "設定をファイルに保存" (saveDefaultIni): the twenty keys of section "INIT", in one
// replacement of the file. The hidden lists are written as they were loaded. False
// when the file could not be written (saveFailedMessage tells the learner); write
// puts the bytes into the new file.
bool saveDefaultIni(const std::string& iniPath, const DefaultControls& c,
                    WriteBytes write = writeAllBytes);

// What the window says when a save failed: the old file is kept, and the learner must
// know that the change will not be there at the next start.
std::string saveFailedMessage(const std::string& iniPath);

// "今すぐ設定" (applyDefaultSet): the controls into the settings in memory, before the
// restart. The center clock and the counter mode are always 0, whatever the hidden
// lists hold.
void applyDefaultSet(const DefaultControls& c, Settings& settings, SimState& state);

} // namespace sertavo
