#include "FontWarmUp.h"

#ifdef KRANVIK_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <system_error>

namespace controls {

FontWarmUp::FontWarmUp() {
#ifdef KRANVIK_FONTCONFIG
    // Fontconfig keeps one configuration for the whole process, so Qt later finds it loaded.
    // Only this thread writes loaded_, and finish() reads it after the join.
    try {
        loader_ = std::thread([this] { loaded_ = FcInit() == FcTrue; });
    } catch (const std::system_error&) {
        // No thread to spare: Qt loads the configuration itself when it first needs it.
    }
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
