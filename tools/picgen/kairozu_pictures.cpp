// Every file of the folder Kairozu, under the names the diagram window asks for.

#include "board/kairozu_choice.h"
#include "diagrams.h"
#include "picture_set.h"

#include <algorithm>
#include <cstdio>

namespace sertavo::picgen {

// The list is built once, on the first call, and lives until the program ends. References and
// pointers into it therefore stay valid. Names are compared exactly, case included, so
// "Tq210_add_half.bmp" must keep its casing to be found.
const std::vector<KairozuDrawing>& kairozuDrawings() {
    static const std::vector<KairozuDrawing> drawings = [] {
        std::vector<KairozuDrawing> d = {
            {QStringLiteral("TQ230_FULL_16BIT.BMP"),
             [] { return drawTQ230(Duplex::Full, DataBus::Bits16); }},
            {QStringLiteral("TQ230_FULL_8BIT.BMP"),
             [] { return drawTQ230(Duplex::Full, DataBus::Bits8); }},
            {QStringLiteral("TQ230_HALF_16BIT.BMP"),
             [] { return drawTQ230(Duplex::Half, DataBus::Bits16); }},
            {QStringLiteral("TQ230_HALF_8BIT.BMP"),
             [] { return drawTQ230(Duplex::Half, DataBus::Bits8); }},
            {QStringLiteral("TQ210_FULL.BMP"), [] { return drawTQ210(false); }},
            {QStringLiteral("TQ210_FULL_NEST.BMP"), [] { return drawTQ210(true); }},
            {QStringLiteral("TQ210_NEST.BMP"), drawTQ210Cascade},
            {QStringLiteral("Tq210_add_half.bmp"),
             [] { return drawHalfOverlay(Satellite::TQ210); }},
            {QStringLiteral("Tq220_add_half.bmp"),
             [] { return drawHalfOverlay(Satellite::TQ220); }},
        };
        // Adds TQ220_IOS_0.BMP through TQ220_IOS_7.BMP, making 17 drawings in all. Each lambda
        // captures its own ios by value.
        for (int ios = 0; ios < 8; ++ios)
            d.push_back(
                {QStringLiteral("TQ220_IOS_%1.BMP").arg(ios), [ios] { return drawTQ220(ios); }});
        return d;
    }();
    return drawings;
}

namespace {

// A linear search by exact name. The result points into the static list, or is nullptr when no
// drawing has that name.
const KairozuDrawing* findDrawing(const QString& name) {
    const auto& all = kairozuDrawings();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const KairozuDrawing& d) { return d.name == name; });
    return it == all.end() ? nullptr : &*it;
}

// The overlays the window can lay on diagram `name`, each once.
QStringList overlaysOn(const QString& name) {
    QStringList overlays;
    // Tries every choice for each diagram: 2 full/half values × 2 cascade values × 8 ios values =
    // 32 choices. Only choices whose main file is `name` count. An empty overlay means that choice
    // has none, and a repeated overlay is kept only once, in the order it first appears.
    for (int n = 0; n < kKairozuCount; ++n)
        for (unsigned fullHalf : {0x10u, 0u})
            for (bool cascade : {false, true})
                for (int ios = 0; ios < 8; ++ios) {
                    const KairozuFiles f = kairozuFiles(n, {fullHalf, 0, cascade, cascade, ios});
                    const QString overlay = QString::fromStdString(f.overlay);
                    if (QString::fromStdString(f.main) == name && !overlay.isEmpty() &&
                        !overlays.contains(overlay))
                        overlays << overlay;
                }
    return overlays;
}

} // namespace

QStringList kairozuFaults(const QString& name, const Drawing& drawing) {
    // Starts from the diagram's own layout faults. Each overlay is then drawn afresh and checked
    // against the diagram, and its faults are prefixed with its name, as in "Tq210_add_half.bmp:
    // …".
    QStringList faults = layoutFaults(drawing.layout);
    for (const QString& overlay : overlaysOn(name)) {
        const KairozuDrawing* o = findDrawing(overlay);
        if (!o) continue; // reported as a missing picture
        // The window lays its overlay at the diagram's top-left corner.
        for (const QString& f : overlayFaults(drawing.layout, o->draw().layout, QPointF(0, 0)))
            faults << overlay + QStringLiteral(": ") + f;
    }
    return faults;
}

// Checks all names before any job runs, and qFatal ends the program at the first name with no
// drawing. Each job's lambda holds a reference to its drawing in the static list, so the reference
// outlives the jobs.
std::vector<PictureJob> kairozuPictures() {
    // The diagram window names exactly these files; a diagram missing here, or drawn
    // under another name, stops the build.
    for (const std::string& name : kairozuFileNames())
        if (!findDrawing(QString::fromStdString(name)))
            qFatal("no circuit diagram is drawn for %s", name.c_str());

    std::vector<PictureJob> jobs;
    for (const KairozuDrawing& d : kairozuDrawings())
        jobs.push_back({d.name, [&d] {
                            const Drawing drawing = d.draw();
                            const QStringList faults = kairozuFaults(d.name, drawing);
                            if (faults.isEmpty()) return drawing.image;
                            std::fprintf(stderr, "circuit diagram %s:\n  %s\n", qPrintable(d.name),
                                         qPrintable(faults.join(QStringLiteral("\n  "))));
                            // The faults have already been printed here. A null image tells the
                            // caller that the picture failed, and main counts it as a failure
                            // without printing anything more.
                            return QImage();
                        }});
    return jobs;
}

} // namespace sertavo::picgen
