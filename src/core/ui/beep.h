#pragma once
// The beep: BEEP.WAV from the program folder, replayed from its start on every beep,
// or the system beep when the file or the sound device is missing. Never waits for
// the sound to finish.

#include <QString>
#include <cstddef>
#include <memory>

class QSoundEffect;

namespace sertavo {

// A wave file larger than this is not our beep: the sound device would load all of it.
inline constexpr std::size_t kMaxBeepBytes = 4u << 20;

class Beep {
public:
    Beep();
    ~Beep();
    Beep(const Beep&) = delete;
    Beep& operator=(const Beep&) = delete;

    // Opens the wave file; ready() tells whether that worked. Anything but a regular
    // file of at most kMaxBeepBytes is no wave file. Opening again (after a restart)
    // replaces the previous device.
    void open(const QString& wavPath);
    // Sounds the beep. Lets pending window messages run, twice, when the wave plays.
    void play();

    // `beepReady`: the sound device is open.
    bool ready() const;

    // Beeps sounded so far, and how many of them were the system beep.
    int count() const { return count_; }
    int systemBeeps() const { return systemBeeps_; }

private:
    std::unique_ptr<QSoundEffect> effect_;
    bool ready_ = false;
    int count_ = 0;
    int systemBeeps_ = 0;
};

} // namespace sertavo
