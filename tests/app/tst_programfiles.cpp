#include "app/files/FileChooser.h"
#include "app/files/FolderMemory.h"
#include "app/wiring/CommandLine.h"
#include "model/Commands.h"
#include "programfile/ProgramFileIo.h"
#include "script/ScriptList.h"
#include "script/TfmScript.h"
#include "settings/TfmParams.h"
#include "support/FifoRescue.h"
#include "support/ProgramLines.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <sys/stat.h>

using namespace model;

namespace {

// A teacher's file: a 4 and a 2 on the first pile, a 2 on the second, and a program that
// loads them evenly, written by hand with the forgiving touches a person types.
const QByteArray kSolution = "# Урок 5: четвірка проти двох двійок\r\n"
                             "Задача: 4 2 | 2 |\r\n"
                             "програма:\r\n"
                             "ПОЧАТОК\r\n"
                             "  Опустити\r\n  Захопити\r\n  Підняти\r\n  Вправо на 4\r\n"
                             "  Опустити\r\n  Відпустити\r\n  Підняти\r\n  Вліво на 4\r\n"
                             "  Опустити\r\n  Захопити\r\n  Підняти\r\n  Вправо на 8\r\n"
                             "  Опустити\r\n  Відпустити\r\n  Підняти\r\n  Вліво на 7\r\n"
                             "  Опустити\r\n  Захопити\r\n  Підняти\r\n  Вправо на 4\r\n"
                             "  Опустити\r\n  Відпустити\r\n  Підняти\r\n"
                             "кінець\r\n";
// Its piles, its notepad lines and the line before "кінець".
const std::array<std::vector<int>, 3> kSolutionPiles{std::vector<int>{4, 2}, {2}, {}};
constexpr int kSolutionLines = 26;
constexpr int kSolutionLastCommand = 24;

bool writeFileAt(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contentsAt(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writeFile(TestProgram& t, const QString& name, const QByteArray& bytes) {
    const QString path = t.folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write the test's file");
    }
    return path;
}

programfile::ProgramFile readBack(const QString& path) {
    const programfile::ReadResult read = programfile::loadProgramFile(path);
    if (const auto* error = std::get_if<programfile::ReadError>(&read)) {
        qWarning("%s", qPrintable(error->message()));
        return {};
    }
    return std::get<programfile::ProgramFile>(read);
}

void clickButton(QToolButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// What a pupil does when a message comes up: once, `delay` after it shows.
class OnMessage {
public:
    OnMessage(TestProgram& t, QString text, std::uint32_t delay, std::function<void()> answer)
        : watcher_(t.clock, 10, [this, &t, text = std::move(text), delay, answer] {
              if (!answered_ && t.balloon().isShown() && t.balloon().Text() == text) {
                  answered_ = true;
                  t.clock.schedule(delay, answer);
              }
          }) {
        watcher_.setEnabled(true);
    }
    [[nodiscard]] bool answered() const { return answered_; }

private:
    platform::PeriodicTimer watcher_;
    bool answered_ = false;
};

// Ctrl pressed alone, then the key with Ctrl held, each let go later, as a hand makes them.
void ctrlChord(TestProgram& t, Qt::Key key) {
    const auto target = [&t] {
        return QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                      : static_cast<QWidget*>(&t.fmMain());
    };
    QTest::keyPress(target(), Qt::Key_Control);
    t.clock.schedule(80, [target, key] { QTest::keyPress(target(), key, Qt::ControlModifier); });
    t.clock.schedule(160, [target, key] { QTest::keyRelease(target(), key, Qt::ControlModifier); });
}

// A home folder of the test's own, with its configuration under it, for as long as it lives.
struct ScratchHome {
    ScratchHome() {
        qputenv("HOME", QFile::encodeName(folder.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral(".config"))));
    }
    ~ScratchHome() {
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", config);
    }
    Q_DISABLE_COPY_MOVE(ScratchHome)

    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir folder;
};

} // namespace

class TestProgramFiles : public QObject {
    Q_OBJECT

private slots:
    void savedByTheButtonAndByCtrlSInEveryPanel();
    void aCancelledDialogSavesNothing();
    void openedByTheButtonReplacesTheProgramAndLaysOutItsTask();
    void anOpenedProgramRunsAndSolvesItsTask();
    void aTeachersFileGivesEveryPupilTheSamePiles();
    void aBadFileIsRefusedWithItsLineAndChangesNothing();
    void openedByADropAndFromTheCommandLine();
    void nothingHappensDuringAnActionOrARun();
    void aShortcutOrButtonThatClosesAMessageOnlyClosesIt_data();
    void aShortcutOrButtonThatClosesAMessageOnlyClosesIt();
    void aDialogOpenedByTheKeysAnswersEscape();
    void theDialogRemembersTheLastFolder();
    void theOpenDialogOffersTheReadyTasks();
    void theRememberedFolderIsReadAndWrittenOnlyAsTheGamesOwnFile_data();
    void theRememberedFolderIsReadAndWrittenOnlyAsTheGamesOwnFile();
    void theDialogsOwnStateStaysInAPrivateFolder();
};

void TestProgramFiles::savedByTheButtonAndByCtrlSInEveryPanel() {
    TestProgram t;
    t.layOut({std::vector<int>{3, 1}, {2}, {}});
    t.recordByButtons({{cmdDown, 0}, {cmdGrab, 0}, {cmdUp, 0}, {cmdRight, 5}});
    const std::vector<TCommand> program = t.fmScript().store().entries();
    const QStringList paths{t.folder.filePath(QStringLiteral("кнопка.kranvik")),
                            t.folder.filePath(QStringLiteral("записник.kranvik")),
                            t.folder.filePath(QStringLiteral("панель.kranvik"))};
    t.files->saveAnswers = paths;

    QString said;
    t.clock.schedule(10, [&] { said = t.balloon().Text(); });
    t.dismissLater(20);
    clickButton(t.fmScript().btSaveScript);
    QCOMPARE(said, QStringLiteral("Програму збережено у файлі\r«кнопка.kranvik»."));
    QVERIFY(!t.balloon().isShown());

    // Ctrl+S with the focus on the notepad's lines, then in the parameters panel.
    t.fmScript().lbScript->setFocus();
    t.dismissLater(20);
    t.key(Qt::Key_S, Qt::ControlModifier);
    t.click(t.fmMain().scene.btParams);
    t.fmParams().seBrickCount()->setFocus();
    t.dismissLater(20);
    t.key(Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(t.files->asked, 3);
    for (const QString& path : paths) {
        const programfile::ProgramFile saved = readBack(path);
        QCOMPARE(saved.program, program);
        QCOMPARE(saved.task, std::optional<TTask>(t.game().CurrentTask));
    }
}

void TestProgramFiles::aCancelledDialogSavesNothing() {
    TestProgram t;
    t.key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(t.files->asked, 1);
    QVERIFY(!t.balloon().isShown());
    QVERIFY(t.folder.isValid());
    QCOMPARE(QDir(t.folder.path()).entryList({QStringLiteral("*.kranvik")}), QStringList());
}

void TestProgramFiles::openedByTheButtonReplacesTheProgramAndLaysOutItsTask() {
    TestProgram t;
    t.controlPanel().ShowScript(true);
    t.recordByButtons({{cmdDown, 0}});
    t.click(t.fmMain().scene.btMode); // recording stops
    t.state().ProgramFaulted = true;  // as after a faulty run
    const QString path = writeFile(t, QStringLiteral("урок.kranvik"), kSolution);
    t.files->openAnswers = {path};

    clickButton(t.fmScript().btOpenScript);

    const programfile::ProgramFile file = readBack(path);
    auto& store = t.fmScript().store();
    QCOMPARE(store.entries(), file.program);
    QCOMPARE(store.count(), kSolutionLines);
    // As recording leaves it: the last command selected, the verdict cleared.
    QCOMPARE(t.fmScript().lbScript->itemIndex(), kSolutionLastCommand);
    QVERIFY(!t.state().ProgramFaulted);
    QVERIFY(!t.fmScript().store().ScriptIsEmpty());
    QVERIFY(t.controlPanel().ScriptVisible());
    QVERIFY(t.fmScript().isVisible());
    // The task is the file's, and a restart brings it back.
    QCOMPARE(t.game().CurrentTask, *file.task);
    QCOMPARE(quayWeights(t.world()), file.task->Piles);
    t.carryByKeys(1, 5);
    t.click(t.fmMain().scene.btRestart);
    QCOMPARE(quayWeights(t.world()), file.task->Piles);
    QVERIFY(!t.balloon().isShown());
}

void TestProgramFiles::anOpenedProgramRunsAndSolvesItsTask() {
    TestProgram t;
    t.files->openAnswers = {writeFile(t, QStringLiteral("урок.txt"), kSolution)};
    t.key(Qt::Key_O, Qt::ControlModifier);
    t.dismissEvery(30000);
    t.click(t.fmMain().scene.btExecScript);
    t.dismissEvery(0);
    QVERIFY(t.state().ProgramFinished);
    QVERIFY(!t.state().ProgramFaulted);
    QVERIFY(!t.state().InPort);
    QVERIFY(t.fmMain().RingBlinkTimer.isEnabled()); // sailed, not capsized
    QCOMPARE(t.world().Tilt(), 0);
}

void TestProgramFiles::aTeachersFileGivesEveryPupilTheSamePiles() {
    const QByteArray task = "Задача: 7 2 | 5 | 3 1\nПрограма:\nпочаток\nкінець\n";
    std::optional<std::array<std::vector<int>, 3>> first;
    for (const std::uint32_t seed : {3U, 11U, 29U}) {
        TestProgram t(seed);
        t.files->openAnswers = {writeFile(t, QStringLiteral("задача.kranvik"), task)};
        t.key(Qt::Key_O, Qt::ControlModifier);
        const auto piles = quayWeights(t.world());
        QCOMPARE(piles, (std::array<std::vector<int>, 3>{std::vector<int>{7, 2}, {5}, {3, 1}}));
        QVERIFY(t.fmScript().store().ScriptIsEmpty());
        QCOMPARE(t.fmScript().lbScript->itemIndex(), 1); // "початок", ready for the first line
        if (first) {
            QCOMPARE(piles, *first);
        }
        first = piles;
    }
}

void TestProgramFiles::aBadFileIsRefusedWithItsLineAndChangesNothing() {
    TestProgram t;
    t.recordByButtons({{cmdDown, 0}, {cmdGrab, 0}});
    t.click(t.fmMain().scene.btMode);
    const std::vector<TCommand> before = t.fmScript().store().entries();
    const TTask task = t.game().CurrentTask;
    const auto piles = quayWeights(t.world());
    t.files->openAnswers = {
        writeFile(t, QStringLiteral("погана.kranvik"),
                  "Задача: 4 2 | 2 |\nПрограма:\nпочаток\nОпустити\nСтрибнути\nкінець\n"),
        t.folder.filePath(QStringLiteral("немає.kranvik"))};

    for (const QString& expected :
         {QStringLiteral("Помилка у рядку 5:\rневідома команда\r«Стрибнути»."),
          QStringLiteral("Файл не знайдено.")}) {
        QString said;
        t.clock.schedule(10, [&] { said = t.balloon().Text(); });
        t.dismissLater(20);
        clickButton(t.fmScript().btOpenScript);
        QCOMPARE(said, expected);
        QCOMPARE(t.fmScript().store().entries(), before);
        QCOMPARE(t.game().CurrentTask, task);
        QCOMPARE(quayWeights(t.world()), piles);
    }
}

void TestProgramFiles::openedByADropAndFromTheCommandLine() {
    // A drop on the main window, answered once the drag is over.
    {
        TestProgram t;
        const QString path = writeFile(t, QStringLiteral("кинута.kranvik"), kSolution);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at(400, 300);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&t.fmMain(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&t.fmMain(), &drop);
        QVERIFY(drop.isAccepted());
        QCoreApplication::processEvents();
        QCOMPARE(t.fmScript().store().count(), kSolutionLines);
        QCOMPARE(quayWeights(t.world()), kSolutionPiles);

        // Several files, or none that is local, are not taken.
        QMimeData two;
        two.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
        QDragEnterEvent enterTwo(at, Qt::CopyAction, &two, Qt::LeftButton, {});
        QApplication::sendEvent(&t.fmMain(), &enterTwo);
        QVERIFY(!enterTwo.isAccepted());
    }
    // `kranvik FILE`: opened as the game starts, after the task of the new game is laid out.
    {
        const app::CommandLine line = app::CommandLine::parse(
            {QStringLiteral("kranvik"), QStringLiteral("/tmp/урок 5.kranvik")});
        QCOMPARE(line.programFile, QStringLiteral("/tmp/урок 5.kranvik"));
        QCOMPARE(app::CommandLine::parse({QStringLiteral("kranvik")}).programFile, QString());
        // A teacher's demonstration: silent, with a lesson's file.
        const app::CommandLine silent = app::CommandLine::parse(
            {QStringLiteral("kranvik"), QStringLiteral("--mute"), QStringLiteral("урок.kranvik")});
        QVERIFY(silent.mute);
        QCOMPARE(silent.programFile, QStringLiteral("урок.kranvik"));
        QVERIFY(!line.mute);

        TestProgram t(5, false);
        t.startupFile() = writeFile(t, QStringLiteral("з командного рядка.kranvik"), kSolution);
        t.fmMain().show();
        QVERIFY(QTest::qWaitForWindowActive(&t.fmMain()));
        QCOMPARE(t.fmScript().store().count(), kSolutionLines);
        QVERIFY(t.fmScript().isVisible());
        QCOMPARE(quayWeights(t.world()), kSolutionPiles);
    }
}

void TestProgramFiles::nothingHappensDuringAnActionOrARun() {
    TestProgram t;
    t.controlPanel().ShowScript(true);
    t.files->openAnswers = {writeFile(t, QStringLiteral("урок.kranvik"), kSolution)};
    t.files->saveAnswers = {t.folder.filePath(QStringLiteral("під час дії.kranvik"))};
    // Ctrl+O and Ctrl+S while the crane travels: neither dialog is asked for.
    t.clock.schedule(100, [&] { QTest::keyClick(&t.fmMain(), Qt::Key_O, Qt::ControlModifier); });
    t.clock.schedule(200, [&] { QTest::keyClick(&t.fmMain(), Qt::Key_S, Qt::ControlModifier); });
    t.clock.schedule(300, [&] { clickButton(t.fmScript().btOpenScript); });
    t.crane().DoCommand(cmdRight, 10);
    QCOMPARE(t.world().CranePos(), 11);
    QCOMPARE(t.files->asked, 0);

    // During a run the buttons rest, and the keys do nothing.
    t.recordByButtons({{cmdLeft, 5}});
    t.click(t.fmMain().scene.btMode);
    bool buttonsRested = false;
    t.clock.schedule(100, [&] {
        buttonsRested = t.state().Running && !t.fmScript().btSaveScript->isEnabled() &&
                        !t.fmScript().btOpenScript->isEnabled();
        QTest::keyClick(&t.fmMain(), Qt::Key_O, Qt::ControlModifier);
    });
    t.dismissEvery(30000);
    t.click(t.fmMain().scene.btExecScript);
    t.dismissEvery(0);
    QVERIFY(buttonsRested);
    QCOMPARE(t.files->asked, 0);
    QVERIFY(t.fmScript().btSaveScript->isEnabled());
    QVERIFY(t.fmScript().btOpenScript->isEnabled());
}

// Found by playing: Ctrl+S or Ctrl+O pressed on a message closed it and opened a dialog, so
// the pupil never read the verdict; on the faulty run's verdict the dialog then took no
// input at all, since the runner's last wait swallowed it.
void TestProgramFiles::aShortcutOrButtonThatClosesAMessageOnlyClosesIt_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("door"); // a key, or 0 for the notepad's save button held down
    const QString refusal = QStringLiteral("Помилка! \rНеможливо підняти.");
    const QString faulted = QStringLiteral("Програма містить логічні помилки!");
    const QString capsized = QStringLiteral("Корабель завантажено нерівномірно!\rПочни спочатку.");
    const QString saved = QStringLiteral("Програму збережено у файлі\r«збережена.kranvik».");
    const QString notLoaded = QStringLiteral("Не всі вантажі завантажено!");
    const QString empty = QStringLiteral("Програма не містить\rжодної команди!");
    QTest::newRow("refusal, Ctrl+O") << refusal << int(Qt::Key_O);
    QTest::newRow("refusal, save button") << refusal << 0;
    QTest::newRow("bollard too early, Ctrl+O") << notLoaded << int(Qt::Key_O);
    QTest::newRow("saved, Ctrl+O") << saved << int(Qt::Key_O);
    QTest::newRow("saved, Ctrl+S") << saved << int(Qt::Key_S);
    QTest::newRow("empty program, Ctrl+O") << empty << int(Qt::Key_O);
    QTest::newRow("faulty run's verdict, Ctrl+S") << faulted << int(Qt::Key_S);
    QTest::newRow("faulty run's verdict, save button") << faulted << 0;
    QTest::newRow("capsized run's verdict, Ctrl+S") << capsized << int(Qt::Key_S);
    QTest::newRow("capsized run's verdict, save button") << capsized << 0;
}

void TestProgramFiles::aShortcutOrButtonThatClosesAMessageOnlyClosesIt() {
    QFETCH(QString, message);
    QFETCH(int, door);
    TestProgram t;
    t.layOut({std::vector<int>{2, 1}, {}, {}});
    t.controlPanel().ShowScript(true);
    auto& scene = t.fmMain().scene;
    const QPoint saveButton =
        t.fmScript().btSaveScript->mapTo(&t.fmMain(), t.fmScript().btSaveScript->rect().center());
    OnMessage pupil(t, message, 100, [&] {
        if (door == 0) {
            QTest::mousePress(t.fmMain().windowHandle(), Qt::LeftButton, {}, saveButton);
            t.clock.schedule(150, [&] {
                QTest::mouseRelease(t.fmMain().windowHandle(), Qt::LeftButton, {}, saveButton);
            });
        } else {
            ctrlChord(t, static_cast<Qt::Key>(door));
        }
    });
    // The faulty run's refusal is closed with a click on the sky.
    std::optional<OnMessage> refusal;
    if (message.startsWith(QStringLiteral("Програма містить"))) {
        refusal.emplace(t, QStringLiteral("Помилка! \rНеможливо підняти."), 50,
                        [&] { t.dismissLater(0); });
    }

    if (message.startsWith(QStringLiteral("Помилка"))) {
        t.click(scene.btCmdUp);
    } else if (message == QStringLiteral("Не всі вантажі завантажено!")) {
        t.click(scene.ImgSnubber);
    } else if (message.startsWith(QStringLiteral("Програму збережено"))) {
        t.files->saveAnswers = {t.folder.filePath(QStringLiteral("збережена.kranvik"))};
        clickButton(t.fmScript().btSaveScript);
    } else {
        if (message.startsWith(QStringLiteral("Програма містить"))) {
            setProgram(t, {{cmdUp, 0}});
        } else if (message.startsWith(QStringLiteral("Корабель"))) {
            // Both crates into the left hold.
            setProgram(t, carryLines(1, 5) + carryLines(1, 6));
        }
        t.click(scene.btExecScript);
    }
    // The hand comes and goes while the game runs on.
    for (int k = 0; k < 40; ++k) {
        QCoreApplication::processEvents();
        t.clock.advance(25);
    }

    QVERIFY(pupil.answered());
    QCOMPARE(t.files->asked, message.startsWith(QStringLiteral("Програму збережено")) ? 1 : 0);
    QVERIFY(!t.balloon().isShown());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// The system's dialog, opened by Ctrl+S pressed as a hand presses it, takes the pupil's keys:
// Esc closes it and the game goes on.
void TestProgramFiles::aDialogOpenedByTheKeysAnswersEscape() {
    TestProgram t;
    QTemporaryDir config;
    t.programFiles().setChooser(
        std::make_unique<app::DialogFileChooser>(config.filePath(QStringLiteral("folders.ini"))));
    bool answered = false;
    QTimer escape;
    QObject::connect(&escape, &QTimer::timeout, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            answered = true;
            escape.stop();
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    escape.start(10);
    ctrlChord(t, Qt::Key_S);
    t.clock.advance(100);
    QVERIFY(answered);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!t.balloon().isShown());
}

void TestProgramFiles::theDialogRemembersTheLastFolder() {
    // A home of the test's own, first without a documents folder.
    const ScratchHome scratch;
    const QTemporaryDir& folder = scratch.folder;
    const QString memory = folder.filePath(QStringLiteral(".config/kranvik/folders.ini"));
    QCOMPARE(app::DialogFileChooser(memory).lastFolder(), folder.path());
    const QString documents = folder.filePath(QStringLiteral("Documents"));
    QVERIFY(QDir().mkpath(documents));
    QCOMPARE(app::DialogFileChooser(memory).lastFolder(), documents);

    const QString lessons = folder.filePath(QStringLiteral("уроки"));
    QVERIFY(QDir().mkpath(lessons));
    app::DialogFileChooser(memory).rememberFolderOf(lessons + QStringLiteral("/урок 1.kranvik"));
    QCOMPARE(app::DialogFileChooser(memory).lastFolder(), lessons);
    // A folder that is gone sends the dialog back to the documents.
    QVERIFY(QDir(lessons).removeRecursively());
    QCOMPARE(app::DialogFileChooser(memory).lastFolder(), documents);
}

// The ready tasks are a place in the open dialog's sidebar, and where the pupil has no folder
// of their own yet the dialog opens among them. A task opened from there is not remembered:
// the save dialog still opens in the documents, where the pupil may write, without the tasks.
void TestProgramFiles::theOpenDialogOffersTheReadyTasks() {
    const ScratchHome scratch;
    const QTemporaryDir& folder = scratch.folder;
    const QString documents = folder.filePath(QStringLiteral("Documents"));
    const QString tasks = folder.filePath(QStringLiteral("tasks/Задачі"));
    QVERIFY(QDir().mkpath(documents) && QDir().mkpath(tasks));
    const QString task = tasks + QStringLiteral("/1 Три вантажі.kranvik");
    QVERIFY(writeFileAt(task, "# Перша\nЗадача: 2 | 1 | 1\nПрограма:\nпочаток\nкінець\n"));

    TestProgram t;
    auto owned = std::make_unique<app::DialogFileChooser>(
        folder.filePath(QStringLiteral(".config/kranvik/folders.ini")), tasks);
    const app::DialogFileChooser& chooser = *owned;
    t.programFiles().setChooser(std::move(owned));
    QString shownFolder;
    QList<QUrl> places;
    QString answer;
    QTimer pupil;
    QObject::connect(&pupil, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            shownFolder = dialog->directory().absolutePath();
            places = dialog->sidebarUrls();
            if (answer.isEmpty()) {
                dialog->reject();
            } else {
                // The pupil types the name, as the dialog's selectFile leaves the field alone
                // once the field has the focus; then, as the Open button does, the dialog's
                // own accept checks the file.
                if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                    name->setText(answer);
                }
                static_cast<QDialog*>(dialog)->accept();
            }
        }
    });
    pupil.start(10);
    const QUrl tasksPlace = QUrl::fromLocalFile(tasks);

    answer = task;
    t.key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(shownFolder, tasks);
    QCOMPARE(places.count(tasksPlace), 1);
    QCOMPARE(quayWeights(t.world()),
             (std::array<std::vector<int>, 3>{std::vector<int>{2}, {1}, {1}}));
    QCOMPARE(chooser.folderToOpen(), tasks);

    // The game takes the keys back once the dialog has gone.
    QVERIFY(QTest::qWaitForWindowActive(&t.fmMain()));
    answer.clear();
    t.key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(shownFolder, documents);
    QCOMPARE(places.count(tasksPlace), 0);

    // Once the pupil has a folder, the open dialog opens there and still offers the tasks.
    chooser.rememberFolderOf(documents + QStringLiteral("/оля.kranvik"));
    shownFolder.clear();
    QVERIFY(QTest::qWaitForWindowActive(&t.fmMain()));
    t.key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(shownFolder, documents);
    QCOMPARE(places.count(tasksPlace), 1);
}

