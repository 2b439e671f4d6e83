#pragma once
// What the Memory Write and Register Write dialogs share: their look (an address field,
// the access frame with the 16-bit and 8-bit options, the hex entry box, the bit range,
// "Write" and "Cancel"), the choice of the access width when a double-click opens one,
// and their life: shown modal, left only through the two buttons, then hidden and
// reused by the next double-click.

#include "shared/ui/hex_entry_box.h"

#include <QDialog>
#include <QRect>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace sertavo {

class App;

class WriteDialog : public QDialog {
    Q_OBJECT
public:
    // Where the two dialogs differ in look.
    struct Look {
        QString caption;
        QRect label1;    // twips
        QRect lblAdr;    // twips
        QRect fraAccess; // twips
        QString adrDesignCaption;
        HexEntryOptions box;
    };

    // Controls, by their names.
    QLabel* Label1() const { return Label1_; }
    QLabel* lblAdr() const { return lblAdr_; }
    QGroupBox* fraAccess() const { return fraAccess_; }
    QRadioButton* opnAccess(int index) const { return opnAccess_.at(index); }
    HexEntryBox* txtWriteData() const { return txtWriteData_; }
    QLabel* lblBitInd() const { return lblBitInd_; }
    QPushButton* cmdAction(int index) const { return cmdAction_.at(index); }

    // Shows the dialog modal; it is only hidden when it closes, never deleted.
    int exec() override;
    // Esc presses "Cancel".
    void reject() override;

    // Handlers: option Index clicked (also when the entry selects it), "Write" (0) or
    // "Cancel" (1) pressed, the dialog shown.
    virtual void opnAccess_Click(int index) = 0;
    virtual void cmdAction_Click(int index) = 0;
    virtual void Form_Activate() = 0;

protected:
    WriteDialog(App& app, const Look& look);

    // The entry of a double-click: both options cleared, 16-bit access offered only on
    // a 16-bit bus, then the bus's width selected, which runs the option handling.
    void chooseAccess(bool sixteenBitBus);
    bool sixteenBitAccess() const;
    // The box's place, length and text for an access width (twips).
    void setEntry(int left, int width, int maxLength, const QString& text);
    // The focus goes to the box when it can take it and the dialog is up.
    void focusEntry();

    void showEvent(QShowEvent* e) override;
    // There is no close box: a close from the window system counts as "Cancel".
    void closeEvent(QCloseEvent* e) override;

    App& app_;

private:
    QLabel* Label1_ = nullptr;
    QLabel* lblAdr_ = nullptr;
    QGroupBox* fraAccess_ = nullptr;
    std::array<QRadioButton*, 2> opnAccess_{};
    HexEntryBox* txtWriteData_ = nullptr;
    QLabel* lblBitInd_ = nullptr;
    std::array<QPushButton*, 2> cmdAction_{};
};

} // namespace sertavo
