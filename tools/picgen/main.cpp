// Draws the pictures that the program reads from its folder: the circuit diagrams under
// Kairozu and the register hint pages under HintData. Run by the build with the program
// folder as its argument.

#include "picture_set.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

using namespace sertavo::picgen;

int main(int argc, char** argv) {
    // Drawing needs fonts but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    const QDir programFolder(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (const PictureSet& set : pictureSets()) {
        const QString folder = programFolder.filePath(set.folder);
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
            return 1;
        }
        for (const PictureJob& job : set.pictures()) {
            const QString path = QDir(folder).filePath(job.name);
            // A picture that cannot be drawn as it must be has said why.
            const QImage picture = job.draw();
            if (picture.isNull()) {
                ok = false;
                continue;
            }
            if (!picture.save(path, "BMP")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                ok = false;
            }
        }
    }
    return ok ? 0 : 1;
}
