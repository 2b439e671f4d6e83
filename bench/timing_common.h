#pragma once
// What the timing programs share: a settings file to start from and the report of a
// series of measured ticks.

#include "core/ui/frm_mdi.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace sertavo::timing {

// The recommended settings, with board No5's IOS mode and the windows opened at
// start-up chosen by the caller.
inline QByteArray settingsIni(int ios, bool openWindows) {
    const QByteArray open = openWindows ? "1" : "0";
    return "[INIT]\r\nCABLECONNECTION=1\r\nMEMORYCLEAR=1\r\nTRANSFER=0\r\nCPUTYPE=0\r\n"
           "SA-TQ210-1=0\r\nSA-TQ210-3=2\r\nSA-TQ220=4\r\nCLOCK-TQ230=0\r\nCLOCK-TQ210-1=0\r\n"
           "CLOCK-TQ210-3=0\r\nCLOCK-TQ220=0\r\nCASCADE-TQ210-12=1\r\nCASCADE-TQ210-34=1\r\n"
           "IOS-TQ220=" +
           QByteArray::number(ios) + "\r\nMODE-TQ220=0\r\nOPENWINDOW1=" + open +
           "\r\nOPENWINDOW2=" + open + "\r\nOPENWINDOW3=" + open +
           "\r\nOPENWINDOW4=0\r\nOPENWINDOW5=0\r\n";
}

// Writes ini as the settings file in folder; false when it cannot be written.
inline bool writeSettings(const QTemporaryDir& folder, const QByteArray& ini) {
    QFile file(folder.filePath("SERTAVO.INI"));
    return file.open(QIODevice::WriteOnly) && file.write(ini) == ini.size();
}

// One tick of the main loop and the redraw that follows it in the event loop.
inline void tick(FrmMDI* mdi) {
    mdi->timTick_Timer();
    QCoreApplication::processEvents();
}

// The times of `ticks` ticks (microseconds), each after beforeTick(i), which is not timed.
template <class BeforeTick>
std::vector<double> measureTicks(FrmMDI* mdi, int ticks, BeforeTick&& beforeTick) {
    std::vector<double> us;
    us.reserve(static_cast<size_t>(ticks));
    QElapsedTimer t;
    for (int i = 0; i < ticks; ++i) {
        beforeTick(i);
        t.start();
        tick(mdi);
        us.push_back(double(t.nsecsElapsed()) / 1e3);
    }
    return us;
}

inline double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

// Prints mean, median, p99 and max of the tick times (microseconds); returns the mean.
inline double report(const char* what, const std::vector<double>& us) {
    double sum = 0;
    for (double u : us)
        sum += u;
    const double mean = sum / double(us.size());
    std::printf("%s, %zu ticks:\n", what, us.size());
    std::printf("  mean %8.2f us   median %8.2f us   p99 %8.2f us   max %8.2f us\n", mean,
                percentile(us, 0.5), percentile(us, 0.99), *std::max_element(us.begin(), us.end()));
    std::printf("  %.2f %% of the 20 ms tick (mean)\n", mean / 200.0);
    return mean;
}

} // namespace sertavo::timing
