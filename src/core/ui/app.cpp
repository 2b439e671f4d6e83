#include "core/ui/app.h"

#include "core/twips.h"
#include "core/ui/fonts.h"
#include "core/ui/frm_dialog.h"
#include "core/ui/frm_mdi.h"
#include "core/ui/frm_message.h"
#include "core/ui/frm_version.h"
#include "platform/number_text.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <algorithm>

namespace sertavo {

App::App(QString programFolder, std::unique_ptr<RandomSource> rng)
    : programFolder_(std::move(programFolder)), windows_(*this) {
    installFontSubstitutions();
    if (rng) sim.rng = std::move(rng);
    quit = [] { QCoreApplication::exit(0); };
}

App::~App() {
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
    return windows_.as<FrmVersion>(WindowId::frmVersion);
}

void App::showProgress(const QString& msg) {
    // Full-width blanks centre msg in a field of 33 characters.
    const auto k = std::max<int64_t>(0, roundHalfEven((33 - msg.size()) / 2.0));
    const QString text = QString(static_cast<qsizetype>(k), QChar(0x3000)) + msg;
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

namespace {

// Fills the message window and places it centred below anchor (screen pixels).
void placeMessage(FrmMessage* m, const QString& msg, QPoint anchor) {
    QLabel* l = m->lblMessage();
    l->move(2, 2);
    l->setText(msg);
    l->adjustSize();
    l->repaint();
    const int widthTwips = pxToTwips(4) + pxToTwips(l->width());
    const int heightTwips = pxToTwips(4) + pxToTwips(l->height());
    m->resize(twipsToPx(widthTwips), twipsToPx(heightTwips));
    const auto leftTwips = roundHalfEven(anchor.x() * double(kTwipsPerPixel) - widthTwips / 2.0);
    const auto topTwips = roundHalfEven((anchor.y() + 3) * double(kTwipsPerPixel) + heightTwips);
    m->move(twipsToPx(double(leftTwips)), twipsToPx(double(topTwips)));
    m->setTag(QStringLiteral("2"));
}

} // namespace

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
    placeMessage(m, msg, anchor);
    playBeep();
    if (message_) message_->showOwnedBy(owner ? owner : mainWindow());
}

int App::showDialog(const QString& msg, int buttons, const QString& title) {
    FrmDialog* d = dialogWindow();
    QLabel* l = d->lblMessage();
    QString text = msg;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    l->setText(QStringLiteral("\n") + text); // the message starts on the second line
    l->adjustSize();
    l->repaint();

    auto w = roundHalfEven(pxToTwips(l->width()) + 480.0);
    const auto h = roundHalfEven(pxToTwips(l->height()) + 450.0 + 700.0);
    if (w < 6060) w = 6060;
    d->resize(twipsToPx(double(w)), twipsToPx(double(h)));
    d->lblDialogTitle()->resize(d->width(), d->lblDialogTitle()->height());
    d->lblDialogTitle()->setText(title);

    const auto m = roundHalfEven(w / 2.0);
    QPushButton* ok = d->cmdAction(0);
    QPushButton* cancel = d->cmdAction(1);
    const int buttonWidthTwips = pxToTwips(ok->width());
    const int topTwips = int(h) - pxToTwips(ok->height()) - 8 * kTwipsPerPixel;
    if (buttons == 1) {
        ok->move(twipsToPx(m - 1.125 * buttonWidthTwips), twipsToPx(topTwips));
        cancel->move(twipsToPx(m + 0.125 * buttonWidthTwips), twipsToPx(topTwips));
        cancel->show();
    } else {
        ok->move(twipsToPx(m - buttonWidthTwips / 2.0), twipsToPx(topTwips));
        cancel->move(cancel->x(), twipsToPx(topTwips));
        cancel->hide();
    }

    playBeep();
    if (!dialog_) return 1;
    if (QWidget* owner = d->parentWidget())
        d->move(owner->frameGeometry().center() - d->rect().center());
    ok->setFocus();
    d->exec();
    return d->p_PushedButton;
}

// --- beep

void App::openBeep() {
    // The sound device belongs to the board window: reaching it creates it.
    windows_.window(WindowId::frmHard);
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
