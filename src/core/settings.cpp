#include "core/settings.h"

#include "core/sim_state.h"
#include "platform/ascii_text.h"
#include "platform/number_text.h"
#include "platform/profile_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace sertavo {

namespace {

constexpr const char* kSection = "INIT";
constexpr int16_t kAnyLow = std::numeric_limits<int16_t>::min();
constexpr int16_t kAnyHigh = std::numeric_limits<int16_t>::max();

// How the settings window's save turns a variable into the key's text.
enum class Written {
    Number,      // the selector position as it is
    OnlyOneIsOn, // "1" for 1, else "0": cables and cascades are only plugged by 1
    NonzeroIsOn, // "1" for any nonzero value, as memory clear, Half and the windows act
};

struct KeyRule {
    const char* name;
    int16_t recommended;
    int16_t low;
    int16_t high;
    Written written;
};

// In the order readSettings reads them.
constexpr KeyRule kRules[] = {
    {"CABLECONNECTION", 1, kAnyLow, kAnyHigh, Written::OnlyOneIsOn},
    {"MEMORYCLEAR", 1, kAnyLow, kAnyHigh, Written::NonzeroIsOn},
    {"CPUTYPE", 0, 0, 3, Written::Number},
    {"TRANSFER", 0, 0, 1, Written::NonzeroIsOn},
    {"SA-TQ210-1", 0, 0, 62, Written::Number},
    {"SA-TQ210-3", 2, 0, 62, Written::Number},
    {"SA-TQ220", 4, 0, 62, Written::Number},
    {"CLOCK-TQ230", 0, 0, 2, Written::Number},
    {"CLOCK-TQ210-1", 0, 0, 2, Written::Number},
    {"CLOCK-TQ210-3", 0, 0, 2, Written::Number},
    {"CLOCK-TQ220", 0, 0, 2, Written::Number},
    {"CASCADE-TQ210-12", 1, kAnyLow, kAnyHigh, Written::OnlyOneIsOn},
    {"CASCADE-TQ210-34", 1, kAnyLow, kAnyHigh, Written::OnlyOneIsOn},
    {"IOS-TQ220", 5, 0, 7, Written::Number},
    {"MODE-TQ220", 0, 0, 3, Written::Number},
    {"OPENWINDOW1", 1, kAnyLow, kAnyHigh, Written::NonzeroIsOn},
    {"OPENWINDOW2", 1, kAnyLow, kAnyHigh, Written::NonzeroIsOn},
    {"OPENWINDOW3", 1, kAnyLow, kAnyHigh, Written::NonzeroIsOn},
    {"OPENWINDOW4", 0, kAnyLow, kAnyHigh, Written::NonzeroIsOn},
    {"OPENWINDOW5", 0, kAnyLow, kAnyHigh, Written::NonzeroIsOn},
};

constexpr std::size_t kRuleCount = std::size(kRules);
static_assert(
    [] {
        for (std::size_t i = 0; i < kRuleCount; ++i) {
            if (std::string_view(kRules[i].name) != kSettingsReadOrder[i]) return false;
        }
        return kRuleCount == kSettingsReadOrder.size();
    }(),
    "the rules follow the read order");

// The variable of rule kRules[index], for const and non-const settings alike.
template <class SettingsT, class StateT>
auto& variableOf(std::size_t index, SettingsT& s, StateT& st) {
    switch (index) {
    case 0:
        return s.cableConnection;
    case 1:
        return s.memoryClear;
    case 2:
        return s.cpuType;
    case 3:
        return s.transferSetting[0];
    case 4:
        return s.satSA[0];
    case 5:
        return s.satSA[1];
    case 6:
        return s.satSA[2];
    case 7:
        return s.boardClock[0];
    case 8:
        return s.boardClock[1];
    case 9:
        return s.boardClock[2];
    case 10:
        return s.boardClock[3];
    case 11:
        return s.cascadeSetting[1];
    case 12:
        return s.cascadeSetting[2];
    case 13:
        return st.board5IOS;
    case 14:
        return st.board5Mode;
    default:
        return s.openWindow[index - 14]; // 15..19: OPENWINDOW1..5
    }
}

// The index of key's rule in kRules, kRuleCount for an unknown key.
std::size_t findRule(std::string_view key) {
    for (std::size_t i = 0; i < kRuleCount; ++i) {
        if (equalsNoCase(kRules[i].name, key)) return i;
    }
    return kRuleCount;
}

// Decimal text that reads back as the same number: plain digits for the usual sizes
// (12, 1.5, 0.001), an exponent only for very large or very small values.
std::string decimalText(double v) {
    char buf[64];
    const double magnitude = std::fabs(v);
    const auto format = (magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e15))
                            ? std::chars_format::fixed
                            : std::chars_format::scientific;
    const auto result = std::to_chars(buf, buf + sizeof buf, v, format);
    return std::string(buf, result.ptr);
}

std::string writtenText(const KeyRule& rule, int16_t value) {
    switch (rule.written) {
    case Written::OnlyOneIsOn:
        return value == 1 ? "1" : "0";
    case Written::NonzeroIsOn:
        return value != 0 ? "1" : "0";
    case Written::Number:
        break;
    }
    return std::to_string(value);
}

} // namespace

std::string getIniValue(const ProfileText& ini, const std::string& section, const std::string& key,
                        const std::string& defaultValue) {
    const std::string text = readProfileString(ini, section, key, defaultValue, 256);
    if (text.empty()) return {};
    return decimalText(readNumber(text));
}

std::string getIniValue(const std::string& iniPath, const std::string& section,
                        const std::string& key, const std::string& defaultValue) {
    return getIniValue(readProfileFile(iniPath), section, key, defaultValue);
}

void putIniValue(const std::string& iniPath, const std::string& section, const std::string& key,
                 const std::string& value) {
    (void)writeProfileString(iniPath, section, key, value);
}

void readSettings(const std::string& programFolder, Settings& settings, SimState& state) {
    const bool needsSlash = !programFolder.empty() && programFolder.back() != '/';
    settings.iniPath = programFolder + (needsSlash ? "/" : "") + "SERTAVO.INI";

    const ProfileText ini = readProfileFile(settings.iniPath);
    for (const KeyRule& rule : kRules)
        storeSettingText(rule.name, getIniValue(ini, kSection, rule.name, ""), settings, state);
}

bool storeSettingText(std::string_view key, const std::string& text, Settings& settings,
                      SimState& state) {
    const std::size_t i = findRule(key);
    if (i == kRuleCount) return false;
    const KeyRule& rule = kRules[i];
    const int64_t value = roundHalfEven(readNumber(text));
    const bool inRange = value >= rule.low && value <= rule.high;
    variableOf(i, settings, state) = inRange ? static_cast<int16_t>(value) : rule.recommended;
    // The five boards' transfer settings are one.
    std::fill(settings.transferSetting.begin() + 1, settings.transferSetting.end(),
              settings.transferSetting[0]);
    return true;
}

bool writeAllSettings(const std::string& iniPath, const Settings& settings, const SimState& state,
                      WriteBytes write) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const char* key : kSettingsWriteOrder) {
        const std::size_t i = findRule(key);
        entries.emplace_back(key, writtenText(kRules[i], variableOf(i, settings, state)));
    }
    return writeProfileStrings(iniPath, kSection, entries, write);
}

int16_t recommendedValue(const std::string& key) {
    const std::size_t i = findRule(key);
    return i < kRuleCount ? kRules[i].recommended : 0;
}

} // namespace sertavo
