#include "FontWarmUp.h"

#ifdef KRANVIK_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace controls {

FontWarmUp::FontWarmUp() {
#ifdef KRANVIK_FONTCONFIG
    // Fontconfig keeps one configuration for the whole process, so Qt later finds it loaded.
    // Only this thread writes loaded_, and finish() reads it after the join.
    loader_ = std::thread([this] { loaded_ = FcInit() == FcTrue; });
#endif
}

FontWarmUp::~FontWarmUp() {
    finish();
}

bool FontWarmUp::finish() {
    if (loader_.joinable()) {
        loader_.join();
    }
    return loaded_;
}

} // namespace controls
