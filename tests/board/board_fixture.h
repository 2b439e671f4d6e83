#pragma once
// A board window without the window: the board logic on its own simulator, with a host
// that records every call and answers dialogs from a script. Every test starts with the
// window loaded from the recommended settings; load() loads it again with others.

#include "board/board_logic.h"
#include "core/simulator.h"
#include "support/settings_text.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace sertavo::test {

class FakeHost final : public BoardHost {
public:
    std::vector<std::string> calls;
    std::vector<std::string> dialogs; // "title|message"
    std::vector<std::string> messages;
    std::deque<int> answers; // next dialog answers; OK when empty
    std::function<void()> onReshow;

    void showMessage(const std::string& msg) override {
        messages.push_back(msg);
        calls.push_back("message");
    }
    int showDialog(const std::string& msg, int buttons, const std::string& title) override {
        dialogs.push_back(title + "|" + msg);
        calls.push_back("dialog" + std::to_string(buttons));
        if (answers.empty()) return 1;
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    void reshowForm(int w) override {
        calls.push_back("reshow " + std::to_string(w));
        if (onReshow) onReshow();
    }
    void setKAIROZU(int n) override { calls.push_back("setKAIROZU " + std::to_string(n)); }
    void changeKAIROZU(int n) override { calls.push_back("changeKAIROZU " + std::to_string(n)); }
    void hideKAIROZU() override { calls.push_back("hideKAIROZU"); }
    void explainStrobe(int b, int pic) override {
        calls.push_back("explain " + std::to_string(b) + " " + std::to_string(pic));
    }
    void openSerialDataGenerator(int b) override { calls.push_back("sdi " + std::to_string(b)); }

    void clear() {
        calls.clear();
        dialogs.clear();
        messages.clear();
    }
    bool called(const std::string& c) const {
        return std::find(calls.begin(), calls.end(), c) != calls.end();
    }
};

class BoardTest : public ::testing::Test {
protected:
    Simulator sim;
    FakeHost host;
    // The window's parts, which outlive one logic as the tests reopen the window.
    BoardParts parts;
    std::unique_ptr<BoardLogic> board;

    BoardTest() {
        // The memory windows' services, recorded in the order of the host's calls.
        sim.services.memory.initDumpLayout = [this](int area) {
            host.calls.push_back("initDumpLayout " + std::to_string(area));
        };
        sim.services.memory.hideMemoryRead = [this] { host.calls.push_back("hideMemoryRead"); };
    }

    void SetUp() override { load(); }

    // The settings in memory become the recommended ones with these overrides, and the
    // window is created and loaded afresh, as start-up or a restart does it, with
    // start-up not yet done. The host starts with no calls.
    void openWindow(const SettingValues& overrides = {}) {
        settingsWith(sim, overrides);
        reopenWindow();
    }
    // The same with the settings in memory as they are.
    void reopenWindow() {
        host.clear();
        sim.st.startupDone = false;
        board = std::make_unique<BoardLogic>(sim, host, parts);
        host.onReshow = [this] { board->Form_Activate(); };
        board->Form_Load();
    }
    // Start-up as far as the board window is concerned: the window opens with these
    // settings, the chip image is cleared, start-up is then done.
    void load(const SettingValues& overrides = {}) {
        openWindow(overrides);
        finishStartUp();
    }
    // A restart: the window is rebuilt from the settings in memory.
    void reload() {
        reopenWindow();
        finishStartUp();
    }

    // Choosing item pos in a list and leaving it, as the user does.
    void choose(Part& list, int pos) {
        board->cmb_Click(list.id, pos);
        board->cmb_LostFocus(list.id);
    }
    // Runs simulation steps until a whole scan cycle of SA 1..5 has passed.
    void runCycles(int cycles = 2) {
        for (int i = 0; i < 5 * cycles + 1; ++i)
            sim.doSimulation();
    }
    void finishStartUp() {
        sim.clearMemory();
        sim.resetSimState();
        sim.st.startupDone = true;
        sim.initRegisters();
        host.clear();
    }
    std::vector<int> shownTerminators() const {
        std::vector<int> v;
        for (int i = 0; i < 5; ++i)
            if (parts.picTermR[i].visible) v.push_back(i);
        return v;
    }
};

inline std::string dupWarning(int i, int j) {
    return std::string(kWarningTitle) + "|ボード" + std::to_string(i) + "と、ボード" +
           std::to_string(j) + "のＳＡが重複しています｡正常な通信が行えません｡ ";
}

} // namespace sertavo::test
