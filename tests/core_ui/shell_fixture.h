#pragma once
// Shared pieces of the shell's window tests: a program folder of the test's own, an
// App with a pinned random source, and stand-ins for the windows of the other
// subsystems that record what the core asks of them.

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

class FakeRegister final : public QWidget, public RegisterWindowApi {
public:
    explicit FakeRegister(Calls& c) : calls(c) { resize(200, 150); }
    void showRegisterValues() override { ++calls.registerRedraws; }
    Calls& calls;
};

class FakeDump final : public QWidget, public DumpWindowApi {
public:
    FakeDump(Calls& c, int area, const SimState& st) : calls(c), area(area), st(st) {
        resize(300, 200);
    }
    void showDumpWindow() override {
        calls.log << QStringLiteral("showDumpWindow %1").arg(area);
        parentWidget()->show(); // the frame
    }
    void refreshDump() override {
        ++calls.refreshDumps;
        if (st.dumpRefreshAll) ++calls.fullDumpRedraws;
    }
    void layoutForBus() override { calls.log << QStringLiteral("layoutForBus %1").arg(area); }
    Calls& calls;
    int area;
    const SimState& st;
};

// Every slot of the other subsystems gets a stand-in.
inline void installFakes(App& app, Calls& calls) {
    WindowRegistry& w = app.windows();
    w.add(WindowId::frmHard, WindowPlace::MdiChild, [&calls](App&) {
        calls.log << "create frmHard";
        return new FakeBoard(calls);
    });
    w.add(WindowId::frmRegister, WindowPlace::Owned,
          [&calls](App&) { return new FakeRegister(calls); });
    const std::array<WindowId, 3> dumps = {WindowId::frmDumpCDIO, WindowId::frmDumpC17,
                                           WindowId::frmDumpDRC};
    for (int area = 0; area < 3; ++area)
        w.add(dumps[area], WindowPlace::MdiChild,
              [&calls, area](App& a) { return new FakeDump(calls, area, a.sim.st); });
    for (WindowId id : {WindowId::frmDumpSel, WindowId::frmHint, WindowId::frmKAIROZU})
        w.add(id, WindowPlace::MdiChild, [](App&) {
            auto* p = new QWidget;
            p->resize(150, 100);
            return p;
        });
    for (WindowId id : {WindowId::frmDefault, WindowId::frmNavigation})
        w.add(id, WindowPlace::Unowned, [](App&) {
            auto* p = new QWidget;
            p->resize(300, 200);
            return p;
        });
    w.add(WindowId::frmNaviList, WindowPlace::Unowned, [](App&) {
        auto* d = new QDialog;
        d->resize(320, 240);
        return d;
    });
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
