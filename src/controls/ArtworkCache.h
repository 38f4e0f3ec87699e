#pragma once

#include "ImageMemory.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

namespace controls {

// Drawn pictures kept between runs, one file per device pixel ratio, so that a later start
// reads their pixels from the file instead of drawing every SVG again. A file counts only
// when it was written for the same key (a digest of whatever the drawings depend on) and
// holds exactly the sizes asked for. Each image has a checksum of its own and is read and
// checked only when it is asked for, so a picture not yet shown costs neither memory nor
// time; an image whose pixels do not match is not given out, and is drawn anew.
class ArtworkCache {
public:
    ArtworkCache(const QString& folder, qreal ratio, QByteArray key);
    ~ArtworkCache();
    Q_DISABLE_COPY_MOVE(ArtworkCache)

    // The user's cache folder for the game.
    [[nodiscard]] static QString standardFolder();

    // Opens the file and checks its header: false when it is missing, is no regular file,
    // or was not written for this key and exactly these sizes.
    bool open(const QList<QSize>& sizes);
    [[nodiscard]] bool isOpen() const { return file_ != nullptr; }
    // Image `index` of the open file, read whole and checked; nothing when it cannot be
    // read or its pixels are not those that were written.
    [[nodiscard]] std::optional<QImage> read(qsizetype index);
    void close();

    // Replaces the file whole, or leaves it as it was when it cannot be written: the game
    // then simply draws its pictures at the next start too.
    void store(const QList<QImage>& images) const;

    [[nodiscard]] const QString& path() const { return path_; }

private:
    QString folder_;
    QString path_;
    qreal ratio_;
    QByteArray key_;
    // Kept open while images are still to be read: a file renamed over it meanwhile does not
    // change what this one holds, and one changed in place fails the checksums.
    std::unique_ptr<QFile> file_;
    QList<QSize> sizes_;
    QList<qint64> offsets_;
    QList<quint64> checksums_;
    ImageMemory memory_;
};

} // namespace controls
