#pragma once
// frmRegister: the register window, a separate window owned by the main window. It shows
// the eight registers in hexadecimal and as bit patterns, marks each changed byte red
// for three to four seconds, and opens the Register Write dialog on a double-click.

#include "memwin/register_view.h"

#include <QTimer>
#include <QWidget>
#include <array>

class QLabel;

namespace sertavo {

class App;
class CaptionPictures;
class ClickLabel;

class FrmRegister final : public QWidget {
    Q_OBJECT
public:
    // Where the window first stands, on the screen (twips).
    static constexpr int kStartTop = 1100, kStartLeft = 6800;

    FrmRegister(App& app, std::shared_ptr<RegisterShadow> shadow);
    ~FrmRegister() override;

    // Rewrites the captions and marks the bytes that changed; nothing while hidden.
    void showRegisterValues();
    // The write check of a double-click and the opening of the Register Write dialog.
    void editRegister(const QString& regName, int row, int half);
    void timRegister_Timer();

    // The Register Write dialog marks the half (0 high, 1 low) of the row it edits and
    // unmarks the row when it closes; the countdowns stay.
    void setHalfRed(int row, int half, bool red);

    // --- controls, rows 1 .. 9 (0: the header labels of lblVal, lblReg and lblBin)
    QLabel* lblValH(int row) const { return rows_[row].valH; }
    QLabel* lblValL(int row) const { return rows_[row].valL; }
    QLabel* lblBinH(int row) const { return rows_[row].binH; }
    QLabel* lblBinL(int row) const { return rows_[row].binL; }
    QLabel* lblReg(int row) const { return rows_[row].reg; }
    QLabel* lblVal0() const { return lblVal0_; }
    QLabel* lblBin0() const { return lblBin0_; }
    const QTimer& timRegister() const { return timRegister_; }
    const RegisterMarks& marks() const { return marks_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    struct Row {
        QLabel* valH = nullptr;
        QLabel* valL = nullptr;
        QLabel* binH = nullptr;
        QLabel* binL = nullptr;
        QLabel* reg = nullptr;
    };
    void buildRow(int row);
    void setRegisterCursor();
    void paintHalves(uint32_t halves);
    bool isShown() const { return !isHidden(); }

    App& app_;
    std::array<Row, kRegisterRowCount + 1> rows_{};
    QLabel* lblVal0_ = nullptr;
    QLabel* lblBin0_ = nullptr;
    CaptionPictures* captionPictures_ = nullptr;
    RegisterMarks marks_;
    const std::shared_ptr<RegisterShadow> shadow_;
    // The bytes the captions show now (-1: still the design captions), so that a
    // refresh builds no text for a byte that did not change.
    std::array<std::array<int, 2>, kRegisterRowCount + 1> shown_{};
    QTimer timRegister_;
};

// showRegisterValues of the register window when it exists.
void showRegisterValues(App& app);

} // namespace sertavo
