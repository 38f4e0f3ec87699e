#pragma once

#include <QString>

// What the game's own parts say to the pupil, in one place to be translated.
namespace app::texts {

inline QString applicationTitle() {
    return QStringLiteral("Мудрограй - Виконавець \"Кранвік\"");
}
// Balloon messages; "\r" breaks the balloon's line.
inline QString notAllLoadedYet() {
    return QStringLiteral("Не всі вантажі завантажено!");
}
inline QString notAllLoadedAtTheEnd() {
    return QStringLiteral("Не всі вантажі завантажено.");
}
inline QString emptyProgram() {
    return QStringLiteral("Програма не містить\rжодної команди!");
}
inline QString programFaulted() {
    return QStringLiteral("Програма містить логічні помилки!");
}
// The run button's caption while a run winds down.
inline QString runStopping() {
    return QStringLiteral("Завершується виконання...");
}

} // namespace app::texts
