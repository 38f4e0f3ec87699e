/*
 * Defines the sound log category, which by default prints warnings and above.
 */
#include "Logging.h"

namespace sound {

Q_LOGGING_CATEGORY(logging, "kranvik.sound", QtWarningMsg)

} // namespace sound
