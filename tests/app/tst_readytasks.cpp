// The ladder of ready tasks that comes with the game: each task opens through the game's own
// door, gives the pupil an empty program, and can be solved, a program that loads it evenly
// sailing the ship off; every language's ladder is the same tasks in the same order.

#include "crane/CraneTexts.h"
#include "language/Translation.h"
#include "model/Columns.h"
#include "model/Commands.h"
#include "programfile/ProgramFileIo.h"
#include "programfile/ReadyTasks.h"
#include "script/ScriptStore.h"
#include "script/TfmScript.h"
#include "support/ProgramLines.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <numeric>
#include <set>

using namespace model;

namespace {

const QString kTasks = QStringLiteral(KRANVIK_TASKS_DIR);

QStringList ladder(const QDir& folder) {
    QStringList files = folder.entryList({QStringLiteral("*.kranvik")}, QDir::Files);
    // Numbered from 1: "2 …" before "10 …".
    std::sort(files.begin(), files.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return files;
}

std::optional<TTask> taskOf(const QString& path) {
    const programfile::ReadResult read = programfile::loadProgramFile(path);
    const auto* file = std::get_if<programfile::ProgramFile>(&read);
    return file != nullptr ? file->task : std::nullopt;
}

std::vector<int> weightsOf(const TTask& task) {
    std::vector<int> weights;
    for (const auto& pile : task.Piles) {
        weights.insert(weights.end(), pile.begin(), pile.end());
    }
    return weights;
}

// Every way to pick the crates for the left hold so that both holds weigh the same, as
// masks over the crates in the order weightsOf lists them.
std::vector<unsigned> evenSplits(const std::vector<int>& weights) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    std::vector<unsigned> splits;
    for (unsigned mask = 0; mask < (1U << weights.size()); ++mask) {
        int left = 0;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            left += (mask >> i & 1U) != 0 ? weights[i] : 0;
        }
        if (2 * left == total) {
            splits.push_back(mask);
        }
    }
    return splits;
}

// A program that loads the task: every crate, top first, into the hold the split gives it,
// spread over the hold's three columns.
QList<TCommand> solution(const TTask& task, unsigned leftHold) {
    QList<TCommand> lines;
    int at = 1;
    const auto travel = [&](int to) {
        if (to != at) {
            lines.append({static_cast<std::uint8_t>(to > at ? cmdRight : cmdLeft),
                          static_cast<std::uint8_t>(std::abs(to - at))});
            at = to;
        }
    };
    std::array<int, 2> loaded{};
    std::size_t first = 0;
    for (int pile = 0; pile < 3; ++pile) {
        const auto& crates = task.Piles.at(pile);
        for (std::size_t k = crates.size(); k-- > 0;) {
            const bool left = (leftHold >> (first + k) & 1U) != 0;
            const int hold = left ? 0 : 1;
            const int column = (left ? 5 : 9) + loaded.at(hold)++ % 3;
            travel(pile + 1);
            lines << TCommand{cmdDown, 0} << TCommand{cmdGrab, 0} << TCommand{cmdUp, 0};
            travel(column);
            lines << TCommand{cmdDown, 0} << TCommand{cmdRelease, 0} << TCommand{cmdUp, 0};
        }
        first += crates.size();
    }
    return lines;
}

} // namespace

class TestReadyTasks : public QObject {
    Q_OBJECT

private slots:
    void everyTaskOpensAndIsSolved_data();
    void everyTaskOpensAndIsSolved();
    void theLadderClimbsFromThreeCratesToSix();
    void everyLanguageHasTheSameLadder();
    void theLanguageSpokenFindsItsOwnFolder();
};

void TestReadyTasks::everyTaskOpensAndIsSolved_data() {
    QTest::addColumn<QString>("path");
    const QDir tasks(kTasks);
    const QStringList languages = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY(!languages.isEmpty());
    for (const QString& language : languages) {
        const QDir folder(tasks.filePath(language));
        for (const QString& file : ladder(folder)) {
            QTest::newRow(qPrintable(language + u'/' + file)) << folder.filePath(file);
        }
    }
}

