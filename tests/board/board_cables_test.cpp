// Line cables, terminators and cascade boards.

#include "board_fixture.h"

namespace sertavo::test {
namespace {

// Cable 0's four states: plugged or not, and the jack its upper end lies at.
struct Cable0 {
    bool plugged;
    int jack; // 0 RXD1, 1 RXD2
    friend bool operator==(const Cable0&, const Cable0&) = default;
    // gtest prints a state with this when a comparison of states fails.
    friend std::ostream& operator<<(std::ostream& os, const Cable0& c) {
        return os << (c.plugged ? "plugged" : "unplugged") << " at RXD" << c.jack + 1;
    }
};

// The double clicks on picBOARD1_RXD 0 and 1, the clicks on cable 0's upper and lower ends, and
// the double click on picBOARD2_RXD 0.
enum class Act { Rxd1, Rxd2, CableUp, CableDn, Board2Rxd0 };

struct Cable0Case {
    Cable0 from;
    Act act;
    Cable0 to;
};

class Cable0States : public BoardTest, public ::testing::WithParamInterface<Cable0Case> {
protected:
    void SetUp() override { load(everySetting("0")); } // cable 0 unplugged at RXD1

    // From the loaded state, unplugged at RXD1, an unplugged end at RXD2 needs a plug there and
    // then an unplug; each other state needs at most one double click. ASSERT_EQ ends only this
    // helper, so after a failure the test body still runs, with the failure recorded.
    void reach(Cable0 s) {
        if (s.jack == 1) { // the end moves only by plugging into RXD2
            board->picBOARD1_RXD_DblClick(1);
            if (!s.plugged) board->picBOARD1_RXD_DblClick(1);
        } else if (s.plugged) {
            board->picBOARD1_RXD_DblClick(0);
        }
        ASSERT_EQ(state(), s);
    }
    Cable0 state() {
        const bool plugged = sim.wiring.cablePlugged(0);
        // Below 40 the end lies at RXD1 (tops 24 and 26 in CableEndTopsAreExact), otherwise at
        // RXD2 (top 62).
        const int jack = parts.picCableUp[0].top < 40 ? 0 : 1;
        // The invariant: one jack tag is "1" exactly while the cable is plugged, and
        // it is the jack the end lies at.
        EXPECT_EQ(parts.picBOARD1_RXD[jack].isOn(), plugged);
        EXPECT_FALSE(parts.picBOARD1_RXD[1 - jack].isOn());
        // A plugged cable shows images 2 and 4 on its two ends, an unplugged one 1 and 3.
        EXPECT_EQ(parts.picCableUp[0].picture.image, plugged ? 2 : 1);
        EXPECT_EQ(parts.picCableDn[0].picture.image, plugged ? 4 : 3);
        return {plugged, jack};
    }
    void act(Act a) {
        switch (a) {
        case Act::Rxd1:
            board->picBOARD1_RXD_DblClick(0);
            break;
        case Act::Rxd2:
            board->picBOARD1_RXD_DblClick(1);
            break;
        case Act::CableUp:
            board->picCableUp_Click(0);
            break;
        case Act::CableDn:
            board->picCableDn_Click(0);
            break;
        case Act::Board2Rxd0:
            board->picBOARD2_RXD_DblClick(0);
            break;
        }
    }
};

TEST_P(Cable0States, Transition) {
    const auto& c = GetParam();
    reach(c.from);
    act(c.act);
    EXPECT_EQ(state(), c.to);
    // The center end of the line is terminated at the jack in use.
    EXPECT_EQ(parts.picTermR[0].visible, c.to.plugged && c.to.jack == 0);
    EXPECT_EQ(parts.picTermR[1].visible, c.to.plugged && c.to.jack == 1);
}

// Each of the four states meets all five acts once in the table below, twenty cases in all.
constexpr Cable0 kOffAt1{false, 0}, kOffAt2{false, 1}, kOnAt1{true, 0}, kOnAt2{true, 1};

// Every act toggles the plug at the jack the end lies at, except a double click on the other jack,
// which moves the end there and leaves it plugged, as in kOnAt1 with Rxd2 giving kOnAt2.
INSTANTIATE_TEST_SUITE_P(
    Table, Cable0States,
    ::testing::Values(
        Cable0Case{kOffAt1, Act::Rxd1, kOnAt1}, Cable0Case{kOffAt1, Act::CableUp, kOnAt1},
        Cable0Case{kOffAt1, Act::CableDn, kOnAt1}, Cable0Case{kOffAt1, Act::Board2Rxd0, kOnAt1},
        Cable0Case{kOffAt1, Act::Rxd2, kOnAt2}, Cable0Case{kOffAt2, Act::Rxd2, kOnAt2},
        Cable0Case{kOffAt2, Act::Rxd1, kOnAt1}, Cable0Case{kOffAt2, Act::CableUp, kOnAt2},
        Cable0Case{kOffAt2, Act::CableDn, kOnAt2}, Cable0Case{kOffAt2, Act::Board2Rxd0, kOnAt2},
        Cable0Case{kOnAt1, Act::Rxd1, kOffAt1}, Cable0Case{kOnAt1, Act::CableUp, kOffAt1},
        Cable0Case{kOnAt1, Act::CableDn, kOffAt1}, Cable0Case{kOnAt1, Act::Board2Rxd0, kOffAt1},
        Cable0Case{kOnAt1, Act::Rxd2, kOnAt2}, Cable0Case{kOnAt2, Act::Rxd2, kOffAt2},
        Cable0Case{kOnAt2, Act::CableUp, kOffAt2}, Cable0Case{kOnAt2, Act::CableDn, kOffAt2},
        Cable0Case{kOnAt2, Act::Board2Rxd0, kOffAt2}, Cable0Case{kOnAt2, Act::Rxd1, kOnAt1}));

TEST_F(BoardTest, CableEndTopsAreExact) {
    load(everySetting("0"));
    EXPECT_EQ(parts.picCableUp[0].top, 26); // design place, beside RXD1
    board->picBOARD1_RXD_DblClick(1);
    // Plugging at RXD2 moves the end to top 62; plugging back at RXD1 puts it at 24, not at its
    // design place 26.
    EXPECT_EQ(parts.picCableUp[0].top, 62);
    board->picBOARD1_RXD_DblClick(0);
    EXPECT_EQ(parts.picCableUp[0].top, 24);
    board->picBOARD1_RXD_DblClick(0); // unplugging leaves the end where it is
    EXPECT_EQ(parts.picCableUp[0].top, 24);
}

TEST_F(BoardTest, CablesOneAndTwoToggleFromEitherEnd) {
    load(everySetting("0"));
    board->picBOARD2_RXD_DblClick(2); // No3's upper connector plugs cable 1
    EXPECT_TRUE(sim.wiring.cablePlugged(1));
    // Cable 1 toggles from either end: the plugged upper end shows image 2, and after the click
    // the lower end shows the unplugged image 3.
    EXPECT_EQ(parts.picCableUp[1].picture.image, 2);
    board->picCableUp_Click(1);
    EXPECT_FALSE(sim.wiring.cablePlugged(1));
    EXPECT_EQ(parts.picCableDn[1].picture.image, 3);
    // Cable 2 toggles through picCableDn 2 and picBOARD2_RXD 3.
    board->picCableDn_Click(2);
    EXPECT_TRUE(sim.wiring.cablePlugged(2));
    board->picBOARD2_RXD_DblClick(3);
    EXPECT_FALSE(sim.wiring.cablePlugged(2));
}

// Which far-end terminator shows for each combination of plugged cables.
struct ChainCase {
    // c0, c1 and c2 say which cables get plugged; terminators lists the picTermR indexes shown
    // afterwards.
    bool c0, c1, c2;
    std::vector<int> terminators;
};

class Terminators : public BoardTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(Terminators, StandAtTheLastBoardReached) {
    load(everySetting("0"));
    const auto& c = GetParam();
    if (c.c0) board->picBOARD1_RXD_DblClick(0);
    if (c.c1) board->picBOARD2_RXD_DblClick(1);
    if (c.c2) board->picBOARD2_RXD_DblClick(3);
    board->picBOARD2_RXD_DblClick(5); // no cable: only places the terminators again
    // With cable 0 plugged, terminator 0 shows and so does one past the last board reached without
    // a gap: 2 with cable 0 alone, 3 with cable 1 too, 4 with all three. Cables 0 and 2 still give
    // 2, since the gap at cable 1 stops the chain; without cable 0 none shows.
    EXPECT_EQ(shownTerminators(), c.terminators);
    // Each terminator's label shows exactly while its picture does.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(parts.lblRt[i].visible, parts.picTermR[i].visible);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, Terminators,
    ::testing::Values(ChainCase{false, false, false, {}}, ChainCase{true, false, false, {0, 2}},
                      ChainCase{true, true, false, {0, 3}}, ChainCase{true, true, true, {0, 4}},
                      ChainCase{true, false, true, {0, 2}}, ChainCase{false, true, true, {}},
                      ChainCase{false, false, true, {}}));

TEST_F(BoardTest, ConnectorsOnlyLeaveDesignTerminatorsAtFirstAction) {
    load(everySetting("0"));
    // A fresh load shows all five design terminators; the first connector action replaces them
    // with the computed set.
    EXPECT_EQ(shownTerminators(), (std::vector<int>{0, 1, 2, 3, 4}));
    board->picBOARD1_RXD_DblClick(0);
    EXPECT_EQ(shownTerminators(), (std::vector<int>{0, 2}));
}

TEST_F(BoardTest, Board5LowerConnectorChangesNothingButChecksAddresses) {
    sim.settings.satSA[1] = 1; // pretend No3 got No1's address without the check
    parts.cmbSA[1].listIndex = 0;
    // Without load() the start state gives {0, 4}, the set the table above gives for all three
    // cables plugged; the action also runs the address check, which raises exactly one duplicate
    // warning naming 1 and 3.
    board->picBOARD2_RXD_DblClick(5);
    EXPECT_EQ(shownTerminators(), (std::vector<int>{0, 4}));
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0], dupWarning(1, 3));
}

