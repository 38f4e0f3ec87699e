/*
 * These tests check that program files, a task line and a list of crane commands as Ukrainian
 * text, are read, refused, written, saved and loaded exactly as expected. Small builders make
 * command lists and tasks, and table-driven slots compare them with what readProgram() makes of a
 * byte string or what writeProgram() turns out. Reading yields either a ProgramFile or a
 * ReadError, and taken() and refusal() unwrap the one a test expects and fail it on the other.
 * Later tests go through real files in temporary folders, covering ownership, links and FIFOs. The
 * last one checks how long file names are shortened.
 */
#include "programfile/EqualSplit.h"
#include "programfile/ProgramFileIo.h"
#include "programfile/ProgramReader.h"
#include "programfile/ProgramWriter.h"
#include "programfile/Quoted.h"
#include "programfile/TaskLine.h"
#include "support/FifoRescue.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using model::TCommand;
using model::TTask;
using programfile::ProgramFile;
using programfile::ReadError;
using programfile::ReadResult;

using Program = std::vector<TCommand>;
using Weights = std::vector<std::int32_t>;

// Needed for the data tables: addColumn() and QFETCH carry values in a QVariant, which takes only
// types known to Qt's meta-type system. The declarations must stand at global scope, before the
// first use of these types in a column.
Q_DECLARE_METATYPE(ProgramFile)
Q_DECLARE_METATYPE(Program)
Q_DECLARE_METATYPE(TTask)
Q_DECLARE_METATYPE(Weights)

namespace programfile {

// Failure output that shows what was read.
char* toString(const ProgramFile& file) {
    // Code and argument are printed for each command, so two programs that differ only in the
    // length of one step still look different in the failure text.
    QStringList codes;
    for (const TCommand& entry : file.program) {
        codes << QStringLiteral("%1/%2").arg(entry.Code).arg(entry.Arg);
    }
    QString task = QStringLiteral("none");
    // The task is optional. A file without a task line prints "none", so it can't be mistaken for
    // one whose piles differ.
    if (file.task) {
        task = taskLine(*file.task) + QStringLiteral(" (side %1, %2 crates)")
                                          .arg(file.task->SideWeight())
                                          .arg(file.task->BrickCount());
    }
    // QtTest frees the string with delete[] after printing it, so it has to be a heap copy such as
    // qstrdup() makes. QCOMPARE finds this function by argument-dependent lookup, which is why it
    // lives in the namespace of ProgramFile.
    return qstrdup(qPrintable(codes.join(u' ') + QStringLiteral(" task: ") + task));
}

// Prints the bare reason beside the line number. Tests that care about the wording shown to the
// pupil compare message() instead, which puts the line number into the text itself.
char* toString(const ReadError& error) {
    return qstrdup(qPrintable(QStringLiteral("line %1: %2").arg(error.line).arg(error.reason)));
}

} // namespace programfile

namespace {

// Commands without a step carry 0 as their argument, so lists built from these constants are
// comparable with lists that come from the reader.
constexpr TCommand header{model::cmdHeader, 0};
constexpr TCommand begin{model::cmdBegin, 0};
constexpr TCommand end{model::cmdEnd, 0};
constexpr TCommand down{model::cmdDown, 0};
constexpr TCommand up{model::cmdUp, 0};
constexpr TCommand grab{model::cmdGrab, 0};
constexpr TCommand release{model::cmdRelease, 0};
// The step isn't checked here. The reader takes 1 to 14, so a test that expects a round trip must
// stay within that range.
constexpr TCommand right(std::uint8_t columns) {
    return {model::cmdRight, columns};
}
constexpr TCommand left(std::uint8_t columns) {
    return {model::cmdLeft, columns};
}

// The notepad's whole list around these commands.
Program program(std::initializer_list<TCommand> body) {
    // The fixed entries are added here and nowhere in the callers: program({}) is the three
    // entries header, begin and end, and a body of one command makes four. Limits on the number of
    // commands count the body only.
    Program entries{header, begin};
    entries.insert(entries.end(), body);
    entries.push_back(end);
    return entries;
}

// The task with these piles, its side weight and crate count worked out by hand: the task
// must work out the same.
TTask task(std::int32_t side, std::int32_t count, Weights a, Weights b, Weights c) {
    TTask made{{std::move(a), std::move(b), std::move(c)}};
    // A wrong literal in a test ends the whole run, since qFatal() aborts. That is harsher than a
    // failed comparison, but it also works for tasks built during static initialisation, before
    // any test is running. For piles {3, 1}, {} and {4} the total is 8, so side must be 4 and
    // count 3.
    if (made.SideWeight() != side || made.BrickCount() != count) {
        qFatal("the task's own side weight %d and crate count %d differ from %d and %d",
               made.SideWeight(), made.BrickCount(), side, count);
    }
    return made;
}

// The README's example: the top crate of the first pile into the right hold.
const Program carryOne = program({down, grab, up, right(8), down, release, up});
// Exact bytes of the writer's layout: fixed lines at the margin, commands indented by four blanks,
// one "\n" after each line including the last. Other tests derive variants by replacing or
// chopping these characters, so a change of layout here reaches them too.
const QByteArray carryOneLines = "Програма:\n"
                                 "початок\n"
                                 "    Опустити\n"
                                 "    Захопити\n"
                                 "    Підняти\n"
                                 "    Вправо на 8\n"
                                 "    Опустити\n"
                                 "    Відпустити\n"
                                 "    Підняти\n"
                                 "кінець\n";
// The weights add up to 16, so each side gets 8, for instance 4 + 2 + 2 against 5 + 3. Built after
// the helper it calls and shared unchanged by most tests below.
const TTask example = task(8, 5, {4, 2}, {5}, {2, 3});

// What the reader made of a file that it should have taken.
ProgramFile taken(const ReadResult& result) {
    if (const ReadError* error = std::get_if<ReadError>(&result)) {
        // QFAIL can't be used here because it expands to a bare return, and this function returns
        // a value. qFail() only records the failure, so control goes back to the calling test.
        QTest::qFail(
            qPrintable(QStringLiteral("refused: line %1: %2").arg(error->line).arg(error->reason)),
            __FILE__, __LINE__);
        // The caller carries on with an empty ProgramFile. It can't equal an expected one by
        // accident, since program() gives at least three entries.
        return {};
    }
    return std::get<ProgramFile>(result);
}

// Why the reader refused a file that it should have refused.
ReadError refusal(const ReadResult& result) {
    // The mirror image of taken(): here a file that was read without complaint is the failure, and
    // the caller goes on with a default ReadError.
    if (std::holds_alternative<ProgramFile>(result)) {
        QTest::qFail("the file was taken", __FILE__, __LINE__);
        return {};
    }
    return std::get<ReadError>(result);
}

// A program of `count` commands, every kind in turn.
Program longProgram(int count) {
    // Six kinds, repeated by index modulo 6. With 1000 commands the last index is 999, and 999 % 6
    // is 3, so the list ends in right(14). Together with the three fixed entries it then has 1003
    // elements.
    const std::array<TCommand, 6> kinds{down, grab, up, right(14), left(1), release};
    Program entries{header, begin};
    for (int i = 0; i < count; ++i) {
        entries.push_back(kinds.at(static_cast<std::size_t>(i) % kinds.size()));
    }
    entries.push_back(end);
    return entries;
}

// Every split of the crates into two holds tried in turn.
bool splitsByTrial(const Weights& weights) {
    // Each bit of the counter stands for one crate, so n crates give 2 to the power n splits. The
    // shift is defined only for fewer than 32 crates; the test below uses at most five, which is
    // 32 splits.
    const std::uint32_t subsets = 1U << weights.size();
    for (std::uint32_t inLeft = 0; inLeft < subsets; ++inLeft) {
        std::int64_t difference = 0;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            // The shift binds tighter than the &, so this tests bit i. A set bit adds the weight,
            // a clear one subtracts it. For weights 1, 1, 2 the counter value 3 gives 1 + 1 - 2 =
            // 0, an equal split. Each split is met twice, once with the sides swapped, which does
            // no harm.
            difference += (inLeft >> i & 1U) != 0 ? weights[i] : -weights[i];
        }
        if (difference == 0) {
            return true;
        }
    }
    return false;
}

