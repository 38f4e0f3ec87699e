// The drawn artwork kept between runs: a later start takes it from the file, a file that
// does not hold exactly this artwork is drawn anew and written over, and a folder that
// cannot be written only costs the drawing.

#include "controls/Artwork.h"
#include "controls/ArtworkCache.h"
#include "support/FifoRescue.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using controls::kSpriteCount;
using controls::Sprite;

namespace {

// The header: 16 bytes of magic, a 32-byte key, the number of images at 48, their sizes
// from 52 and each image's 8-byte checksum after them, the backdrop's first; the first image
// (the backdrop) starts on the next 16-byte boundary, and each image after it on one too.
constexpr qsizetype kKeyAt = 16;
constexpr qsizetype kKeySize = 32;
constexpr qsizetype kCountAt = 48;
constexpr qsizetype kSizesAt = 52;

qsizetype imageCount(const QByteArray& file) {
    quint32 count = 0;
    std::memcpy(&count, file.constData() + kCountAt, sizeof count);
    return count;
}

QList<QSize> storedSizes(const QByteArray& file) {
    QList<QSize> sizes;
    for (qsizetype i = 0; i < imageCount(file); ++i) {
        quint32 size[2] = {};
        std::memcpy(size, file.constData() + kSizesAt + 8 * i, sizeof size);
        sizes.append(QSize(static_cast<int>(size[0]), static_cast<int>(size[1])));
    }
    return sizes;
}

qsizetype checksumAt(const QByteArray& file) {
    return kSizesAt + 8 * imageCount(file);
}

qsizetype aligned(qsizetype offset) {
    return (offset + 15) / 16 * 16;
}

qsizetype firstPixelAt(const QByteArray& file) {
    return aligned(checksumAt(file) + 8 * imageCount(file));
}

// Where image `index` starts: the images are each frame of each picture in the table's order,
// a glyph's strip after its frames.
qsizetype imageAt(const QByteArray& file, qsizetype index) {
    qsizetype at = firstPixelAt(file);
    const QList<QSize> sizes = storedSizes(file);
    for (qsizetype i = 0; i < index; ++i) {
        at += aligned(qsizetype{4} * sizes[i].width() * sizes[i].height());
    }
    return at;
}

// The boat's last frame: after the backdrop and the ring's three frames, the fifth of the
// boat's.
constexpr qsizetype kLastBoatFrame = 1 + 3 + 4;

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

// The game starts on a cache spoiled by `spoil`: it draws the artwork anew and puts the
// good file back for the starts after.
void spoiledFileIsDrawnAnewAndReplaced(const std::function<void(QByteArray&)>& spoil) {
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

} // namespace

class TestArtworkCache : public QObject {
    Q_OBJECT

private slots:
    void laterStartsTakeTheArtworkFromTheFile();
    void aFileChangedUnderTheGameCannotCrashIt_data();
    void aFileChangedUnderTheGameCannotCrashIt();
    void wrongPixelsAreDrawnAnewAndReplaced_data();
    void wrongPixelsAreDrawnAnewAndReplaced();
    void aNameThatIsNotARegularFileIsNeitherReadNorReplaced_data();
    void aNameThatIsNotARegularFileIsNeitherReadNorReplaced();
    void aFileNotForThisArtworkIsDrawnAnew_data();
    void aFileNotForThisArtworkIsDrawnAnew();
    void eachRatioHasItsOwnFile();
    void aPictureIsReadWhenFirstShown();
    void aPictureDamagedBeforeItIsShownIsDrawnAnewAndReplaced_data();
    void aPictureDamagedBeforeItIsShownIsDrawnAnewAndReplaced();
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

