// The board's parts drawing the wiring model: which picture and tag each item gives its
// parts, and that only a real change redraws anything.

#include "board/wiring_view.h"

#include <gtest/gtest.h>
#include <vector>

namespace sertavo::test {
namespace {

// Logs every PartId that the parts report as changed, in order, so a test can see what was redrawn
// and in which sequence.
class RecordingParts final : public PartsObserver {
public:
    std::vector<PartId> changed;
    void partChanged(PartId id) override { changed.push_back(id); }
};

class WiringViewTest : public ::testing::Test {
protected:
    Wiring wiring;
    BoardParts parts;
    // view is built last, from the two members above it. Once it exists, each Wiring setter draws
    // into parts straight away.
    WiringView view{wiring, parts};
};

TEST_F(WiringViewTest, DOLedsShowTheirBoardsWord) {
    // Bit i of board b's word drives picPO[16 * b + i], with tag "O1" and green when set, or "O0"
    // and dark when clear.
    wiring.setDOLeds(0, 0x8001);
    for (int i = 0; i < 16; ++i) {
        const bool lit = i == 0 || i == 15;
        EXPECT_EQ(parts.picPO[i].tag, lit ? "O1" : "O0") << i;
        EXPECT_EQ(parts.picPO[i].picture, lit ? kLedGreen : kLedDark) << i;
    }
    // Only picPO[48..63] are touched by this call; the slot just below keeps its never-drawn empty
    // tag.
    wiring.setDOLeds(3, 0xFFFF);
    EXPECT_EQ(parts.picPO[47].tag, ""); // board No3's LEDs were never drawn
    for (int i = 48; i < 64; ++i)
        EXPECT_EQ(parts.picPO[i].tag, "O1") << i;
}

TEST_F(WiringViewTest, InputSwitchesShowOnOrOffWithTheirTags) {
    wiring.setInputSwitch(3, true);
    EXPECT_EQ(parts.picPI[3].tag, "I1");
    EXPECT_EQ(parts.picPI[3].picture, kPinOn);
    wiring.setInputSwitch(3, false);
    EXPECT_EQ(parts.picPI[3].tag, "I0");
    EXPECT_EQ(parts.picPI[3].picture, kPinOff);

    // Board No5's pin shows its switch only while it is an input.
    wiring.setPinRole(0, PinRole::Output);
    // Board 5's pins are picPI[64 + k]. While pin 0 is an output, the switch is stored but the pin
    // shows as a dark LED.
    wiring.setInputSwitch(kBoard5FirstSwitch, true);
    EXPECT_EQ(parts.picPI[64].tag, "O0");
    EXPECT_EQ(parts.picPI[64].picture, kLedDark);
    wiring.setPinRole(0, PinRole::Input);
    // Turning the pin back into an input shows the switch state set while it was an output.
    EXPECT_EQ(parts.picPI[64].tag, "I1");
    EXPECT_EQ(parts.picPI[64].picture, kPinOn);
}

TEST_F(WiringViewTest, CenterJacksTellWhereCable0IsPlugged) {
    EXPECT_EQ(parts.picBOARD1_RXD[0].tag, ""); // nothing drawn yet
    // The two tags say which RXD jack cable 0's end lies in: "1" for the jack it is in, "0" for
    // the other.
    wiring.setCablePlugged(0, true);           // the end lies at RXD1 at design
    EXPECT_EQ(parts.picBOARD1_RXD[0].tag, "1");
    EXPECT_EQ(parts.picBOARD1_RXD[1].tag, "0");
    parts.setTop(parts.picCableUp[0], 62);
    // After the cable's top is moved to 62, showing the cable item again decides the jack from
    // that position, and the tags swap.
    view.show({WiringItem::Cable, 0});
    EXPECT_EQ(parts.picBOARD1_RXD[0].tag, "0");
    EXPECT_EQ(parts.picBOARD1_RXD[1].tag, "1");
    wiring.setCablePlugged(0, false);
    EXPECT_EQ(parts.picBOARD1_RXD[0].tag, "0");
    EXPECT_EQ(parts.picBOARD1_RXD[1].tag, "0");
    // The other cables have no center jack.
    wiring.setCablePlugged(1, true);
    EXPECT_EQ(parts.picBOARD1_RXD[1].tag, "0");
}

TEST_F(WiringViewTest, Board5DrawsOnlyItsOutputPins) {
    for (int k = 0; k < 16; ++k)
        wiring.setPinRole(k, PinRole::Output);
    for (int k = 0; k < 8; ++k)
        wiring.setPinRole(k, PinRole::Input);
    // Pins 0 to 7 went from output to input, so each shows an open switch. Pins 8 to 15 stay
    // outputs.
    EXPECT_EQ(parts.picPI[64].tag, "I0"); // a new input comes up open
    EXPECT_EQ(parts.picPI[64].picture, kPinOff);
    EXPECT_EQ(parts.picPI[72].tag, "O0");
    EXPECT_EQ(parts.picPI[72].top, 352); // an LED sits lower than a switch
    EXPECT_EQ(parts.picPI[64].top, 240);
    for (int k = 0; k < 8; ++k) {
        parts.setTag(parts.picPI[64 + k], "I1");
        parts.setPicture(parts.picPI[64 + k], kPinOn);
    }
    // Only output pins take the word: bits 8 to 15 light pins 8 to 15, and the input pins keep the
    // tags and pictures set by hand.
    wiring.setBoard5Outputs(0xFFFF);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(parts.picPI[64 + k].tag, "I1");
        EXPECT_EQ(parts.picPI[64 + k].picture, kPinOn); // a switch keeps its picture
    }
    for (int k = 8; k < 16; ++k) {
        EXPECT_EQ(parts.picPI[64 + k].tag, "O1");
        EXPECT_EQ(parts.picPI[64 + k].picture, kLedGreen);
    }
    // A pin that becomes an output shows the word at once; an unused pin hides.
    wiring.setPinRole(0, PinRole::Output);
    // Pin 0 takes bit 0 of the stored 0xFFFF as soon as it becomes an output.
    EXPECT_EQ(parts.picPI[64].tag, "O1");
    wiring.setPinRole(1, PinRole::Unused);
    EXPECT_FALSE(parts.picPI[65].visible);
}

TEST_F(WiringViewTest, InterruptLampShowsTheRequests) {
    struct Case {
        InterruptLamp lamp;
        int picture;
        bool visible;
    };
    // Each request pair picks Int picture 2, 3 or 4. With neither flag set the lamp is hidden, on
    // picture 1.
    const Case cases[] = {{{true, false}, 2, true},
                          {{false, true}, 3, true},
                          {{true, true}, 4, true},
                          {{false, false}, 1, false}};
    for (const auto& c : cases) {
        wiring.setInterruptLamp(c.lamp);
        EXPECT_EQ(parts.picInt.picture, (Picture{Ils::Int, static_cast<int16_t>(c.picture)}));
        EXPECT_EQ(parts.picInt.visible, c.visible);
    }
}

TEST_F(WiringViewTest, PwmLoadArrowAndTimer) {
    wiring.setPwmLoad({PwmLoad::Kind::Motor, 3});
    EXPECT_EQ(parts.imgBelt.picture, (Picture{Ils::Motor, 3}));
    wiring.setPwmLoad({PwmLoad::Kind::Lamp, 0});
    // A lamp at brightness n uses Motor picture 4 + n, so 0 gives 4 and 7 gives 11.
    EXPECT_EQ(parts.imgBelt.picture, (Picture{Ils::Motor, 4})); // the dark lamp
    wiring.setPwmLoad({PwmLoad::Kind::Lamp, 7});
    EXPECT_EQ(parts.imgBelt.picture, (Picture{Ils::Motor, 11}));

    wiring.setMotorArrowHeading(0, 4); // direction 40H
    // Heading (0, 4) gives Triangle picture 8 and heading (1, 2) gives picture 2.
    EXPECT_EQ(parts.picTriangle.picture, (Picture{Ils::Triangle, 8}));
    wiring.setMotorArrowHeading(1, 2);
    EXPECT_EQ(parts.picTriangle.picture, (Picture{Ils::Triangle, 2}));
    wiring.setMotorArrowShown(false);
    EXPECT_FALSE(parts.picTriangle.visible);

    // Bit i of the mask drives picPower[i]: 0x05 lights 0 and 2.
    wiring.setPowerLeds(0x05);
    EXPECT_EQ(parts.picPower[0].picture, kLedGreen);
    EXPECT_EQ(parts.picPower[1].picture, kLedDark);
    EXPECT_EQ(parts.picPower[2].picture, kLedGreen);

    wiring.setMotorInterval(912);
    wiring.setMotorEnabled(false);
    // Interval and enabled are copied into the parts' timer fields as given.
    EXPECT_EQ(parts.timMotorInterval, 912);
    EXPECT_FALSE(parts.timMotorEnabled);
}

TEST_F(WiringViewTest, CablesCascadesAndLeds) {
    wiring.setCablePlugged(1, true);
    EXPECT_EQ(parts.picCableUp[1].picture, (Picture{Ils::Cable, 2}));
    EXPECT_EQ(parts.picCableDn[1].picture, (Picture{Ils::Cable, 4}));
    // Attaching cascade 1 shows bridge 1 and board 4 and leaves board 2 hidden.
    wiring.setCascadeAttached(1, true);
    EXPECT_TRUE(parts.picBridge[1].visible);
    EXPECT_TRUE(parts.picBoard[4].visible);
    EXPECT_FALSE(parts.picBoard[2].visible);
    wiring.setHandshake(4, true);
    EXPECT_EQ(parts.picSSB[4].picture, kLyingOn);
    wiring.setScanLed(true);
    EXPECT_EQ(parts.picScanLed.picture, kLedGreen);
    wiring.setCheckLed(1, true);
    EXPECT_EQ(parts.picChkLED[1].picture, kLedRed);
    wiring.setMonLed(true);
    // The MON LED is green when on and dark red when off.
    EXPECT_EQ(parts.picB1_LED[5].picture, kLedGreen);
    wiring.setMonLed(false);
    EXPECT_EQ(parts.picB1_LED[5].picture, kLedRedDark);
    wiring.setSerialLed(2, true);
    EXPECT_EQ(parts.picSE[2].picture, kLedGreen);
    wiring.setSerialInput(3, true);
    EXPECT_TRUE(parts.picSerialInt[3].visible);
}

TEST_F(WiringViewTest, OnlyRealChangesRedraw) {
    RecordingParts observer;
    parts.setObserver(&observer);
    wiring.setDOLeds(1, 0x0003);
    EXPECT_EQ(observer.changed,
              (std::vector<PartId>{{PartKind::picPO, 17}, {PartKind::picPO, 16}}));
    observer.changed.clear();
    wiring.setDOLeds(1, 0x0003);
    wiring.setScanLed(false);
    wiring.setCablePlugged(0, false);
    // Setting a value again, or setting something already off to off, reports nothing at all.
    EXPECT_TRUE(observer.changed.empty());
}

TEST_F(WiringViewTest, ALaterViewTakesOverAndTheEarlierLetsGo) {
    BoardParts other;
    {
        // The later view replaces the fixture's view as wiring's observer, so the earlier parts
        // stop updating.
        WiringView later{wiring, other};
        wiring.setScanLed(true);
        EXPECT_EQ(other.picScanLed.picture, kLedGreen);
        EXPECT_EQ(parts.picScanLed.picture, kLedDark);
    }
    // Destroying the later view clears the observer and does not restore the earlier view.
    EXPECT_EQ(wiring.observer(), nullptr);
    wiring.setScanLed(false); // nobody draws it, nothing breaks
}

} // namespace
} // namespace sertavo::test
