// The game in another language than its own: the language chosen at start, nothing the
// pupil sees, hears or is told left in Ukrainian, and program files in the words shown.

#include "app/presentation/Texts.h"
#include "app/wiring/CommandLine.h"
#include "language/Languages.h"
#include "language/Translation.h"
#include "model/Commands.h"
#include "platform/AccessibilityNotice.h"
#include "script/ScriptList.h"
#include "script/TfmScript.h"
#include "settings/TfmParams.h"
#include "support/GameMessages.h"
#include "support/SceneElements.h"
#include "support/TestProgram.h"
#include "support/UnshippedLanguages.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <set>

using namespace model;

namespace {

bool hasCyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4ff; });
}

// The notepad's lines as the list shows them.
QStringList linesOf(const script::ScriptList& list) {
    QStringList lines;
    for (int i = 0; i < list.count(); ++i) {
        lines << list.itemText(i);
    }
    return lines;
}

void walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
    visit(root);
    for (int i = 0; i < root->childCount(); ++i) {
        walk(root->child(i), visit);
    }
}

// Every text of the game's windows that a pupil can see or a screen reader can say now:
// the scene's controls (captions, tooltips, names, descriptions), every widget's title,
// tooltip, caption and list lines, and the accessible tree of each window.
QStringList shownTexts(TestProgram& program) {
    QStringList texts;
    for (const auto& element : sceneElements(program.fmMain().scene)) {
        const platform::GraphicControl& control = *element.control;
        texts << control.hint() << control.accessibleName() << control.accessibleDescription();
    }
    for (QWidget* window :
         {static_cast<QWidget*>(&program.fmMain()), static_cast<QWidget*>(&program.fmScript()),
          static_cast<QWidget*>(&program.fmParams())}) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (const QWidget* widget : widgets) {
            texts << widget->windowTitle() << widget->toolTip() << widget->accessibleName()
                  << widget->accessibleDescription();
            if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                texts << label->text();
            } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
                texts << box->title();
            } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
                texts << button->text();
            } else if (const auto* list = qobject_cast<const script::ScriptList*>(widget)) {
                texts << linesOf(*list);
            }
        }
        walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* item) {
            for (const auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                    QAccessible::Help}) {
                texts << item->text(kind);
            }
        });
    }
    texts.removeAll(QString());
    return texts;
}

void checkNoUkrainian(const QStringList& texts, const char* when) {
    QVERIFY2(!texts.isEmpty(), when);
    for (const QString& text : texts) {
        QVERIFY2(!hasCyrillic(text), qPrintable(QStringLiteral("%1: %2").arg(when, text)));
    }
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void languageFromTheCommandLineOrTheDesktop_data();
    void languageFromTheCommandLineOrTheDesktop();
    void everyLineTheCommandLinePrintsIsInTheChosenLanguage_data();
    void everyLineTheCommandLinePrintsIsInTheChosenLanguage();
    void nothingIsLeftInUkrainian();
    void programFilesAreWrittenInTheWordsShown();

private:
    std::unique_ptr<language::Translation> english_;
};

void TestTranslation::init() {
    english_ = std::make_unique<language::Translation>(QStringLiteral("en"));
}

void TestTranslation::cleanup() {
    english_.reset();
}

void TestTranslation::languageFromTheCommandLineOrTheDesktop_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("chosen");
    const auto row = [](const char* name, QStringList arguments, const QStringList& desktop,
                        const char* chosen) {
        arguments.prepend(QStringLiteral("kranvik"));
        QTest::newRow(name) << arguments << desktop << QString::fromLatin1(chosen);
    };
    const QString other = unshippedLocales(1).value(0);
    QVERIFY(!other.isEmpty());
    row("the desktop's", {}, {"en_GB.UTF-8"}, "en");
    row("the desktop's, none shipped", {}, {other + ".UTF-8"}, "uk");
    row("--lang over the desktop's", {"--lang", "en"}, {"uk_UA.UTF-8"}, "en");
    row("--lang=uk over the desktop's", {"--lang=uk"}, {"en_US.UTF-8"}, "uk");
    row("--lang with a country", {"--lang", "en_US"}, {}, "en");
    row("--lang after the file", {"lesson.kranvik", "--lang", "en"}, {}, "en");
    row("--lang not shipped: the desktop's", {"--lang", other.section(u'_', 0, 0)}, {"en_US.UTF-8"},
        "en");
    row("--lang not shipped, nor the desktop's", {"--lang", "xx"}, {"C"}, "uk");
}

