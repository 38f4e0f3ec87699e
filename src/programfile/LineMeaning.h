#pragma once

#include "Vocabulary.h"
#include "model/Commands.h"

#include <QString>
#include <QStringView>
#include <array>

namespace programfile {

// What one line of a program file says, taken on its own.
struct LineMeaning {
    enum Kind {
        nothing, // blank or a comment
        task,    // the task line
        command, // one of the notepad's lines, fixed lines included
        badStep, // a move without a step from 1 to 14
        unknown,
    };
    Kind kind = nothing;
    model::TCommand entry;
    // The line as typed, blanks made single; for the task line, the piles after the label.
    QString text;
};

// Tells the lines of a file apart by the words of a vocabulary.
class LineClassifier {
public:
    explicit LineClassifier(const Vocabulary& words);

    [[nodiscard]] LineMeaning classify(QStringView line) const;

private:
    // The vocabulary's words in the form that typed lines are compared in.
    std::array<QString, 9> forms_;
    QString taskForm_;
};

} // namespace programfile
