#include "ProgramReader.h"

#include "FileText.h"
#include "LineMeaning.h"
#include "Quoted.h"
#include "TaskLine.h"

namespace programfile {

namespace {

// Reads a file line by line, from the optional task line through "кінець".
class Reader {
public:
    explicit Reader(const Vocabulary& words) : words_(words), lines_(words) {}

    // The fault of this line, if it has one.
    std::optional<ReadError> take(int number, QStringView line) {
        const LineMeaning meaning = lines_.classify(line);
        if (meaning.kind == LineMeaning::nothing) {
            return std::nullopt;
        }
        seenAnything_ = true;
        std::optional<QString> fault = stage_ == Stage::beforeHeader  ? beforeHeader(meaning)
                                       : stage_ == Stage::afterHeader ? afterHeader(meaning)
                                       : stage_ == Stage::body        ? inBody(meaning)
                                                                      : afterEnd(meaning);
        if (fault) {
            return ReadError{number, *fault};
        }
        return std::nullopt;
    }

    // The program, once every line was taken, or the line that is missing.
    ReadResult finish() {
        switch (stage_) {
        case Stage::beforeHeader:
            return ReadError{0, seenAnything_ ? missing(model::cmdHeader)
                                              : QStringLiteral("У файлі немає програми.")};
        case Stage::afterHeader:
            return ReadError{0, missing(model::cmdBegin)};
        case Stage::body:
            return ReadError{0, missing(model::cmdEnd)};
        case Stage::afterEnd:
            break;
        }
        return std::move(file_);
    }

private:
    enum class Stage { beforeHeader, afterHeader, body, afterEnd };

    std::optional<QString> beforeHeader(const LineMeaning& meaning) {
        if (meaning.kind == LineMeaning::task) {
            if (file_.task) {
                return repeated(words_.taskLabel);
            }
            TaskOrProblem task = readTaskPiles(meaning.text);
            if (const QString* problem = std::get_if<QString>(&task)) {
                return *problem;
            }
            file_.task = std::get<model::TTask>(std::move(task));
            return std::nullopt;
        }
        if (isFixed(meaning, model::cmdHeader)) {
            return advance(Stage::afterHeader, model::cmdHeader);
        }
        return QStringLiteral("спершу має бути\rрядок %1.").arg(word(model::cmdHeader));
    }

    std::optional<QString> afterHeader(const LineMeaning& meaning) {
        if (isFixed(meaning, model::cmdBegin)) {
            return advance(Stage::body, model::cmdBegin);
        }
        if (meaning.kind == LineMeaning::task) {
            return taskOutOfPlace();
        }
        if (isFixed(meaning, model::cmdHeader)) {
            return repeated(words_.commands.at(model::cmdHeader));
        }
        return QStringLiteral("після %1\rмає бути %2.")
            .arg(word(model::cmdHeader), word(model::cmdBegin));
    }

    std::optional<QString> inBody(const LineMeaning& meaning) {
        switch (meaning.kind) {
        case LineMeaning::command:
            if (meaning.entry.Code == model::cmdEnd) {
                return advance(Stage::afterEnd, model::cmdEnd);
            }
            if (meaning.entry.Code == model::cmdHeader || meaning.entry.Code == model::cmdBegin) {
                return repeated(words_.commands.at(meaning.entry.Code));
            }
            if (++commands_ > kMaxCommands) {
                return QStringLiteral("програма довша\rза %1 команд.").arg(kMaxCommands);
            }
            file_.program.push_back(meaning.entry);
            return std::nullopt;
        case LineMeaning::badStep:
            return QStringLiteral("крок має бути числом\rвід %1 до %2.")
                .arg(kMinStep)
                .arg(kMaxStep);
        case LineMeaning::task:
            return taskOutOfPlace();
        case LineMeaning::unknown:
        case LineMeaning::nothing:
            break;
        }
        return QStringLiteral("невідома команда\r%1.").arg(quoted(meaning.text));
    }

    std::optional<QString> afterEnd(const LineMeaning& meaning) {
        if (meaning.kind == LineMeaning::command && meaning.entry.Code >= model::cmdHeader) {
            return repeated(words_.commands.at(meaning.entry.Code));
        }
        return QStringLiteral("зайвий текст\rпісля %1.").arg(word(model::cmdEnd));
    }

    static bool isFixed(const LineMeaning& meaning, std::uint8_t code) {
        return meaning.kind == LineMeaning::command && meaning.entry.Code == code;
    }

    std::optional<QString> advance(Stage next, std::uint8_t fixedLine) {
        stage_ = next;
        file_.program.push_back({fixedLine, 0});
        return std::nullopt;
    }

    // A word of the vocabulary as a message quotes it.
    [[nodiscard]] QString word(std::uint8_t code) const {
        return u'«' + words_.commands.at(code).trimmed() + u'»';
    }
    static QString repeated(const QString& fixedLine) {
        return QStringLiteral("зайвий рядок\r«%1».").arg(fixedLine.trimmed());
    }
    [[nodiscard]] QString missing(std::uint8_t code) const {
        return QStringLiteral("Бракує рядка %1.").arg(word(code));
    }
    [[nodiscard]] QString taskOutOfPlace() const {
        return QStringLiteral("рядок «%1» має бути\rперед %2.")
            .arg(words_.taskLabel, word(model::cmdHeader));
    }

    const Vocabulary& words_;
    LineClassifier lines_;
    Stage stage_ = Stage::beforeHeader;
    bool seenAnything_ = false;
    int commands_ = 0;
    ProgramFile file_;
};

} // namespace

ReadResult readProgram(QByteArrayView bytes, const Vocabulary& words) {
    std::variant<QString, ReadError> text = decodedText(bytes);
    if (const ReadError* error = std::get_if<ReadError>(&text)) {
        return *error;
    }
    Reader reader(words);
    int number = 0;
    for (const QStringView line : splitLines(std::get<QString>(text))) {
        if (std::optional<ReadError> error = reader.take(++number, line)) {
            return *error;
        }
    }
    return reader.finish();
}

} // namespace programfile