// Opening for writing empties a file that is already there. False is returned when the opening
// fails or fewer bytes are taken than given, so callers wrap it in QVERIFY.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that can't be opened reads as empty, just as an empty file does. The callers compare with
// text that isn't empty, so a vanished file still fails them.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QtTest calls the private slots in the order of declaration. A slot whose name ends in _data
// isn't a test: it fills the table for the slot of the same name without the ending, which then
// runs once for each row. Tests that need files make their own temporary folder, so they don't
// depend on one another.
class TestProgramFile : public QObject {
    Q_OBJECT

private slots:
    void readsEveryForgivingForm_data();
    void readsEveryForgivingForm();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void takesFilesUpToTheLimits();
    void equalSplitIsExact_data();
    void equalSplitIsExact();
    void equalSplitAgreesWithTryingEverySplit();
    void writesTheNotepadsWords();
    void writesEmptyPilesAsBlankBetweenBars();
    void roundTripGivesTheSameProgramAndTask_data();
    void roundTripGivesTheSameProgramAndTask();
    void wordsOfSavedFilesStayTheSame();
    void readsInAnotherSetOfWords();
    void readsEveryLanguage();
    void savesAndLoadsAFile();
    void loadRefusesMissingHugeAndUnreadableFiles();
    void failedSaveSaysSoAndKeepsTheOldFile();
    void savedOverAFileKeepsItsOwnerGroupAndModeOrLeavesIt_data();
    void savedOverAFileKeepsItsOwnerGroupAndModeOrLeavesIt();
    void linksThePupilChoseAreFollowedToAFileThatIsThere();
    void aFifoIsRefusedWithoutWaiting();
    void aLongFileNameIsCutInItsStem_data();
    void aLongFileNameIsCutInItsStem();
};

