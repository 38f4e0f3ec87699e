#include "ProgramReader.h"

#include "FileText.h"
#include "LineMeaning.h"
#include "Quoted.h"
#include "TaskLine.h"

#include <QCoreApplication>

namespace programfile {

namespace {

// Reads a file line by line, from the optional task line through "кінець".
class Reader {
public:
    // Messages quote `words`; a line may be written in those or in any language's words.
    explicit Reader(const Vocabulary& words) : words_(words), lines_(withEveryLanguage(words)) {}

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
                                              //: Balloon, a fault of a program file: the lines
                                              //: after "Помилка у рядку N:", or the whole message.
                                              : QCoreApplication::translate(
                                                    "ProgramFile", "У файлі немає програми.")};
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

    static std::vector<Vocabulary> withEveryLanguage(const Vocabulary& words) {
        std::vector<Vocabulary> vocabularies{words};
        const std::vector<Vocabulary>& every = Vocabulary::everyLanguage();
        vocabularies.insert(vocabularies.end(), every.begin(), every.end());
        return vocabularies;
    }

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
        //: Balloon, a fault of a program file: the lines after "Помилка у рядку N:", or the whole
        //: message.
        return QCoreApplication::translate("ProgramFile", "спершу має бути\rрядок %1.")
            .arg(word(model::cmdHeader));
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
        //: Balloon, a fault of a program file: the lines after "Помилка у рядку N:", or the whole
        //: message.
        return QCoreApplication::translate("ProgramFile", "після %1\rмає бути %2.")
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
                //: Balloon, a fault of a program file: the lines after "Помилка у рядку N:", or the
                //: whole message.
                return QCoreApplication::translate("ProgramFile", "програма довша\rза %1 команд.")
                    .arg(kMaxCommands);
            }
            file_.program.push_back(meaning.entry);
            return std::nullopt;
        case LineMeaning::badStep:
            //: Balloon, a fault of a program file: the lines after "Помилка у рядку N:", or the
            //: whole message.
            return QCoreApplication::translate("ProgramFile", "крок має бути числом\rвід %1 до %2.")
                .arg(kMinStep)
                .arg(kMaxStep);
        case LineMeaning::task:
            return taskOutOfPlace();
        case LineMeaning::unknown:
        case LineMeaning::nothing:
            break;
        }
        //: Balloon, a fault of a program file: the lines after "Помилка у рядку N:", or the whole
        //: message.
        return QCoreApplication::translate("ProgramFile", "невідома команда\r%1.")
            .arg(quoted(meaning.text));
    }

    std::optional<QString> afterEnd(const LineMeaning& meaning) {
        if (meaning.kind == LineMeaning::command && meaning.entry.Code >= model::cmdHeader) {
            return repeated(words_.commands.at(meaning.entry.Code));
        }
        //: Balloon, a fault of a program file: the lines after "Помилка у рядку N:", or the whole
        //: message.
        return QCoreApplication::translate("ProgramFile", "зайвий текст\rпісля %1.")
            .arg(word(model::cmdEnd));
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
        return inQuotes(words_.commands.at(code).trimmed());
    }
    static QString repeated(const QString& fixedLine) {
        //: Balloon, a fault of a program file: the lines after "Помилка у рядку N:", or the whole
        //: message.
        return QCoreApplication::translate("ProgramFile", "зайвий рядок\r%1.")
            .arg(inQuotes(fixedLine.trimmed()));
    }
    [[nodiscard]] QString missing(std::uint8_t code) const {
        //: Balloon, a fault of a program file: the lines after "Помилка у рядку N:", or the whole
        //: message.
        return QCoreApplication::translate("ProgramFile", "Бракує рядка %1.").arg(word(code));
    }
    [[nodiscard]] QString taskOutOfPlace() const {
        //: Balloon, a fault of a program file: the lines after "Помилка у рядку N:", or the whole
        //: message.
        return QCoreApplication::translate("ProgramFile", "рядок %1 має бути\rперед %2.")
            .arg(inQuotes(words_.taskLabel), word(model::cmdHeader));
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