void TestTranslation::languageFromTheCommandLineOrTheDesktop() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, desktop);
    QFETCH(QString, chosen);
    QCOMPARE(app::CommandLine::language(arguments, desktop), chosen);
}

// Found by a tester: `--lang` without its value was told as an unknown language "", before
// Qt's own message; "-x.kranvik" was answered in English and `--bogus` in Ukrainian; the
// Ukrainian --help kept Qt's two English lines.
void TestTranslation::everyLineTheCommandLinePrintsIsInTheChosenLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    const auto print = int(app::CommandLine::Action::Print);
    const auto refuse = int(app::CommandLine::Action::Refuse);
    for (const char* lang : {"uk", "en"}) {
        const QStringList chosen{QStringLiteral("--lang"), QString::fromLatin1(lang)};
        const auto row = [&](const char* name, const QStringList& arguments, int action) {
            QTest::addRow("%s, %s", lang, name)
                << QStringList{QStringLiteral("kranvik")} + chosen + arguments << action;
        };
        row("--help", {QStringLiteral("--help")}, print);
        row("--version", {QStringLiteral("--version")}, print);
        row("an unknown option", {QStringLiteral("--bogus")}, refuse);
        row("a file's name as an option", {QStringLiteral("-x.kranvik")}, refuse);
        row("an unexpected value", {QStringLiteral("--help=3")}, refuse);
    }
    QTest::newRow("uk, --lang without its value")
        << QStringList{QStringLiteral("kranvik"), QStringLiteral("--lang")} << refuse;
}

void TestTranslation::everyLineTheCommandLinePrintsIsInTheChosenLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    english_.reset();
    const QString chosen = app::CommandLine::language(arguments, {QStringLiteral("uk_UA.UTF-8")});
    const language::Translation speaking(chosen);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2"));

    const app::CommandLine line = app::CommandLine::parse(arguments);

    QCOMPARE(int(line.action), action);
    QVERIFY(!line.text.isEmpty());
    if (chosen == QStringLiteral("en")) {
        QVERIFY2(!hasCyrillic(line.text), qPrintable(line.text));
        return;
    }
    // Ukrainian, but for the command and its options as they are typed, and the codes of the
    // languages --lang takes, however many the game ships.
    QSet<QString> typed{QStringLiteral("kranvik"), QStringLiteral("h"),
                        QStringLiteral("help"),    QStringLiteral("v"),
                        QStringLiteral("version"), QStringLiteral("lang"),
                        QStringLiteral("bogus"),   QStringLiteral("x"),
                        QStringLiteral("Kranvik"), QStringLiteral("mute")};
    for (const QString& code : language::shipped()) {
        typed.insert(code);
    }
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]+"));
    // The usage names the program as it was started.
    const QString text = QString(line.text).remove(QCoreApplication::arguments().constFirst());
    for (const QRegularExpressionMatch& word : latinWord.globalMatch(text)) {
        QVERIFY2(typed.contains(word.captured()), qPrintable(line.text));
    }
}

