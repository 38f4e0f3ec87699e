#include "ProgramWriter.h"

#include "TaskLine.h"

namespace programfile {

namespace {

QString lineOf(const script::TCommand& entry, const Vocabulary& words) {
    if (entry.Code >= words.commands.size()) {
        return {};
    }
    QString text = words.commands.at(entry.Code);
    if (entry.Code == script::cmdRight || entry.Code == script::cmdLeft) {
        text += QString::number(entry.Arg);
    }
    if (entry.Code < script::cmdHeader) {
        text.prepend(QStringLiteral("    "));
    }
    return text;
}

} // namespace

QByteArray writeProgram(const std::vector<script::TCommand>& program, const harbour::TTask& task,
                        const Vocabulary& words) {
    QString text = taskLine(task, words) + u'\n';
    for (const script::TCommand& entry : program) {
        text += lineOf(entry, words) + u'\n';
    }
    return text.toUtf8();
}

} // namespace programfile
