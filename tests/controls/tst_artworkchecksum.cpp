// The checksum that guards the cached pixels: the vector unit's sum and the word-at-a-time
// one agree, and the kinds of damage a file meets change it.

#include "controls/ArtworkCacheChecksum.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The seed fixes the whole sequence, so a failing length or edit fails again with the same bytes.
Bytes randomBytes(std::size_t count, quint32 seed) {
    QRandomGenerator random(seed);
    Bytes bytes(count);
    std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(random.generate()); });
    return bytes;
}

std::uint64_t sum(const Bytes& bytes) {
    return controls::artworkChecksum(bytes);
}

} // namespace

class TestArtworkChecksum : public QObject {
    Q_OBJECT

private slots:
    void bothWaysGiveOneSum();
    void damageChangesTheSum_data();
    void damageChangesTheSum();
};

// Lengths around a stripe of 64 bytes and a block of 1 KiB, a picture's rows, and odd tails.
void TestArtworkChecksum::bothWaysGiveOneSum() {
    for (const std::size_t length :
         {0, 1, 7, 8, 63, 64, 65, 1023, 1024, 1025, 1088, 4 * 401 * 54, 5000 * 3 + 5}) {
        // Seeding with the length gives each length noise of its own; at length 0 all three
        // buffers are empty.
        for (const Bytes& bytes : {randomBytes(length, static_cast<quint32>(length)),
                                   Bytes(length, 0), Bytes(length, 0xFF)}) {
            QCOMPARE(controls::artworkChecksum(bytes), controls::artworkChecksumByWords(bytes));
        }
    }
}

void TestArtworkChecksum::damageChangesTheSum_data() {
    // Each row carries the edit itself, applied in place to a buffer of at least 20480 bytes, so
    // the offsets used below must stay under that.
    QTest::addColumn<std::function<void(Bytes&)>>("damage");

    for (const std::size_t at : {0, 5, 63, 64, 1000, 1024, 9000, 20001}) {
        for (const int bit : {0, 7}) {
            // Bits 0 and 7 are the ends of a byte: for 7 the mask is 0x80. Offsets 63 and 64 lie
            // on either side of a stripe's edge, and 1024 opens the second block.
            QTest::addRow("bit %d of byte %zu", bit, at) << std::function([at, bit](Bytes& b) {
                b.at(at) = static_cast<std::uint8_t>(b.at(at) ^ (1U << bit));
            });
        }
    }
    QTest::addRow("two words swapped") << std::function(
        [](Bytes& b) { std::swap_ranges(b.begin() + 64, b.begin() + 72, b.begin() + 72); });
    QTest::addRow("two stripes of a block swapped") << std::function(
        [](Bytes& b) { std::swap_ranges(b.begin() + 128, b.begin() + 192, b.begin() + 192); });
    QTest::addRow("two blocks swapped") << std::function(
        [](Bytes& b) { std::swap_ranges(b.begin(), b.begin() + 1024, b.begin() + 1024); });
    QTest::addRow("a block zeroed")
        << std::function([](Bytes& b) { std::fill_n(b.begin() + 2048, 1024, 0); });
    QTest::addRow("cut short by a word") << std::function([](Bytes& b) { b.resize(b.size() - 8); });
    // The new byte holds no set bit, so a sum that took a missing tail for zeros would not notice
    // it.
    QTest::addRow("a zero byte added") << std::function([](Bytes& b) { b.push_back(0); });
}

void TestArtworkChecksum::damageChangesTheSum() {
    QFETCH(std::function<void(Bytes&)>, damage);
    // Smooth shades, as much of the artwork is, and noise.
    Bytes shades(20480);
    // The shades repeat every 4 * 251 = 1004 bytes, not every 1024, so neighbouring blocks differ:
    // byte 0 is 0 and byte 1024 is 256 % 251 = 5. With equal blocks, swapping two would change
    // nothing.
    for (std::size_t i = 0; i < shades.size(); ++i) {
        shades[i] = static_cast<std::uint8_t>(i / 4 % 251);
    }
    // The shades are exactly 20 blocks; the noise ends in 13 more bytes, a word and a tail of
    // five.
    for (const Bytes& good : {shades, randomBytes(20480 + 13, 7)}) {
        Bytes damaged = good;
        damage(damaged);
        // An edit that left the bytes as they were would otherwise be blamed on the sum.
        QVERIFY(damaged != good);
        QVERIFY(sum(damaged) != sum(good));
        QCOMPARE(controls::artworkChecksumByWords(damaged), sum(damaged));
    }
}

QTEST_GUILESS_MAIN(TestArtworkChecksum)
#include "tst_artworkchecksum.moc"