void TestProgramFile::readsEveryForgivingForm_data() {
    // The column names must match the variable names given to QFETCH, and the types must match
    // exactly. Each row has to stream its values in the order in which the columns are added.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ProgramFile>("expected");

    // Most variants of the same text must give exactly this result, so only the spelling of the
    // file changes from row to row. The second value is for files without a task line, where the
    // task is absent rather than empty.
    const ProgramFile withTask{carryOne, example};
    const ProgramFile withoutTask{carryOne, std::nullopt};
    const QByteArray taskLine = "Задача: 4 2 | 5 | 2 3\n";

    QTest::newRow("as the game writes it") << taskLine + carryOneLines << withTask;
    QTest::newRow("without a task line") << carryOneLines << withoutTask;
    // replace() edits in place, so the sum is first put into a QByteArray of its own and the
    // shared constants stay as they are.
    QTest::newRow("CRLF line ends")
        << QByteArray(taskLine + carryOneLines).replace("\n", "\r\n") << withTask;
    QTest::newRow("CR line ends") << QByteArray(taskLine + carryOneLines).replace("\n", "\r")
                                  << withTask;
    QTest::newRow("a byte order mark") << "\xEF\xBB\xBF" + taskLine + carryOneLines << withTask;
    // chopped(1) takes off only the final "\n", so the closing word is ended by the end of the
    // file instead.
    QTest::newRow("no line end after кінець") << taskLine + carryOneLines.chopped(1) << withTask;
    QTest::newRow("no indentation")
        << QByteArray(taskLine + carryOneLines).replace("    ", "") << withTask;
    QTest::newRow("tabs and blanks around every line")
        << QByteArray("\t Задача: 4 2 | 5 | 2 3 \t\n  Програма:  \n\tпочаток\t\n"
                      "\t\tОпустити\n Захопити \n\tПідняти\n\t Вправо на 8   \n"
                      "      Опустити\n\tВідпустити\n\tПідняти\n   кінець   \n")
        << withTask;
    // Blanks may also be missing: in "2|5|" the bars alone part the piles. The result must equal
    // that of the normally spaced line, piles 4 2, 5 and 2 3.
    QTest::newRow("runs of blanks inside a line")
        << QByteArray("Задача:   4   2|5|   2 3\nПрограма:\nпочаток\n    Вправо   \t  на    8\n"
                      "кінець\n")
        << ProgramFile{program({right(8)}), example};
    // Neither the blank before the number nor its exact digits matter: "на8" gives 8 and "03"
    // gives 3.
    QTest::newRow("a step typed close or with a leading zero")
        << QByteArray("Програма:\nпочаток\nВправо на8\nВліво на 03\nкінець\n")
        << ProgramFile{program({right(8), left(3)}), std::nullopt};
    QTest::newRow("letter case")
        << QByteArray("ЗАДАЧА: 4 2 | 5 | 2 3\nпрограма:\nПОЧАТОК\nопустити\nЗАХОПИТИ\nпІдНяТи\n"
                      "ВПРАВО НА 8\nОпустити\nвідпустити\nПідняти\nКІНЕЦЬ\n")
        << withTask;
    QTest::newRow("Latin look-alike letters")
        // "Пpoгpaмa" and "Пiдняти" with Latin p, o, a and i; "KIНЕЦЬ" with Latin K and I.
        << QByteArray("Пpoгpaмa:\nпочаток\nПiдняти\nKIНЕЦЬ\n")
        << ProgramFile{program({up}), std::nullopt};
    QTest::newRow("a blank before a colon")
        << QByteArray("Задача : 4 2 | 5 | 2 3\nПрограма :\nпочаток\nкінець\n")
        << ProgramFile{program({}), example};
    // Comment lines begin with # or //, may be indented, and are allowed after the closing word
    // too, where other text is refused. A lone # counts as a comment.
    QTest::newRow("blank lines and comments everywhere")
        << QByteArray("# Урок 5: вантажі порівну\n\n// завдання для всього класу\nЗадача: 4 2 | 5 "
                      "| 2 3\n\n  # ще коментар\nПрограма:\n\nпочаток\n    // перший вантаж\n"
                      "    Опустити\n\n#\nкінець\n\n# кінець уроку\n   \n")
        << ProgramFile{program({down}), example};
    // The blanks between two bars are an empty pile, not a missing one. The total is 3 + 1 + 4 =
    // 8, so the side is 4.
    QTest::newRow("a teacher's task with an empty program")
        << QByteArray("Задача: 3 1 |  | 4\nПрограма:\nпочаток\nкінець\n")
        << ProgramFile{program({}), task(4, 3, {3, 1}, {}, {4})};
    QTest::newRow("the same task for the whole class")
        << QByteArray("Задача: 7 3 | 5 | 4 1\nПрограма:\nпочаток\nкінець\n")
        << ProgramFile{program({}), task(10, 5, {7, 3}, {5}, {4, 1})};
    // Here the line starts with a bar, so the first of the three piles is empty. 6 against 3 + 3
    // keeps the task solvable.
    QTest::newRow("a task with the first pile empty")
        << QByteArray("Задача: | 6 | 3 3\nПрограма:\nпочаток\nкінець\n")
        << ProgramFile{program({}), task(6, 3, {}, {6}, {3, 3})};
    // Six crates is the upper limit on the count; seven are refused in the table of bad files.
    QTest::newRow("all six crates in one pile")
        << QByteArray("Задача: | | 1 1 1 1 1 1\nПрограма:\nпочаток\nкінець\n")
        << ProgramFile{program({}), task(3, 6, {}, {}, {1, 1, 1, 1, 1, 1})};
    // Exactly 100 is still accepted, with 50 against 25 + 25. The refused neighbour below has a
    // total of 102.
    QTest::newRow("a total weight of 100")
        << QByteArray("Задача: 50 | 25 | 25\nПрограма:\nпочаток\nкінець\n")
        << ProgramFile{program({}), task(50, 3, {50}, {25}, {25})};
    QTest::newRow("the shortest and the longest steps")
        << QByteArray("Програма:\nпочаток\nВправо на 1\nВліво на 14\nкінець\n")
        << ProgramFile{program({right(1), left(14)}), std::nullopt};
}

void TestProgramFile::readsEveryForgivingForm() {
    QFETCH(QByteArray, file);
    QFETCH(ProgramFile, expected);

    QCOMPARE(taken(programfile::readProgram(file)), expected);
}

