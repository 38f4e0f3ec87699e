#include "ArtworkCache.h"

#include "ArtworkCacheChecksum.h"
#include "files/GameFile.h"

#include <QDataStream>
#include <QDir>
#include <QStandardPaths>

namespace controls {

namespace {

// The file: the magic, the key, the number of images, each one's width and height in device
// pixels, then each one's checksum of its pixels (little-endian); then every image's
// premultiplied ARGB32 rows in the machine's byte order (which the key covers), each block
// starting on a 16-byte boundary.
const QByteArray kMagic = QByteArrayLiteral("Kranvik artwork4");
constexpr qint64 kAlignment = 16;
constexpr qsizetype kChecksumBytes = 8;
constexpr int kBytesPerPixel = 4;

qint64 aligned(qint64 offset) {
    return (offset + kAlignment - 1) / kAlignment * kAlignment;
}

qsizetype bytesPerLine(QSize size) {
    return qsizetype{kBytesPerPixel} * size.width();
}

qint64 pixelBytes(QSize size) {
    return bytesPerLine(size) * size.height();
}

// Where the checksums stand in the header.
qsizetype checksumsAt(const QByteArray& key, const QList<QSize>& sizes) {
    return kMagic.size() + key.size() + 4 + 8 * sizes.size();
}

QByteArray header(const QByteArray& key, const QList<QSize>& sizes,
                  const QList<quint64>& checksums) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData(kMagic.constData(), static_cast<int>(kMagic.size()));
    out.writeRawData(key.constData(), static_cast<int>(key.size()));
    out << static_cast<quint32>(sizes.size());
    for (const QSize size : sizes) {
        out << static_cast<quint32>(size.width()) << static_cast<quint32>(size.height());
    }
    for (const quint64 checksum : checksums) {
        out << checksum;
    }
    bytes.resize(aligned(bytes.size()), '\0');
    return bytes;
}

QList<quint64> storedChecksums(const QByteArray& header, qsizetype at, qsizetype count) {
    QList<quint64> checksums(count);
    QDataStream in(header.mid(at, count * kChecksumBytes));
    in.setByteOrder(QDataStream::LittleEndian);
    for (quint64& checksum : checksums) {
        in >> checksum;
    }
    return checksums;
}

quint64 checksumOf(const QImage& image) {
    return artworkChecksum({image.constBits(), static_cast<std::size_t>(pixelBytes(image.size()))});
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

// Rows without gaps, in the file's pixel format.
QImage packed(const QImage& image) {
    QImage converted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (converted.bytesPerLine() != bytesPerLine(converted.size())) {
        converted = converted.copy();
    }
    return converted;
}

} // namespace

ArtworkCache::ArtworkCache(const QString& folder, qreal ratio, QByteArray key)
    : folder_(folder), path_(QDir(folder).filePath(QStringLiteral("artwork@%1x.bin").arg(ratio))),
      ratio_(ratio), key_(std::move(key)) {}

ArtworkCache::~ArtworkCache() = default;

QString ArtworkCache::standardFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("kranvik"));
}

bool ArtworkCache::open(const QList<QSize>& sizes) {
    close();
    // Read, never mapped: another program may cut the file short or rewrite it at any time,
    // which would pull the pixels from under a mapping.
    std::unique_ptr<QFile> file = files::openGameFile(path_);
    if (!file) {
        return false;
    }
    const QByteArray expected = header(key_, sizes, QList<quint64>(sizes.size(), 0));
    QList<qint64> offsets;
    qint64 end = expected.size();
    for (const QSize size : sizes) {
        offsets.append(end);
        end += aligned(pixelBytes(size));
    }
    if (file->size() != end) {
        return false;
    }
    QByteArray stored = file->read(expected.size());
    if (stored.size() != expected.size()) {
        return false;
    }
    const qsizetype at = checksumsAt(key_, sizes);
    const QList<quint64> checksums = storedChecksums(stored, at, sizes.size());
    stored.replace(at, sizes.size() * kChecksumBytes,
                   QByteArray(sizes.size() * kChecksumBytes, '\0'));
    if (stored != expected) {
        return false;
    }
    file_ = std::move(file);
    sizes_ = sizes;
    offsets_ = offsets;
    checksums_ = checksums;
    return true;
}

std::optional<QImage> ArtworkCache::read(qsizetype index) {
    if (!file_ || index < 0 || index >= sizes_.size()) {
        return std::nullopt;
    }
    const QSize size = sizes_.at(index);
    QImage image = memory_.image(size);
    if (image.isNull() || image.bytesPerLine() != bytesPerLine(size) ||
        !file_->seek(offsets_.at(index)) ||
        !readFully(*file_, reinterpret_cast<char*>(image.bits()), pixelBytes(size))) {
        return std::nullopt;
    }
    // Pixels changed after the file was written are drawn anew.
    if (checksumOf(image) != checksums_.at(index)) {
        return std::nullopt;
    }
    image.setDevicePixelRatio(ratio_);
    return image;
}

void ArtworkCache::close() {
    file_.reset();
    sizes_.clear();
    offsets_.clear();
    checksums_.clear();
}

void ArtworkCache::store(const QList<QImage>& images) const {
    QList<QSize> sizes;
    QList<quint64> checksums;
    for (const QImage& image : images) {
        sizes.append(image.size());
        checksums.append(checksumOf(packed(image)));
    }
    if (!QDir().mkpath(folder_)) {
        return;
    }
    // A new file is renamed over the old one, so a game still reading that one keeps it.
    files::GameFileReplacement file(path_);
    file.write(header(key_, sizes, checksums));
    const QByteArray padding(kAlignment, '\0');
    for (const QImage& image : images) {
        const QImage pixels = packed(image);
        const qint64 bytes = pixelBytes(pixels.size());
        file.write(QByteArrayView(pixels.constBits(), bytes));
        file.write(QByteArrayView(padding).first(aligned(bytes) - bytes));
    }
    file.commit();
}

} // namespace controls
