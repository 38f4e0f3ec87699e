#include "ArtworkCache.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstring>
#include <memory>

namespace controls {

namespace {

// The file: the magic, the key, the number of images and each one's width and height in
// device pixels (little-endian 32-bit), then every image's premultiplied ARGB32 rows in the
// machine's byte order (which the key covers), each block starting on a 16-byte boundary.
const QByteArray kMagic = QByteArrayLiteral("Kranvik artwork1");
constexpr qint64 kAlignment = 16;

qint64 aligned(qint64 offset) {
    return (offset + kAlignment - 1) / kAlignment * kAlignment;
}

constexpr int kBytesPerPixel = 4;

qsizetype bytesPerLine(QSize size) {
    return qsizetype{kBytesPerPixel} * size.width();
}

qint64 pixelBytes(QSize size) {
    return bytesPerLine(size) * size.height();
}

QByteArray header(const QByteArray& key, const QList<QSize>& sizes) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData(kMagic.constData(), static_cast<int>(kMagic.size()));
    out.writeRawData(key.constData(), static_cast<int>(key.size()));
    out << static_cast<quint32>(sizes.size());
    for (const QSize size : sizes) {
        out << static_cast<quint32>(size.width()) << static_cast<quint32>(size.height());
    }
    bytes.resize(aligned(bytes.size()), '\0');
    return bytes;
}

} // namespace

ArtworkCache::ArtworkCache(const QString& folder, qreal ratio, QByteArray key)
    : folder_(folder), path_(QDir(folder).filePath(QStringLiteral("artwork@%1x.bin").arg(ratio))),
      ratio_(ratio), key_(std::move(key)) {}

QString ArtworkCache::standardFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("kranvik"));
}

std::optional<QList<QImage>> ArtworkCache::load(const QList<QSize>& sizes) const {
    // The mapping lasts as long as the file object, which the last image lets go of.
    auto file = std::make_shared<QFile>(path_);
    if (!file->open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray expected = header(key_, sizes);
    qint64 length = expected.size();
    for (const QSize size : sizes) {
        length += aligned(pixelBytes(size));
    }
    if (file->size() != length) {
        return std::nullopt;
    }
    const uchar* bytes = file->map(0, length);
    if (bytes == nullptr || std::memcmp(bytes, expected.constData(), expected.size()) != 0) {
        return std::nullopt;
    }
    QList<QImage> images;
    qint64 offset = expected.size();
    for (const QSize size : sizes) {
        QImage image(
            bytes + offset, size.width(), size.height(), bytesPerLine(size),
            QImage::Format_ARGB32_Premultiplied,
            [](void* owner) { delete static_cast<std::shared_ptr<QFile>*>(owner); },
            new std::shared_ptr<QFile>(file));
        image.setDevicePixelRatio(ratio_);
        images.append(image);
        offset += aligned(pixelBytes(size));
    }
    return images;
}

void ArtworkCache::store(const QList<QImage>& images) const {
    QList<QSize> sizes;
    for (const QImage& image : images) {
        sizes.append(image.size());
    }
    // A new file is renamed over the old one, so a game still mapping that one keeps it.
    if (!QDir().mkpath(folder_)) {
        return;
    }
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    file.write(header(key_, sizes));
    const QByteArray padding(kAlignment, '\0');
    for (const QImage& image : images) {
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < pixels.height(); ++y) {
            file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)),
                       bytesPerLine(pixels.size()));
        }
        file.write(padding.constData(),
                   aligned(pixelBytes(image.size())) - pixelBytes(image.size()));
    }
    file.commit();
}

} // namespace controls
