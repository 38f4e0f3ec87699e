#pragma once

#include "model/Commands.h"

#include <QString>
#include <QStringView>
#include <array>
#include <vector>

namespace programfile {

// The words a program file is written in: one per command code, as the notepad shows them,
// and the label of the task line. Every language the game speaks has its own.
struct Vocabulary {
    // Indexed by command code; the moves end with a blank before their step.
    std::array<QString, model::kCommandCount> commands;
    QString taskLabel;

    // The words of the language the game speaks now: the notepad's lines, the crane
    // buttons' captions and "Задача:".
    static Vocabulary shown();
    // The words of every language the game ships, the source language's first. A file
    // may be written in any of them.
    static const std::vector<Vocabulary>& everyLanguage();
};

// The form in which a typed line is compared with the words: blanks trimmed and runs of
// blanks made one (also before a colon), letter case folded, and Latin letters that look
// like Cyrillic ones (typed with the wrong keyboard layout) taken as those Cyrillic letters.
QString matchingForm(QStringView text);

} // namespace programfile
