/*
 * Runs the Register Write dialog from the members openFor sets: the register's address and name,
 * the window row and the half that was double-clicked. Activation and a change of access width
 * both call setRegisterAccess, which asks the register rules for the labels and the entry box and
 * then marks the row through the owner's callback. A write passes the entry text to writeRegister,
 * refreshes the dumps and the register window, and closes with the result's text; closing always
 * unmarks both halves before it hides the dialog.
 */
#include "memwin/ui/frm_edit_register.h"

#include "core/ui/app.h"
#include "memwin/register_view.h"
#include "memwin/register_write.h"
#include "memwin/ui/dialog_look.h"
#include "memwin/ui/dump_windows.h"
#include "memwin/ui/frm_memory_read.h"
#include "memwin/ui/frm_register.h"
#include "memwin/ui/memwin_windows.h"

#include <QLabel>

namespace sertavo {

namespace {

const WriteDialog::Look kLook = {
    .caption = QStringLiteral("Register Write"),
    .label1 = QRect(0, 150, 1095, 285),
    .lblAdr = QRect(1110, 150, 1845, 285),
    .fraAccess = QRect(120, 480, 1215, 1005),
    .adrDesignCaption = QStringLiteral("999H BCR 15-8"),
    .box = HexEntryOptions::registerWrite(),
};

// Short names for the two half indices the register window uses in its marks.
constexpr int kHigh = RegisterMarks::kHigh;
constexpr int kLow = RegisterMarks::kLow;

} // namespace

FrmEditRegister::FrmEditRegister(App& app) : WriteDialog(app, kLook) {}

FrmEditRegister::~FrmEditRegister() = default;

void FrmEditRegister::openFor(MarkHalf markHalf, const QString& regName, int address, int row,
                              int half, bool sixteenBitBus) {
    markHalf_ = std::move(markHalf);
    psRegName = regName;
    piAdress = address;
    piIndex = row;
    piHL = half;
    chooseAccess(sixteenBitBus);
}

void FrmEditRegister::markHalf(int half, bool red) {
    // Without a callback from openFor, marking does nothing.
    if (markHalf_) markHalf_(piIndex, half, red);
}

void FrmEditRegister::opnAccess_Click(int index) {
    // piMode must change before setRegisterAccess reads it: 0 asks for word access, 1 for byte
    // access.
    piMode = index;
    setRegisterAccess();
    focusEntry();
}

void FrmEditRegister::Form_Activate() {
    setRegisterAccess();
    txtWriteData()->setFocus();
}

void FrmEditRegister::setRegisterAccess() {
    const RegisterWriteView v =
        sertavo::setRegisterAccess(app_.sim, piAdress, psRegName.toStdString(), piMode == 0, piHL);
    lblAdr()->setText(QString::fromStdString(v.address));
    lblBitInd()->setText(QString::fromStdString(v.bitRange));
    setEntry(v.boxLeft, v.boxWidth, v.maxLength, QString::fromStdString(v.data));
    showRegisterData();
}

void FrmEditRegister::showRegisterData() {
    // The text came with the access; here the row is marked.
    if (piMode == 0) {
        markHalf(kHigh, true);
        markHalf(kLow, true);
    } else {
        markHalf(piHL, true);
        markHalf(piHL == kHigh ? kLow : kHigh, false);
    }
}

void FrmEditRegister::cmdAction_Click(int index) {
    if (index == 1) {
        // Index 1 writes nothing and closes with no message.
        closing({}, false);
        return;
    }
    const RegisterWriteResult r =
        writeRegister(app_.sim, piAdress, piMode == 0, piHL, txtWriteData()->text().toStdString());
    refreshAllDumps(app_);
    showRegisterValues(app_);
    // The result's text is shown after the dialog is hidden; whether it counts as a warning is
    // decided from r.message, not from the text.
    closing(QString::fromStdString(r.text), isWarning(r.message));
    // The Memory Read window's last result may no longer hold for the new protection.
    if (r.hprLowChanged) {
        // A Memory Read window that does not exist or is hidden is left as it is.
        if (auto* read = app_.windows().existingAs<FrmMemoryRead>(memwin_windows::frmMemoryRead);
            read && app_.windows().isShown(memwin_windows::frmMemoryRead))
            read->initReadMemory();
    }
}

void FrmEditRegister::closing(const QString& msg, bool warning) {
    // After a Write this comes after the refresh: the row ends black even when the
    // write changed it.
    markHalf(kHigh, false);
    markHalf(kLow, false);
    hide();
    if (msg.isEmpty()) return;
    // A warning goes to the message dialog under the register warning title; any other text is
    // shown against this dialog.
    if (warning)
        app_.showDialog(msg, 0, fromView(kRegisterWarningTitle));
    else
        app_.showMessageOnForm(msg, this);
}

} // namespace sertavo
