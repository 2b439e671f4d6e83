#pragma once
// frmDumpSel: the memory-window selector that the main window's "Memory Window" label
// drops down below the tool bar. Its buttons open the three memory windows and the
// Memory Read window, or hide them all; each click first hides the selector.

#include <QWidget>
#include <array>

class QPushButton;

namespace sertavo {

class App;

class FrmDumpSel final : public QWidget {
    Q_OBJECT
public:
    explicit FrmDumpSel(App& app);

    QPushButton* cmdAREA(int i) const { return cmdAREA_[i]; }
    void cmdAREA_Click(int i);

protected:
    void hideEvent(QHideEvent* e) override;

private:
    void openMemoryRead();
    void closeAll();

    App& app_;
    std::array<QPushButton*, 5> cmdAREA_{};
};

} // namespace sertavo
