/*
 * Builds the controls the two write dialogs share from twip positions converted to pixels. It
 * wires the options and the two buttons to the pure virtual handlers and keeps the dialog for
 * reuse. Esc and window-system closes are routed into the Cancel button, so every way out runs
 * cmdAction_Click(1). chooseAccess resets the options and fires opnAccess_Click for the bus width.
 */
#include "memwin/ui/write_dialog.h"

#include "core/twips.h"
#include "core/ui/fonts.h"
#include "memwin/ui/dialog_look.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace sertavo {

namespace {

constexpr int kClientWidth = 3000; // twips
constexpr int kClientHeight = 2115;
constexpr int kEntryTop = 540;
constexpr int kEntryHeight = 330;

// Converts a Look rectangle given in twips into pixels through twipsRect.
QRect pixels(const QRect& twips) {
    return twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace

WriteDialog::WriteDialog(App& app, const Look& look) : app_(app) {
    // A fixed border with a title and neither a close box nor minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(look.caption);
    // The client area is fixed at 3000 by 2115 twips, so the dialog cannot be resized.
    setFixedSize(twipsToPx(kClientWidth), twipsToPx(kClientHeight));

    const QFont field = layoutFont(kFontGothic, 11.25);
    Label1_ = addLabel(this, QStringLiteral("Label1"), QStringLiteral("Address"),
                       pixels(look.label1), field, Qt::AlignHCenter, kTitleBackground, true);
    lblAdr_ = addLabel(this, QStringLiteral("lblAdr"), look.adrDesignCaption, pixels(look.lblAdr),
                       field, Qt::AlignHCenter, kTitleBackground, true);

    fraAccess_ = new QGroupBox(QStringLiteral("Access"), this);
    fraAccess_->setObjectName(QStringLiteral("fraAccess"));
    fraAccess_->setGeometry(pixels(look.fraAccess));
    fraAccess_->setFont(layoutFont(kFontGothic, 9.75));
    // The & marks each access key: 1 in the first caption, 8 in the second. The leading blank
    // makes both captions seven characters long.
    static constexpr std::array<const char*, 2> kOptions = {"1&6 bit", " &8 bit"};
    static constexpr std::array<int, 2> kOptionTop = {300, 570};
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(kOptions[i]), fraAccess_);
        o->setObjectName(QStringLiteral("opnAccess%1").arg(i));
        o->setGeometry(twipsRect(150, kOptionTop[i], 1005, 285));
        opnAccess_[i] = o;
    }
    // The first option is checked before the toggled connections exist, so this default runs no
    // handler.
    opnAccess_[0]->setChecked(true);
    for (int i = 0; i < 2; ++i)
        connect(opnAccess_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Only the button turning on reports. A switch between the options therefore calls
            // opnAccess_Click once, not twice.
            if (on) opnAccess_Click(i);
        });

    txtWriteData_ = new HexEntryBox(look.box, this);
    txtWriteData_->setObjectName(QStringLiteral("txtWriteData"));
    txtWriteData_->setFont(layoutFont(kFontGothic, 11.25, true));
    // The 16-bit entry: left 2220, width 610 twips, four hex digits.
    setEntry(2220, 610, 4, QStringLiteral("0000"));

    lblBitInd_ = addLabel(this, QStringLiteral("lblBitInd"), QStringLiteral("bit 15---0"),
                          twipsRect(1530, 900, 1335, 225), field, Qt::AlignRight);

    cmdAction_[0] = addButton(this, QStringLiteral("cmdAction0"), QStringLiteral("Write"),
                              twipsRect(1530, 1350, 1335, 615), layoutFont(kFontGothic, 12, true));
    cmdAction_[1] = addButton(this, QStringLiteral("cmdAction1"), QStringLiteral("Cancel"),
                              twipsRect(120, 1560, 1335, 405), layoutFont(kFontGothic, 12));
    // Enter presses Write.
    cmdAction_[0]->setDefault(true);
    for (int i = 0; i < 2; ++i)
        connect(cmdAction_[i], &QPushButton::clicked, this, [this, i] { cmdAction_Click(i); });
}

int WriteDialog::exec() {
    // The window registry asks for deletion on close; this dialog only hides.
    setAttribute(Qt::WA_DeleteOnClose, false);
    return QDialog::exec();
}

void WriteDialog::reject() {
    // Esc goes through the button, so it runs the same cancel handling as a click instead of
    // QDialog's plain close.
    cmdAction_[1]->click();
}

void WriteDialog::chooseAccess(bool sixteenBitBus) {
    // Cleared first, so that selecting either option runs its handling.
    for (QRadioButton* o : opnAccess_) {
        // An auto-exclusive checked button cannot be unchecked, so exclusivity is off while
        // clearing. Without the clear, reselecting the checked option would emit no toggled signal
        // and skip opnAccess_Click.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    // With sixteenBitBus false, option 0 is disabled and option 1 is checked.
    opnAccess_[0]->setEnabled(sixteenBitBus);
    opnAccess_[sixteenBitBus ? 0 : 1]->setChecked(true);
}

bool WriteDialog::sixteenBitAccess() const {
    return opnAccess_[0]->isChecked();
}

void WriteDialog::setEntry(int left, int width, int maxLength, const QString& text) {
    txtWriteData_->setGeometry(twipsRect(left, kEntryTop, width, kEntryHeight));
    txtWriteData_->setMaxLength(maxLength);
    txtWriteData_->setText(text);
}

void WriteDialog::focusEntry() {
    // Focus is asked for only when the box and the dialog can take it.
    if (txtWriteData_->isEnabled() && txtWriteData_->isVisible() && isVisible())
        txtWriteData_->setFocus();
}

void WriteDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous shows come from the window system, such as a restore; only shows the program
    // asks for run Form_Activate.
    if (!e->spontaneous()) Form_Activate();
}

void WriteDialog::closeEvent(QCloseEvent* e) {
    // The close is always refused; it runs Cancel's handling only while the dialog is visible.
    e->ignore();
    if (isVisible()) cmdAction_[1]->click();
}

} // namespace sertavo