// A whole game in English, through every message it has: the windows, their accessible tree
// and every balloon hold no Ukrainian word, at the start, while recording, with the panel
// open and after each message.
void TestTranslation::nothingIsLeftInUkrainian() {
    TestProgram t;
    auto& s = t.fmMain().scene;
    std::set<QString> messages;
    platform::setAccessibilityListener([&t, &messages](QAccessibleEvent&) {
        if (t.balloon().isShown()) {
            messages.insert(t.balloon().Text());
        }
    });
    const QStringList atStart = shownTexts(t);
    QVERIFY(atStart.size() > 80);
    checkNoUkrainian(atStart, "at the start");
    t.dismissEvery(50);

    // Every refusal: at the start the hook is up, empty, over the first pile.
    t.click(s.btCmdUp);
    t.click(s.btCmdUnhook);
    t.click(s.btCmdHook);
    t.click(s.btCmdLeft);
    t.click(s.btCmdDown);
    t.click(s.btCmdDown);
    t.click(s.btCmdUp);
    // The bollard with the crates on the quay.
    t.click(s.ImgSnubber);
    // An empty program, then one that fails and one that leaves the crates on the quay.
    t.click(s.btExecScript);
    t.recordByButtons({{cmdUp, 0}});
    checkNoUkrainian(shownTexts(t), "while recording");
    t.click(s.btMode);
    t.click(s.btExecScript);
    t.click(s.btMode);
    t.click(s.btMode);
    t.fmScript().store().ResetScript();
    t.recordByButtons({{cmdDown, 0}, {cmdUp, 0}});
    t.click(s.btMode);
    t.click(s.btExecScript);
    t.click(s.btParams);
    checkNoUkrainian(shownTexts(t), "with the panel open and a program run");
    t.click(s.btParams);
    // A save, and a file that is no program.
    t.files->saveAnswers = {t.folder.filePath(QStringLiteral("lesson.kranvik"))};
    t.key(Qt::Key_S, Qt::ControlModifier);
    QFile junk(t.folder.filePath(QStringLiteral("junk.kranvik")));
    QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("Lower\n") > 0);
    junk.close();
    t.files->openAnswers = {junk.fileName()};
    t.key(Qt::Key_O, Qt::ControlModifier);
    // A capsized ship, and one that sails.
    t.layOut({std::vector<int>{1, 2}, {}, {}});
    t.carryByKeys(1, 5);
    t.carryByKeys(1, 11);
    t.click(s.ImgSnubber);
    t.layOut({std::vector<int>{2, 2}, {}, {}});
    t.carryByKeys(1, 5);
    t.carryByKeys(1, 11);
    t.click(s.ImgSnubber);
    checkNoUkrainian(shownTexts(t), "after the voyage");
    t.dismissEvery(0);
    platform::setAccessibilityListener({});

    QStringList expected = gameMessages();
    expected << app::texts::programSaved(QStringLiteral("“lesson.kranvik”"))
             << QStringLiteral("Mistake in line 1:\rthe line “Program:”\rmust come first.");
    for (const QString& message : expected) {
        QVERIFY2(messages.count(message) == 1, qPrintable(message));
    }
    checkNoUkrainian(QStringList(messages.begin(), messages.end()), "in the balloon");
}

// The English game writes English words and reads a file in either language's words.
void TestTranslation::programFilesAreWrittenInTheWordsShown() {
    TestProgram t;
    t.layOut({std::vector<int>{2, 2}, {}, {}});
    t.recordByButtons({{cmdDown, 0}, {cmdGrab, 0}, {cmdRight, 4}});
    const QString saved = t.folder.filePath(QStringLiteral("lesson.kranvik"));
    t.files->saveAnswers = {saved};
    t.dismissLater(20);
    t.key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(contents(saved), QByteArray("Task: 2 2 |  |\nProgram:\nbegin\n    Lower\n    Grab\n"
                                         "    Right by 4\nend\n"));

    const QString ukrainian = t.folder.filePath(QStringLiteral("урок.kranvik"));
    QFile file(ukrainian);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Задача: 3 1 | 2 | 2\nПрограма:\nпочаток\n  Вправо на 2\n  Підняти\nкінець\n");
    file.close();
    t.files->openAnswers = {ukrainian};
    t.key(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(!t.balloon().isShown());
    QCOMPARE(quayWeights(t.world()),
             (std::array<std::vector<int>, 3>{std::vector<int>{3, 1}, {2}, {2}}));
    QCOMPARE(linesOf(*t.fmScript().lbScript),
             (QStringList{"Program:", "begin", "Right by 2", "Raise", "end"}));
}

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
