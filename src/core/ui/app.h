#pragma once
// The application object: owns the simulator (shared state, settings, board model),
// the main window, the window registry and the core's services (messages, dialog,
// beep, start-up progress). Every window receives it. Tests build their own with their
// own program folder and a seeded random source.
//
// The App registers no window: each subsystem's registration function, called by
// main(), puts its windows into the registry (window_registry.h). A window that the
// core calls implements the interface of its slot (window_api.h); a module routine
// that the start-up calls (loadNaviIndex) is installed as a hook by the same function.

#include "core/simulator.h"
#include "core/ui/beep.h"
#include "core/ui/window_registry.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

class QMdiArea;
class QWidget;

namespace sertavo {

class FrmMDI;
class FrmVersion;
class FrmMessage;
class FrmDialog;

class App final : private DisplayHooks {
public:
    // programFolder holds SERTAVO.INI, BEEP.WAV and the data folders. Without rng the
    // simulator keeps its default generator (seeded from the date and time).
    explicit App(QString programFolder, std::unique_ptr<RandomSource> rng = nullptr);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Simulator sim;

    const QString& programFolder() const { return programFolder_; }
    WindowRegistry& windows() { return windows_; }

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

    // --- members of the other subsystems' windows; nothing happens while the window
    // is not registered.
    void setFormWidth();
    void showDumpWindow(int area);
    // Lays the memory window of area (0..2, or -1 for all three) out for the bus type and
    // redraws every shown memory window in full.
    void initDumpLayout(int area);
    void refreshAllDumps() override;
    void showRegisterValues() override;
    void loadNaviIndex();

    // Module routines of later subsystems that the core calls.
    struct Hooks {
        std::function<void()> loadNaviIndex;
    };
    Hooks& hooks() { return hooks_; }

    // Module-level data of a subsystem: one T per App, made on first use from App& (or
    // default-constructed), destroyed after every window.
    template <class T> T& module();

    // --- shutdown
    // Hides and destroys every window, then ends the event loop through quit.
    void closeAllWindows();
    std::function<void()> quit;
    bool ended() const { return ended_; }
    void markEnded() { ended_ = true; }

private:
    struct ModuleBase {
        virtual ~ModuleBase() = default;
    };
    template <class T> struct ModuleBox final : ModuleBase {
        template <class... A> explicit ModuleBox(A&&... a) : value(std::forward<A>(a)...) {}
        T value;
    };

    QString programFolder_;
    std::unordered_map<std::type_index, std::unique_ptr<ModuleBase>> modules_;
    Hooks hooks_;
    Beep beep_;
    WindowRegistry windows_;
    QPointer<FrmMDI> mdi_;
    QPointer<QMdiArea> mdiClientWnd_;
    QPointer<FrmMessage> message_;
    QPointer<FrmDialog> dialog_;
    int progressStep_ = 0;
    bool ended_ = false;
};

template <class T> T& App::module() {
    const std::type_index key(typeid(T));
    auto it = modules_.find(key);
    if (it == modules_.end()) {
        std::unique_ptr<ModuleBase> box;
        if constexpr (std::is_constructible_v<T, App&>)
            box = std::make_unique<ModuleBox<T>>(*this);
        else
            box = std::make_unique<ModuleBox<T>>();
        it = modules_.emplace(key, std::move(box)).first;
    }
    return static_cast<ModuleBox<T>&>(*it->second).value;
}

} // namespace sertavo
