#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace script {

// The commands of the pupil's programs: six crane commands and the three fixed lines.
enum CommandCode : std::uint8_t {
    cmdDown = 0,
    cmdUp = 1,
    cmdGrab = 2,
    cmdRelease = 3,
    cmdRight = 4,
    cmdLeft = 5,
    cmdHeader = 6,
    cmdBegin = 7,
    cmdEnd = 8,
};

// One line of a program: its code and, for the moves, the number of columns.
struct TCommand {
    std::uint8_t Code = 0;
    std::uint8_t Arg = 0;

    friend bool operator==(const TCommand&, const TCommand&) = default;
};

// The names shown for the codes, also the captions of the crane buttons; the moves end
// with a blank before their step.
inline const std::array<QString, 9>& CommandNames() {
    static const std::array<QString, 9> names{
        QStringLiteral("Опустити"),   QStringLiteral("Підняти"),    QStringLiteral("Захопити"),
        QStringLiteral("Відпустити"), QStringLiteral("Вправо на "), QStringLiteral("Вліво на "),
        QStringLiteral("Програма:"),  QStringLiteral("початок"),    QStringLiteral("кінець"),
    };
    return names;
}

} // namespace script
