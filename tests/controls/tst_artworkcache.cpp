// The drawn artwork kept between runs: a later start takes it from the file, a file that
// does not hold exactly this artwork is drawn anew and written over, and a folder that
// cannot be written only costs the drawing.

#include "controls/Artwork.h"
#include "controls/ArtworkCache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <functional>

using controls::kSpriteCount;
using controls::Sprite;

namespace {

// The header: 16 bytes of magic, a 32-byte key, the number of images at 48 and their
// sizes from 52; the first image (the backdrop) starts on the next 16-byte boundary.
constexpr qsizetype kCountAt = 48;
constexpr qsizetype kSizesAt = 52;

qsizetype firstPixelAt(const QByteArray& file) {
    quint32 count = 0;
    std::memcpy(&count, file.constData() + kCountAt, sizeof count);
    return (kSizesAt + 8 * qsizetype{count} + 15) / 16 * 16;
}

bool sameImage(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.devicePixelRatio() == b.devicePixelRatio() &&
           a.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
               b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Every frame of every picture, and every glyph strip, the same in both.
bool sameArtwork(const controls::Artwork& a, const controls::Artwork& b) {
    for (int s = 0; s < kSpriteCount; ++s) {
        const auto sprite = static_cast<Sprite>(s);
        const platform::AnimatedPicture& pictureA = a.picture(sprite);
        const platform::AnimatedPicture& pictureB = b.picture(sprite);
        if (pictureA.frameCount() != pictureB.frameCount() || pictureA.size() != pictureB.size()) {
            return false;
        }
        for (int i = 0; i < pictureA.frameCount(); ++i) {
            if (!sameImage(pictureA.frameImage(i), pictureB.frameImage(i))) {
                return false;
            }
        }
        if (sprite >= Sprite::GlyphArrow && !sameImage(a.strip(sprite), b.strip(sprite))) {
            return false;
        }
    }
    return true;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString cachePath(const QTemporaryDir& folder, qreal ratio) {
    return controls::ArtworkCache(folder.path(), ratio, {}).path();
}

} // namespace

class TestArtworkCache : public QObject {
    Q_OBJECT

private slots:
    void laterStartsTakeTheArtworkFromTheFile();
    void aFileNotForThisArtworkIsDrawnAnew_data();
    void aFileNotForThisArtworkIsDrawnAnew();
    void eachRatioHasItsOwnFile();
    void picturesOutliveTheirFile();
    void anUnwritableFolderOnlyCostsTheDrawing();
};

void TestArtworkCache::laterStartsTakeTheArtworkFromTheFile() {
    const QTemporaryDir folder;
    const controls::Artwork drawn(1.0);
    {
        const controls::Artwork first(1.0, folder.path());
        QVERIFY(sameArtwork(first, drawn));
    }
    const QString path = cachePath(folder, 1.0);
    QVERIFY(QFile::exists(path));
    {
        const controls::Artwork second(1.0, folder.path());
        QVERIFY(sameArtwork(second, drawn));
    }

    // A pixel changed in the file shows in the next start's backdrop: it was read, not drawn.
    QByteArray bytes = contents(path);
    const QRgb marked = qRgba(1, 2, 3, 255);
    std::memcpy(bytes.data() + firstPixelAt(bytes), &marked, sizeof marked);
    write(path, bytes);
    const controls::Artwork third(1.0, folder.path());
    QCOMPARE(third.picture(Sprite::Backdrop).frameImage(0).pixel(0, 0), marked);
    QCOMPARE(drawn.picture(Sprite::Backdrop).frameImage(0).pixel(0, 0) == marked, false);
}

void TestArtworkCache::aFileNotForThisArtworkIsDrawnAnew_data() {
    QTest::addColumn<std::function<void(QByteArray&)>>("spoil");
    QTest::addRow("empty") << std::function([](QByteArray& b) { b.clear(); });
    QTest::addRow("cut short") << std::function([](QByteArray& b) { b.chop(1); });
    QTest::addRow("longer") << std::function([](QByteArray& b) { b.append('\0'); });
    QTest::addRow("other magic") << std::function([](QByteArray& b) { b[0] = 'k'; });
    QTest::addRow("other key") << std::function([](QByteArray& b) { b[20] = char(b[20] ^ 1); });
    QTest::addRow("other count") << std::function([](QByteArray& b) { ++b[kCountAt]; });
    // The backdrop turned on its side holds as many bytes.
    QTest::addRow("other sizes") << std::function([](QByteArray& b) {
        const quint32 backdrop[2] = {600, 800};
        std::memcpy(b.data() + kSizesAt, backdrop, sizeof backdrop);
    });
}

void TestArtworkCache::aFileNotForThisArtworkIsDrawnAnew() {
    QFETCH(std::function<void(QByteArray&)>, spoil);
    const QTemporaryDir folder;
    { const controls::Artwork first(1.0, folder.path()); }
    const QString path = cachePath(folder, 1.0);
    const QByteArray good = contents(path);
    QByteArray spoiled = good;
    spoil(spoiled);
    QVERIFY(spoiled != good);
    write(path, spoiled);

    const controls::Artwork next(1.0, folder.path());
    QVERIFY(sameArtwork(next, controls::Artwork(1.0)));
    QCOMPARE(contents(path), good);
}

void TestArtworkCache::eachRatioHasItsOwnFile() {
    const QTemporaryDir folder;
    { const controls::Artwork one(1.0, folder.path()); }
    { const controls::Artwork oneAndHalf(1.5, folder.path()); }
    const QByteArray atOne = contents(cachePath(folder, 1.0));
    QVERIFY(!atOne.isEmpty());
    QVERIFY(contents(cachePath(folder, 1.5)).size() > atOne.size());

    const controls::Artwork again(1.5, folder.path());
    QVERIFY(sameArtwork(again, controls::Artwork(1.5)));
    QCOMPARE(contents(cachePath(folder, 1.0)), atOne);
}

// A picture keeps its pixels while the file it came from is replaced or removed.
void TestArtworkCache::picturesOutliveTheirFile() {
    const QTemporaryDir folder;
    { const controls::Artwork first(1.0, folder.path()); }
    platform::AnimatedPicture waves;
    QImage arrows;
    {
        const controls::Artwork cached(1.0, folder.path());
        waves = cached.picture(Sprite::Waves);
        arrows = cached.strip(Sprite::GlyphArrow);
    }
    const QString path = cachePath(folder, 1.0);
    QByteArray other = contents(path);
    other[20] = char(other[20] ^ 1);
    write(path, other);
    { const controls::Artwork redrawn(1.0, folder.path()); }
    QVERIFY(QFile::remove(path));

    const controls::Artwork drawn(1.0);
    for (int i = 0; i < waves.frameCount(); ++i) {
        QVERIFY(sameImage(waves.frameImage(i), drawn.picture(Sprite::Waves).frameImage(i)));
    }
    QVERIFY(sameImage(arrows, drawn.strip(Sprite::GlyphArrow)));
}

void TestArtworkCache::anUnwritableFolderOnlyCostsTheDrawing() {
    const QTemporaryDir folder;
    // A file where the folder should be: nothing can be made inside it.
    const QString blocked = QDir(folder.path()).filePath(QStringLiteral("blocked"));
    write(blocked, "not a folder");
    const controls::Artwork artwork(1.0, blocked);
    QVERIFY(sameArtwork(artwork, controls::Artwork(1.0)));
    QCOMPARE(contents(blocked), QByteArray("not a folder"));
}

QTEST_MAIN(TestArtworkCache)
#include "tst_artworkcache.moc"
