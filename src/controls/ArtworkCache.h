#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <optional>

namespace controls {

// Drawn pictures kept between runs, one file per device pixel ratio, so that a later start
// reads their pixels from the file instead of drawing every SVG again. A file counts only
// when it was written for the same key (a digest of whatever the drawings depend on), holds
// exactly the sizes asked for and its pixels match their checksum; anything else is drawn
// anew and written over it.
class ArtworkCache {
public:
    ArtworkCache(const QString& folder, qreal ratio, QByteArray key);

    // The user's cache folder for the game.
    [[nodiscard]] static QString standardFolder();

    [[nodiscard]] std::optional<QList<QImage>> load(const QList<QSize>& sizes) const;
    // Replaces the file whole, or leaves it as it was when it cannot be written: the game
    // then simply draws its pictures at the next start too.
    void store(const QList<QImage>& images) const;

    [[nodiscard]] const QString& path() const { return path_; }

private:
    QString folder_;
    QString path_;
    qreal ratio_;
    QByteArray key_;
};

} // namespace controls
