#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>
#include <memory>

namespace controls {

// Memory for pictures read whole from the artwork cache, in 2 MiB pages where the system
// offers them and made present in one go. A picture filled in ordinary 4 KiB pages costs a
// page fault for each of them, and on some machines (virtual ones among them) each fault
// and the first read of each page take microseconds: the backdrop alone was 470 of them at
// ratio 1. A large picture gets a mapping of its own, rounded up to whole huge pages where
// that adds little; smaller ones share huge pages, one after another. A mapping is given
// back when the last image in it goes, copies included.
class ImageMemory {
public:
    ImageMemory();
    ~ImageMemory();
    Q_DISABLE_COPY_MOVE(ImageMemory)

    // An image of `size` in premultiplied ARGB32 with rows of 4 × width bytes, for pixels
    // about to be written whole (undefined until then); null when there is no memory.
    [[nodiscard]] QImage image(QSize size);

private:
    struct Mapping;
    struct Place {
        std::shared_ptr<Mapping> mapping;
        std::size_t offset = 0;
    };

    static std::shared_ptr<Mapping> map(std::size_t length, std::size_t hugePart);
    static Place ownPlace(std::size_t bytes);
    Place sharedPlace(std::size_t bytes);

    // Where the next small picture goes: its shared mapping and how much of it is taken.
    std::shared_ptr<Mapping> shared_;
    std::size_t sharedUsed_ = 0;
};

} // namespace controls