void TestProgramFile::refusesBadFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    const QByteArray skeleton = "Програма:\nпочаток\nкінець\n";
    const auto withTask = [&skeleton](const QByteArray& taskLine) {
        return taskLine + "\n" + skeleton;
    };
    const auto withBody = [](const QByteArray& body) {
        return "Програма:\nпочаток\n" + body + "\nкінець\n";
    };

    // The file as a whole.
    QTest::newRow("empty") << QByteArray() << 0 << "У файлі немає програми.";
    QTest::newRow("only blanks and comments")
        << QByteArray("\n  \n# коментар\r\n// ще\n") << 0 << "У файлі немає програми.";
    // The NUL is joined on as an array of length 1, because a plain literal would be cut off at
    // its first NUL when converted to a QByteArray.
    QTest::newRow("a NUL byte") << "Програма:\nпоча" + QByteArray(1, '\0') + "ток\nкінець\n"
                                << 0 << "Це не текстовий файл.";
    QTest::newRow("a control byte")
        << QByteArray("Програма:\n\x01початок\nкінець\n") << 0 << "Це не текстовий файл.";
    // "П:" and a line end with a byte order mark, as Windows' Notepad saves "Unicode".
    QTest::newRow("UTF-16") << QByteArray::fromHex("fffe 1f04 3a00 0a00") << 0
                            << "Це не текстовий файл.";
    // In UTF-8 the byte CF opens a two-byte character and must be followed by one from 80 to BF.
    // F0 follows here, so the bytes can't be UTF-8. There is no control byte before the line end,
    // so the encoding message is the one expected.
    QTest::newRow("Windows-1251") << QByteArray("\xcf\xf0\xee\xe3\xf0\xe0\xec\xe0:\n") << 0
                                  << "Текст файлу не в\rкодуванні UTF-8.";
    // D0 opens a two-byte character whose second byte never comes. The text before it is a correct
    // program, so the reader must check the very last byte as well.
    QTest::newRow("a character cut off at the end")
        << QByteArray(skeleton + "\xD0") << 0 << "Текст файлу не в\rкодуванні UTF-8.";
    // The padding alone fills the limit, so the file is too large by exactly the length of the
    // skeleton. It would otherwise be a correct program followed by blank lines.
    QTest::newRow("larger than the limit")
        << QByteArray(skeleton + QByteArray(programfile::kMaxFileBytes, '\n')) << 0
        << "Файл завеликий\r(понад 256 КБ).";

    // Missing and repeated fixed lines.
    QTest::newRow("no Програма:") << QByteArray("початок\nкінець\n") << 1
                                  << "Помилка у рядку 1:\rспершу має бути\rрядок «Програма:».";
    QTest::newRow("a command before Програма:")
        << "# коментар\nОпустити\n" + skeleton << 2
        << "Помилка у рядку 2:\rспершу має бути\rрядок «Програма:».";
    QTest::newRow("only a task line")
        << QByteArray("Задача: 1 1 | 2 |\n") << 0 << "Бракує рядка «Програма:».";
    QTest::newRow("no початок") << QByteArray("Програма:\nОпустити\nкінець\n") << 2
                                << "Помилка у рядку 2:\rпісля «Програма:»\rмає бути «початок».";
    QTest::newRow("кінець straight after Програма:")
        << QByteArray("Програма:\n\nкінець\n") << 3
        << "Помилка у рядку 3:\rпісля «Програма:»\rмає бути «початок».";
    QTest::newRow("nothing after Програма:")
        << QByteArray("Програма:\n") << 0 << "Бракує рядка «початок».";
    QTest::newRow("no кінець") << QByteArray("Програма:\nпочаток\nОпустити\n") << 0
                               << "Бракує рядка «кінець».";
    QTest::newRow("Програма: twice") << QByteArray("Програма:\nПрограма:\nпочаток\nкінець\n") << 2
                                     << "Помилка у рядку 2:\rзайвий рядок\r«Програма:».";
    QTest::newRow("Програма: in the body")
        << withBody("Опустити\nПрограма:") << 4 << "Помилка у рядку 4:\rзайвий рядок\r«Програма:».";
    QTest::newRow("початок twice")
        << withBody("початок") << 3 << "Помилка у рядку 3:\rзайвий рядок\r«початок».";
    QTest::newRow("кінець twice") << skeleton + "кінець\n"
                                  << 4 << "Помилка у рядку 4:\rзайвий рядок\r«кінець».";
    QTest::newRow("a command after кінець")
        << skeleton + "\nОпустити\n"
        << 5 << "Помилка у рядку 5:\rзайвий текст\rпісля «кінець».";
    QTest::newRow("text after кінець") << skeleton + "Дякую!\n"
                                       << 4 << "Помилка у рядку 4:\rзайвий текст\rпісля «кінець».";

    // Commands.
    QTest::newRow("an unknown word")
        << withBody("Опустити\nВгору") << 4 << "Помилка у рядку 4:\rневідома команда\r«Вгору».";
    // The quotation is cut to 13 characters and an ellipsis, which keeps the message narrow. A
    // shorter line, such as the one in the next row, is quoted whole.
    QTest::newRow("a long unknown line is cut short")
        << withBody("Підняти гак якомога вище") << 3
        << "Помилка у рядку 3:\rневідома команда\r«Підняти гак я…».";
    // Without the middle word the line isn't recognised as a move at all, so the message speaks of
    // an unknown command and not of a bad step.
    QTest::newRow("a move without на")
        << withBody("Вправо 3") << 3 << "Помилка у рядку 3:\rневідома команда\r«Вправо 3».";
    QTest::newRow("a Latin letter that looks like no Cyrillic one")
        << withBody("Опустuти") << 3 << "Помилка у рядку 3:\rневідома команда\r«Опустuти».";
    // Once the words of the move are recognised, whatever is wrong with the number gives this one
    // message. The rows try both neighbours of the range, 0 and 15, then a missing, worded,
    // negative and fractional step.
    const QString badStep =
        QStringLiteral("Помилка у рядку 3:\rкрок має бути числом\rвід 1 до 14.");
    QTest::newRow("step 0") << withBody("Вправо на 0") << 3 << badStep;
    QTest::newRow("step 15") << withBody("Вліво на 15") << 3 << badStep;
    QTest::newRow("no step") << withBody("Вправо на") << 3 << badStep;
    QTest::newRow("a step in words") << withBody("Вправо на три") << 3 << badStep;
    QTest::newRow("a negative step") << withBody("Вліво на -2") << 3 << badStep;
    QTest::newRow("a fractional step") << withBody("Вліво на 2.5") << 3 << badStep;
    // Twenty nines exceed even an unsigned 64-bit integer, whose maximum is about 1.8 times 10 to
    // the 19th. The failed conversion must end in the ordinary step message.
    QTest::newRow("a step too long for an integer")
        << withBody("Вправо на 99999999999999999999") << 3 << badStep;
    QTest::newRow("more commands than the notepad holds")
        << QByteArray(
               programfile::writeProgram(longProgram(programfile::kMaxCommands + 1), example))
        << 1004 << "Помилка у рядку 1004:\rпрограма довша\rза 1000 команд.";

    // The task line.
    QTest::newRow("a task line after Програма:")
        << QByteArray("Програма:\nЗадача: 1 1 | 2 |\nпочаток\nкінець\n") << 2
        << "Помилка у рядку 2:\rрядок «Задача:» має бути\rперед «Програма:».";
    QTest::newRow("a task line in the body")
        << withBody("Задача: 1 1 | 2 |") << 3
        << "Помилка у рядку 3:\rрядок «Задача:» має бути\rперед «Програма:».";
    QTest::newRow("two task lines") << withTask("Задача: 1 1 | 2 |\n# інша\nЗадача: 2 2 | 4 |") << 3
                                    << "Помилка у рядку 3:\rзайвий рядок\r«Задача:».";
    const QString threePiles =
        QStringLiteral("Помилка у рядку 1:\rу задачі мають бути\rтри купи через «|».");
    // The weights could be split, 6 against 4 + 2, so nothing but the number of piles is wrong.
    // The same goes for the four piles in the next row, 4 + 2 against 3 + 3.
    QTest::newRow("two piles") << withTask("Задача: 4 2 | 6") << 1 << threePiles;
    QTest::newRow("four piles") << withTask("Задача: 4 | 2 | 3 | 3") << 1 << threePiles;
    QTest::newRow("no piles") << withTask("Задача:") << 1 << threePiles;
    QTest::newRow("a crate weighing 0") << withTask("Задача: 1 0 | 1 |") << 1
                                        << "Помилка у рядку 1:\rвага має бути числом від 1:\r«0».";
    QTest::newRow("a negative weight") << withTask("Задача: 3 | -1 | 4 2") << 1
                                       << "Помилка у рядку 1:\rвага має бути числом від 1:\r«-1».";
    QTest::newRow("a weight in words") << withTask("Задача: 2 | два | 2 2") << 1
                                       << "Помилка у рядку 1:\rвага має бути числом від 1:\r«два».";
    // Only blanks and bars part weights, so "4,2" is one word and is quoted whole.
    QTest::newRow("weights parted by commas")
        << withTask("Задача: 4,2 | 5 | 2 3") << 1
        << "Помилка у рядку 1:\rвага має бути числом від 1:\r«4,2».";
    const QString crateCount = QStringLiteral("Помилка у рядку 1:\rвантажів має бути\rвід 3 до 6.");
    // Three piles and an equal split, 3 against 3, but one crate fewer than allowed.
    QTest::newRow("two crates") << withTask("Задача: 3 | 3 |") << 1 << crateCount;
    QTest::newRow("no crates") << withTask("Задача: | |") << 1 << crateCount;
    QTest::newRow("seven crates") << withTask("Задача: 1 1 1 | 1 1 | 1 2") << 1 << crateCount;
    // This total is 9 and can't be halved either, yet the message expected is the one about the
    // count: the number of crates is judged before the split.
    QTest::newRow("seven crates in one pile")
        << withTask("Задача: 2 1 1 1 1 1 2 | |") << 1 << crateCount;
    const QString tooHeavy =
        QStringLiteral("Помилка у рядку 1:\rсумарна вага вантажів\rбільша за 100.");
    // 51 against 50 + 1 is an equal split, so only the total is at fault. A total of 101 would be
    // odd and so would break two rules at once.
    QTest::newRow("a total of 102") << withTask("Задача: 51 | 50 | 1") << 1 << tooHeavy;
    // Still a number, though no integer type holds it, so it has to be called too heavy and not
    // "not a number".
    QTest::newRow("a weight too long for an integer")
        << withTask("Задача: 99999999999999999999 | 1 | 1") << 1 << tooHeavy;
    // Each weight fits in 32 bits, but the sum 2222222227 is above 2147483647. Wrapped round it
    // would be negative and slip under a limit of 100. The sum is odd as well, so this row also
    // shows that the weight is judged before the split.
    QTest::newRow("weights whose sum is too big for an integer")
        << withTask("Задача: 1111111111 1111111113 1 | | 2") << 1 << tooHeavy;
    const QString unsolvable = QStringLiteral(
        "Помилка у рядку 1:\rзадача не має розв’язку:\rвантажі не діляться порівну.");
    // 1 + 2 + 4 = 7 has no half. In the row after it the total is 10, but even weights can't add
    // up to the needed 5.
    QTest::newRow("an odd total") << withTask("Задача: 1 2 | 4 |") << 1 << unsolvable;
    QTest::newRow("an even total with no equal split")
        << withTask("Задача: 2 2 | 6 |") << 1 << unsolvable;
}

