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

// What the window's controls hold: one value per key, in the order of kSettingKeys. A
// key that switches something on or off holds 1 (its box ticked, "半2重" for
// "TRANSFER") or 0, every other key its list position.
struct DefaultControls {
    std::array<int16_t, kSettingKeys.size()> values{};

    bool operator==(const DefaultControls&) const = default;
};

// The controls as the file at iniPath, read once, sets them (loadDefaultIni): what
// start-up runs with, so a value outside its key's range shows as the recommended one
// and a box is ticked exactly when start-up acts on its key as on. A missing file
// clears every box and picks every first item.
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
// restart. A key the window keeps only for the file (Applied::Recommended: the center
// clock and the counter mode) gets its recommended value, whatever its hidden list holds.
void applyDefaultSet(const DefaultControls& c, Settings& settings, SimState& state);

} // namespace sertavo
