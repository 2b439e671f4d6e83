#pragma once
// The application object: owns the simulator (shared state, settings, board model),
// the main window, the window registry and the core's services (messages, dialog,
// beep, start-up progress). Every window receives it. Tests build their own with their
// own program folder and a seeded random source.
//
// The App registers no window: each subsystem's registration function, called by
// main(), puts its windows into the registry (window_registry.h) and installs the
// routines it offers the other subsystems (services(), core/services.h).

#include "core/simulator.h"
#include "core/ui/beep.h"
#include "core/ui/window_registry.h"
#include "core/ui/window_steps.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QMdiArea;
class QWidget;

namespace sertavo {

class FrmMDI;
class FrmVersion;
class FrmMessage;
class FrmDialog;

class App final {
public:
    // programFolder holds SERTAVO.INI, BEEP.WAV and the data folders. Without rng the
    // simulator keeps its default generator (seeded from the date and time).
    explicit App(QString programFolder, std::unique_ptr<RandomSource> rng = nullptr);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Simulator sim;

    const QString& programFolder() const { return programFolder_; }
    WindowRegistry& windows() { return windows_; }
    // What the subsystems offer each other.
    Services& services() { return sim.services; }
    // What a subsystem's windows do at start-up and restart, installed when it registers
    // them; start-up and restart run them in this order.
    void addWindowSteps(WindowSteps steps) { windowSteps_.push_back(std::move(steps)); }
    const std::vector<WindowSteps>& windowSteps() const { return windowSteps_; }

    // --- main window
    // frmMDI, created (hidden) on first use; its tick runs from then on.
    FrmMDI* mainWindow();
    FrmMDI* existingMainWindow() const;
    // `mdiClientWnd`: the client area remembered by start-up and restart, the home of
    // the memory windows.
    QMdiArea* mdiClientWnd() const;
    void rememberMdiClient();

    // --- version window and start-up progress
    FrmVersion* versionWindow();
    // Shows msg centred in the splash's progress text and advances its bar.
    void showProgress(const QString& msg);
    int progressStep() const { return progressStep_; }

    // --- messages, dialog, beep
    void showMessage(const QString& msg);
    void showMessageOnForm(const QString& msg, QWidget* owner);
    // buttons 1: "OK" and "ｷｬﾝｾﾙ"; anything else: "OK" alone. Returns 1 for OK, 2 for
    // ｷｬﾝｾﾙ. Closing the dialog by Escape counts as ｷｬﾝｾﾙ when it is shown, else OK.
    int showDialog(const QString& msg, int buttons, const QString& title);
    FrmMessage* messageWindow();
    FrmDialog* dialogWindow();
    void openBeep();
    void playBeep();
    Beep& beep() { return beep_; }

    // --- shutdown
    // Hides and destroys every window, then ends the event loop through quit.
    void closeAllWindows();
    std::function<void()> quit;
    bool ended() const { return ended_; }
    void markEnded() { ended_ = true; }

private:
    QString programFolder_;
    Beep beep_;
    WindowRegistry windows_;
    std::vector<WindowSteps> windowSteps_;
    QPointer<FrmMDI> mdi_;
    QPointer<QMdiArea> mdiClientWnd_;
    QPointer<FrmMessage> message_;
    QPointer<FrmDialog> dialog_;
    int progressStep_ = 0;
    bool ended_ = false;
};

} // namespace sertavo
