#include "ImageMemory.h"

#ifdef __linux__
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace controls {

namespace {

constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

} // namespace

#ifdef __linux__

namespace {

constexpr qsizetype kBytesPerPixel = 4;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// From here a picture has a mapping of its own; below it, it shares one.
constexpr std::size_t kOwnMappingFrom = kHugePage / 4;
// Pictures sharing a mapping each start on a cache line.
constexpr std::size_t kSharedAlignment = 64;

std::size_t roundUp(std::size_t bytes, std::size_t unit) {
    return (bytes + unit - 1) / unit * unit;
}

} // namespace

struct ImageMemory::Mapping {
    Mapping(char* start, std::size_t length) : start(start), length(length) {}
    ~Mapping() { munmap(start, length); }
    Q_DISABLE_COPY_MOVE(Mapping)

    char* start;
    std::size_t length;
};

namespace {

// `length` bytes, starting on a huge page boundary when they fill one; null when the
// system has no room.
char* mapAligned(std::size_t length) {
    const std::size_t slack = length >= kHugePage ? kHugePage : 0;
    void* raw =
        mmap(nullptr, length + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) {
        return nullptr;
    }
    auto* const first = static_cast<char*>(raw);
    const auto address = reinterpret_cast<std::uintptr_t>(first);
    char* const start = first + (slack == 0 ? 0 : roundUp(address, kHugePage) - address);
    // The slack before and after the aligned span goes back at once.
    if (start > first) {
        munmap(first, static_cast<std::size_t>(start - first));
    }
    char* const end = first + length + slack;
    if (start + length < end) {
        munmap(start + length, static_cast<std::size_t>(end - (start + length)));
    }
    return start;
}

} // namespace

// `length` bytes whose first `hugePart` are in huge pages, all made present before they are
// written. Either advice may be refused (an older kernel, huge pages turned off), which
// only costs the faults.
std::shared_ptr<ImageMemory::Mapping> ImageMemory::map(std::size_t length, std::size_t hugePart) {
    char* const start = mapAligned(length);
    if (start == nullptr) {
        return nullptr;
    }
    auto mapping = std::make_shared<Mapping>(start, length);
    if (hugePart > 0) {
        madvise(start, hugePart, MADV_HUGEPAGE);
    }
#ifdef MADV_POPULATE_WRITE
    madvise(start, length, MADV_POPULATE_WRITE);
#endif
    return mapping;
}

// A large picture: in huge pages rounded up when that adds at most an eighth of one,
// otherwise its whole huge pages and the rest in small ones.
ImageMemory::Place ImageMemory::ownPlace(std::size_t bytes) {
    const std::size_t length = roundUp(bytes, static_cast<std::size_t>(sysconf(_SC_PAGESIZE)));
    if (const std::size_t rounded = roundUp(bytes, kHugePage); rounded - bytes <= kHugePage / 8) {
        return {map(rounded, rounded), 0};
    }
    return {map(length, length / kHugePage * kHugePage), 0};
}

ImageMemory::Place ImageMemory::sharedPlace(std::size_t bytes) {
    if (!shared_ || sharedUsed_ + bytes > shared_->length) {
        shared_ = map(kHugePage, kHugePage);
        sharedUsed_ = 0;
    }
    Place place{shared_, sharedUsed_};
    sharedUsed_ = roundUp(sharedUsed_ + bytes, kSharedAlignment);
    return place;
}

ImageMemory::ImageMemory() = default;
ImageMemory::~ImageMemory() = default;

QImage ImageMemory::image(QSize size) {
    const qsizetype bytesPerLine = kBytesPerPixel * size.width();
    const auto bytes = static_cast<std::size_t>(bytesPerLine * size.height());
    Place place;
    if (!size.isEmpty()) {
        place = bytes >= kOwnMappingFrom ? ownPlace(bytes) : sharedPlace(bytes);
    }
    if (!place.mapping) {
        return {size, kFormat};
    }
    // Each image holds the mapping, so that it is given back with the last of them.
    char* const pixels = place.mapping->start + place.offset;
    return {reinterpret_cast<uchar*>(pixels),
            size.width(),
            size.height(),
            bytesPerLine,
            kFormat,
            [](void* holder) { delete static_cast<std::shared_ptr<Mapping>*>(holder); },
            new std::shared_ptr<Mapping>(std::move(place.mapping))};
}

#else

struct ImageMemory::Mapping {};

ImageMemory::ImageMemory() = default;
ImageMemory::~ImageMemory() = default;

QImage ImageMemory::image(QSize size) {
    return {size, kFormat};
}

#endif

} // namespace controls