void TestProgramFile::refusesBadFiles() {
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, message);

    const ReadError error = refusal(programfile::readProgram(file));
    QCOMPARE(error.line, line);
    QCOMPARE(error.message(), message);
}

void TestProgramFile::takesFilesUpToTheLimits() {
    // The longest program, padded with blank lines to the largest file.
    const Program longest = longProgram(programfile::kMaxCommands);
    QByteArray file = programfile::writeProgram(longest, example);
    // Pads to the limit exactly, so one byte more would be refused. The count must not be
    // negative: a command line takes at most 25 bytes in UTF-8, so 1000 of them stay near 25 KB,
    // far below 256 KB.
    file.append(QByteArray(programfile::kMaxFileBytes - file.size(), '\n'));
    QCOMPARE(file.size(), programfile::kMaxFileBytes);

    // The extra parentheses are needed because the preprocessor doesn't treat braces as grouping
    // and would take the comma inside them as a parting of macro arguments. Comparisons below do
    // the same.
    QCOMPARE(taken(programfile::readProgram(file)), (ProgramFile{longest, example}));
}

// The rows cover each way to share the crates out: one against two, one against three, three
// against three (5 + 4 + 3 = 12 on both sides) and two against two (49 + 1).
void TestProgramFile::equalSplitIsExact_data() {
    QTest::addColumn<Weights>("weights");
    QTest::addColumn<bool>("splits");

    QTest::newRow("one crate against two") << Weights{1, 1, 2} << true;
    QTest::newRow("one against three") << Weights{6, 1, 2, 3} << true;
    QTest::newRow("three against three") << Weights{5, 4, 3, 3, 5, 4} << true;
    QTest::newRow("six crates of 1") << Weights{1, 1, 1, 1, 1, 1} << true;
    QTest::newRow("the heaviest generated crates") << Weights{49, 49, 1, 1} << true;
    QTest::newRow("an odd total") << Weights{1, 2, 4} << false;
    QTest::newRow("one crate outweighs the rest") << Weights{2, 2, 6} << false;
    // The total is 18, so a side needs 9. One crate of 5 with the three of 1 gives 8, and two
    // crates of 5 give 10 already, so an even total alone must not count as a solution.
    QTest::newRow("an even total that no split reaches") << Weights{5, 5, 5, 1, 1, 1} << false;
    // The total is 4000000000, more than a signed 32-bit integer holds, so the function has to add
    // up in a wider type to find 2000000000 on each side.
    QTest::newRow("weights far beyond the game's")
        << Weights{2000000000, 1000000000, 1000000000} << true;
}

void TestProgramFile::equalSplitIsExact() {
    QFETCH(Weights, weights);
    QFETCH(bool, splits);

    QCOMPARE(programfile::hasEqualSplit(weights), splits);
}

