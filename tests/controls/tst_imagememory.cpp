// Memory for pictures read whole from the artwork cache: a large one has a mapping of its
// own and small ones share one, in huge pages where the system offers them; a mapping is
// given back with the last image in it.

#include "controls/ImageMemory.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <cstdint>
#include <optional>

namespace {

// The range is half-open, as smaps prints it: `start` belongs to the mapping, `end` is the first
// address past it.
struct Mapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    QByteArray details; // its lines in smaps
};

// The mapping of this process that holds `address`, if any.
std::optional<Mapping> mappingOf(const void* address) {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return std::nullopt;
    }
    // The address is only compared as a number and never read through, so a caller may pass one
    // whose memory has already been given back.
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    std::optional<Mapping> found;
    // Each mapping in smaps is a header line such as `7f00-8f00 rw-p ...` followed by lines of
    // details. A line counts as a header only if hexadecimal numbers stand before the dash and
    // between the dash and the first space; `Rss: 4 kB` has no dash and so goes to the details.
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const qsizetype dash = line.indexOf('-');
        const qsizetype space = line.indexOf(' ');
        bool startOk = false;
        bool endOk = false;
        const std::uintptr_t start = line.left(dash).toULongLong(&startOk, 16);
        const std::uintptr_t end = line.mid(dash + 1, space - dash - 1).toULongLong(&endOk, 16);
        if (dash > 0 && space > dash && startOk && endOk) {
            // The next header ends the details of the mapping found. The last mapping in the list
            // has no header after it and is returned after the loop.
            if (found) {
                return found;
            }
            if (start <= wanted && wanted < end) {
                found = Mapping{start, end, {}};
            }
        } else if (found) {
            found->details += line + '\n';
        }
    }
    return found;
}

