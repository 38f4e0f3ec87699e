/*
 * Builds the whole file as one string in a single vocabulary, entry by entry in list order, and
 * encodes it last.
 */
#include "ProgramWriter.h"

#include "TaskLine.h"

namespace programfile {

namespace {

QString lineOf(const model::TCommand& entry, const Vocabulary& words) {
    // Such an entry still gets its line end, leaving a blank line.
    if (entry.Code >= words.commands.size()) {
        return {};
    }
    QString text = words.commands.at(entry.Code);
    if (entry.Code == model::cmdRight || entry.Code == model::cmdLeft) {
        // Any blank before the number must come from the word itself.
        text += QString::number(entry.Arg);
    }
    if (entry.Code < model::cmdHeader) {
        text.prepend(QStringLiteral("    "));
    }
    return text;
}

} // namespace

QByteArray writeProgram(const std::vector<model::TCommand>& program, const model::TTask& task,
                        const Vocabulary& words) {
    QString text = taskLine(task, words) + u'\n';
    for (const model::TCommand& entry : program) {
        text += lineOf(entry, words) + u'\n';
    }
    return text.toUtf8();
}

} // namespace programfile
