#pragma once
// frmDumpCDIO, frmDumpC17 and frmDumpDRC: the three memory windows, one class read from
// the table of their differences (dump_window_table.h). A window shows its area of the
// chip image as DumpCells and paints them in two picture boxes; it turns the mouse into
// the pointing status line, the Byte/Word layouts, the double-click that opens the
// Memory Write dialog and the keep-on-top box.

#include "memwin/dump_cells.h"
#include "memwin/ui/dump_glyphs.h"
#include "memwin/ui/dump_picture.h"
#include "memwin/ui/dump_window_table.h"

#include <QCursor>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

class QCheckBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;

namespace sertavo {

class App;

class FrmDump final : public QWidget {
    Q_OBJECT
public:
    FrmDump(App& app, int area, std::shared_ptr<DumpGlyphs> glyphs,
            std::shared_ptr<DumpShadow> shadow);
    ~FrmDump() override;

    int area() const { return area_; }
    const DumpWindowLook& look() const { return kDumpWindowLooks[area_]; }
    // Shown in the main window (hidden ones are neither redrawn nor laid out).
    bool isShown() const;
    // The sub-window that frames the window, or the window itself when it has none.
    const QWidget* outerFrame() const;

    // --- public member: 0 byte layout, 1 word layout
    int16_t piMode() const { return piMode_; }
    void setPiMode(int16_t mode) { piMode_ = mode; }

    // --- the routines of the memory windows' module that work on one window
    // The header (bus type, arrows, column captions) and layout of a shown window for
    // the bus, by piMode; nothing at all for a hidden one.
    void setDumpHeaderLittle() { setDumpHeader(); }
    void setDumpHeaderBig() { setDumpHeader(); }
    void setWordLayout() { applyLayout(1); }
    // Redraws the bytes that changed, or every byte, when shown.
    void refreshDump(DumpRedraw redraw = DumpRedraw::Changed);

    // --- handlers
    void cmbBit_Click(int i);
    void chkTopMost_Click();
    void timColor_Timer();
    void lblData_DblClick(int k);
    void lblASC_DblClick(int k);
    void Form_Activate();

    // --- what the Memory Write dialog uses
    // The caption of the first row label lblAdr(0), e.g. "18x".
    QString rowText() const;
    // Marks hexadecimal cell k red or black; its change count stays.
    void setHexRed(int k, bool red);
    // Left and Top of hexadecimal cell k in Picture1 and of ASCII cell k in Picture2
    // (twips).
    int hexCellLeft(int k) const { return picture1_->cellLeftTwips(k); }
    int hexCellTop(int k) const { return picture1_->cellTopTwips(k); }
    int asciiCellLeft(int k) const { return picture2_->cellLeftTwips(k); }

    // --- what the user sees, for tests
    QString cellCaption(int k) const;  // hexadecimal cell k
    QColor cellColour(int k) const;    // its text colour
    QString asciiCaption(int k) const; // ASCII cell k
    QColor asciiColour(int k) const;
    const DumpCells& cells() const { return cells_; }
    DumpPicture* picture1() const { return picture1_; }
    DumpPicture* picture2() const { return picture2_; }
    QLabel* lblCPUType() const { return lblCPUType_; }
    QLabel* lblPointAddress() const { return lblPointAddress_; }
    QLabel* lblPointSA() const { return lblPointSA_; }
    QCheckBox* chkTopMost() const { return chkTopMost_; }
    QPushButton* cmbBit(int i) const { return cmbBit_[i]; }
    QLabel* picInd(int i) const { return picInd_[i]; }
    const QTimer& timColor() const { return timColor_; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildControls();
    void setDumpHeader();
    void applyLayout(int mode);
    void pointAt(int k);
    void cellDblClick(int k, bool ascii);
    QMdiSubWindow* subWindow() const;

    App& app_;
    const int area_;
    const std::string rowText_;
    const std::shared_ptr<DumpGlyphs> glyphs_;
    const std::shared_ptr<DumpShadow> shadow_;
    const QCursor dblClickCursor_;
    DumpCells cells_;
    int16_t piMode_ = 1;

    std::array<QPushButton*, 2> cmbBit_{};
    QLabel* lblCPUType_ = nullptr;
    QCheckBox* chkTopMost_ = nullptr;
    DumpPicture* picture1_ = nullptr;
    DumpPicture* picture2_ = nullptr;
    std::array<QLabel*, 7> picInd_{};
    QLabel* lblPointAddress_ = nullptr;
    QLabel* lblPointSA_ = nullptr;
    QTimer timColor_;
    QPointer<QMdiArea> connectedArea_;
};

} // namespace sertavo
