#pragma once
// The settings file and the settings in memory, made from the key table with some keys
// changed. Free of Qt: logic tests and window tests share it.
//
//     iniWith({{"CPUTYPE", "3"}, {"OPENWINDOW4", "1"}})
//
// is SERTAVO.INI with every key at its recommended value but those two,
// openingIni({4}, {{"CPUTYPE", "3"}}) the same with every other window closed at start-up, and
// settingsWith(sim, {{"CPUTYPE", "3"}, {"OPENWINDOW4", "1"}}) leaves the simulator's
// settings as reading that file does.

#include "core/settings.h"
#include "core/simulator.h"
#include "platform/ascii_text.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace sertavo::test {

// Keys and their value texts; a key given twice takes its last text. Keys match
// without regard to case.
using SettingValues = std::vector<std::pair<std::string, std::string>>;

// Every key of the table with the same value text, e.g. everySetting("0").
inline SettingValues everySetting(const std::string& value) {
    SettingValues all;
    for (const char* key : kSettingsReadOrder)
        all.emplace_back(key, value);
    return all;
}

// The value text of key: its last override, else its recommended value.
inline std::string settingText(const std::string& key, const SettingValues& overrides) {
    std::string text = std::to_string(recommendedValue(key));
    for (const auto& [k, v] : overrides)
        if (equalsNoCase(k, key)) text = v;
    return text;
}

// SERTAVO.INI: section INIT with every key in the order the settings window writes
// them, lines ending in CR LF. An override that names no key of the table follows them.
inline std::string iniWith(const SettingValues& overrides = {}) {
    std::string ini = "[INIT]\r\n";
    for (const char* key : kSettingsWriteOrder)
        ini += std::string(key) + "=" + settingText(key, overrides) + "\r\n";
    for (const auto& [k, v] : overrides) {
        const bool inTable =
            std::any_of(kSettingsWriteOrder.begin(), kSettingsWriteOrder.end(),
                        [&k = k](const char* key) { return equalsNoCase(key, k); });
        if (!inTable) ini += k + "=" + v + "\r\n";
    }
    return ini;
}

// SERTAVO.INI with the windows numbered in open (OPENWINDOW1 to OPENWINDOW5) opened at
// start-up, the others closed, and these overrides; openingIni() opens none of them.
inline std::string openingIni(const std::vector<int>& open = {},
                              const SettingValues& overrides = {}) {
    SettingValues settings;
    for (int n = 1; n <= 5; ++n) {
        const bool on = std::find(open.begin(), open.end(), n) != open.end();
        settings.emplace_back("OPENWINDOW" + std::to_string(n), on ? "1" : "0");
    }
    settings.insert(settings.end(), overrides.begin(), overrides.end());
    return iniWith(settings);
}

// The settings in memory (and board No5's IOS and counter mode) as readSettings leaves
// them from iniWith(overrides).
inline void settingsWith(Simulator& sim, const SettingValues& overrides = {}) {
    for (const char* key : kSettingsReadOrder)
        storeSettingText(key, settingText(key, overrides), sim.settings, sim.st);
}

} // namespace sertavo::test
