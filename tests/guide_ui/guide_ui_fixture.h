#pragma once
// The guidance windows inside a started program of their own (support/shell.h) with the
// core's windows, and guidance files of the test's own in its program folder.

#include "core/ui/register_core_windows.h"
#include "guide/cp932.h"
#include "guide/ui/register_guide_windows.h"
#include "support/shell.h"
#include "support/user_input.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <string>

namespace sertavo::test {

// No window of the other subsystems opens at start, the hint window only when a test asks
// for it.
class GuideProgram : public Shell {
public:
    explicit GuideProgram(const std::string& ini = openingIni())
        : Shell(ini, {registerCoreWindows, registerGuideWindows}) {}

    // Writes text (UTF-8, lines ending in LF) as the program reads its guidance files:
    // CP932 with CR LF, in folder (NaviData or HintData) of the program folder.
    void writeText(const QString& folder, const QString& name, const std::string& text) const {
        std::string crlf;
        for (char c : text)
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        std::string bytes;
        QVERIFY(encodeCp932(crlf, bytes));
        writeFile(folder, name, QByteArray::fromStdString(bytes));
    }
    void writeFile(const QString& folder, const QString& name, const QByteArray& bytes) const {
        QVERIFY(QDir(this->folder()).mkpath(folder));
        write(folder + QLatin1Char('/') + name, bytes);
    }
    // A hint picture: a BMP of one colour.
    void writePicture(const QString& name, QSize size, const QColor& colour) const {
        QVERIFY(QDir(folder()).mkpath(QStringLiteral("HintData")));
        QImage img(size, QImage::Format_RGB32);
        img.fill(colour);
        QVERIFY(img.save(folder() + QStringLiteral("/HintData/") + name, "BMP"));
    }
    bool removeFile(const QString& path) const { return QFile::remove(folder() + "/" + path); }

    // Start-up, then STOP, so that no tick runs between a test's steps.
    void start() {
        boot();
        app->mainWindow()->lblRunMode_Click(1);
    }
};

} // namespace sertavo::test
