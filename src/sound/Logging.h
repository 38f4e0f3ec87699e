#pragma once

#include <QLoggingCategory>

namespace sound {

// What the game asked to hear and what became of it ("horn played", "horn muted"), and
// whether a sound device was found: for a teacher asking why a machine stays silent, and for
// the check that listens to a real sound server. Off unless asked for:
//   QT_LOGGING_RULES=kranvik.sound.debug=true kranvik
Q_DECLARE_LOGGING_CATEGORY(logging)

} // namespace sound
