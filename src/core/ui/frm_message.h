#pragma once
// frmMessage: the transient yellow message window that App::showMessage and
// showMessageOnForm show. It hides itself after two ticks of its one-second timer
// once it is active, or at once on a click.

#include "core/ui/left_click.h"

#include <QTimer>
#include <QWidget>

class QLabel;

namespace sertavo {

class FrmMessage final : public QWidget {
    Q_OBJECT
public:
    FrmMessage();
    ~FrmMessage() override;

    QLabel* lblMessage() const { return lblMessage_; }
    // The window's tag: the seconds it still stays up, as decimal text.
    const QString& tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    const QTimer& timErase() const { return timErase_; }

    // Takes msg, sizes itself to it and stands centred below anchor (screen pixels),
    // with two seconds to stay up.
    void setMessage(const QString& msg, QPoint anchor);

    // Shows the window modeless, owned by owner's window, and activates it.
    void showOwnedBy(QWidget* owner);

    // Handlers.
    void Form_Activate();
    void timErase_Timer();
    void Form_Click();

protected:
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* lblMessage_ = nullptr;
    QTimer timErase_;
    QString tag_;
    LeftClick click_;
};

} // namespace sertavo
