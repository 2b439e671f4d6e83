#pragma once
// The beep: BEEP.WAV from the program folder, replayed from its start on every beep,
// or the system beep when the file or the sound device is missing. Never waits for
// the sound to finish.

#include <QString>
#include <QUrl>
#include <cstddef>
#include <memory>

class QSoundEffect;
class QTemporaryDir;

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
    // file of at most kMaxBeepBytes is no wave file. The sound device never opens
    // wavPath itself: it loads a private copy of the bytes read here, which is removed
    // as soon as the device has loaded it (or failed to), and at the latest when the
    // beep is opened again or destroyed. Opening again (after a restart) replaces the
    // previous device.
    void open(const QString& wavPath);
    // Sounds the beep. Lets pending window messages run, twice, when the wave plays.
    void play();

    // `beepReady`: the sound device is open.
    bool ready() const;

    // Beeps sounded so far, and how many of them were the system beep.
    int count() const { return count_; }
    int systemBeeps() const { return systemBeeps_; }
    // The file the sound device was given to load; empty while none is open.
    QUrl source() const;

private:
    void dropCopyOnceLoaded();

    // Declared before the effect, so that the effect is destroyed first.
    std::unique_ptr<QTemporaryDir> copyFolder_;
    std::unique_ptr<QSoundEffect> effect_;
    bool ready_ = false;
    int count_ = 0;
    int systemBeeps_ = 0;
};

} // namespace sertavo
