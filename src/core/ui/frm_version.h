#pragma once
// frmVersion: the program's title window. During start-up it is the splash with an
// eight-step progress bar; later the tool bar's "Version" shows it. It closes after
// five seconds or on a click, but never while start-up or a restart is running.

#include "core/ui/left_click.h"

#include <QTimer>
#include <QWidget>
#include <array>

class QLabel;

namespace sertavo {

class App;

class FrmVersion final : public QWidget {
    Q_OBJECT
public:
    explicit FrmVersion(App& app);
    ~FrmVersion() override;

    // Shows the window modeless without owner (centred the first time), activates it
    // and redraws it at once. The caller lets pending window messages run.
    void showWindow();
    // Start-up: the progress text and an empty bar become visible.
    void showProgressBar();
    // The progress text and a bar of step eighths; both labels redrawn at once.
    void setProgress(const QString& text, int step);
    // The close routine, run at the end of start-up.
    void hideVersion();

    // Handlers.
    void Form_Activate();
    void timTimer_Timer();
    void closeRoutine();

    int versionCount() const { return versionCount_; }
    QLabel* lblProcess(int index) const { return lblProcess_.at(index); }
    QWidget* picProgress() const { return picProgress_; }
    const QTimer& timTimer() const { return timTimer_; }

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    App& app_;
    QWidget* client_ = nullptr;
    QWidget* picProgress_ = nullptr;
    std::array<QLabel*, 2> lblProcess_{};
    QTimer timTimer_;
    int versionCount_ = 0;
    bool placed_ = false;
    LeftClick click_;
};

} // namespace sertavo
