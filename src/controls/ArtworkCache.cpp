#include "ArtworkCache.h"

#include "ArtworkCacheChecksum.h"
#include "files/GameFile.h"

#include <QDataStream>
#include <QDir>
#include <QStandardPaths>
#include <cstring>
#include <memory>

namespace controls {

namespace {

// The file: the magic, the key, the number of images, each one's width and height in device
// pixels and the checksum of the pixels (little-endian), then every image's premultiplied
// ARGB32 rows in the machine's byte order (which the key covers), each block starting on a
// 16-byte boundary.
const QByteArray kMagic = QByteArrayLiteral("Kranvik artwork2");
constexpr qint64 kAlignment = 16;
constexpr qsizetype kChecksumBytes = 8;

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

// Where the checksum stands in the header.
qsizetype checksumAt(const QByteArray& key, const QList<QSize>& sizes) {
    return kMagic.size() + key.size() + 4 + 8 * sizes.size();
}

QByteArray header(const QByteArray& key, const QList<QSize>& sizes, quint64 checksum) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData(kMagic.constData(), static_cast<int>(kMagic.size()));
    out.writeRawData(key.constData(), static_cast<int>(key.size()));
    out << static_cast<quint32>(sizes.size());
    for (const QSize size : sizes) {
        out << static_cast<quint32>(size.width()) << static_cast<quint32>(size.height());
    }
    out << checksum;
    bytes.resize(aligned(bytes.size()), '\0');
    return bytes;
}

quint64 storedChecksum(const QByteArray& header, qsizetype at) {
    quint64 checksum = 0;
    QDataStream in(header.mid(at, kChecksumBytes));
    in.setByteOrder(QDataStream::LittleEndian);
    in >> checksum;
    return checksum;
}

// One checksum over each image's own, so that the images need not lie side by side.
quint64 checksumOf(const QList<QImage>& images) {
    std::vector<std::uint64_t> each;
    each.reserve(images.size());
    for (const QImage& image : images) {
        each.push_back(artworkChecksum(
            {image.constBits(), static_cast<std::size_t>(pixelBytes(image.size()))}));
    }
    return artworkChecksum(
        {reinterpret_cast<const std::uint8_t*>(each.data()), each.size() * sizeof each[0]});
}

bool readFully(QFile& file, char* into, qint64 size) {
    while (size > 0) {
        const qint64 got = file.read(into, size);
        if (got <= 0) {
            return false;
        }
        into += got;
        size -= got;
    }
    return true;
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
    // Read, never mapped: another program may cut the file short or rewrite it at any time,
    // which would pull the pixels from under a mapping.
    const std::unique_ptr<QFile> file = files::openGameFile(path_);
    if (!file) {
        return std::nullopt;
    }
    const QByteArray expected = header(key_, sizes, 0);
    qint64 pixelsLength = 0;
    for (const QSize size : sizes) {
        pixelsLength += aligned(pixelBytes(size));
    }
    if (file->size() != expected.size() + pixelsLength) {
        return std::nullopt;
    }
    QByteArray stored = file->read(expected.size());
    const qsizetype at = checksumAt(key_, sizes);
    const quint64 checksum = storedChecksum(stored, at);
    stored.replace(at, kChecksumBytes, QByteArray(kChecksumBytes, '\0'));
    if (stored != expected) {
        return std::nullopt;
    }
    // One block for all the pixels, in 32-bit words so that every image starts aligned; it
    // lasts until the last image lets go of it.
    std::shared_ptr<quint32[]> pixels =
        std::make_shared_for_overwrite<quint32[]>(pixelsLength / kBytesPerPixel);
    if (!readFully(*file, reinterpret_cast<char*>(pixels.get()), pixelsLength)) {
        return std::nullopt;
    }
    QList<QImage> images;
    qint64 offset = 0;
    for (const QSize size : sizes) {
        QImage image(
            reinterpret_cast<const uchar*>(pixels.get()) + offset, size.width(), size.height(),
            bytesPerLine(size), QImage::Format_ARGB32_Premultiplied,
            [](void* owner) { delete static_cast<std::shared_ptr<quint32[]>*>(owner); },
            new std::shared_ptr<quint32[]>(pixels));
        image.setDevicePixelRatio(ratio_);
        images.append(image);
        offset += aligned(pixelBytes(size));
    }
    // Pixels changed after the file was written are drawn anew.
    if (checksumOf(images) != checksum) {
        return std::nullopt;
    }
    return images;
}

void ArtworkCache::store(const QList<QImage>& images) const {
    QList<QImage> pixels;
    QList<QSize> sizes;
    for (const QImage& image : images) {
        QImage converted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (converted.bytesPerLine() != bytesPerLine(converted.size())) {
            converted = converted.copy(); // rows without gaps
        }
        pixels.append(converted);
        sizes.append(image.size());
    }
    if (!QDir().mkpath(folder_)) {
        return;
    }
    // A new file is renamed over the old one, so a game still reading that one keeps it.
    files::GameFileReplacement file(path_);
    file.write(header(key_, sizes, checksumOf(pixels)));
    const QByteArray padding(kAlignment, '\0');
    for (const QImage& image : pixels) {
        file.write(QByteArrayView(image.constBits(), pixelBytes(image.size())));
        file.write(QByteArrayView(padding).first(aligned(pixelBytes(image.size())) -
                                                 pixelBytes(image.size())));
    }
    file.commit();
}

} // namespace controls
