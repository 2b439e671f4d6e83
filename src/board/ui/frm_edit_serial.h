#pragma once
// frmEditSerial: the serial data generator. The learner types a 16-bit word, "Set"
// draws it as a timing diagram of the serial lines SDI, SCK and SLD, "Start" scrolls the
// diagram out of the window and hands the word to the board, whose SE LED then shows it
// pending. Shown modal; the caller reads pbCancel and psSerialData once it is hidden.

#include "board/serial_generator.h"

#include <QTimer>
#include <QWidget>
#include <array>
#include <string>

class QLabel;
class QPushButton;

namespace sertavo {

class App;
class HexEntryBox;

class FrmEditSerial final : public QWidget {
    Q_OBJECT
public:
    explicit FrmEditSerial(App& app);
    ~FrmEditSerial() override;

    // --- public members, read by the caller after the modal wait
    bool pbCancel() const { return gen_.pbCancel; }
    const std::string& psSerialData() const { return gen_.psSerialData; }

    // The board the word goes to (serialEditBoard, 0..3), shown as its number 1..4 in
    // lblAdr.
    void setBoardNumber(int number);

    // --- handlers
    void cmdAction_Click(int index);
    void timEnter_Timer();

    // --- controls and state
    const SerialGenerator& generator() const { return gen_; }
    QLabel* Picture1() const { return Picture1_; }
    QLabel* Label1() const { return Label1_; }
    QLabel* lblAdr() const { return lblAdr_; }
    HexEntryBox* txtWriteData() const { return txtWriteData_; }
    QPushButton* cmdAction(int index) const { return cmdAction_.at(index); }
    QLabel* Label2(int index) const { return Label2_.at(index); }
    QWidget* picDREQ_Cover() const { return picDREQ_Cover_; }
    QWidget* picDREQ_Data() const { return picDREQ_Data_; }
    // What is drawn on picDREQ_Data.
    const QPixmap& diagram() const { return diagram_; }
    const QTimer& timEnter() const { return timEnter_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Enter presses the focused button or else the default button, Esc the cancel
    // button; the entry box passes both on.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Form_Activate();
    void drawSerialWave();
    // Buttons, default button and the diagram's place as the generator holds them.
    void showState();

    App& app_;
    SerialGenerator gen_;
    int serialEditBoard_ = 0;
    QLabel* Picture1_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* lblAdr_ = nullptr;
    HexEntryBox* txtWriteData_ = nullptr;
    std::array<QPushButton*, 3> cmdAction_{};
    std::array<QLabel*, 3> Label2_{};
    QWidget* picDREQ_Cover_ = nullptr;
    QWidget* picDREQ_Data_ = nullptr;
    QPixmap diagram_;
    QTimer timEnter_;
};

} // namespace sertavo
