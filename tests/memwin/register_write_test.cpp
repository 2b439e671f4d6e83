/*
 * Checks writeRegister, which applies a value typed into the register dialog to simulated chip
 * memory under each register's own rules, and setRegisterAccess, which fills that dialog. The
 * result carries an outcome, a message with its text, and flags for a redrawn interrupt lamp and a
 * changed HPR low byte. The rules depend on the scan flags, on BCR's Full/Half bit against the
 * jumpers' fullHalfBit, and on the bus type. Each test sets these on the fixture's simulator,
 * writes, and then reads memory back.
 */
#include "memwin/register_write.h"
#include "memwin_fixture.h"

namespace sertavo::test {
namespace {

constexpr int kHigh = 0;
constexpr int kLow = 1;

class RegisterWrite : public MemwinTest {
protected:
    RegisterWriteResult write16(int reg, std::string_view text) {
        return writeRegister(sim, reg, true, 0, text);
    }
    RegisterWriteResult write8(int reg, int half, std::string_view text) {
        return writeRegister(sim, reg, false, half, text);
    }
    // BCR's Full/Half bit and the boards' jumpers.
    void setTransfer(bool bcrFull, bool jumpersFull) {
        // 13H and 03H differ only in bit 4, BCR's Full/Half bit, and 10H in fullHalfBit puts the
        // jumpers at Full.
        mem(addr::kBCR) = bcrFull ? 0x13 : 0x03;
        sim.st.fullHalfBit = jumpersFull ? 0x10 : 0x00;
    }
    uint16_t scr() { return sim.st.word(addr::kSCR); }
};

struct SCRCase {
    const char* what;
    bool sixteen;
    int half;
    const char* text;
    bool full; // BCR bit 4 and the jumpers agree on this
    bool continuous;
    bool once;
    bool accepted;
    uint16_t scrAfter; // from SCR 0000H
};

TEST_F(RegisterWrite, SCRAcceptsOnlyWhatTheScanControlTakes) {
    const SCRCase cases[] = {
        {"both bytes nonzero", true, 0, "0105", false, false, false, false, 0x0000},
        {"continuous scan, Half", true, 0, "0005", false, false, false, true, 0x0005},
        {"last SA 1 at Full, low", true, 0, "0001", true, false, false, false, 0x0000},
        {"last SA 1 at Full, high", true, 0, "0100", true, false, false, false, 0x0000},
        {"last SA 1 at Half, low", true, 0, "0001", false, false, false, true, 0x0001},
        {"last SA 1 at Half, high", true, 0, "0100", false, false, false, true, 0x0100},
        {"masked to 6 bits", true, 0, "00C5", true, false, false, true, 0x0005},
        {"1 after the mask at Full", true, 0, "0041", true, false, false, false, 0x0000},
        {"single cycle during a scan", true, 0, "0300", true, true, false, false, 0x0000},
        {"continuous during a single cycle", true, 0, "0005", true, false, true, false, 0x0000},
        {"stop during a single cycle", true, 0, "0000", true, false, true, true, 0x0000},
        {"low byte during a single cycle", false, kLow, "05", true, false, true, false, 0x0000},
        {"low byte during continuous", false, kLow, "05", true, true, false, true, 0x0005},
        {"low byte 0 during a single cycle", false, kLow, "00", true, false, true, true, 0x0000},
        {"high byte during continuous", false, kHigh, "03", true, true, false, false, 0x0000},
        {"high byte during a single cycle", false, kHigh, "03", true, false, true, false, 0x0000},
        {"high byte 0 during continuous", false, kHigh, "00", true, true, false, true, 0x0000},
        {"high byte, no scan", false, kHigh, "C4", true, false, false, true, 0x0400},
        {"high byte 1 at Full", false, kHigh, "01", true, false, false, false, 0x0000},
    };
    for (const auto& c : cases) {
        setTransfer(c.full, c.full);
        mem(addr::kSCR) = mem(addr::kSCR + 1) = 0;
        sim.st.scanContinuous = c.continuous;
        sim.st.scanOnce = c.once;
        const auto r = writeRegister(sim, addr::kSCR, c.sixteen, c.half, c.text);
        EXPECT_EQ(r.outcome,
                  c.accepted ? RegisterWriteOutcome::Written : RegisterWriteOutcome::Refused)
            << c.what;
        EXPECT_EQ(r.text, c.accepted ? "" : std::string(kMsgValueRefused)) << c.what;
        EXPECT_EQ(scr(), c.scrAfter) << c.what;
        EXPECT_FALSE(r.intLampRedrawn) << c.what;
    }
}

TEST_F(RegisterWrite, SCRWarnsAndKeepsItsValueWhenBCRDisagreesWithTheJumpers) {
    const std::string w1 = "ＢＣＲレジスタのフル/"
                           "ハーフ設定がハードウェア設定と一致していません。\r\n\r\nハードウェアの"
                           "設定を変更するか、ＢＣＲの値を変更してください。";
    const std::string w2 = "ＢＣＲレジスタのフル/"
                           "ハーフ設定がハードウェア設定と一致していません。\r\n\r\nハードウェアの"
                           "設定を変更するか、ＢＣＲの値を変更するまで開始しません。";
    const std::string w3 = "通信設定がハードウェア設定と一致していません。\r\n\r\nハードウェアの設"
                           "定を変更するか、レジスタの値を変更するまで停止します。";
    setTransfer(true, false);
    mem(addr::kSCR) = 0x05;
    struct Case {
        bool sixteen;
        int half;
        RegisterMessage message;
        const std::string& text;
    };
    // With BCR at Full and the jumpers at Half, even the stop value 0000 is not written and SCR
    // keeps 0005H. Each access form gets its own warning: W1 for the word, W2 for the high byte
    // and W3 for the low byte.
    const Case cases[] = {{true, 0, RegisterMessage::W1, w1},
                          {false, kHigh, RegisterMessage::W2, w2},
                          {false, kLow, RegisterMessage::W3, w3}};
    for (const auto& c : cases) {
        const auto r = writeRegister(sim, addr::kSCR, c.sixteen, c.half, "0000");
        EXPECT_EQ(r.outcome, RegisterWriteOutcome::Warned);
        EXPECT_EQ(r.message, c.message);
        EXPECT_TRUE(isWarning(r.message));
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(scr(), 0x0005);
    }
    // A refusal comes before the warning.
    EXPECT_EQ(write16(addr::kSCR, "0101").message, RegisterMessage::A);
}

TEST_F(RegisterWrite, BCRKeepsItsBitsAndWarnsAfterWriting) {
    // BCR keeps only bits 0 to 2 of its high byte and bits 0, 1 and 4 of its low byte, so FFFF
    // gives 07H and 13H. Here bit 4 agrees with the jumpers, so no warning follows.
    auto r = write16(addr::kBCR, "FFFF");
    EXPECT_EQ(r.outcome, RegisterWriteOutcome::Written);
    EXPECT_EQ(mem(addr::kBCR + 1), 0x07);
    EXPECT_EQ(mem(addr::kBCR), 0x13);

    sim.st.fullHalfBit = 0x00; // jumpers at Half
    // Unlike SCR, a disagreeing BCR value is still written; the result only adds W2.
    r = write16(addr::kBCR, "FFFF");
    EXPECT_EQ(r.outcome, RegisterWriteOutcome::WrittenWithWarning);
    EXPECT_EQ(r.message, RegisterMessage::W2);
    EXPECT_EQ(r.text, registerMessageText(RegisterMessage::W2));
    EXPECT_EQ(mem(addr::kBCR), 0x13);

    // The high byte has no Full/Half bit to disagree with.
    r = write8(addr::kBCR, kHigh, "FD");
    EXPECT_EQ(r.outcome, RegisterWriteOutcome::Written);
    EXPECT_EQ(mem(addr::kBCR + 1), 0x05);

    // EEH masked with 13H gives 02H, and FDH above masked with 07H gives 05H.
    r = write8(addr::kBCR, kLow, "EE");
    EXPECT_EQ(r.outcome, RegisterWriteOutcome::Written); // 02H: Half, as the jumpers
    EXPECT_EQ(mem(addr::kBCR), 0x02);
    r = write8(addr::kBCR, kLow, "10");
    EXPECT_EQ(r.message, RegisterMessage::W2);
    EXPECT_EQ(mem(addr::kBCR), 0x10);
}

TEST_F(RegisterWrite, BCRIsProtectedDuringAScan) {
    for (bool once : {false, true}) {
        // Either scan flag alone protects all three access forms. BCR keeps its start value 0013H,
        // and the text is kMsgBCRScanProtected, not the refusal text.
        sim.st.scanContinuous = !once;
        sim.st.scanOnce = once;
        for (auto [sixteen, half] : {std::pair{true, 0}, {false, kHigh}, {false, kLow}}) {
            const auto r = writeRegister(sim, addr::kBCR, sixteen, half, "0000");
            EXPECT_EQ(r.outcome, RegisterWriteOutcome::Protected);
            EXPECT_EQ(r.text, kMsgBCRScanProtected);
            EXPECT_EQ(sim.st.word(addr::kBCR), 0x0013);
        }
    }
}

TEST_F(RegisterWrite, HPRWritesOnlyTheEnableBits) {
    mem(addr::kHPR) = 0x01;
    mem(addr::kHPR + 1) = 0x01;
    // Only bit 4 of each byte comes from the value and the other bits keep their memory value, so
    // 1010 turns both bytes into 11H and 0000 takes them back to 01H.
    auto r = write16(addr::kHPR, "1010");
    EXPECT_EQ(mem(addr::kHPR), 0x11);
    EXPECT_EQ(mem(addr::kHPR + 1), 0x11);
    EXPECT_TRUE(r.hprLowChanged);
    r = write16(addr::kHPR, "0000");
    EXPECT_EQ(mem(addr::kHPR), 0x01);
    EXPECT_EQ(mem(addr::kHPR + 1), 0x01);

    r = write8(addr::kHPR, kHigh, "FF");
    EXPECT_EQ(mem(addr::kHPR + 1), 0x11);
    EXPECT_EQ(mem(addr::kHPR), 0x01);
    // hprLowChanged is true only when the low byte really changes. A high-byte write, or a low
    // write whose bit 4 already matches memory, leaves it false.
    EXPECT_FALSE(r.hprLowChanged);
    r = write8(addr::kHPR, kLow, "EF");
    EXPECT_EQ(mem(addr::kHPR), 0x01);
    EXPECT_FALSE(r.hprLowChanged);
    r = write8(addr::kHPR, kLow, "10");
    EXPECT_EQ(mem(addr::kHPR), 0x11);
    EXPECT_TRUE(r.hprLowChanged);
}

TEST_F(RegisterWrite, InterruptRequestsClearedByWritingOne) {
    mem(addr::kINT0R) = 0x8C;
    sim.showIntLamp();
    // INT0R's high byte is written as given, while each 1 in the low byte clears that bit, so 8CH
    // with 04H gives 88H. Clearing low bits redraws the interrupt lamp; a high-byte write does
    // not.
    auto r = write16(addr::kINT0R, "FF04");
    EXPECT_EQ(mem(addr::kINT0R + 1), 0xFF);
    EXPECT_EQ(mem(addr::kINT0R), 0x88);
    EXPECT_TRUE(r.intLampRedrawn);

    r = write8(addr::kINT0R, kHigh, "01");
    EXPECT_EQ(mem(addr::kINT0R + 1), 0x01);
    EXPECT_EQ(mem(addr::kINT0R), 0x88);
    EXPECT_FALSE(r.intLampRedrawn);

    r = write8(addr::kINT0R, kLow, "88");
    EXPECT_EQ(mem(addr::kINT0R), 0x00);
    EXPECT_TRUE(r.intLampRedrawn);
    EXPECT_EQ(sim.eng.intLampState, 1);
    EXPECT_EQ(sim.wiring.interruptLamp(), InterruptLamp{});

    mem(addr::kINT1R) = 0xF8;
    // INT1R's high byte takes only mask F8H, so FFH gives F8H and 0FH gives 08H. Its low byte
    // clears by writing 1, as INT0R's does: F8H with 08H gives F0H.
    r = write16(addr::kINT1R, "FF08");
    EXPECT_EQ(mem(addr::kINT1R + 1), 0xF8); // enable bits 11 to 15 only
    EXPECT_EQ(mem(addr::kINT1R), 0xF0);
    EXPECT_TRUE(r.intLampRedrawn);
    EXPECT_EQ(sim.eng.intLampState, 3);
    r = write8(addr::kINT1R, kHigh, "0F");
    EXPECT_EQ(mem(addr::kINT1R + 1), 0x08);
    EXPECT_FALSE(r.intLampRedrawn);
}

TEST_F(RegisterWrite, EventCountersClearedByBitZero) {
    struct Case {
        bool sixteen;
        int half;
        const char* text;
        bool clears;
    };
    // The 2AH low byte is cleared only when the written low byte has bit 0 set. The high byte
    // stays 0, and every case counts as Written.
    const Case cases[] = {{true, 0, "0001", true},     {true, 0, "0100", false},
                          {true, 0, "0000", false},    {true, 0, "FFFE", false},
                          {false, kHigh, "01", false}, {false, kLow, "01", true},
                          {false, kLow, "FE", false}};
    for (int reg : {addr::kC1CR, addr::kC2CR})
        for (const auto& c : cases) {
            mem(reg) = 0x2A;
            const auto r = writeRegister(sim, reg, c.sixteen, c.half, c.text);
            EXPECT_EQ(mem(reg), c.clears ? 0 : 0x2A) << std::hex << reg << " " << c.text;
            EXPECT_EQ(mem(reg + 1), 0);
            EXPECT_EQ(r.outcome, RegisterWriteOutcome::Written);
        }
}

TEST_F(RegisterWrite, DialogShowsAddressNameAndBitRangeByBus) {
    mem(addr::kBCR + 1) = 0x05;
    struct Case {
        int cpuType;
        bool sixteen;
        int half;
        const char* address;
        const char* bits;
        const char* data;
    };
    // On the kLittle buses the high byte sits at 58FH, and on the kBig buses at 58EH. A word
    // access shows 58EH and the data high byte first, as 0513, and allows four digits instead of
    // two.
    const Case cases[] = {
        {kLittle16, true, kHigh, "58EH BCR 15-0", "bit 15-0", "0513"},
        {kLittle8, false, kHigh, "58FH BCR 15-8", "bit 15-8", "05"},
        {kLittle8, false, kLow, "58EH BCR 7-0", "bit 7-0", "13"},
        {kBig8, false, kHigh, "58EH BCR 15-8", "bit 15-8", "05"},
        {kBig16, false, kLow, "58FH BCR 7-0", "bit 7-0", "13"},
    };
    for (const auto& c : cases) {
        setBus(c.cpuType);
        const RegisterWriteView v = setRegisterAccess(sim, addr::kBCR, "BCR", c.sixteen, c.half);
        EXPECT_EQ(v.address, c.address);
        EXPECT_EQ(v.bitRange, c.bits);
        EXPECT_EQ(v.data, c.data);
        EXPECT_EQ(v.maxLength, c.sixteen ? 4 : 2);
        EXPECT_EQ(v.boxLeft, c.sixteen ? 2220 : 2490);
    }
}

} // namespace
} // namespace sertavo::test