// Found by a hostile tester: with folders.ini a FIFO the dialog never came and the game
// hung for good; a link was written through, rewriting the file it named; a 100 MB file cost
// seconds and was written back whole. The file is the game's own, as the settings file is.
void TestProgramFiles::theRememberedFolderIsReadAndWrittenOnlyAsTheGamesOwnFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << QStringLiteral("fifo");
    QTest::newRow("a link to another file") << QStringLiteral("link");
    QTest::newRow("100 MB") << QStringLiteral("huge");
    QTest::newRow("one written by Qt's settings") << QStringLiteral("qsettings");
}

void TestProgramFiles::theRememberedFolderIsReadAndWrittenOnlyAsTheGamesOwnFile() {
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString memory = folder.filePath(QStringLiteral("folders.ini"));
    const QString victim = folder.filePath(QStringLiteral("victim.txt"));
    const QByteArray victimText = "# a file of the pupil's own\n";
    const QString lessons = folder.filePath(QStringLiteral("уроки \"5\", клас; \\ 2"));
    QVERIFY(QDir().mkpath(lessons));
    std::optional<FifoRescue> rescue;
    if (kind == QStringLiteral("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(memory).constData(), 0600), 0);
        rescue.emplace(memory, "[files]\nlastFolder=" + QFile::encodeName(lessons) + '\n');
    } else if (kind == QStringLiteral("link")) {
        QVERIFY(writeFileAt(victim, victimText));
        QVERIFY(QFile::link(victim, memory));
    } else if (kind == QStringLiteral("huge")) {
        QFile huge(memory);
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(100LL * 1024 * 1024));
    } else {
        QSettings(memory, QSettings::IniFormat)
            .setValue(QStringLiteral("files/lastFolder"), lessons);
    }
    const app::DialogFileChooser chooser(memory);

    if (kind == QStringLiteral("qsettings")) {
        QCOMPARE(chooser.lastFolder(), lessons); // a file of the game before this one
        return;
    }
    const QString fallback = chooser.lastFolder();
    QVERIFY(fallback != lessons);
    chooser.rememberFolderOf(lessons + QStringLiteral("/урок.kranvik"));

    if (kind == QStringLiteral("fifo")) {
        QVERIFY(!rescue->rescued());
        QVERIFY(QFileInfo(memory).exists() && !QFileInfo(memory).isFile());
        QCOMPARE(chooser.lastFolder(), fallback);
    } else if (kind == QStringLiteral("link")) {
        QVERIFY(QFileInfo(memory).isSymLink());
        QCOMPARE(contentsAt(victim), victimText);
        QCOMPARE(chooser.lastFolder(), fallback);
    } else {
        // Replaced by what the game writes, which it reads back.
        QVERIFY(QFileInfo(memory).size() < app::FolderMemory::kMaxBytes);
        QCOMPARE(chooser.lastFolder(), lessons);
        QCOMPARE(QSettings(memory, QSettings::IniFormat).value(QStringLiteral("files/lastFolder")),
                 QVariant(lessons));
    }
}

