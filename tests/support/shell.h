#pragma once
// A program of the test's own for window tests: a program folder holding SERTAVO.INI,
// an App on it with a pinned random source, the windows registered through the same
// functions main() calls, and start-up.
//
//     Shell shell(iniWith({{"CPUTYPE", "1"}}), {registerCoreWindows, registerBoardWindows});
//     shell.app->services().memory.refreshAllDumps = [&] { ... }; // stand-ins, before start-up
//     shell.boot();
//
// Start-up runs only at boot(), so what a test registers or installs in between takes
// the place of the real windows, services and start-up steps.

#include "core/ui/app.h"
#include "core/ui/frm_mdi.h"
#include "core/ui/register_core_windows.h"
#include "core/ui/startup.h"
#include "support/settings_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sertavo::test {

// A subsystem's registration function: registerCoreWindows, registerBoardWindows, ...
using Registration = void (*)(App&);

// For a program folder without SERTAVO.INI.
inline constexpr std::nullopt_t kNoSettingsFile = std::nullopt;

class Shell {
public:
    explicit Shell(const std::optional<std::string>& ini = iniWith(),
                   const std::vector<Registration>& registrations = {registerCoreWindows}) {
        if (ini) write(QStringLiteral("SERTAVO.INI"), QByteArray::fromStdString(*ini));
        app = std::make_unique<App>(folder(), std::make_unique<DefaultRandom>());
        app->sim.clockSeed = [] { return uint64_t{20260102030405}; };
        app->quit = [] {}; // a test has no event loop to end
        for (Registration r : registrations)
            r(*app);
    }
    ~Shell() { app.reset(); } // the App goes before its folder
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    std::unique_ptr<App> app;

    // Start-up, as main() runs it after the registrations.
    void boot() { runMain(*app); }

    FrmMDI* mainWindow() const { return app->existingMainWindow(); }

    // The program folder.
    QString folder() const { return dir_.path(); }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile f(dir_.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A folder that the build writes beside the test programs (the circuit diagrams, the
    // tours, the hints), linked into the program folder.
    void linkBuilt(const QString& name) const {
        const QString built = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
        QVERIFY2(QFile::exists(built), qPrintable(built));
        QVERIFY(QFile::link(built, dir_.filePath(name)));
    }
    // The program's own BEEP.WAV beside it.
    void copyBeep() const {
        QVERIFY(
            QFile::copy(QStringLiteral(SERTAVO_DATA_DIR "/BEEP.WAV"), dir_.filePath("BEEP.WAV")));
    }

private:
    QTemporaryDir dir_;
};

} // namespace sertavo::test
