#pragma once
// frmMemoryRead: the Memory Read window, a modeless window owned by the main window. It
// reads one byte of the chip's address space as a CPU on an 8-bit bus does, through the
// read hazard buffer (memory_read.h), and says where the byte came from. The buffer is
// the window's own and goes with it when its close box destroys it.

#include "memwin/memory_read.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace sertavo {

class App;
class HexEntryBox;

class FrmMemoryRead final : public QDialog {
    Q_OBJECT
public:
    explicit FrmMemoryRead(App& app);
    ~FrmMemoryRead() override;

    // The public member: back to the design size, the result and the guide line
    // emptied, the address box waiting for an address. The buffer and HPR stay.
    void initReadMemory();

    // Handlers: "Read" (0), "Close" (1).
    void cmdAction_Click(int index);
    void readMemoryByte();

    // Esc presses "Close".
    void reject() override;

    // Controls, by their names.
    QLabel* Label1(int index) const { return Label1_.at(index); }
    HexEntryBox* txtAddress() const { return txtAddress_; }
    QPushButton* cmdAction(int index) const { return cmdAction_.at(index); }
    QLabel* lblAdr() const { return lblAdr_; }
    QLabel* lblData() const { return lblData_; }
    QLabel* lblBitInd() const { return lblBitInd_; }
    QLabel* lblGuide() const { return lblGuide_; }

protected:
    // The close box destroys the window, its buffer with it; "Close" only hides it.
    void closeEvent(QCloseEvent* e) override;

private:
    App& app_;
    MemoryReadBuffer readTempBuf_;
    std::array<QLabel*, 2> Label1_{};
    HexEntryBox* txtAddress_ = nullptr;
    std::array<QPushButton*, 2> cmdAction_{};
    QLabel* lblAdr_ = nullptr;
    QLabel* lblData_ = nullptr;
    QLabel* lblBitInd_ = nullptr;
    QLabel* lblGuide_ = nullptr;
};

} // namespace sertavo