void TestProgramFile::equalSplitAgreesWithTryingEverySplit() {
    // Every multiset of three to five crates weighing 1 to 9.
    int splitting = 0;
    // Counted beside the splitting ones for the check at the end. There are 165 lists of three
    // crates, 495 of four and 1287 of five, 1947 in all.
    int checked = 0;
    for (std::size_t count = 3; count <= 5; ++count) {
        // Starts from the smallest list, all ones. Weights stay in non-decreasing order
        // throughout, so the same crates in another order aren't tried again.
        Weights weights(count, 1);
        while (true) {
            const bool splits = programfile::hasEqualSplit(weights);
            QCOMPARE(splits, splitsByTrial(weights));
            splitting += splits ? 1 : 0;
            ++checked;
            // The next non-decreasing list of weights.
            std::size_t i = count;
            // Steps back over the nines at the end, which can't grow. Afterwards i - 1 is the last
            // place that can, or i is 0 when the list is all nines and this length is finished.
            while (i > 0 && weights[i - 1] == 9) {
                --i;
            }
            if (i == 0) {
                break;
            }
            // Read before the fill overwrites it. Raising that place and setting the rest to the
            // same value keeps the order: 1 1 9 becomes 1 2 2, and 1 9 9 becomes 2 2 2. Resetting
            // the rest to 1 would bring back lists that were tried before.
            const std::int32_t next = weights[i - 1] + 1;
            std::fill(weights.begin() + static_cast<std::ptrdiff_t>(i) - 1, weights.end(), next);
        }
    }
    // Both answers occur, so the comparison says something either way.
    QVERIFY(splitting > 0);
    // A function that always answered yes, together with a trial that did the same, would pass the
    // comparisons but not this.
    QVERIFY(splitting < checked);
}

void TestProgramFile::writesTheNotepadsWords() {
    QCOMPARE(programfile::writeProgram(carryOne, example),
             "Задача: 4 2 | 5 | 2 3\n" + carryOneLines);
    // A task whose middle pile is empty is written with two blanks between the bars, one belonging
    // to each bar.
    QCOMPARE(programfile::writeProgram(program({left(14)}), task(4, 3, {3, 1}, {}, {4})),
             QByteArray("Задача: 3 1 |  | 4\nПрограма:\nпочаток\n    Вліво на 14\nкінець\n"));
}

// The two ends differ: an empty first pile leaves two blanks after the colon, while an empty last
// pile ends the line at the bar with no blank after it. The reader takes both forms, which the
// round trip below relies on.
void TestProgramFile::writesEmptyPilesAsBlankBetweenBars() {
    QCOMPARE(programfile::taskLine(task(6, 3, {}, {6}, {3, 3})),
             QStringLiteral("Задача:  | 6 | 3 3"));
    QCOMPARE(programfile::taskLine(task(3, 6, {1, 1, 1, 1, 1, 1}, {}, {})),
             QStringLiteral("Задача: 1 1 1 1 1 1 |  |"));
}

// The programs run from no commands to the full 1000, and the tasks leave different piles empty,
// as those are the places where written text could be read back differently.
void TestProgramFile::roundTripGivesTheSameProgramAndTask_data() {
    QTest::addColumn<Program>("entries");
    QTest::addColumn<TTask>("task");

    QTest::newRow("the empty program") << program({}) << task(4, 3, {3, 1}, {}, {4});
    QTest::newRow("every command")
        << program({down, grab, up, right(1), right(14), left(14), left(1), down, release, up})
        << example;
    QTest::newRow("the longest program")
        << longProgram(programfile::kMaxCommands) << task(3, 6, {}, {}, {1, 1, 1, 1, 1, 1});
    QTest::newRow("only the first pile") << carryOne << task(50, 3, {50, 25, 25}, {}, {});
}

void TestProgramFile::roundTripGivesTheSameProgramAndTask() {
    QFETCH(Program, entries);
    // Within this test the name hides the helper function task(), so tasks have to be built in the
    // data slot.
    QFETCH(TTask, task);

    const QByteArray written = programfile::writeProgram(entries, task);
    QCOMPARE(taken(programfile::readProgram(written)), (ProgramFile{entries, task}));
}

void TestProgramFile::wordsOfSavedFilesStayTheSame() {
    // Files the pupils have saved keep reading: the notepad's words are these, for good.
    const std::array<QString, 9> saved{
        QStringLiteral("Опустити"),   QStringLiteral("Підняти"),    QStringLiteral("Захопити"),
        QStringLiteral("Відпустити"), QStringLiteral("Вправо на "), QStringLiteral("Вліво на "),
        QStringLiteral("Програма:"),  QStringLiteral("початок"),    QStringLiteral("кінець")};
    // The words shown with no translation, and the first of every language's.
    for (const programfile::Vocabulary& words :
         {programfile::Vocabulary::shown(), programfile::Vocabulary::everyLanguage().front()}) {
        // Compared with the blank at the end of the two moves included. The writer puts the number
        // straight after these words, so without that blank "на 8" would become "на8".
        QCOMPARE(words.commands, saved);
        QCOMPARE(words.taskLabel, QStringLiteral("Задача:"));
    }
}

// Every shipped language's file reads whatever language the game speaks, and no word of one
// language means another command in another.
void TestProgramFile::readsEveryLanguage() {
    const auto& every = programfile::Vocabulary::everyLanguage();
    // With a single vocabulary the loop below would have nothing to compare between languages and
    // would pass without testing it.
    QVERIFY2(every.size() >= 2, "the translations are built in");
    // Remembers, across languages, which command each word stands for. It is declared outside the
    // loop so that entries from one language meet those of the next.
    QMap<QString, int> meanings;
    for (const programfile::Vocabulary& words : every) {
        // Written with one language's words but read without naming them, so the reader has to
        // recognise each language by itself.
        const QByteArray written =
            programfile::writeProgram(program({down, right(8), left(14)}), example, words);
        QCOMPARE(taken(programfile::readProgram(written)),
                 (ProgramFile{program({down, right(8), left(14)}), example}));
        for (int code = 0; code < 9; ++code) {
            // Words are compared in the form matchingForm() gives them and without outer blanks,
            // so two words that differ only in ways it evens out count as the same.
            const QString form = programfile::matchingForm(words.commands.at(code).trimmed());
            // For a word not yet seen, value() returns the default, which is the code itself, and
            // the check passes. A word stored under 0 and met again under 1 gives 0 and fails.
            // Languages may share a word as long as it means the same command.
            QVERIFY2(meanings.value(form, code) == code, qPrintable(form));
            meanings.insert(form, code);
        }
    }
}

