#pragma once

#include "Vocabulary.h"
#include "model/Commands.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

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

// Tells the lines of a file apart by the words of the vocabularies, in their order: a line
// may be written in any of them.
class LineClassifier {
public:
    explicit LineClassifier(const std::vector<Vocabulary>& vocabularies);
    [[nodiscard]] LineMeaning classify(QStringView line) const;

private:
    // A vocabulary's words in the form that typed lines are compared in.
    struct Forms {
        std::array<QString, model::kCommandCount> commands;
        QString taskLabel;
    };
    [[nodiscard]] static std::optional<LineMeaning> classifyBy(const Forms& forms,
                                                               const QString& typed);

    std::vector<Forms> forms_;
};

} // namespace programfile
