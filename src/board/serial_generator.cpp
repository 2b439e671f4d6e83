/*
 * Draws the timing diagram of a 16-bit word as pen segments, runs the generator window's button
 * and timer states, and hands a sent word to the board. drawSerialWave builds each of the three
 * lines with its own Trace, and edges reads the vertical segments back as level changes. The
 * window goes from Entering to Set when Set draws the wave, then to Scrolling on Start. The timer
 * ends the scroll once the picture has left its cover. Cancel or the close box end the wait at
 * once with pbCancel set.
 */
#include "board/serial_generator.h"

#include "platform/number_text.h"

namespace sertavo {

namespace {

// Low-level y of each line, indexed by SerialLine, used to centre the row titles.
constexpr std::array<float, 3> kLowY = {sdiLowY, sckLowY, sldLowY};

// The pen's path along one line: segments that join end to start.
class Trace {
public:
    Trace(std::vector<WaveSegment>& out, WavePoint start) : out_(out), at_(start) {}
    // Each step appends one segment from the pen's place and then moves the pen, so the segments
    // stay joined. A step to the place the pen already holds adds a zero-length segment, which
    // edges skips.
    void to(float x, float y) {
        const WavePoint next{x, y};
        out_.push_back({at_, next});
        at_ = next;
    }
    void toX(float x) { to(x, at_.y); }
    void toY(float y) { to(at_.x, y); }
    WavePoint at() const { return at_; }

private:
    std::vector<WaveSegment>& out_;
    WavePoint at_;
};

} // namespace

std::vector<WaveEdge> SerialWave::edges(SerialLine line) const {
    std::vector<WaveEdge> result;
    // Only vertical segments change a level. Word 0x8001 gives SDI a rise at 18, a fall at 43, a
    // rise at 393 and a fall at 418.
    for (const WaveSegment& s : lines[line])
        if (s.isVertical()) result.push_back({s.from.x, s.from.y, s.to.y});
    return result;
}

SerialWave drawSerialWave(std::string_view entry, float width) {
    SerialWave w;
    w.word = static_cast<uint16_t>(readHex(entry) & 0xFFFF);

    for (int i = 0; i < 16; ++i)
        w.labels.push_back({{bitX(15 - i), 2}, "D" + std::to_string(15 - i)});

    // SCK: one period per bit, rising in the middle of the cell.
    w.dots[kSCK] = {0, sckLowY};
    Trace sck(w.lines[kSCK], w.dots[kSCK]);
    sck.toX(bitX(15));
    // Each bit's clock period rises at x+12.5 and falls at x+25, the next cell's left edge; the
    // last fall is at 418.
    for (int n = 15; n >= 0; --n) {
        const float x = bitX(n);
        sck.toX(x + kBitWidth / 2);
        sck.toY(sckHighY);
        sck.toX(x + kBitWidth);
        sck.toY(sckLowY);
    }
    sck.toX(width);

    // SLD: one load pulse half a cell after D0's cell.
    w.dots[kSLD] = {0, sldLowY};
    Trace sld(w.lines[kSLD], w.dots[kSLD]);
    // High from 430.5 to 455.5, one cell wide, ending before the default width 461.
    sld.toX(bitX(0) + 37.5f);
    sld.toY(sldHighY);
    sld.toX(bitX(0) + 62.5f);
    sld.toY(sldLowY);
    sld.toX(width);

    // SDI: the word, most significant bit first, each level over its whole cell.
    w.dots[kSDI] = {0, sdiLowY};
    Trace sdi(w.lines[kSDI], w.dots[kSDI]);
    sdi.toX(bitX(15));
    float level = sdiLowY;
    for (int n = 15; n >= 0; --n) {
        const float x = bitX(n);
        const float next = (w.word >> n) & 1 ? sdiHighY : sdiLowY;
        // A vertical step comes only where the level differs from the previous bit's, so a run of
        // equal bits draws one long stroke.
        if (next != level) sdi.toY(next);
        level = next;
        sdi.toX(x + kBitWidth);
    }
    // A high D0 falls back at 418, so the line ends low like the other two.
    if (level == sdiHighY) sdi.toY(sdiLowY);
    sdi.toX(width);
    return w;
}

SerialGenerator::SerialGenerator(int twipsPerPixelX, int twipsPerPixelY)
    : tppX_(twipsPerPixelX), tppY_(twipsPerPixelY),
      dataWidth_(static_cast<int>(roundHalfEven(double(kSerialWaveWidth) * twipsPerPixelX))),
      dataHeight_(static_cast<int>(roundHalfEven(double(kSerialWaveHeight) * twipsPerPixelY))) {}

void SerialGenerator::Form_Activate() {
    // Only the buttons, the scroll place and the stage are reset; the entry text and the last
    // drawn wave stay from the previous opening.
    pbCancel = false;
    dataLeft_ = kDataLeft;
    enabled_ = {true, true, false};
    stage_ = SerialStage::Entering;
}

void SerialGenerator::cmdAction_Click(int index) {
    // Disabled buttons are ignored, so Start does nothing before Set and no button acts while
    // scrolling.
    if (index < 0 || index > 2 || !enabled_[index]) return;
    switch (index) {
    case kSet:
        wave_ = drawSerialWave(txtWriteData);
        hasWave_ = true;
        enabled_[kStart] = true;
        defaultButton_ = kStart;
        stage_ = SerialStage::Set;
        break;
    case kCancel:
        pbCancel = true;
        defaultButton_ = kSet;
        stage_ = SerialStage::Hidden;
        break;
    case kStart:
        psSerialData = txtWriteData;
        enabled_ = {false, false, false};
        timEnterInterval_ = kScrollIntervalMs;
        defaultButton_ = kSet;
        stage_ = SerialStage::Scrolling;
        break;
    }
}

bool SerialGenerator::timEnter_Timer() {
    if (stage_ != SerialStage::Scrolling) return false;
    // The picture moves 15 pixels per tick. At 15 twips per pixel it starts at 120 and reaches
    // -7080 on the 32nd tick, the first below -6930, which ends the scroll.
    dataLeft_ -= 15 * tppX_;
    if (dataLeft_ >= -dataWidth_ - 15) return false;
    timEnterInterval_ = 0;
    // pbCancel stays false from Form_Activate, which tells the caller the word was sent.
    stage_ = SerialStage::Hidden;
    return true;
}

void SerialGenerator::Form_Unload() {
    pbCancel = true;
    timEnterInterval_ = 0;
    defaultButton_ = kSet;
    enabled_[kStart] = false;
    stage_ = SerialStage::Hidden;
}

int SerialGenerator::rowTitleTop(SerialLine line, int labelHeightTwips) const {
    return static_cast<int>(
        roundHalfEven(kCoverTop + double(kLowY[line]) * tppY_ - labelHeightTwips / 2.0));
}

void acceptSerialWord(Simulator& sim, int b, std::string_view psSerialData) {
    if (b < 0 || b > 3) return;
    // "12AB" on board 1 sets serialData[3] to 0x12 and serialData[2] to 0xAB. "1" gives 0x01 and
    // 0x00.
    const std::string_view high = psSerialData.substr(0, 2);
    const std::string_view low = psSerialData.size() > 2 ? psSerialData.substr(2) : "";
    sim.wiring.setSerialLed(b, true);
    sim.st.serialReady[b] = true;
    sim.st.serialData[2 * b + 1] = static_cast<uint8_t>(readHex(high));
    sim.st.serialData[2 * b] = static_cast<uint8_t>(readHex(low));
}

void showSerialArrow(Simulator& sim, int b, bool shown) {
    if (b >= 0 && b <= 3) sim.wiring.setSerialInput(b, shown);
}

} // namespace sertavo
