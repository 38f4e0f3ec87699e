#include "ProgramReader.h"

#include "Quoted.h"
#include "TaskLine.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace programfile {

namespace {

using script::TCommand;

// Control characters that no text file holds; line ends, tabs and form feeds are text.
bool isBinaryByte(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return (b < 0x20 && b != '\t' && b != '\n' && b != '\v' && b != '\f' && b != '\r') || b == 0x7f;
}

// The file's text without a byte order mark, or why it is none. Control bytes stand alone
// in UTF-8, so they are looked for before decoding.
std::variant<QString, ReadError> decodedText(QByteArrayView bytes) {
    if (bytes.size() > kMaxFileBytes) {
        return ReadError{
            0, QStringLiteral("Файл завеликий\r(понад %1 КБ).").arg(kMaxFileBytes / 1024)};
    }
    if (std::any_of(bytes.begin(), bytes.end(), isBinaryByte)) {
        return ReadError{0, QStringLiteral("Це не текстовий файл.")};
    }
    // Stateless: a sequence cut off at the end of the file is an error too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return ReadError{0, QStringLiteral("Текст файлу не в\rкодуванні UTF-8.")};
    }
    return text;
}

// The lines of the text, whichever of CRLF, LF or CR ends them.
std::vector<QStringView> splitLines(QStringView text) {
    std::vector<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            lines.push_back(text.sliced(start, i - start));
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < text.size()) {
        lines.push_back(text.sliced(start));
    }
    return lines;
}

bool isDecimal(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// What one line of the file says.
struct Meaning {
    enum Kind { nothing, task, command, badStep, unknown };
    Kind kind = nothing;
    TCommand entry;
    // The line as typed, blanks made single; for the task line, the piles after the label.
    QString text;
};

// Reads a file line by line, from the optional task line through "кінець".
class Reader {
public:
    explicit Reader(const Vocabulary& words) : words_(words) {
        for (std::size_t code = 0; code < forms_.size(); ++code) {
            forms_.at(code) = matchingForm(words.commands.at(code));
        }
        taskForm_ = matchingForm(words.taskLabel);
    }

    // The fault of this line, if it has one.
    std::optional<ReadError> take(int number, QStringView line) {
        const Meaning meaning = classify(line);
        if (meaning.kind == Meaning::nothing) {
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
            return ReadError{0, seenAnything_ ? missing(script::cmdHeader)
                                              : QStringLiteral("У файлі немає програми.")};
        case Stage::afterHeader:
            return ReadError{0, missing(script::cmdBegin)};
        case Stage::body:
            return ReadError{0, missing(script::cmdEnd)};
        case Stage::afterEnd:
            break;
        }
        return std::move(file_);
    }

private:
    enum class Stage { beforeHeader, afterHeader, body, afterEnd };

    [[nodiscard]] Meaning classify(QStringView line) const {
        const QString typed = line.toString().simplified();
        if (typed.isEmpty() || typed.startsWith(u'#') || typed.startsWith(QStringLiteral("//"))) {
            return {};
        }
        if (const qsizetype colon = typed.indexOf(u':');
            colon >= 0 && matchingForm(QStringView(typed).first(colon + 1)) == taskForm_) {
            return {Meaning::task, {}, typed.sliced(colon + 1)};
        }
        const QString form = matchingForm(typed);
        for (std::size_t index = 0; index < forms_.size(); ++index) {
            const auto code = static_cast<std::uint8_t>(index);
            const QString& word = forms_.at(index);
            if (code == script::cmdRight || code == script::cmdLeft) {
                if (form.startsWith(word) &&
                    (form.size() == word.size() || form[word.size()] == u' ' ||
                     form[word.size()].isDigit())) {
                    return move(code, QStringView(form).sliced(word.size()).trimmed(), typed);
                }
            } else if (form == word) {
                return {Meaning::command, {code, 0}, typed};
            }
        }
        return {Meaning::unknown, {}, typed};
    }

    static Meaning move(std::uint8_t code, QStringView step, const QString& typed) {
        // Three digits are enough to tell any step too large; more could overflow.
        const int columns = isDecimal(step) && step.size() <= 3 ? step.toInt() : 0;
        if (columns < kMinStep || columns > kMaxStep) {
            return {Meaning::badStep, {}, typed};
        }
        return {Meaning::command, {code, static_cast<std::uint8_t>(columns)}, typed};
    }

    std::optional<QString> beforeHeader(const Meaning& meaning) {
        if (meaning.kind == Meaning::task) {
            if (file_.task) {
                return repeated(words_.taskLabel);
            }
            TaskOrProblem task = readTaskPiles(meaning.text);
            if (const QString* problem = std::get_if<QString>(&task)) {
                return *problem;
            }
            file_.task = std::get<harbour::TTask>(std::move(task));
            return std::nullopt;
        }
        if (isFixed(meaning, script::cmdHeader)) {
            return advance(Stage::afterHeader, script::cmdHeader);
        }
        return QStringLiteral("спершу має бути\rрядок %1.").arg(word(script::cmdHeader));
    }

    std::optional<QString> afterHeader(const Meaning& meaning) {
        if (isFixed(meaning, script::cmdBegin)) {
            return advance(Stage::body, script::cmdBegin);
        }
        if (meaning.kind == Meaning::task) {
            return taskOutOfPlace();
        }
        if (isFixed(meaning, script::cmdHeader)) {
            return repeated(words_.commands.at(script::cmdHeader));
        }
        return QStringLiteral("після %1\rмає бути %2.")
            .arg(word(script::cmdHeader), word(script::cmdBegin));
    }

    std::optional<QString> inBody(const Meaning& meaning) {
        switch (meaning.kind) {
        case Meaning::command:
            if (meaning.entry.Code == script::cmdEnd) {
                return advance(Stage::afterEnd, script::cmdEnd);
            }
            if (meaning.entry.Code == script::cmdHeader || meaning.entry.Code == script::cmdBegin) {
                return repeated(words_.commands.at(meaning.entry.Code));
            }
            if (++commands_ > kMaxCommands) {
                return QStringLiteral("програма довша\rза %1 команд.").arg(kMaxCommands);
            }
            file_.program.push_back(meaning.entry);
            return std::nullopt;
        case Meaning::badStep:
            return QStringLiteral("крок має бути числом\rвід %1 до %2.")
                .arg(kMinStep)
                .arg(kMaxStep);
        case Meaning::task:
            return taskOutOfPlace();
        case Meaning::unknown:
        case Meaning::nothing:
            break;
        }
        return QStringLiteral("невідома команда\r%1.").arg(quoted(meaning.text));
    }

    std::optional<QString> afterEnd(const Meaning& meaning) {
        if (meaning.kind == Meaning::command && meaning.entry.Code >= script::cmdHeader) {
            return repeated(words_.commands.at(meaning.entry.Code));
        }
        return QStringLiteral("зайвий текст\rпісля %1.").arg(word(script::cmdEnd));
    }

    static bool isFixed(const Meaning& meaning, std::uint8_t code) {
        return meaning.kind == Meaning::command && meaning.entry.Code == code;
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
            .arg(words_.taskLabel, word(script::cmdHeader));
    }

    const Vocabulary& words_;
    std::array<QString, 9> forms_;
    QString taskForm_;
    Stage stage_ = Stage::beforeHeader;
    bool seenAnything_ = false;
    int commands_ = 0;
    ProgramFile file_;
};

} // namespace

QString ReadError::message() const {
    if (line == 0) {
        return reason;
    }
    return QStringLiteral("Помилка у рядку %1:\r%2").arg(QString::number(line), reason);
}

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
