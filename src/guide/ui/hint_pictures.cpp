#include "guide/ui/hint_pictures.h"

#include "guide/hint_list.h"

#include <map>
#include <string>

namespace sertavo {

std::vector<HintImage> readHintPictures(const HintList& list, qint64 maxPixels,
                                        const DecodePicture& decode) {
    std::vector<HintImage> images;
    images.reserve(list.hints.size());
    // Every file named, with what it gave: its picture, or null.
    std::map<std::string, QPixmap> read;
    qint64 left = maxPixels;
    for (const HintEntry& hint : list.hints) {
        const std::string path = list.picturePath(hint);
        auto known = read.find(path);
        if (known == read.end()) {
            QPixmap picture;
            if (!path.empty()) {
                // A file larger than the budget left can need, or whose header gives more
                // pixels, is not decoded at all.
                const OutsidePictureFile file = readOutsidePictureFile(path, left);
                if (file.readable) {
                    QImage image = decode(file, left);
                    if (!image.isNull() && qint64(image.width()) * image.height() <= left) {
                        left -= qint64(image.width()) * image.height();
                        picture = QPixmap::fromImage(std::move(image));
                    }
                }
            }
            known = read.emplace(path, std::move(picture)).first;
        }
        if (known->second.isNull())
            images.push_back({QPixmap(), QString::fromStdString(hint.pictureFile)});
        else
            images.push_back({known->second, QString()});
    }
    return images;
}

} // namespace sertavo