TEST_F(BoardTest, CascadeAttachAndDetachFollowTheWidth) {
    load(everySetting("0")); // IOS 0, nothing attached: narrow
    board->picFConn_DblClick(0);
    EXPECT_TRUE(parts.picBridge[0].visible);
    EXPECT_TRUE(parts.picBoard[2].visible);
    EXPECT_TRUE(parts.picShadow[2].visible);
    EXPECT_TRUE(sim.wiring.cascadeAttached(0));
    // Attaching cascade 0 widens the window, and the host sees the reshow first, then
    // changeKAIROZU.
    EXPECT_EQ(board->formWidth(), kFormWideTwips);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"reshow 13330", "changeKAIROZU 1"}));

    host.clear();
    board->picFConn_DblClick(0); // attaching again repeats the steps
    EXPECT_EQ(host.calls, (std::vector<std::string>{"reshow 13330", "changeKAIROZU 1"}));

    // Connector 2 attaches the second cascade, later detached through bridge 1, so detaching
    // bridge 0 leaves the window wide.
    board->picFConn_DblClick(2);
    EXPECT_TRUE(host.called("changeKAIROZU 3"));
    host.clear();
    board->picBridge_DblClick(0);
    EXPECT_FALSE(parts.picBoard[2].visible);
    EXPECT_FALSE(parts.picShadow[2].visible);
    EXPECT_FALSE(sim.wiring.cascadeAttached(0));
    EXPECT_EQ(board->formWidth(), kFormWideTwips); // No4 still attached
    EXPECT_EQ(host.calls, (std::vector<std::string>{"reshow 13330", "hideKAIROZU"}));

    host.clear();
    board->picBridge_DblClick(1);
    // With both cascades detached the window turns narrow again.
    EXPECT_EQ(board->formWidth(), kFormNarrowTwips);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"reshow 7890", "hideKAIROZU"}));

    // The connectors drawn on the cascade boards attach nothing.
    host.clear();
    board->picFConn_DblClick(1);
    EXPECT_FALSE(parts.picBoard[2].visible);
    // Even this connector, which attaches nothing, still makes one reshow call.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"reshow 7890"}));
}

