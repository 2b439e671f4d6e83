#pragma once
// frmEditMemory: the Memory Write dialog. A double-click on a cell of a memory window
// opens it below the cell; it writes one byte or one 16-bit word of the chip image under
// the chip's rules (memory_write.h), marks the cells it edits in the owner window and
// says afterwards when a rule kept a byte back or held it in the write buffer.

#include "memwin/ui/write_dialog.h"

#include <QPointer>
#include <functional>

namespace sertavo {

class FrmEditMemory final : public WriteDialog {
    Q_OBJECT
public:
    explicit FrmEditMemory(App& app);
    ~FrmEditMemory() override;

    // How the owner window colours its hexadecimal cell k: red while edited, black after.
    using MarkCell = std::function<void(int k, bool red)>;

    // openEditMemory's part, before the modal show: the public members, then the access
    // width of the bus (16-bit access offered and chosen only on a 16-bit bus).
    void openFor(QWidget* owner, MarkCell markCell, int clickIndex, const QString& startAddress,
                 bool sixteenBitBus);

    // --- public members
    QPointer<QWidget> pfOwnerForm;
    int piClickIndex = 0;
    QString psStartAddress;

    void setMemoryAccess(int mode);
    void showMemoryData(int mode);

    void opnAccess_Click(int index) override;
    void cmdAction_Click(int index) override;
    void Form_Activate() override;

private:
    // The bus address of the double-clicked cell.
    int cellAddress() const;
    // Cells k0 and k0 + 1, the word of the double-clicked cell.
    void markWord(bool red);

    MarkCell markCell_;
};

} // namespace sertavo
