#pragma once
// Shared pieces of the shell's window tests: a program folder of the test's own, an
// App with a pinned random source, and stand-ins for the windows and hooks of the
// other subsystems that record what the core asks of them.

#include "core/ui/app.h"
#include "core/ui/frm_mdi.h"
#include "core/ui/register_core_windows.h"
#include "core/ui/window_api.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace sertavo::test {

// The settings file with the recommended value of every key.
inline const char* const kRecommendedIni = "[INIT]\r\n"
                                           "CABLECONNECTION=1\r\n"
                                           "MEMORYCLEAR=1\r\n"
                                           "TRANSFER=0\r\n"
                                           "CPUTYPE=0\r\n"
                                           "SA-TQ210-1=0\r\n"
                                           "SA-TQ210-3=2\r\n"
                                           "SA-TQ220=4\r\n"
                                           "CLOCK-TQ230=0\r\n"
                                           "CLOCK-TQ210-1=0\r\n"
                                           "CLOCK-TQ210-3=0\r\n"
                                           "CLOCK-TQ220=0\r\n"
                                           "CASCADE-TQ210-12=1\r\n"
                                           "CASCADE-TQ210-34=1\r\n"
                                           "IOS-TQ220=5\r\n"
                                           "MODE-TQ220=0\r\n"
                                           "OPENWINDOW1=1\r\n"
                                           "OPENWINDOW2=1\r\n"
                                           "OPENWINDOW3=1\r\n"
                                           "OPENWINDOW4=0\r\n"
                                           "OPENWINDOW5=0\r\n";

class ProgramFolder {
public:
    QString path() const { return dir_.path(); }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile f(dir_.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void writeIni(const char* text = kRecommendedIni) const { write("SERTAVO.INI", text); }
    void copyBeep() const {
        QVERIFY(
            QFile::copy(QStringLiteral(SERTAVO_DATA_DIR "/BEEP.WAV"), dir_.filePath("BEEP.WAV")));
    }

private:
    QTemporaryDir dir_;
};

inline std::unique_ptr<App> makeApp(const ProgramFolder& folder) {
    auto app = std::make_unique<App>(folder.path(), std::make_unique<DefaultRandom>());
    app->sim.clockSeed = [] { return uint64_t{20260102030405}; };
    app->quit = [] {}; // a test has no event loop to end
    registerCoreWindows(*app);
    return app;
}

// What the stand-ins were asked to do.
struct Calls {
    QStringList log;
    int refreshDumps = 0;
    int fullDumpRedraws = 0;
    int registerRedraws = 0;
};

class FakeBoard final : public QWidget, public BoardWindowApi {
public:
    explicit FakeBoard(Calls& c) : calls(c) { resize(400, 300); }
    void setFormWidth() override { calls.log << "setFormWidth"; }
    Calls& calls;
};

// The memory windows' slots by area.
inline WindowId dumpWindow(int area) {
    static constexpr std::array<WindowId, 3> kDumps = {WindowId::frmDumpCDIO, WindowId::frmDumpC17,
                                                       WindowId::frmDumpDRC};
    return kDumps.at(static_cast<size_t>(area));
}

// Every slot of the other subsystems gets a plain stand-in window, and their hooks
// record what the core asks of them.
inline void installFakes(App& app, Calls& calls) {
    WindowRegistry& w = app.windows();
    w.add(WindowId::frmHard, WindowPlace::MdiChild, [&calls](App&) {
        calls.log << "create frmHard";
        return new FakeBoard(calls);
    });
    auto plain = [](int width, int height) {
        return [width, height](App&) {
            auto* p = new QWidget;
            p->resize(width, height);
            return p;
        };
    };
    w.add(WindowId::frmRegister, WindowPlace::Owned, plain(200, 150));
    for (int area = 0; area < 3; ++area)
        w.add(dumpWindow(area), WindowPlace::MdiChild, plain(300, 200));
    for (WindowId id : {WindowId::frmDumpSel, WindowId::frmHint, WindowId::frmKAIROZU})
        w.add(id, WindowPlace::MdiChild, plain(150, 100));
    for (WindowId id : {WindowId::frmDefault, WindowId::frmNavigation})
        w.add(id, WindowPlace::Unowned, plain(300, 200));
    w.add(WindowId::frmNaviList, WindowPlace::Unowned, [](App&) {
        auto* d = new QDialog;
        d->resize(320, 240);
        return d;
    });

    WindowHooks& h = app.hooks();
    h.showRegisterValues = [&app, &calls] {
        if (app.windows().existing(WindowId::frmRegister)) ++calls.registerRedraws;
    };
    h.refreshAllDumps = [&app, &calls] {
        for (int area = 0; area < 3; ++area) {
            if (!app.windows().existing(dumpWindow(area))) continue;
            ++calls.refreshDumps;
            if (app.sim.st.dumpRefreshAll) ++calls.fullDumpRedraws;
        }
    };
    h.showDumpWindow = [&app, &calls](int area) {
        calls.log << QStringLiteral("showDumpWindow %1").arg(area);
        app.windows().show(dumpWindow(area));
    };
    h.initDumpLayout = [&calls](int area) {
        calls.log << QStringLiteral("initDumpLayout %1").arg(area);
    };
}

// Runs f on the modal window that opens next, once it is up. Polls without blocking,
// since the code that opens it may let pending events run first.
template <class F> void onNextModal(F f) {
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, f] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            t->stop();
            t->deleteLater();
            f(m);
        }
    });
    t->start();
}

// A pixel position in the client area of the main window.
inline QPoint clientPos(App& app, WindowId id) {
    return app.windows().frame(id)->pos();
}

} // namespace sertavo::test
