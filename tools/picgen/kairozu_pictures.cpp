// Every file of the folder Kairozu, under the names the diagram window asks for.

#include "board/kairozu_choice.h"
#include "diagrams.h"
#include "picture_set.h"

#include <algorithm>

namespace sertavo::picgen {

std::vector<PictureJob> kairozuPictures() {
    std::vector<PictureJob> jobs = {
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
        {QStringLiteral("Tq210_add_half.bmp"), [] { return drawHalfOverlay(Satellite::TQ210); }},
        {QStringLiteral("Tq220_add_half.bmp"), [] { return drawHalfOverlay(Satellite::TQ220); }},
    };
    for (int ios = 0; ios < 8; ++ios)
        jobs.push_back(
            {QStringLiteral("TQ220_IOS_%1.BMP").arg(ios), [ios] { return drawTQ220(ios); }});

    // The diagram window names exactly these files; a diagram missing here, or drawn
    // under another name, stops the build.
    for (const std::string& name : kairozuFileNames()) {
        const QString wanted = QString::fromStdString(name);
        if (std::none_of(jobs.begin(), jobs.end(),
                         [&](const PictureJob& j) { return j.name == wanted; }))
            qFatal("no circuit diagram is drawn for %s", name.c_str());
    }
    return jobs;
}

} // namespace sertavo::picgen