void TestProgramFile::readsInAnotherSetOfWords() {
    // The nine words must be in the fixed order, down, up, grab, release, right, left, program,
    // begin, end, since they are looked up by position. The label of the task line comes last, on
    // its own.
    const programfile::Vocabulary english{
        {QStringLiteral("Down"), QStringLiteral("Up"), QStringLiteral("Grab"),
         QStringLiteral("Release"), QStringLiteral("Right by "), QStringLiteral("Left by "),
         QStringLiteral("Program:"), QStringLiteral("begin"), QStringLiteral("end")},
        QStringLiteral("Task:")};
    // Letter case and indentation are as free with a given vocabulary as with the built-in words.
    const QByteArray file = "Task: 4 2 | 5 | 2 3\nPROGRAM:\nbegin\n  down\n  Right by 8\nend\n";
    QCOMPARE(taken(programfile::readProgram(file, english)),
             (ProgramFile{program({down, right(8)}), example}));

    // The game's own words are read as well, and faults quote the words given.
    QCOMPARE(
        taken(programfile::readProgram(QByteArray("Програма:\nbegin\nОпустити\nend\n"), english)),
        (ProgramFile{program({down}), std::nullopt}));
    const ReadError error =
        refusal(programfile::readProgram(QByteArray("Program:\nbegin\nend\nend\n"), english));
    QCOMPARE(error.message(), QStringLiteral("Помилка у рядку 4:\rзайвий рядок\r«end»."));
    QCOMPARE(programfile::writeProgram(program({left(2)}), example, english),
             QByteArray("Task: 4 2 | 5 | 2 3\nProgram:\nbegin\n    Left by 2\nend\n"));
}

void TestProgramFile::savesAndLoadsAFile() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("урок 5.kranvik"));
    // An older file is put there first, so the save has to replace its contents and not merely
    // create a file.
    QVERIFY(writeFile(path, "старий вміст"));

    // An empty optional means that the save worked; otherwise it holds the message for the pupil.
    QCOMPARE(programfile::saveProgramFile(path, carryOne, example), std::optional<QString>());
    QCOMPARE(contents(path), "Задача: 4 2 | 5 | 2 3\n" + carryOneLines);
    QCOMPARE(taken(programfile::loadProgramFile(path)), (ProgramFile{carryOne, example}));
    // Nothing is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

void TestProgramFile::loadRefusesMissingHugeAndUnreadableFiles() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    const ReadError missing =
        refusal(programfile::loadProgramFile(folder.filePath(QStringLiteral("немає.kranvik"))));
    QCOMPARE(missing.message(), QStringLiteral("Файл не знайдено."));

    // A folder exists but can't be read as a file, so it must get a different message from a
    // missing one.
    const ReadError folderItself = refusal(programfile::loadProgramFile(folder.path()));
    QCOMPARE(folderItself.message(), QStringLiteral("Не вдалося\rпрочитати файл."));

    const QString huge = folder.filePath(QStringLiteral("huge.txt"));
    // Four times the limit and nothing but line ends. If the size were not noticed, the message
    // would be that the file holds no program.
    QVERIFY(writeFile(huge, QByteArray(4 * programfile::kMaxFileBytes, '\n')));
    const ReadError tooBig = refusal(programfile::loadProgramFile(huge));
    QCOMPARE(tooBig.message(), QStringLiteral("Файл завеликий\r(понад 256 КБ)."));

    // The name ends in .txt and the lines in CRLF, as a plain text editor may leave them. Loading
    // goes by the contents, not by the extension.
    const QString text = folder.filePath(QStringLiteral("task.txt"));
    QVERIFY(writeFile(text, "Задача: 3 1 |  | 4\r\nПрограма:\r\nпочаток\r\nкінець\r\n"));
    QCOMPARE(taken(programfile::loadProgramFile(text)),
             (ProgramFile{program({}), task(4, 3, {3, 1}, {}, {4})}));
}

void TestProgramFile::failedSaveSaysSoAndKeepsTheOldFile() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::optional<QString> failed = QStringLiteral("Не вдалося\rзберегти програму.");

    // The parent folder doesn't exist. Saving must fail and must not make the path, which the next
    // check confirms.
    const QString nowhere = folder.filePath(QStringLiteral("немає/програма.kranvik"));
    QCOMPARE(programfile::saveProgramFile(nowhere, carryOne, example), failed);
    QVERIFY(!QFile::exists(nowhere));

    const QString path = folder.filePath(QStringLiteral("програма.kranvik"));
    const QByteArray old = programfile::writeProgram(program({}), example);
    QVERIFY(writeFile(path, old));
    {
        // A disk that fills up halfway through the new file.
        const FileSizeLimit limit(static_cast<rlim_t>(old.size()));
        // The allowance is the size of the old file, whose program is empty. The new one has the
        // same task and 100 commands more, so it can't fit and the writing breaks off partway.
        QCOMPARE(programfile::saveProgramFile(path, longProgram(100), example), failed);
    }
    // Byte for byte the old file, which it could not be if saving had begun by emptying it.
    QCOMPARE(contents(path), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

// Found by a hostile tester: saving over a read-only file made it writable, and saving over
// another user's file gave it to the saver. A program file is replaced only as the settings
// file is: keeping owner, group and mode, never when its permission bits forbid writing.
void TestProgramFile::savedOverAFileKeepsItsOwnerGroupAndModeOrLeavesIt_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherUser");
    QTest::addColumn<bool>("saved");

    QTest::newRow("0640") << 0640 << false << true;
    // The expected refusal depends on the mode bits, not on whether the write would work, so the
    // row holds for the superuser as well.
    QTest::newRow("0444, read only") << 0444 << false << false;
    QTest::newRow("another user's 0644 (as root)") << 0644 << true << true;
    QTest::newRow("another user's 0440 (as root)") << 0440 << true << false;
}

