#pragma once
// frmMDI: the main window. Its client area holds the child windows, its tool bar
// ToolBox opens the other windows and chooses the run mode, and its timer timTick is
// the program's main loop: each tick runs the simulation steps of the run mode, moves
// the tick mark and refreshes the register and memory windows.

#include "core/ui/tool_box.h"

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <cstdint>

class QMdiArea;
class QLabel;

namespace sertavo {

class App;
class ClickLabel;

class FrmMDI final : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMDI(App& app);
    ~FrmMDI() override;

    QMdiArea* mdiArea() const { return mdiArea_; }
    // The tool bar; windows that place themselves below it read its height.
    QWidget* toolBox() const { return toolBox_; }
    static constexpr int kToolBoxHeight = 15; // pixels

    // Selects run mode index (0 RUN, 1 STOP, 2 SLOW, 3 1-Time).
    void lblRunMode_Click(int index);
    // One tick of the main loop, by the run mode.
    void timTick_Timer();
    void moveTickShape();

    // Controls, by their names.
    QLabel* lblSimulationTick() const;
    QLabel* lblRunMode(int index) const;
    QLabel* lblMemoryWindow() const;
    QLabel* lblRegisterWindow() const;
    QLabel* lblRegisterHint() const;
    QLabel* lblVersion() const;
    QLabel* lblDefault() const;
    QLabel* lblNagigator() const;
    // The tick mark, painted by the tool bar over its labels.
    const TickShape* shpTick() const { return &toolBox_->tick(); }
    const QTimer& timTick() const { return timTick_; }

    // Simulation steps run so far (for measuring and for tests).
    uint64_t simulationSteps() const { return steps_; }

    // Ends the program without asking (used by the shutdown itself).
    void closeWithoutQuestion();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildToolBox();
    void setMenuCursor();
    void setTickInterval(int ms);
    void setTickShape(int left, int width);
    void doSimulation();
    void refreshWindows();
    void onTimer();

    void lblRunMode_MouseUp();
    void lblMemoryWindow_Click();
    void lblRegisterWindow_Click();
    void lblRegisterHint_Click();
    void lblVersion_Click();
    void lblDefault_Click();
    void lblNagigator_DblClick();

    App& app_;
    ToolBox* toolBox_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    ClickLabel* lblSimulationTick_ = nullptr;
    std::array<ClickLabel*, 4> lblRunMode_{};
    ClickLabel* lblMemoryWindow_ = nullptr;
    ClickLabel* lblRegisterWindow_ = nullptr;
    ClickLabel* lblRegisterHint_ = nullptr;
    ClickLabel* lblVersion_ = nullptr;
    ClickLabel* lblDefault_ = nullptr;
    ClickLabel* lblNagigator_ = nullptr;
    int tickLeft_ = 2;
    int tickWidth_ = 51;
    QTimer timTick_;
    bool inTick_ = false;
    bool closing_ = false;
    uint64_t steps_ = 0;
};

} // namespace sertavo
