/*
 * Creates its windows lazily on first request and holds them through QPointer, so a window Qt has
 * already deleted reads as null. They are torn down by the destructor or closeAllWindows. Messages
 * and dialogs are placed, beeped, then shown.
 */
#include "core/ui/app.h"

#include "core/ui/core_windows.h"
#include "core/ui/fonts.h"
#include "core/ui/frm_dialog.h"
#include "core/ui/frm_mdi.h"
#include "core/ui/frm_message.h"
#include "core/ui/frm_version.h"
#include "platform/number_text.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMdiArea>
#include <algorithm>

namespace sertavo {

App::App(QString programFolder, std::unique_ptr<RandomSource> rng)
    : programFolder_(std::move(programFolder)), windows_(*this) {
    installFontSubstitutions();
    // A null rng keeps the simulator's default generator.
    if (rng) sim.rng = std::move(rng);
    // quit is a public member, so a caller can replace this exit.
    quit = [] { QCoreApplication::exit(0); };
}

App::~App() {
    // The main window goes last because the dialog is its child; deleting a null QPointer's data
    // deletes nothing.
    windows_.destroyAll();
    delete message_.data();
    delete dialog_.data();
    delete mdi_.data();
}

FrmMDI* App::mainWindow() {
    if (!mdi_) mdi_ = new FrmMDI(*this);
    return mdi_;
}

FrmMDI* App::existingMainWindow() const {
    return mdi_;
}

QMdiArea* App::mdiClientWnd() const {
    return mdiClientWnd_;
}

void App::rememberMdiClient() {
    mdiClientWnd_ = mainWindow()->mdiArea();
}

// --- version window and progress

FrmVersion* App::versionWindow() {
    return windows_.as<FrmVersion>(core_windows::frmVersion);
}

void App::showProgress(const QString& msg) {
    // Full-width blanks centre msg in a field of 33 characters.
    const auto k = std::max<int64_t>(0, roundHalfEven((33 - msg.size()) / 2.0));
    const QString text = QString(static_cast<qsizetype>(k), QChar(0x3000)) + msg;
    // The bar stops at step 8.
    if (progressStep_ < 8) ++progressStep_;
    if (FrmVersion* v = versionWindow()) v->setProgress(text, progressStep_);
}

// --- messages

FrmMessage* App::messageWindow() {
    if (!message_) message_ = new FrmMessage;
    return message_;
}

FrmDialog* App::dialogWindow() {
    if (!dialog_) dialog_ = new FrmDialog(mainWindow());
    return dialog_;
}

void App::showMessage(const QString& msg) {
    showMessageOnForm(msg, nullptr);
}

void App::showMessageOnForm(const QString& msg, QWidget* owner) {
    FrmMessage* m = messageWindow();
    // The owner's top-left corner on the screen; without an owner, the pointer.
    QPoint anchor = QCursor::pos();
    if (owner)
        anchor =
            owner->isWindow() ? owner->frameGeometry().topLeft() : owner->mapToGlobal(QPoint(0, 0));
    m->setMessage(msg, anchor);
    playBeep();
    // playBeep runs processEvents, which can delete the message window; the QPointer then reads
    // null and the show is skipped.
    if (message_) message_->showOwnedBy(owner ? owner : mainWindow());
}

int App::showDialog(const QString& msg, int buttons, const QString& title) {
    FrmDialog* d = dialogWindow();
    d->setMessage(msg, buttons, title);
    playBeep();
    // If the dialog was deleted during the beep, the answer is 1, as for OK.
    if (!dialog_) return 1;
    return d->ask();
}

// --- beep

void App::openBeep() {
    beep_.open(programFolder_ + QStringLiteral("/BEEP.WAV"));
}

void App::playBeep() {
    beep_.play();
}

// --- shutdown

void App::closeAllWindows() {
    windows_.destroyAll();
    delete message_.data();
    delete dialog_.data();
    if (mdi_) {
        mdi_->closeWithoutQuestion();
        // The main window may be inside its own close handler: delete it from the
        // event loop.
        mdi_->deleteLater();
    }
}

} // namespace sertavo
