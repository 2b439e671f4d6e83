#include "picture_set.h"

namespace sertavo::picgen {

std::vector<PictureSet> pictureSets() {
    return {
        {QStringLiteral("Kairozu"), kairozuPictures},
    };
}

} // namespace sertavo::picgen
