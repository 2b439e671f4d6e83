#pragma once
// frmDialog: the modal yellow message dialog with an imitation title bar and "OK" or
// "OK" and "ｷｬﾝｾﾙ". App::showDialog fills and shows it; it stays loaded between uses.

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace sertavo {

class FrmDialog final : public QDialog {
    Q_OBJECT
public:
    explicit FrmDialog(QWidget* owner);
    ~FrmDialog() override;

    QLabel* lblDialogTitle() const { return lblDialogTitle_; }
    QLabel* lblMessage() const { return lblMessage_; }
    QPushButton* cmdAction(int index) const { return cmdAction_.at(index); }

    // Takes the message (its second line on) and the title, sizes itself to the text
    // and lays out the buttons: buttons 1 "OK" and "ｷｬﾝｾﾙ", anything else "OK" alone.
    void setMessage(const QString& msg, int buttons, const QString& title);
    // Shows the dialog modal, centred on its owner with the focus on "OK", and returns
    // the button that closed it.
    int ask();

    // The button that closed the dialog: 1 "OK", 2 "ｷｬﾝｾﾙ".
    int p_PushedButton = 1;

    void cmdAction_Click(int index);

    // Escape or a system close: "ｷｬﾝｾﾙ" when it is offered, else "OK".
    void reject() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* lblDialogTitle_ = nullptr;
    QLabel* lblMessage_ = nullptr;
    std::array<QPushButton*, 2> cmdAction_{};
};

} // namespace sertavo