// Qt's widget-based dialog keeps its sidebar and history in the user's QtProject settings,
// which the game could not open safely (a FIFO there hung it). The dialog keeps them in a
// folder of the game's own for as long as it runs.
void TestProgramFiles::theDialogsOwnStateStaysInAPrivateFolder() {
    TestProgram t;
    QTemporaryDir config;
    t.programFiles().setChooser(
        std::make_unique<app::DialogFileChooser>(config.filePath(QStringLiteral("folders.ini"))));
    QTimer escape;
    QObject::connect(&escape, &QTimer::timeout, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    escape.start(10);
    t.key(Qt::Key_O, Qt::ControlModifier);

    const QString state = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    const QString userConfig =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QVERIFY2(!state.startsWith(userConfig), qPrintable(state));
    QVERIFY2(!state.startsWith(QDir::homePath()), qPrintable(state));
    const QFileInfo stateFolder(QFileInfo(state).path());
    QVERIFY(stateFolder.isDir());
    QCOMPARE(stateFolder.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther |
                                          QFileDevice::ReadGroup | QFileDevice::WriteGroup),
             QFileDevice::Permissions());
    QVERIFY(QFileInfo::exists(state)); // the dialog did write its state, there
}

QTEST_MAIN(TestProgramFiles)
#include "tst_programfiles.moc"
