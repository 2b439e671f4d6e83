#include "core/ui/beep.h"

#include "platform/outside_file.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace sertavo {

namespace {

// The sound library reads the wave on a thread of its own, and a program that ends (or
// drops the effect) while that reading is under way can hang in the library's own
// clean-up: an effect still loading is let finish first, for a few seconds at most.
void letLoadingFinish(QSoundEffect* effect) {
    if (!effect || effect->status() != QSoundEffect::Loading) return;
    QEventLoop loop;
    QObject::connect(effect, &QSoundEffect::statusChanged, &loop, &QEventLoop::quit);
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

Beep::Beep() = default;

Beep::~Beep() {
    letLoadingFinish(effect_.get());
}

void Beep::open(const QString& wavPath) {
    ready_ = false;
    letLoadingFinish(effect_.get());
    effect_.reset();
    // Checked here because the sound device opens the file on a thread of its own,
    // where a named pipe would block and a huge file would be read whole.
    if (!isRegularFile(wavPath.toStdString(), kMaxBeepBytes)) return;
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(wavPath));
    // Loading goes on in the background; a device or file that fails shows up as
    // Error, now or later, and play() then falls back to the system beep.
    ready_ = effect_->status() != QSoundEffect::Error;
}

bool Beep::ready() const {
    return ready_ && effect_ && effect_->status() != QSoundEffect::Error;
}

void Beep::play() {
    ++count_;
    if (ready()) {
        effect_->stop(); // back to the start of the sound
        QCoreApplication::processEvents();
        if (effect_) effect_->play();
        QCoreApplication::processEvents();
        return;
    }
    ++systemBeeps_;
    QApplication::beep();
}

} // namespace sertavo
