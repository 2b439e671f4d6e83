/*
 * Runs the Memory Write dialog from the state the owner sets through openFor: the clicked cell's
 * index and the dump's start address give the bus address, and the owner's callback colours the
 * cells being edited. Activation and the access buttons both go through showMemoryData, which
 * fills the labels and entry box from the simulator and marks either the whole word or only the
 * clicked byte. Either action button unmarks the word, refreshes the dumps and the register window
 * and hides the dialog; a write also shows any message its result carries.
 */
#include "memwin/ui/frm_edit_memory.h"

#include "core/ui/app.h"
#include "memwin/dump_layout.h"
#include "memwin/memory_write.h"
#include "memwin/ui/dialog_look.h"
#include "memwin/ui/dump_windows.h"
#include "memwin/ui/frm_register.h"

#include <QLabel>
#include <QRadioButton>

namespace sertavo {

namespace {

const WriteDialog::Look kLook = {
    .caption = QStringLiteral("Memory Write"),
    .label1 = QRect(120, 150, 1875, 285),
    .lblAdr = QRect(2040, 150, 825, 285),
    .fraAccess = QRect(120, 480, 1245, 1005),
    .adrDesignCaption = QStringLiteral("999H"),
    .box = HexEntryOptions::memoryWrite(),
};

} // namespace

FrmEditMemory::FrmEditMemory(App& app) : WriteDialog(app, kLook) {}

FrmEditMemory::~FrmEditMemory() = default;

void FrmEditMemory::openFor(QWidget* owner, MarkCell markCell, int clickIndex,
                            const QString& startAddress, bool sixteenBitBus) {
    pfOwnerForm = owner;
    markCell_ = std::move(markCell);
    piClickIndex = clickIndex;
    psStartAddress = startAddress;
    chooseAccess(sixteenBitBus);
}

int FrmEditMemory::cellAddress() const {
    // The start address is text and is parsed on every call, together with the CPU type, so the
    // cell's address follows a change of either.
    return getPointAddress(psStartAddress.toStdString(), piClickIndex, app_.sim.settings.cpuType);
}

void FrmEditMemory::markWord(bool red) {
    // Nothing is marked without a callback, or once the owner window is gone, because the QPointer
    // turns null when its widget is destroyed.
    if (!markCell_ || !pfOwnerForm) return;
    // Clearing bit 0 gives the even cell of the word: a click on cell 7 marks cells 6 and 7, and a
    // click on cell 6 marks the same pair.
    const int k0 = piClickIndex & ~1;
    markCell_(k0, red);
    markCell_(k0 + 1, red);
}

void FrmEditMemory::opnAccess_Click(int index) {
    setMemoryAccess(index);
    focusEntry();
}

void FrmEditMemory::Form_Activate() {
    // Mode 0 is 16-bit access and 1 is 8-bit, chosen from the access the dialog currently reports.
    setMemoryAccess(sixteenBitAccess() ? 0 : 1);
    txtWriteData()->setFocus();
}

void FrmEditMemory::setMemoryAccess(int mode) {
    // The box's place and length and lblBitInd come with the data.
    showMemoryData(mode);
}

void FrmEditMemory::showMemoryData(int mode) {
    const MemoryWriteView v = sertavo::showMemoryData(app_.sim, cellAddress(), mode == 0);
    lblBitInd()->setText(fromView(v.bitRange));
    lblAdr()->setText(QString::fromStdString(v.address));
    setEntry(v.boxLeft, v.boxWidth, v.maxLength, QString::fromStdString(v.data));
    // In 16-bit mode both cells of the word turn red; in 8-bit mode the clicked cell turns red and
    // its partner (index ^ 1, so 6 for 7) goes back to black, which undoes a word mark left from
    // the other mode.
    if (mode == 0) {
        markWord(true);
    } else if (markCell_ && pfOwnerForm) {
        markCell_(piClickIndex, true);
        markCell_(piClickIndex ^ 1, false);
    }
}

void FrmEditMemory::cmdAction_Click(int index) {
    // Index 1 leaves without writing; only the marks are cleared before the refresh.
    if (index == 1) {
        markWord(false);
        hide();
        refreshAllDumps(app_);
        showRegisterValues(app_);
        return;
    }
    const MemoryWriteResult r = writeMemory(app_.sim, cellAddress(), sixteenBitAccess(),
                                            txtWriteData()->text().toStdString());
    markWord(false);
    // The refresh marks again whatever the write changed.
    refreshAllDumps(app_);
    showRegisterValues(app_);
    hide();
    // Only a non-empty result message is shown, and it is shown against this dialog after it has
    // been hidden.
    if (!r.message.empty()) app_.showMessageOnForm(fromView(r.message), this);
}

} // namespace sertavo
