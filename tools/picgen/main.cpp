// Draws the pictures that the program reads from its folder: the circuit diagrams under
// Kairozu and the register hint pages under HintData. Run by the build with the program
// folder and the pictures the build expects (folder/name) as its arguments.

#include "picture_set.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

using namespace sertavo::picgen;

int main(int argc, char** argv) {
    // Drawing needs fonts but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program folder> [folder/picture ...]\n", argv[0]);
        return 2;
    }
    const QDir programFolder(QString::fromLocal8Bit(argv[1]));

    // The build tracks each picture as an output; a picture it does not know of would
    // never be redrawn, and one it expects but never gets would redraw at every build.
    if (argc > 2) {
        QStringList expected;
        for (int i = 2; i < argc; ++i)
            expected << QString::fromLocal8Bit(argv[i]);
        QStringList drawn;
        for (const PictureSet& set : pictureSets())
            for (const PictureJob& job : set.pictures())
                drawn << set.folder + QLatin1Char('/') + job.name;
        expected.sort();
        drawn.sort();
        if (expected != drawn) {
            for (const QString& name : drawn)
                if (!expected.contains(name))
                    std::fprintf(stderr, "drawn but not in pictures.cmake: %s\n", qPrintable(name));
            for (const QString& name : expected)
                if (!drawn.contains(name))
                    std::fprintf(stderr, "in pictures.cmake but not drawn: %s\n", qPrintable(name));
            return 1;
        }
    }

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
