/*
 * Checks how satellite state is drawn on the wiring: board DO words on their LED rows, board No5's
 * output word, and, in board No5's PWM modes (IOS 7 motor, IOS 6 lamp), the motor timer interval,
 * direction, belt and arrow steps, and duty LEDs. Each PWM case rebuilds the simulator and presets
 * -1 markers, so a case can show that showPWM left a value untouched.
 */
#include "engine_fixture.h"

namespace sertavo::test {
namespace {

using Display = EngineTest;

TEST_F(Display, BoardLedsFollowTheirWord) {
    sim.st.boardDO[1] = 0x8001;
    // boardDO[n] is drawn on LED row n-1, so boardDO[4] lights row 3 and leaves row 2 dark.
    sim.showBoardDO(1);
    EXPECT_EQ(sim.wiring.doLeds(0), 0x8001);
    sim.st.boardDO[4] = 0xFFFF;
    sim.showBoardDO(4);
    EXPECT_EQ(sim.wiring.doLeds(2), 0);
    EXPECT_EQ(sim.wiring.doLeds(3), 0xFFFF);
}

TEST_F(Display, Board5OutputsFollowItsWord) {
    for (int k = 0; k < 16; ++k)
        sim.wiring.setPinRole(k, k < 8 ? PinRole::Input : PinRole::Output);
    sim.st.board5DO = 0xFFFF;
    sim.showBoard5DO();
    // All 16 bits are drawn whatever the pin roles, and showBoard5DO does not change those roles.
    EXPECT_EQ(sim.wiring.board5Outputs(), 0xFFFF);
    EXPECT_EQ(sim.wiring.pinRole(0), PinRole::Input); // the roles are the board's
}

constexpr PwmLoad motor(int belt) {
    return {PwmLoad::Kind::Motor, static_cast<int8_t>(belt)};
}
constexpr PwmLoad lamp(int level) {
    return {PwmLoad::Kind::Lamp, static_cast<int8_t>(level)};
}

struct PwmCase {
    int ios;
    int32_t word;
    int interval;     // -1: untouched
    int16_t motorDir; // -1: untouched
    PwmLoad load;
    int arrowStep; // 0: the arrow untouched
    int dutyLeds;  // lit duty LEDs as bits
};

TEST_F(Display, PwmMotorAndLamp) {
    // In IOS 7, bit 7 runs forwards (direction 1, arrow 1) and bit 6 backwards (direction 0, arrow
    // 4). The low six bits are the duty, shown as duty LEDs, and a higher duty gives a shorter
    // interval: 1→999, 2→984, 8→898, 3EH→114, 3FH→125. Duty 0 stops the timer. In IOS 6 the three
    // lamp cases fit level = duty / 8, rounded down (5→0, 8→1, 3FH→7), and 85H gives level 0 with
    // no LEDs.
    const PwmCase cases[] = {
        {7, 0x0040, 0, 0, motor(1), 4, 0x00},   {7, 0x007F, 125, 0, motor(1), 4, 0x3F},
        {7, 0x00BE, 114, 1, motor(1), 1, 0x3E}, {7, 0x0081, 999, 1, motor(1), 1, 0x01},
        {7, 0x0048, 898, 0, motor(1), 4, 0x08}, {7, 0x0082, 984, 1, motor(1), 1, 0x02},
        {6, 0x0085, -1, -1, lamp(0), 0, 0x00},  {6, 0x0045, -1, -1, lamp(0), 0, 0x05},
        {6, 0x0048, -1, -1, lamp(1), 0, 0x08},  {6, 0x007F, -1, -1, lamp(7), 0, 0x3F},
    };
    for (const auto& c : cases) {
        sim = Simulator{};
        SetUp();
        // The -1 presets let a case show that lamp mode never touches the interval or direction.
        sim.wiring.setMotorInterval(-1);
        sim.st.motorDir = -1;
        sim.st.board5IOS = static_cast<int16_t>(c.ios);
        sim.st.board5DO = c.word;
        sim.st.board5DOLow = static_cast<uint8_t>(c.word & 0xFF);
        // The arrow as it stands before showPWM, to compare against when a case leaves it alone.
        const MotorArrow designArrow = sim.wiring.motorArrow();
        sim.showPWM();
        const auto label = ::testing::Message()
                           << "IOS " << c.ios << " word " << std::hex << c.word;
        EXPECT_EQ(sim.wiring.motorTimer().interval, c.interval) << label;
        EXPECT_EQ(sim.st.motorDir, c.motorDir) << label;
        EXPECT_EQ(sim.wiring.pwmLoad(), c.load) << label;
        if (c.arrowStep)
            EXPECT_EQ(sim.wiring.motorArrow(), (MotorArrow{static_cast<int8_t>(c.motorDir),
                                                           static_cast<int8_t>(c.arrowStep)}))
                << label;
        else
            EXPECT_EQ(sim.wiring.motorArrow(), designArrow) << label;
        EXPECT_EQ(sim.wiring.powerLeds(), c.dutyLeds) << label;
    }
}

TEST_F(Display, StoppedDriveKeepsLastDirection) {
    sim.st.board5IOS = 7;
    sim.st.board5DO = sim.st.board5DOLow = 0x85;
    sim.showPWM();
    // C5H sets both direction bits. The interval drops to 0 while the direction and arrow stay as
    // 85H left them.
    sim.st.board5DO = sim.st.board5DOLow = 0xC5;
    sim.showPWM();
    EXPECT_EQ(sim.wiring.motorTimer().interval, 0);
    EXPECT_EQ(sim.st.motorDir, 1);
    EXPECT_EQ(sim.wiring.motorArrow(), (MotorArrow{1, 1}));
}

TEST_F(Display, MotorTimerStepsBeltAndArrow) {
    sim.st.board5IOS = 7;
    // Forwards (bit 7): the arrow runs 1, 2, 3, 4, 1; the belt 1, 2, 3, 1.
    sim.st.board5DO = sim.st.board5DOLow = 0x81;
    sim.showPWM();
    std::vector<int> arrows, belts;
    for (int i = 0; i < 4; ++i) {
        // Each timer tick steps the arrow through 1..4 and the belt through 1..3, both wrapping.
        sim.timMotor_Timer();
        EXPECT_EQ(sim.wiring.motorArrow().direction, 1);
        arrows.push_back(sim.wiring.motorArrow().step);
        belts.push_back(sim.wiring.pwmLoad().level);
    }
    EXPECT_EQ(arrows, (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(belts, (std::vector<int>{2, 3, 1, 2}));

    // Backwards: from the start step 4 through 3, 2, 1, 4; the belt 3, 2, 1.
    sim.st.board5DO = sim.st.board5DOLow = 0x41;
    sim.showPWM();
    EXPECT_EQ(sim.wiring.motorArrow(), (MotorArrow{0, 4}));
    arrows.clear();
    belts.clear();
    for (int i = 0; i < 4; ++i) {
        sim.timMotor_Timer();
        EXPECT_EQ(sim.wiring.motorArrow().direction, 0);
        arrows.push_back(sim.wiring.motorArrow().step);
        belts.push_back(sim.wiring.pwmLoad().level);
    }
    EXPECT_EQ(arrows, (std::vector<int>{3, 2, 1, 4}));
    EXPECT_EQ(belts, (std::vector<int>{3, 2, 1, 3}));
}

} // namespace
} // namespace sertavo::test
