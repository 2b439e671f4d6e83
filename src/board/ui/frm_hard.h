#pragma once
// frmHard: the board window. It owns the model of its parts, draws it as circuit boards
// and turns the mouse into calls on the board's behaviour (BoardLogic), which keeps the
// parts and the simulator's wiring together. It redraws a part only when the model
// reports that part changed.

#include "board/board_host.h"
#include "board/board_layout.h"
#include "board/board_logic.h"
#include "board/side_windows.h"
#include "board/ui/part_row.h"
#include "board/ui/part_widget.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QMdiSubWindow;

namespace sertavo {

class App;

class FrmHard final : public QWidget,
                      public BoardHost,
                      private PartsObserver,
                      private PartMouseSink {
    Q_OBJECT
public:
    explicit FrmHard(App& app);
    ~FrmHard() override;

    // --- public members
    // Sizes the window to the boards present.
    void setFormWidth() { logic_.setFormWidth(); }

    BoardLogic& logic() { return logic_; }
    BoardParts& parts() { return parts_; }
    // The widget of a part: a PartWidget, a PartRow (the pins and the duty LEDs), a
    // QLabel or (for the lists) a QComboBox; nullptr for a part the window does not draw.
    QWidget* partWidget(PartId id) const;
    // Where a part shows: the widget that draws it and the part's rectangle in that
    // widget (all of it, unless the part is one of a row).
    struct PartSpot {
        QWidget* widget = nullptr;
        QRect rect;
    };
    PartSpot partSpot(PartId id) const;
    // Whether the part shows on the screen (its row or widget shown with it).
    bool partShown(PartId id) const;
    QComboBox* list(PartId id) const;
    const QTimer& timMotor() const { return timMotor_; }
    // Client width (pixels) for the outer width setFormWidth chose.
    int clientWidthFor(int outerTwips) const;

    // --- BoardHost
    void showMessage(const std::string& msg) override;
    int showDialog(const std::string& msg, int buttons, const std::string& title) override;
    void reshowForm(int outerWidthTwips) override;
    void setKAIROZU(int n) override;
    void changeKAIROZU(int n) override;
    void hideKAIROZU() override;
    void explainStrobe(int board, int picture) override;
    void openSerialDataGenerator(int board) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void partChanged(PartId id) override;
    void partMouse(PartId id, MouseAct act) override;
    QString partToolTip(const Part& part) override;

    void buildHolders();
    void buildParts();
    void buildStatics();
    void buildLabel(Part& part);
    void buildList(Part& part, QWidget* holder, const PartPlace& place);
    QWidget* holderWidget(Holder holder, int index) const;
    void setWidget(PartId id, QWidget* w);
    PartRow* rowIn(Holder holder, int index);
    QRect placed(const Part& part, QRect r) const;
    void applyWidth();
    void Form_Activate();
    void labelRXDConnectors();
    void updateMotorTimer();
    PartId listId(const QComboBox* combo) const;
    void listLostFocus(QComboBox* combo);
    QMdiSubWindow* subWindow() const;
    TwipsPoint formPlace() const;

    App& app_;
    BoardParts parts_;
    BoardLogic logic_;
    const PartCursors cursors_;
    BoardImageSet images_;
    std::vector<QWidget*> widgets_; // by part id
    // The rows of parts, each with its holder (a frame) and holder index.
    struct Row {
        Holder holder;
        int index;
        PartRow* row;
    };
    std::vector<Row> rows_;
    // The widgets parts lie in, by Holder and holder index: the window itself,
    // picBoard(0..6), fraPIO(0..4), fraCounter(0..4), Frame1.
    std::array<std::vector<QWidget*>, 5> holders_;
    QTimer timMotor_;
    int outerWidthTwips_ = kFormWideTwips;
    QPointer<QMdiSubWindow> connectedSub_;
};

} // namespace sertavo