TEST_F(BoardTest, DetachKeepsWideWindowForThePwmBoard) {
    // With IOS-TQ220 at 6 the PWM board keeps the window wide after both bridges are
    // double-clicked.
    load({{"IOS-TQ220", "6"}});
    board->picBridge_DblClick(0);
    board->picBridge_DblClick(1);
    EXPECT_EQ(board->formWidth(), kFormWideTwips);
}

TEST_F(BoardTest, EngineReachesOnlyBoardsBeforeTheFirstGap) {
    board->picBOARD2_RXD_DblClick(1); // unplug cable 1: No1 and No2 still reached
    // Board outputs lie two bytes apart from addr::kDO: board 1 at kDO + 2, board 3 at kDO + 6.
    sim.st.chipMem[addr::kDO + 2 * 1] = 0x11;
    sim.st.chipMem[addr::kDO + 2 * 3] = 0x33;
    sim.st.chipMem[addr::kSCR] = 5;
    runCycles();
    // Board 1, before the gap, gets its output; board 3, past the unplugged cable 1, keeps 0.
    EXPECT_EQ(sim.st.boardDO[1], 0x11);
    EXPECT_EQ(sim.st.boardDO[3], 0);
    EXPECT_EQ(parts.picPO[0].tag, "O1");
    EXPECT_EQ(shownTerminators(), (std::vector<int>{0, 2}));
}

} // namespace
} // namespace sertavo::test
