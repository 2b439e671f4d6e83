/*
 * Builds the Memory Read window from twips-sized controls and keeps one read buffer for as long as
 * the window lives. Read passes the typed address, the simulator state and the CPU type to the
 * buffer; a refused address beeps and puts focus back in the box, and an accepted one fills the
 * data, address and guide labels and resets the box. Close and Esc both hide the window through
 * the same handler, while the close box lets the close go ahead. initReadMemory resets the display
 * without touching the buffer, and the constructor runs it once after the controls exist.
 */
#include "memwin/ui/frm_memory_read.h"

#include "core/twips.h"
#include "core/ui/app.h"
#include "core/ui/fonts.h"
#include "memwin/ui/dialog_look.h"
#include "memwin/ui/memwin_windows.h"
#include "shared/ui/hex_entry_box.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace sertavo {

namespace {

// Client size in twips, turned into pixels only in initReadMemory.
constexpr int kClientWidth = 4905; // twips
constexpr int kClientHeight = 1425;
const QColor kResultBackground(192, 255, 255);
const QColor kGuideBackground(255, 192, 192);

} // namespace

FrmMemoryRead::FrmMemoryRead(App& app) : app_(app) {
    // A fixed border with a title and a close box, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Memory Read"));
    // The icon is copied from the register window only when that window already exists; otherwise
    // the default icon stays.
    if (QWidget* r = app_.windows().existing(memwin_windows::frmRegister))
        setWindowIcon(r->windowIcon());

    const QFont field = layoutFont(kFontGothic, 11.25);
    Label1_[0] =
        addLabel(this, QStringLiteral("Label1_0"), QStringLiteral("Address"),
                 twipsRect(60, 60, 1875, 330), field, Qt::AlignHCenter, kTitleBackground, true);
    txtAddress_ = new HexEntryBox(HexEntryOptions::memoryRead(), this);
    txtAddress_->setObjectName(QStringLiteral("txtAddress"));
    txtAddress_->setGeometry(twipsRect(1980, 60, 465, 330));
    txtAddress_->setFont(field);
    // Three hex digits at most; the "000" set next is at once replaced by initReadMemory.
    txtAddress_->setMaxLength(3);
    txtAddress_->setText(QStringLiteral("000"));

    cmdAction_[0] = addButton(this, QStringLiteral("cmdAction0"), QStringLiteral("Read"),
                              twipsRect(3480, 30, 1335, 615), layoutFont(kFontGothic, 12, true));
    cmdAction_[1] = addButton(this, QStringLiteral("cmdAction1"), QStringLiteral("Close"),
                              twipsRect(3480, 660, 1335, 405), layoutFont(kFontGothic, 12));
    // As the default button, Read is pressed by Enter in the address box.
    cmdAction_[0]->setDefault(true);
    for (int i = 0; i < 2; ++i)
        connect(cmdAction_[i], &QPushButton::clicked, this, [this, i] { cmdAction_Click(i); });

    Label1_[1] =
        addLabel(this, QStringLiteral("Label1_1"), QStringLiteral("Readed Address"),
                 twipsRect(60, 510, 1875, 285), field, Qt::AlignHCenter, kResultBackground, true);
    lblAdr_ =
        addLabel(this, QStringLiteral("lblAdr"), QStringLiteral("999H"),
                 twipsRect(1980, 510, 615, 285), field, Qt::AlignHCenter, kResultBackground, true);
    lblData_ = addLabel(this, QStringLiteral("lblData"), QStringLiteral("00"),
                        twipsRect(2655, 375, 645, 420), layoutFont(kFontGothic, 18, true),
                        Qt::AlignHCenter, kResultBackground, true);
    // Nothing in this window changes lblBitInd after it is built, so it keeps its design caption.
    lblBitInd_ = addLabel(this, QStringLiteral("lblBitInd"), QStringLiteral("bit 7-0"),
                          twipsRect(2220, 840, 915, 225), field, Qt::AlignRight);
    // The design text of the guide is cleared by the initReadMemory call at the end of the
    // constructor.
    lblGuide_ = addLabel(this, QStringLiteral("lblGuide"), fromView(kGuideFromBuffer),
                         twipsRect(120, 1110, 4530, 270), layoutFont(kFontPGothic, 9, true),
                         Qt::AlignHCenter, kGuideBackground, true);

    // Runs last because it uses lblGuide_, lblAdr_, lblData_ and txtAddress_, which must already
    // be built.
    initReadMemory();
}

FrmMemoryRead::~FrmMemoryRead() = default;

void FrmMemoryRead::initReadMemory() {
    // The window's design size; the window system adds its frame around it.
    setFixedSize(twipsToPx(kClientWidth), twipsToPx(kClientHeight));
    lblGuide_->clear();
    lblAdr_->setText(fromView(kReadAddressUnknown));
    lblData_->setText(fromView(kReadDataUnknown));
    txtAddress_->setText(fromView(kReadBoxUnknown));
}

void FrmMemoryRead::cmdAction_Click(int index) {
    if (index == 0) {
        readMemoryByte();
        return;
    }
    // Focus goes back to the address box before hiding, so a later show starts there.
    txtAddress_->setFocus();
    hide();
}

void FrmMemoryRead::readMemoryByte() {
    const MemoryReadResult r = readTempBuf_.read(app_.sim.st, app_.sim.settings.cpuType,
                                                 txtAddress_->text().toStdString());
    // A refused address changes none of the labels, so the last accepted result stays on show.
    if (!r.accepted) {
        txtAddress_->setFocus();
        app_.playBeep();
        return;
    }
    // The guide, data and address texts all come from the buffer's result as it built them.
    lblGuide_->setText(fromView(r.guide));
    lblData_->setText(QString::fromStdString(r.dataText));
    lblAdr_->setText(QString::fromStdString(r.address));
    // The next address is typed over three question marks.
    txtAddress_->setText(fromView(kReadBoxUnknown));
}

void FrmMemoryRead::reject() {
    // Esc takes the same path as a click on Close, focus to the address box and then hide, instead
    // of QDialog's own rejection.
    cmdAction_[1]->click();
}

void FrmMemoryRead::closeEvent(QCloseEvent* e) {
    // QDialog's own close handling goes through reject, which here only clicks Close and hides;
    // accepting the event directly lets the close box close the window.
    e->accept();
}

} // namespace sertavo
