#include "core/ui/beep.h"

#include "platform/outside_file.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>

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

// A copy of bytes that only this program writes, for the sound library to read on its
// thread: a new owner-only file in a new folder that only the owner may enter, so that
// nothing put beside the program after it was read can stand in its place. path gets
// the copy's name; null when the copy cannot be made.
std::unique_ptr<QTemporaryDir> privateCopy(const std::string& bytes, QString& path) {
    auto folder =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/sertavo-beep-XXXXXX"));
    if (!folder->isValid()) return nullptr;
    path = folder->filePath(QStringLiteral("BEEP.WAV"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return nullptr;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.flush()) return nullptr;
    return folder;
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
    copyFolder_.reset();
    // Read here, without blocking, because the sound device opens its file on a thread
    // of its own, where a named pipe would block and a huge file would be read whole;
    // it gets a copy of what was read, never the learner's file.
    try {
        const FileBytes wav = readOutsideFile(wavPath.toStdString(), kMaxBeepBytes);
        if (wav.status != FileReadStatus::Read) return;
        QString copy;
        copyFolder_ = privateCopy(wav.bytes, copy);
        if (!copyFolder_) return;
        effect_ = std::make_unique<QSoundEffect>();
        // Once the library holds the sound, or has given up on it, the copy has served:
        // removed then, it cannot be left behind by a program that is killed.
        QObject::connect(effect_.get(), &QSoundEffect::statusChanged, effect_.get(),
                         [this] { dropCopyOnceLoaded(); });
        effect_->setSource(QUrl::fromLocalFile(copy));
        dropCopyOnceLoaded();
    } catch (...) {
        effect_.reset();
        copyFolder_.reset();
        return;
    }
    // Loading goes on in the background; a device or file that fails shows up as
    // Error, now or later, and play() then falls back to the system beep.
    ready_ = effect_->status() != QSoundEffect::Error;
}

void Beep::dropCopyOnceLoaded() {
    if (effect_ && effect_->status() != QSoundEffect::Loading) copyFolder_.reset();
}

QUrl Beep::source() const {
    return effect_ ? effect_->source() : QUrl();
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
