#pragma once
// The pictures the generator writes, in sets by folder. Each set's source file draws its
// pictures; pictureSets lists the sets.

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace sertavo::picgen {

struct PictureJob {
    QString name; // the file name, exactly as the program asks for it
    // A null picture when it cannot be drawn as it must be; the reason is on stderr.
    std::function<QImage()> draw;
};

struct PictureSet {
    QString folder; // under the program folder
    std::function<std::vector<PictureJob>()> pictures;
};

std::vector<PictureSet> pictureSets();

// The circuit diagrams and their Half overlays (folder Kairozu).
std::vector<PictureJob> kairozuPictures();

// The register hint pages (folder HintData).
std::vector<PictureJob> hintPictures();

} // namespace sertavo::picgen