// Opened as a pupil opens it (Ctrl+O), the file lays out its task and an empty program; a
// program recorded for it runs to the ship sailing off with "Вітаю!…".
void TestReadyTasks::everyTaskOpensAndIsSolved() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Its first line tells the teacher what the task teaches.
    QVERIFY2(QRegularExpression(QStringLiteral("^# \\S.{20,}$"))
                 .match(QString::fromUtf8(file.readLine()).trimmed())
                 .hasMatch(),
             qPrintable(path));
    const std::optional<TTask> task = taskOf(path);
    QVERIFY(task.has_value());

    TestProgram t;
    t.files->openAnswers = {path};
    t.key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(quayWeights(t.world()), task->Piles);
    QVERIFY(t.fmScript().store().ScriptIsEmpty());

    const std::vector<unsigned> splits = evenSplits(weightsOf(*task));
    QVERIFY(!splits.empty());
    setProgram(t, solution(*task, splits.front()));
    std::set<QString> said;
    platform::PeriodicTimer listener(t.clock, 10, [&] {
        if (t.balloon().isShown()) {
            said.insert(t.balloon().Text());
        }
    });
    listener.setEnabled(true);
    t.dismissEvery(5000);
    t.click(t.fmMain().scene.btExecScript);
    t.dismissEvery(0);

    QCOMPARE(said, std::set<QString>{crane::texts::sailedAway()});
    QVERIFY(t.state().ProgramFinished);
    QVERIFY(!t.state().ProgramFaulted);
    QVERIFY(!t.state().InPort);
    QVERIFY(t.fmMain().RingBlinkTimer.isEnabled()); // sailed, not capsized
}

// From three crates of a small total, which the first task shows, to six that split evenly
// in one way only.
void TestReadyTasks::theLadderClimbsFromThreeCratesToSix() {
    const QDir folder(programfile::readyTasksFolder(kTasks));
    const QStringList files = ladder(folder);
    QVERIFY(files.size() >= 5);
    std::vector<TTask> tasks;
    for (int n = 0; n < files.size(); ++n) {
        QCOMPARE(files[n].section(u' ', 0, 0), QString::number(n + 1));
        const std::optional<TTask> task = taskOf(folder.filePath(files[n]));
        QVERIFY2(task.has_value(), qPrintable(files[n]));
        tasks.push_back(*task);
    }
    const auto total = [](const TTask& task) { return 2 * task.SideWeight(); };
    QCOMPARE(tasks.front().BrickCount(), 3);
    for (const TTask& task : tasks) {
        QVERIFY(total(tasks.front()) <= total(task));
    }
    QCOMPARE(tasks.back().BrickCount(), 6);
    // One split, and the two halves of it are the left and right hold of one loading.
    QCOMPARE(evenSplits(weightsOf(tasks.back())).size(), std::size_t{2});
}

void TestReadyTasks::everyLanguageHasTheSameLadder() {
    const QDir tasks(kTasks);
    const auto tasksIn = [&](const QString& language) {
        std::vector<std::optional<TTask>> found;
        const QDir folder(tasks.filePath(language));
        for (const QString& file : ladder(folder)) {
            found.push_back(taskOf(folder.filePath(file)));
        }
        return found;
    };
    const QString ukrainian = QFileInfo(programfile::readyTasksFolder(kTasks)).fileName();
    const auto expected = tasksIn(ukrainian);
    QVERIFY(!expected.empty());
    for (const QString& language : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QVERIFY2(tasksIn(language) == expected, qPrintable(language));
    }
}

// The folder named in the language spoken, the Ukrainian one where a language has none of its
// own, and none where no tasks are installed.
void TestReadyTasks::theLanguageSpokenFindsItsOwnFolder() {
    QCOMPARE(programfile::readyTasksFolder(kTasks), kTasks + QStringLiteral("/Задачі"));
    {
        const language::Translation english(QStringLiteral("en"));
        QCOMPARE(programfile::readyTasksFolder(kTasks), kTasks + QStringLiteral("/Tasks"));
        QTemporaryDir installed;
        QVERIFY(QDir(installed.path()).mkdir(QStringLiteral("Задачі")));
        QCOMPARE(programfile::readyTasksFolder(installed.path()),
                 installed.filePath(QStringLiteral("Задачі")));
    }
    QTemporaryDir empty;
    QCOMPARE(programfile::readyTasksFolder(empty.path()), QString());
    QCOMPARE(programfile::readyTasksFolder(empty.filePath(QStringLiteral("none"))), QString());
    // The installed game looks beside its own program.
    QVERIFY(programfile::installedTasks().endsWith(QStringLiteral("/share/kranvik/tasks")));
}

QTEST_MAIN(TestReadyTasks)
#include "tst_readytasks.moc"
