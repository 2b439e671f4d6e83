#include "platform/ui/outside_picture.h"

#include "platform/bmp_header.h"
#include "platform/outside_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace sertavo {

namespace {

// The largest file a picture within kMaxPicturePixels can need: four bytes a pixel
// uncompressed, and room for headers, palettes and a format's own overhead.
constexpr std::size_t kMaxPictureFileBytes = kMaxPicturePixels * 4 + (1 << 20);

bool withinLimit(QSize size) {
    return qint64(size.width()) * size.height() <= kMaxPicturePixels;
}

} // namespace

QImage readOutsidePicture(const std::string& path) {
    try {
        const FileBytes file = readOutsideFile(path, kMaxPictureFileBytes);
        if (file.status != FileReadStatus::Read) return {};
        if (checkBmp(file.bytes).kind == BmpCheck::Kind::Damaged) return {};
        QByteArray data =
            QByteArray::fromRawData(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
        QBuffer buffer(&data);
        if (!buffer.open(QIODevice::ReadOnly)) return {};
        QImageReader reader(&buffer);
        reader.setAllocationLimit(static_cast<int>(kMaxPicturePixels * 4 / (1 << 20)) + 1);
        // The header's size, where the format tells it before decoding.
        const QSize announced = reader.size();
        if (announced.isValid() && !withinLimit(announced)) return {};
        QImage image;
        if (!reader.read(&image) || image.isNull() || !withinLimit(image.size())) return {};
        return image; // decoded into memory of its own, not the file's bytes
    } catch (...) {
        return {};
    }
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