    // A pixel changed in the stored pictures shows in the next start's backdrop: it was read,
    // not drawn.
    const QByteArray file = contents(path);
    controls::ArtworkCache cache(folder.path(), 1.0, file.mid(kKeyAt, kKeySize));
    QVERIFY(cache.open(storedSizes(file)));
    QList<QImage> stored;
    for (qsizetype i = 0; i < imageCount(file); ++i) {
        const std::optional<QImage> image = cache.read(i);
        QVERIFY(image.has_value());
        stored.append(*image);
    }
    cache.close();
    const QRgb marked = qRgba(1, 2, 3, 255);
    stored[0].setPixel(0, 0, marked);
    cache.store(stored);
    const controls::Artwork third(1.0, folder.path());
    QCOMPARE(third.picture(Sprite::Backdrop).frameImage(0).pixel(0, 0), marked);
    QCOMPARE(drawn.picture(Sprite::Backdrop).frameImage(0).pixel(0, 0) == marked, false);
}

// Another program cuts the file short or writes it anew while the game shows its pictures:
// the game keeps them, whole.
void TestArtworkCache::aFileChangedUnderTheGameCannotCrashIt_data() {
    QTest::addColumn<std::function<void(const QString&)>>("change");

    QTest::addRow("cut to nothing")
        << std::function([](const QString& path) { QVERIFY(QFile::resize(path, 0)); });
    QTest::addRow("cut to 100000 bytes")
        << std::function([](const QString& path) { QVERIFY(QFile::resize(path, 100000)); });
    // As `cp` does it: emptied, then filled again.
    QTest::addRow("the same bytes copied over it in place")
        << std::function([](const QString& path) {
               const QByteArray bytes = contents(path);
               write(path, bytes);
           });
}

void TestArtworkCache::aFileChangedUnderTheGameCannotCrashIt() {
    QFETCH(std::function<void(const QString&)>, change);
    const QTemporaryDir folder;
    { const controls::Artwork first(1.0, folder.path()); }
    const controls::Artwork cached(1.0, folder.path());

    change(cachePath(folder, 1.0));

    // Every pixel of every picture is looked at, as the repaints of the scene would.
    QVERIFY(sameArtwork(cached, controls::Artwork(1.0)));
}

void TestArtworkCache::wrongPixelsAreDrawnAnewAndReplaced_data() {
    QTest::addColumn<std::function<void(QByteArray&)>>("spoil");

    QTest::addRow("one pixel of the backdrop") << std::function(
        [](QByteArray& b) { b[firstPixelAt(b) + 4] = char(b[firstPixelAt(b) + 4] ^ 0x10); });
    QTest::addRow("one bit of the last picture")
        << std::function([](QByteArray& b) { b[b.size() - 32] = char(b[b.size() - 32] ^ 1); });
    QTest::addRow("the pixels zeroed") << std::function([](QByteArray& b) {
        std::memset(b.data() + firstPixelAt(b), 0,
                    static_cast<std::size_t>(b.size() - firstPixelAt(b)));
    });
    QTest::addRow("noise over the pixels") << std::function([](QByteArray& b) {
        QRandomGenerator noise(7);
        for (qsizetype i = firstPixelAt(b); i < b.size(); ++i) {
            b[i] = static_cast<char>(noise.bounded(256));
        }
    });
    // Two neighbours that differ trade places: every byte is still there.
    QTest::addRow("two pixels swapped") << std::function([](QByteArray& b) {
        qsizetype at = firstPixelAt(b);
        while (b.mid(at, 4) == b.mid(at + 4, 4)) {
            at += 4;
        }
        const QByteArray first = b.mid(at, 4);
        b.replace(at, 4, b.mid(at + 4, 4));
        b.replace(at + 4, 4, first);
    });
    QTest::addRow("the checksum changed")
        << std::function([](QByteArray& b) { b[checksumAt(b)] = char(b[checksumAt(b)] ^ 1); });
}

void TestArtworkCache::wrongPixelsAreDrawnAnewAndReplaced() {
    QFETCH(std::function<void(QByteArray&)>, spoil);
    spoiledFileIsDrawnAnewAndReplaced(spoil);
}

// The cache is the game's own file: a link, a FIFO or a folder in its place is not read
// (nothing blocks, nothing is taken from elsewhere) and is left as it stands.
void TestArtworkCache::aNameThatIsNotARegularFileIsNeitherReadNorReplaced_data() {
    QTest::addColumn<QString>("kind");

    QTest::newRow("a link to a cache file elsewhere") << "link";
    QTest::newRow("a link to /dev/zero") << "/dev/zero";
    QTest::newRow("a FIFO") << "FIFO";
    QTest::newRow("a folder") << "folder";
}

void TestArtworkCache::aNameThatIsNotARegularFileIsNeitherReadNorReplaced() {
    QFETCH(QString, kind);
    const QTemporaryDir folder;
    const QTemporaryDir elsewhere;
    // A cache file elsewhere with one pixel marked, which must not show.
    { const controls::Artwork first(1.0, elsewhere.path()); }
    const QString other = cachePath(elsewhere, 1.0);
    QByteArray marked = contents(other);
    marked[firstPixelAt(marked)] = char(marked[firstPixelAt(marked)] ^ 0x55);
    write(other, marked);
    const QString path = cachePath(folder, 1.0);
    const QByteArray name = QFile::encodeName(path);
    if (kind == u"link") {
        QVERIFY(QFile::link(other, path));
    } else if (kind == u"FIFO") {
        QCOMPARE(mkfifo(name.constData(), 0644), 0);
    } else if (kind == u"folder") {
        QVERIFY(QDir(folder.path()).mkdir(QFileInfo(path).fileName()));
    } else {
        QVERIFY(QFile::link(kind, path));
    }
    struct stat before {};
    QCOMPARE(lstat(name.constData(), &before), 0);

    std::optional<controls::Artwork> artwork;
    {
        // Were the FIFO opened, the game would wait for a writer for ever; this one comes.
        const FifoRescue rescue(path, contents(other));
        artwork.emplace(1.0, folder.path());
        QVERIFY2(!rescue.rescued(), "the FIFO was opened for reading");
    }

    QVERIFY(sameArtwork(*artwork, controls::Artwork(1.0)));
    struct stat after {};
    QCOMPARE(lstat(name.constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(contents(other), marked);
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
    spoiledFileIsDrawnAnewAndReplaced(spoil);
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

// A later start reads only the header; each frame and strip is read when it is first asked
// for, and the rest stay in the file.
void TestArtworkCache::aPictureIsReadWhenFirstShown() {
    const QTemporaryDir folder;
    { const controls::Artwork first(1.0, folder.path()); }
    const controls::Artwork cached(1.0, folder.path());
    for (int s = 0; s < kSpriteCount; ++s) {
        const platform::AnimatedPicture& picture = cached.picture(static_cast<Sprite>(s));
        for (int i = 0; i < picture.frameCount(); ++i) {
            QVERIFY2(!picture.isFetched(i), controls::spriteSpec(static_cast<Sprite>(s)).file);
        }
    }

    const platform::AnimatedPicture& ring = cached.picture(Sprite::Ring);
    const controls::Artwork drawn(1.0);
    QVERIFY(sameImage(ring.frameImage(1), drawn.picture(Sprite::Ring).frameImage(1)));
    QCOMPARE(ring.isFetched(1), true);
    QCOMPARE(ring.isFetched(0), false);
    QCOMPARE(cached.picture(Sprite::Boat).isFetched(0), false);
    // A copy shares what was read.
    const platform::AnimatedPicture copy = ring;
    QCOMPARE(copy.isFetched(1), true);
    QCOMPARE(copy.frameImage(1).constBits(), ring.frameImage(1).constBits());
}

// Another program damages the file in place after the start, before a picture is first
// shown: that picture is drawn anew when it is shown, the pictures shown already keep
// theirs, and the file is put right.
void TestArtworkCache::aPictureDamagedBeforeItIsShownIsDrawnAnewAndReplaced_data() {
    QTest::addColumn<std::function<void(QByteArray&)>>("spoil");

    QTest::addRow("one pixel of the boat's last frame") << std::function([](QByteArray& b) {
        const qsizetype at = imageAt(b, kLastBoatFrame) + 400;
        b[at] = char(b[at] ^ 0x20);
    });
    QTest::addRow("every picture after the backdrop zeroed") << std::function([](QByteArray& b) {
        std::memset(b.data() + imageAt(b, 1), 0,
                    static_cast<std::size_t>(b.size() - imageAt(b, 1)));
    });
    QTest::addRow("cut short after the ring")
        << std::function([](QByteArray& b) { b.truncate(imageAt(b, 4)); });
    QTest::addRow("emptied") << std::function([](QByteArray& b) { b.clear(); });
}

void TestArtworkCache::aPictureDamagedBeforeItIsShownIsDrawnAnewAndReplaced() {
    QFETCH(std::function<void(QByteArray&)>, spoil);
    const QTemporaryDir folder;
    { const controls::Artwork first(1.0, folder.path()); }
    const QString path = cachePath(folder, 1.0);
    const QByteArray good = contents(path);
    const controls::Artwork cached(1.0, folder.path());
    const QImage backdrop = cached.picture(Sprite::Backdrop).frameImage(0);

    QByteArray spoiled = good;
    spoil(spoiled);
    write(path, spoiled); // in place, as `cp` writes

    const controls::Artwork drawn(1.0);
    const platform::AnimatedPicture& boat = cached.picture(Sprite::Boat);
    QVERIFY(sameImage(boat.frameImage(4), drawn.picture(Sprite::Boat).frameImage(4)));
    QCOMPARE(contents(path), good);
    QCOMPARE(cached.picture(Sprite::Backdrop).frameImage(0).constBits(), backdrop.constBits());
    QVERIFY(sameArtwork(cached, drawn));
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
    other[kKeyAt] = char(other[kKeyAt] ^ 1);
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
