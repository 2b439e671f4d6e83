#pragma once
// The core's own stand-ins for the subsystems it runs, for the shell's window tests
// (support/shell.h boots the program): two subsystems, A and B, whose window steps
// record that start-up or the restart ran them, and recorders in place of every service
// the core calls. They do nothing that a subsystem does, so no change in a subsystem can
// leave them behind; what the program's own windows do at start-up, at a restart and
// from the tool bar is tested with the program's own registrations.

#include "core/ui/app.h"
#include "core/ui/frm_mdi.h"
#include "support/shell.h"
#include "support/user_input.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace sertavo::test {

// Windows of the stand-ins' own, made only where a test reaches them: one in the main
// window's client area, one owned by the main window.
inline constexpr WindowId kStandInChild("frmStandInChild");
inline constexpr WindowId kStandInOwned("frmStandInOwned");

// What the core asked of the stand-ins.
struct Calls {
    // The window steps ("A load start-up", "B closeForRestart") and the services
    // ("openSelector 5010") in the order the core called them; the tick's two refreshes,
    // which any pause of the event loop may bring, are counted apart.
    QStringList log;
    int refreshAllDumps = 0;
    int showRegisterValues = 0;
    // What the guidance's tourShown answers.
    bool tourShown = false;
    // Called with each entry as it is logged, to look at the program at that moment.
    std::function<void(const QString& entry)> onCall;

    void record(const QString& entry) {
        log << entry;
        if (onCall) onCall(entry);
    }
};

inline void installStandIns(App& app, Calls& calls) {
    WindowRegistry& w = app.windows();
    w.add(kStandInChild, WindowPlace::MdiChild, [](App&) { return new QWidget; });
    w.add(kStandInOwned, WindowPlace::Owned, [](App&) { return new QWidget; });

    auto recorder = [&calls](const char* name) {
        return [&calls, name] { calls.record(QString::fromLatin1(name)); };
    };
    Services& s = app.services();
    s.memory.refreshAllDumps = [&calls] { ++calls.refreshAllDumps; };
    s.memory.showRegisterValues = [&calls] { ++calls.showRegisterValues; };
    s.memory.memoryCleared = recorder("memoryCleared");
    s.memory.registersInitialised = recorder("registersInitialised");
    s.memory.openSelector = [&calls](int leftTwips) {
        calls.record(QStringLiteral("openSelector %1").arg(leftTwips));
    };
    s.memory.hideSelector = recorder("hideSelector");
    s.memory.showRegisterWindow = recorder("showRegisterWindow");
    s.board.openDefaultSettings = recorder("openDefaultSettings");
    s.guide.showHintWindow = recorder("showHintWindow");
    s.guide.tourShown = [&calls] { return calls.tourShown; };
    s.guide.openTourList = recorder("openTourList");
    s.guide.loadNaviIndex = recorder("loadNaviIndex");

    for (const char* name : {"A", "B"}) {
        const QString n = QString::fromLatin1(name) + QLatin1Char(' ');
        auto step = [&calls, n](const char* what) {
            return [&calls, n, what](Start start) {
                calls.record(n + QLatin1String(what) +
                             (start == Start::Program ? QLatin1String(" start-up")
                                                      : QLatin1String(" restart")));
            };
        };
        WindowSteps steps;
        steps.beforeSplash = [&calls, n] { calls.record(n + QStringLiteral("beforeSplash")); };
        steps.load = step("load");
        steps.place = step("place");
        steps.openChosen = step("openChosen");
        steps.closeForRestart = [&calls, n] {
            calls.record(n + QStringLiteral("closeForRestart"));
        };
        app.addWindowSteps(std::move(steps));
    }
}

// A pixel position in the client area of the main window.
inline QPoint clientPos(App& app, WindowId id) {
    return app.windows().frame(id)->pos();
}

} // namespace sertavo::test
