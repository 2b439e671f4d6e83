#include "board/default_settings.h"

#include "board/board_logic.h"
#include "platform/number_text.h"

namespace sertavo {

namespace {

constexpr const char* kSection = "INIT";

class IniReader {
public:
    explicit IniReader(const std::string& iniPath) : ini_(readProfileFile(iniPath)) {}

    bool ticked(const char* key) const { return number(key) > 0; }

    int16_t position(const char* key, int itemCount) const {
        const int64_t v = roundHalfEven(number(key));
        return v >= 0 && v < itemCount ? static_cast<int16_t>(v) : recommendedValue(key);
    }

private:
    double number(const char* key) const {
        return readNumber(getIniValue(ini_, kSection, key, ""));
    }
    const ProfileText ini_;
};

constexpr int kClockCount = static_cast<int>(kClockItems.size());

} // namespace

DefaultControls loadDefaultIni(const std::string& iniPath) {
    const IniReader ini(iniPath);
    DefaultControls c;
    c.chkDef[0] = ini.ticked("CABLECONNECTION");
    c.chkDef[1] = ini.ticked("MEMORYCLEAR");
    c.optHalf = ini.ticked("TRANSFER");
    c.cmbCPUType = ini.position("CPUTYPE", static_cast<int>(kBusTypeTexts.size()));
    c.cmbSA[0] = ini.position("SA-TQ210-1", kSAItemCount);
    c.cmbSA[1] = ini.position("SA-TQ210-3", kSAItemCount);
    c.cmbSA[2] = ini.position("SA-TQ220", kSAItemCount);
    c.cmbClock[0] = ini.position("CLOCK-TQ230", kClockCount);
    c.cmbClock[1] = ini.position("CLOCK-TQ210-1", kClockCount);
    c.cmbClock[2] = ini.position("CLOCK-TQ210-3", kClockCount);
    c.cmbClock[3] = ini.position("CLOCK-TQ220", kClockCount);
    c.chkCascade[0] = ini.ticked("CASCADE-TQ210-12");
    c.chkCascade[1] = ini.ticked("CASCADE-TQ210-34");
    c.cmbIOS = ini.position("IOS-TQ220", static_cast<int>(kIOSItems.size()));
    c.cmbMode = ini.position("MODE-TQ220", static_cast<int>(kModeItems.size()));
    for (int w = 1; w <= 5; ++w)
        c.chkDef[1 + w] = ini.ticked(("OPENWINDOW" + std::to_string(w)).c_str());
    return c;
}

DefaultControls setMakerDefault() {
    auto on = [](const char* key) { return recommendedValue(key) != 0; };
    DefaultControls c;
    c.chkDef[0] = on("CABLECONNECTION");
    c.chkDef[1] = on("MEMORYCLEAR");
    c.cmbClock[0] = recommendedValue("CLOCK-TQ230");
    c.cmbCPUType = recommendedValue("CPUTYPE");
    c.optHalf = on("TRANSFER");
    c.cmbSA[0] = recommendedValue("SA-TQ210-1");
    c.cmbClock[1] = recommendedValue("CLOCK-TQ210-1");
    c.chkCascade[0] = on("CASCADE-TQ210-12");
    c.cmbSA[1] = recommendedValue("SA-TQ210-3");
    c.cmbClock[2] = recommendedValue("CLOCK-TQ210-3");
    c.chkCascade[1] = on("CASCADE-TQ210-34");
    c.cmbSA[2] = recommendedValue("SA-TQ220");
    c.cmbClock[3] = recommendedValue("CLOCK-TQ220");
    c.cmbIOS = recommendedValue("IOS-TQ220");
    c.cmbMode = recommendedValue("MODE-TQ220");
    for (int w = 1; w <= 5; ++w)
        c.chkDef[1 + w] = on(("OPENWINDOW" + std::to_string(w)).c_str());
    return c;
}

namespace {

// The controls as settings variables; center clock and counter mode as the lists hold
// them.
void controlsToSettings(const DefaultControls& c, Settings& s, SimState& st) {
    s.cableConnection = c.chkDef[0] ? 1 : 0;
    s.memoryClear = c.chkDef[1] ? 1 : 0;
    s.transferSetting.fill(c.optHalf ? 1 : 0);
    s.cpuType = c.cmbCPUType;
    s.satSA = c.cmbSA;
    s.boardClock = c.cmbClock;
    s.cascadeSetting[1] = c.chkCascade[0] ? 1 : 0;
    s.cascadeSetting[2] = c.chkCascade[1] ? 1 : 0;
    st.board5IOS = c.cmbIOS;
    st.board5Mode = c.cmbMode;
    for (int w = 1; w <= 5; ++w)
        s.openWindow[w] = c.chkDef[1 + w] ? 1 : 0;
}

} // namespace

bool saveDefaultIni(const std::string& iniPath, const DefaultControls& c, WriteBytes write) {
    Settings s;
    SimState st;
    controlsToSettings(c, s, st);
    return writeAllSettings(iniPath, s, st, write);
}

std::string saveFailedMessage(const std::string& iniPath) {
    return "設定をファイルに保存できませんでした。\r\n" + iniPath;
}

void applyDefaultSet(const DefaultControls& c, Settings& settings, SimState& state) {
    controlsToSettings(c, settings, state);
    settings.boardClock[0] = 0;
    state.board5Mode = 0;
}

void Mdef_Set(Settings& settings, SimState& state) {
    applyDefaultSet(setMakerDefault(), settings, state);
}

} // namespace sertavo
