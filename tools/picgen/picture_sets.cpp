/*
 * Pairs each output folder with the function that lists its picture jobs.
 */
#include "picture_set.h"

namespace sertavo::picgen {

std::vector<PictureSet> pictureSets() {
    return {
        {QStringLiteral("Kairozu"), kairozuPictures},
        {QStringLiteral("HintData"), hintPictures},
    };
}

} // namespace sertavo::picgen
