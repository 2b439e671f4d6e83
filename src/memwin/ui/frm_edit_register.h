#pragma once
// frmEditRegister: the Register Write dialog. A double-click on a value of the register
// window opens it below the row; it writes a register as a word or one of its bytes under
// the chip's register rules (register_write.h), marks the row it edits, and tells after
// closing what a rule refused or warns of.

#include "memwin/ui/write_dialog.h"

#include <functional>

namespace sertavo {

class FrmEditRegister final : public WriteDialog {
    Q_OBJECT
public:
    explicit FrmEditRegister(App& app);
    ~FrmEditRegister() override;

    // How the register window colours a half (0 high byte, 1 low byte) of a row: red
    // while edited, black after.
    using MarkHalf = std::function<void(int row, int half, bool red)>;

    // editRegister's part, before the modal show: the public members, then the access
    // width of the bus (16-bit access offered and chosen only on a 16-bit bus).
    void openFor(MarkHalf markHalf, const QString& regName, int address, int row, int half,
                 bool sixteenBitBus);

    // --- public members
    int piIndex = 0;   // the register window's row, 1 .. 8
    int piHL = 0;      // 0 high byte, 1 low byte
    int piAdress = 0;  // 580H .. 58EH
    QString psRegName; // "SCR" .. "BCR"
    int piMode = 0;    // 0 16-bit access, 1 8-bit access

    void setRegisterAccess();
    void showRegisterData();

    void opnAccess_Click(int index) override;
    void cmdAction_Click(int index) override;
    void Form_Activate() override;

private:
    void markHalf(int half, bool red);
    // Unmarks the row, hides, then shows msg: a warning in the message dialog, any other
    // at the dialog.
    void closing(const QString& msg, bool warning);

    MarkHalf markHalf_;
};

} // namespace sertavo