void TestProgramFile::savedOverAFileKeepsItsOwnerGroupAndModeOrLeavesIt() {
    QFETCH(int, mode);
    QFETCH(bool, otherUser);
    QFETCH(bool, saved);
    // Changing the owner needs root. QSKIP leaves out only the current row, so the rows for the
    // user's own file still run.
    if (otherUser && geteuid() != 0) {
        QSKIP("only the superuser can give a file to another user");
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("чужа.kranvik"));
    const QByteArray name = QFile::encodeName(path);
    const QByteArray old = programfile::writeProgram(program({}), example);
    QVERIFY(writeFile(path, old));
    if (otherUser) {
        QCOMPARE(chown(name.constData(), 65534, 65534), 0);
    }
    // Set last: once the mode is 0444, writeFile() could no longer open the file for an ordinary
    // user.
    QCOMPARE(chmod(name.constData(), static_cast<mode_t>(mode)), 0);
    // The keyword struct is required because stat is also the name of the function called on the
    // next line.
    struct stat before {};
    QCOMPARE(stat(name.constData(), &before), 0);

    const std::optional<QString> said = programfile::saveProgramFile(path, carryOne, example);

    struct stat after {};
    QCOMPARE(stat(name.constData(), &after), 0);
    // Compared with the values taken before the save and not with fixed numbers, so the same
    // checks serve both the user's own file and another user's.
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    // The mask drops the file type bits from st_mode and keeps the permission, set-ID and sticky
    // bits, which is the part chmod() set.
    QCOMPARE(after.st_mode & 07777, static_cast<mode_t>(mode));
    if (saved) {
        QCOMPARE(said, std::optional<QString>());
        QCOMPARE(taken(programfile::loadProgramFile(path)), (ProgramFile{carryOne, example}));
    } else {
        QCOMPARE(said, std::optional<QString>(
                           QStringLiteral("Цей файл захищено\rвід змін. Програму\rне збережено.")));
        // The same inode shows that no new file was put in its place, and the contents show that
        // the old one wasn't written to. In the branch above the inode isn't compared, since a
        // successful save may bring in a new file.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(contents(path), old);
    }
    // Hidden files are counted too, so a temporary file with a leading dot would be noticed.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A link the pupil chose is followed, on opening and on saving, and stays a link; a dangling
// one makes no file where it points.
void TestProgramFile::linksThePupilChoseAreFollowedToAFileThatIsThere() {
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("справжня.kranvik"));
    const QString link = folder.filePath(QStringLiteral("посилання.kranvik"));
    QVERIFY(writeFile(target, programfile::writeProgram(program({}), example)));
    QVERIFY(QFile::link(target, link));

    QCOMPARE(programfile::saveProgramFile(link, carryOne, example), std::optional<QString>());
    // Replacing the link itself by a regular file would satisfy both loads through the link, so
    // this is checked separately. The load from the target then shows that the new program arrived
    // there.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(taken(programfile::loadProgramFile(link)), (ProgramFile{carryOne, example}));
    QCOMPARE(taken(programfile::loadProgramFile(target)), (ProgramFile{carryOne, example}));

    const QString nowhere = folder.filePath(QStringLiteral("нікуди.kranvik"));
    const QString dangling = folder.filePath(QStringLiteral("обірване.kranvik"));
    // A link can be made to a path that doesn't exist, which is the case wanted here.
    QVERIFY(QFile::link(nowhere, dangling));
    // The general failure message is expected, not the one for protected files, because there is
    // no file whose mode could forbid writing.
    QCOMPARE(programfile::saveProgramFile(dangling, carryOne, example),
             std::optional<QString>(QStringLiteral("Не вдалося\rзберегти програму.")));
    QVERIFY(!QFileInfo::exists(nowhere));
}

// Found by a hostile tester: a FIFO swapped in between the look and the opening held the
// game for ever. It is opened without waiting, and what was opened is refused.
void TestProgramFile::aFifoIsRefusedWithoutWaiting() {
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("труба.kranvik"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Set up before the load, as nothing after that line would run if the load waited. The text is
    // a whole correct program, so a loader that took it from the FIFO would succeed and make
    // refusal() fail the test.
    const FifoRescue rescue(fifo, "Програма:\nпочаток\nкінець\n");
    const ReadError refused = refusal(programfile::loadProgramFile(fifo));
    QCOMPARE(refused.message(), QStringLiteral("Не вдалося\rпрочитати файл."));
    // The refusal must have come from the loader alone, without the helper stepping in.
    QVERIFY(!rescue.rescued());
    // Nor through a link the pupil chose.
    const QString link = folder.filePath(QStringLiteral("до труби.kranvik"));
    QVERIFY(QFile::link(fifo, link));
    QCOMPARE(refusal(programfile::loadProgramFile(link)).message(), refused.message());
    QVERIFY(!rescue.rescued());
}

// Found by playing: «Ivanko Petrenko crates....», the name's own full stop beside the
// ellipsis. One ellipsis, inside the stem, and the extension whole.
void TestProgramFile::aLongFileNameIsCutInItsStem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    QTest::newRow("short") << QStringLiteral("урок.kranvik") << QStringLiteral("«урок.kranvik»");
    QTest::newRow("fits whole") << QStringLiteral("Ivanko Petrenko.kranvik")
                                << QStringLiteral("«Ivanko Petrenko.kranvik»");
    // With a limit of 24 the eight characters of the extension stay whole, which leaves 16 for the
    // stem: 12 from its start, the ellipsis and 3 from its end. The row before it has 23
    // characters and is left alone.
    QTest::newRow("long") << QStringLiteral("Ivanko Petrenko crates.kranvik")
                          << QStringLiteral("«Ivanko Petre…tes.kranvik»");
    // The twelfth character of the stem is its full stop, which is dropped before the ellipsis.
    // The result is therefore one character shorter than the limit, 23.
    QTest::newRow("a full stop where the cut falls")
        << QStringLiteral("Урок номер5. Вантажі.kranvik")
        << QStringLiteral("«Урок номер5…ажі.kranvik»");
    // Without an extension there is no end to keep, so the name is cut to 23 characters and an
    // ellipsis. An extension too long to leave room for the stem, as in the last row, is treated
    // in the same way.
    QTest::newRow("no extension") << QStringLiteral("домашнє завдання на понеділок")
                                  << QStringLiteral("«домашнє завдання на пон…»");
    QTest::newRow("a long extension") << QStringLiteral("урок.дуже-довге-розширення-файлу")
                                      << QStringLiteral("«урок.дуже-довге-розшире…»");
}

void TestProgramFile::aLongFileNameIsCutInItsStem() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    // The limit of 24 counts the characters between the quotation marks, not the marks themselves.
    QCOMPARE(programfile::quotedFileName(name, 24), shown);
    // QCOMPARE returns on a mismatch, so at this point the text checked is also what the function
    // gave. It guards new rows against an expected value with a full stop right after the
    // ellipsis.
    QVERIFY(!shown.contains(QStringLiteral("….")));
}

// Supplies a main() with a QCoreApplication and no display. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestProgramFile)
#include "tst_programfile.moc"
