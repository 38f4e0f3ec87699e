#pragma once

#include <QString>
#include <QStringView>
#include <array>

namespace programfile {

// The words a program file is written in: one per command code, as the notepad shows them,
// and the label of the task line. Another language brings a table of its own.
struct Vocabulary {
    // Indexed by command code; the moves end with a blank before their step.
    std::array<QString, 9> commands;
    QString taskLabel;

    // The game's own words, the same as the notepad's lines and the crane buttons' captions,
    // and "Задача:".
    static const Vocabulary& standard();
};

// The form in which a typed line is compared with the words: blanks trimmed and runs of
// blanks made one (also before a colon), letter case folded, and Latin letters that look
// like Cyrillic ones (typed with the wrong keyboard layout) taken as those Cyrillic letters.
QString matchingForm(QStringView text);

} // namespace programfile
