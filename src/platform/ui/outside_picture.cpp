#include "platform/ui/outside_picture.h"

#include "platform/bmp_header.h"
#include "platform/outside_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

namespace sertavo {

namespace {

// The largest file a picture of maxPixels can need: four bytes a pixel uncompressed,
// and room for headers, palettes and a format's own overhead.
std::size_t maxFileBytes(qint64 maxPixels) {
    return static_cast<std::size_t>(std::max<qint64>(maxPixels, 0)) * 4 + (1 << 20);
}

// Enough of a picture file for its header in every format that has one near its start.
constexpr std::size_t kHeaderBytes = 64 * 1024;

bool withinLimit(QSize size, qint64 maxPixels) {
    return qint64(size.width()) * size.height() <= maxPixels;
}

// Runs f with a reader over the bytes of file, which stay where they are.
template <class F> auto withReader(const std::string& bytes, F f) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return f(reader);
}

} // namespace

OutsidePictureFile readOutsidePictureFile(const std::string& path, qint64 maxPixels) {
    OutsidePictureFile picture;
    try {
        // The header's size, where the format tells it before decoding.
        const auto announcedIn = [](const std::string& bytes) {
            return withReader(bytes, [](QImageReader& r) { return r.size(); });
        };
        const auto tooLarge = [&](QSize announced) {
            return announced.isValid() && !withinLimit(announced, maxPixels);
        };
        // The header first, so that a file of many names, each too large by its header,
        // is not read whole under every name.
        FileBytes file = readOutsideFileStart(path, kHeaderBytes, maxFileBytes(maxPixels));
        if (file.status != FileReadStatus::Read) return picture;
        const QSize inHeader = announcedIn(file.bytes);
        if (tooLarge(inHeader)) return picture;
        // Nor is a file larger than the picture its header gives can need.
        const qint64 pixels =
            inHeader.isValid() ? qint64(inHeader.width()) * inHeader.height() : maxPixels;
        if (file.bytes.size() == kHeaderBytes) file = readOutsideFile(path, maxFileBytes(pixels));
        if (file.status != FileReadStatus::Read) return picture;
        if (checkBmp(file.bytes).kind == BmpCheck::Kind::Damaged) return picture;
        if (tooLarge(announcedIn(file.bytes))) return picture;
        picture.bytes = std::move(file.bytes);
        picture.readable = true;
    } catch (...) {
        picture = OutsidePictureFile();
    }
    return picture;
}

QImage decodeOutsidePicture(const OutsidePictureFile& file, qint64 maxPixels) {
    if (!file.readable) return {};
    try {
        return withReader(file.bytes, [maxPixels](QImageReader& reader) {
            const qint64 maxBytes = std::max<qint64>(maxPixels, 0) * 4;
            reader.setAllocationLimit(static_cast<int>(maxBytes / (1 << 20)) + 1);
            QImage image;
            if (!reader.read(&image) || image.isNull() || !withinLimit(image.size(), maxPixels))
                return QImage();
            return image; // decoded into memory of its own, not the file's bytes
        });
    } catch (...) {
        return {};
    }
}

QImage readOutsidePicture(const std::string& path) {
    return decodeOutsidePicture(readOutsidePictureFile(path));
}

QPixmap unreadablePicture(const QString& file, QSize size, qreal devicePixelRatio) {
    QPixmap pm(size * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(QColor(252, 252, 246));
    QPainter p(&pm);
    p.setPen(QColor(120, 120, 116));
    p.drawText(QRect(QPoint(0, 0), size).adjusted(12, 12, -12, -12),
               Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("画像を読み込めません。\n%1").arg(file));
    return pm;
}

} // namespace sertavo
