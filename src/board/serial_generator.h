#pragma once
// The serial data generator frmEditSerial without the window: the geometry of the
// timing diagram of a 16-bit word on the lines SDI, SCK and SLD, the window's states
// from the entry to the scroll, and what a sent word does to the board.

#include "core/simulator.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sertavo {

// What a double-click on a board's serial input shows while its word is pending.
inline constexpr const char* kSerialPendingMessage = "SEがローレベル(LED点灯)中は入力できません。";

// --- the diagram, in pixels of the picture picDREQ_Data (x to the right, y down)

inline constexpr int kSerialWaveWidth = 461;
inline constexpr int kSerialWaveHeight = 115;
inline constexpr float sdiHighY = 20, sdiLowY = 45;
inline constexpr float sckHighY = 50, sckLowY = 75;
inline constexpr float sldHighY = 80, sldLowY = 105;
inline constexpr float kBitWidth = 25;

// Left edge of the cell of bit n (0..15): D15 at 18, D0 at 393.
constexpr float bitX(int n) {
    return 18 + kBitWidth * static_cast<float>(15 - n);
}

enum SerialLine { kSDI = 0, kSCK = 1, kSLD = 2 };

struct WavePoint {
    float x = 0, y = 0;
    bool operator==(const WavePoint&) const = default;
};

struct WaveSegment {
    WavePoint from, to;
    bool operator==(const WaveSegment&) const = default;
    bool isVertical() const { return from.x == to.x && from.y != to.y; }
};

// A level change of a line: at x, from one level's y to the other's.
struct WaveEdge {
    float x = 0, fromY = 0, toY = 0;
    bool operator==(const WaveEdge&) const = default;
    bool rising() const { return toY < fromY; }
};

struct WaveLabel {
    WavePoint topLeft;
    std::string text;
    bool operator==(const WaveLabel&) const = default;
};

// Everything drawSerialWave puts on the picture: the sixteen bit labels (8 pt), and
// per line a dot at its start and the segments that the 2-pixel black pen strokes, in
// drawing order. The segments of a line join end to start.
struct SerialWave {
    uint16_t word = 0;
    std::vector<WaveLabel> labels;
    std::array<WavePoint, 3> dots{};
    std::array<std::vector<WaveSegment>, 3> lines;

    // The level changes of a line, left to right.
    std::vector<WaveEdge> edges(SerialLine line) const;
};

// The diagram of the entry read as a hexadecimal number (empty reads 0), of which the
// low 16 bits count, on a picture whose inner width is width.
SerialWave drawSerialWave(std::string_view entry, float width = kSerialWaveWidth);

// --- the window's states

enum class SerialStage {
    Entering,  // Set and Cancel enabled, Start not; Set is the default button
    Set,       // the word is drawn; Start enabled and default
    Scrolling, // every button disabled, the diagram scrolls out
    Hidden,    // the modal wait is over; pbCancel tells how it ended
};

// The window frmEditSerial as its controls and public members hold it. The window
// shows this state; each handler is called as the user or the timer acts.
class SerialGenerator {
public:
    // cmdAction indexes.
    static constexpr int kSet = 0, kCancel = 1, kStart = 2;
    // The scroll timer's interval while it runs.
    static constexpr int kScrollIntervalMs = 100;

    // Loading: twips per pixel of the screen, horizontally and vertically.
    explicit SerialGenerator(int twipsPerPixelX = 15, int twipsPerPixelY = 15);

    // Public members read by the caller after the modal wait.
    bool pbCancel = false;
    std::string psSerialData;

    // The entry box txtWriteData.
    std::string txtWriteData = "0000";

    // Each opening; the window becomes the active window.
    void Form_Activate();
    // The buttons: kSet, kCancel, kStart.
    void cmdAction_Click(int index);
    // One tick of timEnter; true when this tick hid the window.
    bool timEnter_Timer();
    // The close box: the window is destroyed.
    void Form_Unload();

    SerialStage stage() const { return stage_; }
    bool enabled(int index) const { return enabled_[index]; }
    int defaultButton() const { return defaultButton_; }
    // The timer's interval, 0 while it is stopped.
    int timEnterInterval() const { return timEnterInterval_; }
    // The diagram on picDREQ_Data; no lines before the first "Set".
    const SerialWave& wave() const { return wave_; }
    bool hasWave() const { return hasWave_; }

    // picDREQ_Data's Left inside its cover (twips); the scroll moves it.
    int dataLeftTwips() const { return dataLeft_; }
    // Size of picDREQ_Data and of its cover (twips).
    int dataWidthTwips() const { return dataWidth_; }
    int dataHeightTwips() const { return dataHeight_; }
    // The window's outer size (twips), set when it loads.
    int outerWidthTwips() const { return dataWidth_ + 900; }
    int outerHeightTwips() const { return dataHeight_ + 1800; }
    // Top of the row titles Label2(0..2) (twips), centred on each line's low level,
    // for a label height in twips.
    int rowTitleTop(SerialLine line, int labelHeightTwips) const;

private:
    int tppX_, tppY_;
    int dataWidth_, dataHeight_;
    int dataLeft_ = kDataLeft;
    SerialStage stage_ = SerialStage::Entering;
    std::array<bool, 3> enabled_{true, true, false};
    int defaultButton_ = kSet;
    int timEnterInterval_ = 0;
    SerialWave wave_;
    bool hasWave_ = false;

    static constexpr int kDataLeft = 120;  // twips
    static constexpr int kCoverTop = 1380; // twips
};

// --- the board

// Board b's (0..3) word after "Start": the SE LED lights, the word is pending, and its
// bytes are the entry's first two characters (high) and the rest (low), each read as a
// hexadecimal number, an empty text as 0.
void acceptSerialWord(Simulator& sim, int b, std::string_view psSerialData);

// The arrow "SERIAL DATA" of board b, shown while the word scrolls in.
void showSerialArrow(Simulator& sim, int b, bool shown);

} // namespace sertavo
