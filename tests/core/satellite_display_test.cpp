#include "engine_fixture.h"

namespace sertavo::test {
namespace {

using Display = EngineTest;

TEST_F(Display, BoardLedsFollowTheirWord) {
    sim.st.boardDO[1] = 0x8001;
    sim.showBoardDO(1);
    for (int i = 0; i < 16; ++i) {
        const bool lit = i == 0 || i == 15;
        EXPECT_EQ(sim.parts.picPO[i].tag, lit ? "O1" : "O0") << i;
        EXPECT_EQ(sim.parts.picPO[i].picture, lit ? kLedGreen : kLedDark) << i;
    }
    sim.st.boardDO[4] = 0xFFFF;
    sim.showBoardDO(4);
    EXPECT_EQ(sim.parts.picPO[47].tag, "");
    for (int i = 48; i < 64; ++i)
        EXPECT_EQ(sim.parts.picPO[i].tag, "O1") << i;
}

TEST_F(Display, Board5DrawsOnlyItsOutputPins) {
    for (int k = 0; k < 16; ++k)
        sim.parts.picPI[64 + k].tag = k < 8 ? "I1" : "O0";
    const Picture switchPicture = sim.parts.picPI[64].picture;
    sim.st.board5DO = 0xFFFF;
    sim.showBoard5DO();
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(sim.parts.picPI[64 + k].tag, "I1");
    for (int k = 8; k < 16; ++k)
        EXPECT_EQ(sim.parts.picPI[64 + k].tag, "O1");
    EXPECT_EQ(sim.parts.picPI[64].picture, switchPicture); // a switch keeps its picture
}

struct PwmCase {
    int ios;
    int32_t word;
    int interval;     // -1: untouched
    int16_t motorDir; // -1: untouched
    int belt;         // imgBelt image
    int triangle;     // picTriangle image, 0: untouched
    int dutyLeds;     // lit duty LEDs as bits
};

TEST_F(Display, PwmMotorAndLamp) {
    const PwmCase cases[] = {
        {7, 0x0040, 0, 0, 1, 8, 0x00},   {7, 0x007F, 125, 0, 1, 8, 0x3F},
        {7, 0x00BE, 114, 1, 1, 1, 0x3E}, {7, 0x0081, 999, 1, 1, 1, 0x01},
        {7, 0x0048, 898, 0, 1, 8, 0x08}, {7, 0x0082, 984, 1, 1, 1, 0x02},
        {6, 0x0085, -1, -1, 4, 0, 0x00}, {6, 0x0045, -1, -1, 4, 0, 0x05},
        {6, 0x0048, -1, -1, 5, 0, 0x08}, {6, 0x007F, -1, -1, 11, 0, 0x3F},
    };
    for (const auto& c : cases) {
        sim = Simulator{};
        SetUp();
        sim.parts.timMotorInterval = -1;
        sim.st.motorDir = -1;
        sim.st.board5IOS = static_cast<int16_t>(c.ios);
        sim.st.board5DO = c.word;
        sim.st.board5DOLow = static_cast<uint8_t>(c.word & 0xFF);
        const Picture designTriangle = sim.parts.picTriangle.picture;
        sim.showPWM();
        const auto label = ::testing::Message()
                           << "IOS " << c.ios << " word " << std::hex << c.word;
        EXPECT_EQ(sim.parts.timMotorInterval, c.interval) << label;
        EXPECT_EQ(sim.st.motorDir, c.motorDir) << label;
        EXPECT_EQ(sim.parts.imgBelt.picture, (Picture{Ils::Motor, static_cast<int16_t>(c.belt)}))
            << label;
        if (c.triangle)
            EXPECT_EQ(sim.parts.picTriangle.picture,
                      (Picture{Ils::Triangle, static_cast<int16_t>(c.triangle)}))
                << label;
        else
            EXPECT_EQ(sim.parts.picTriangle.picture, designTriangle) << label;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(sim.parts.picPower[i].picture, (c.dutyLeds >> i) & 1 ? kLedGreen : kLedDark)
                << label << " LED " << i;
    }
}

TEST_F(Display, StoppedDriveKeepsLastDirection) {
    sim.st.board5IOS = 7;
    sim.st.board5DO = sim.st.board5DOLow = 0x85;
    sim.showPWM();
    sim.st.board5DO = sim.st.board5DOLow = 0xC5;
    sim.showPWM();
    EXPECT_EQ(sim.parts.timMotorInterval, 0);
    EXPECT_EQ(sim.st.motorDir, 1);
    EXPECT_EQ(sim.parts.picTriangle.picture, (Picture{Ils::Triangle, 1}));
}

TEST_F(Display, MotorTimerStepsBeltAndArrow) {
    sim.st.board5IOS = 7;
    // Forwards (bit 7): the arrow runs 1, 2, 3, 4, 1; the belt 1, 2, 3, 1.
    sim.st.board5DO = sim.st.board5DOLow = 0x81;
    sim.showPWM();
    std::vector<int> arrows, belts;
    for (int i = 0; i < 4; ++i) {
        sim.timMotor_Timer();
        arrows.push_back(sim.parts.picTriangle.picture.image);
        belts.push_back(sim.parts.imgBelt.picture.image);
    }
    EXPECT_EQ(arrows, (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(belts, (std::vector<int>{2, 3, 1, 2}));

    // Backwards: from the start image 8 through 7, 6, 5, 8; the belt 3, 2, 1.
    sim.st.board5DO = sim.st.board5DOLow = 0x41;
    sim.showPWM();
    EXPECT_EQ(sim.parts.picTriangle.picture.image, 8);
    arrows.clear();
    belts.clear();
    for (int i = 0; i < 4; ++i) {
        sim.timMotor_Timer();
        arrows.push_back(sim.parts.picTriangle.picture.image);
        belts.push_back(sim.parts.imgBelt.picture.image);
    }
    EXPECT_EQ(arrows, (std::vector<int>{7, 6, 5, 8}));
    EXPECT_EQ(belts, (std::vector<int>{3, 2, 1, 3}));
}

} // namespace
} // namespace sertavo::test