// The kernel lists the choices with the active one in brackets, as in `always [madvise] never`. An
// unreadable file gives an empty array, which the caller takes as no huge pages offered.
QByteArray hugePageSetting() {
    QFile file(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestImageMemory : public QObject {
    Q_OBJECT

private slots:
    void imagesOfEverySizeHoldWhatIsWritten_data();
    void imagesOfEverySizeHoldWhatIsWritten();
    void aLargeImageIsGivenBackWithItsLastCopy();
    void smallImagesShareAMappingUntilTheLastGoes();
    void imagesLieInHugePagesWhereOffered_data();
    void imagesLieInHugePagesWhereOffered();
};

// At four bytes a pixel the sizes run from 1,024 bytes to 7,680,000. The backdrop takes 1,920,000
// at ratio 1, just under 2 MiB, and 4,320,000 at ratio 1.5, well over it.
void TestImageMemory::imagesOfEverySizeHoldWhatIsWritten_data() {
    QTest::addColumn<QSize>("size");
    QTest::addRow("a glyph") << QSize(16, 16);
    QTest::addRow("the boat at ratio 2") << QSize(802, 298);
    QTest::addRow("the backdrop at ratio 1") << QSize(800, 600);
    QTest::addRow("the backdrop at ratio 1.5") << QSize(1200, 900);
    QTest::addRow("the backdrop at ratio 2") << QSize(1600, 1200);
}

void TestImageMemory::imagesOfEverySizeHoldWhatIsWritten() {
    QFETCH(QSize, size);
    controls::ImageMemory memory;
    QImage image = memory.image(size);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    // Rows follow each other without padding: 16 pixels take 64 bytes.
    QCOMPARE(image.bytesPerLine(), qsizetype{4} * size.width());
    // `constBits()` does not detach the image, while `bits()` could copy the pixels and hide the
    // very thing checked below.
    const uchar* const bits = image.constBits();
    image.fill(qRgba(10, 20, 30, 255));
    image.setPixel(size.width() - 1, size.height() - 1, qRgba(200, 100, 50, 255));
    // Written in place, not copied away on the first write.
    QCOMPARE(image.constBits(), bits);
    QCOMPARE(image.pixel(0, 0), qRgba(10, 20, 30, 255));
    QCOMPARE(image.pixel(size.width() - 1, size.height() - 1), qRgba(200, 100, 50, 255));
}

void TestImageMemory::aLargeImageIsGivenBackWithItsLastCopy() {
#ifndef __linux__
    QSKIP("mappings are looked up in Linux's /proc");
#endif
    controls::ImageMemory memory;
    // Held in an optional so that the test chooses the moment each handle on the pixels is
    // destroyed.
    std::optional<QImage> image = memory.image({1600, 1200});
    image->fill(Qt::white);
    const uchar* const bits = image->constBits();
    const std::optional<Mapping> mapping = mappingOf(bits);
    QVERIFY(mapping);
    // Copying a QImage shares its pixels, so from here two handles refer to the same mapping.
    std::optional<QImage> copy = *image;
    image.reset();
    // The last pixel is read through the copy after the first handle has gone: the mapping must
    // outlive it.
    QCOMPARE(copy->pixel(1599, 1199), qRgba(255, 255, 255, 255));
    QVERIFY(mappingOf(bits));
    copy.reset();
    const std::optional<Mapping> after = mappingOf(bits);
    // The system may already have put something else at this address, so a mapping found there is
    // accepted as long as its bounds differ from the old ones.
    QVERIFY(!after || after->start != mapping->start || after->end != mapping->end);
}

void TestImageMemory::smallImagesShareAMappingUntilTheLastGoes() {
#ifndef __linux__
    QSKIP("mappings are looked up in Linux's /proc");
#endif
    // Optional as well, so that the memory object can be destroyed before the images it handed
    // out.
    std::optional<controls::ImageMemory> memory{std::in_place};
    std::optional<QImage> glyph = memory->image({16, 16});
    std::optional<QImage> boat = memory->image({401, 149});
    glyph->fill(Qt::red);
    boat->fill(Qt::blue);
    const std::optional<Mapping> mapping = mappingOf(glyph->constBits());
    QVERIFY(mapping);
    const std::optional<Mapping> boatMapping = mappingOf(boat->constBits());
    QVERIFY(boatMapping);
    // Mappings never overlap, so equal starts mean one and the same mapping.
    QCOMPARE(boatMapping->start, mapping->start);
    // Neither overwrites the other.
    QCOMPARE(glyph->pixel(15, 15), qRgba(255, 0, 0, 255));
    QCOMPARE(boat->pixel(0, 0), qRgba(0, 0, 255, 255));

    // The memory object goes first, then one of the two images: the boat alone must now keep the
    // shared mapping, and its last pixel is read to prove it.
    memory.reset();
    glyph.reset();
    QCOMPARE(boat->pixel(400, 148), qRgba(0, 0, 255, 255));
    const uchar* const bits = boat->constBits();
    boat.reset();
    const std::optional<Mapping> after = mappingOf(bits);
    QVERIFY(!after || after->start != mapping->start || after->end != mapping->end);
}

void TestImageMemory::imagesLieInHugePagesWhereOffered_data() {
    QTest::addColumn<QSize>("size");
    QTest::addRow("a glyph") << QSize(16, 16);
    QTest::addRow("the backdrop at ratio 1") << QSize(800, 600);
    QTest::addRow("the backdrop at ratio 2") << QSize(1600, 1200);
}

void TestImageMemory::imagesLieInHugePagesWhereOffered() {
    QFETCH(QSize, size);
    const QByteArray setting = hugePageSetting();
    if (setting.isEmpty() || setting.contains("[never]")) {
        QSKIP("this system offers no huge pages");
    }
    controls::ImageMemory memory;
    const QImage image = memory.image(size);
    const std::optional<Mapping> mapping = mappingOf(image.constBits());
    QVERIFY(mapping);
    constexpr std::uintptr_t hugePage = std::uintptr_t{2} << 20;
    // `hugePage` is 2 MiB, 2,097,152 bytes. A huge page covers only a range aligned to its own
    // size, so a start off that grid would leave the first part in small pages.
    QCOMPARE(mapping->start % hugePage, std::uintptr_t{0});
    // This line of smaps says whether the mapping may have huge pages, not whether it has been
    // given them yet, so the result does not hang on how much memory is free. On failure all the
    // details are printed.
    QVERIFY2(QRegularExpression(QStringLiteral("THPeligible:\\s+1"))
                 .match(QString::fromLatin1(mapping->details))
                 .hasMatch(),
             mapping->details.constData());
}

// QImage works without a GUI application, so the test runs with no display.
QTEST_GUILESS_MAIN(TestImageMemory)
#include "tst_imagememory.moc"
