// Every word and number the game shows fits the control it stands in, in every language the
// game speaks, measured with the metrics of the faces the game draws them in, at ratio 1.

#include "app/presentation/Texts.h"
#include "controls/Fonts.h"
#include "language/Languages.h"
#include "language/Translation.h"
#include "model/Commands.h"
#include "programfile/ProgramFileIo.h"
#include "programfile/ProgramReader.h"
#include "programfile/Quoted.h"
#include "script/CommandNames.h"
#include "script/ScriptList.h"
#include "script/TfmScript.h"
#include "settings/TfmParams.h"
#include "support/GameMessages.h"
#include "support/SceneElements.h"
#include "support/TestProgram.h"

#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(controls::TMySpeedButton*)

namespace {

// Room left between a caption's letters and its button's outline, on either side.
constexpr int kCaptionMargin = 2;
// Room left around a crate's weight inside the crate's label panel.
constexpr int kWeightMargin = 1;
// The heaviest crate a task can have: one crate alone in a hold of the heaviest task.
constexpr int kHeaviestCrate = 50;

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Takes the font by value: the caller's own font keeps its weight.
QFont withBold(QFont font, bool bold) {
    font.setBold(bold);
    return font;
}

// The differences of the three channels added up, from 0 for equal colours to 765 for black
// against white; alpha is left out.
int colourDistance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// The balloon wraps at word breaks: the wrapped message must stay inside its label.
void checkFitsTheBalloon(const QString& message) {
    // A fresh program for each message, so no text is left over from an earlier row. A failed
    // check returns only from this helper, which is why both callers have nothing after the call.
    TestProgram t(1, false);
    platform::LabelControl& label = t.fmMain().scene.LblMessage;
    label.setText(message);
    // Asked for after the text is set, as the wrapped size depends on it.
    const QRect needed = label.textRect();
    QVERIFY2(label.localRect().contains(needed),
             qPrintable(QStringLiteral("%1×%2").arg(needed.width()).arg(needed.height())));
}

} // namespace

// The data functions for captions and messages keep a `Translation` in scope while they collect
// texts, so their rows carry finished strings. The tests of program lines and of the parameters
// get only the language in their rows and set up the `Translation` themselves, before the program
// is made.
class TestLettering : public QObject {
    Q_OBJECT

private slots:
    void casualFaceIsUprightPrintForYoungReaders();
    void captionsFitTheirButtons_data();
    void captionsFitTheirButtons();
    void programLinesFitThePage_data();
    void programLinesFitThePage();
    void messagesFitTheBalloon_data();
    void messagesFitTheBalloon();
    void programFileMessagesFitTheBalloon_data();
    void programFileMessagesFitTheBalloon();

private:
    // Kept out of the slots because Qt Test takes private slots for test functions; this one only
    // adds rows, for the data function that calls it.
    static void addProgramFileMessages(const QString& language);

private slots:
    void weightsStayInsideTheCratesLabel();
    void parametersLabelsFitTheirPlaces_data();
    void parametersLabelsFitTheirPlaces();
};

void TestLettering::casualFaceIsUprightPrintForYoungReaders() {
    const QFont notepad = controls::uiFont(controls::Face::ComicSans, 12);
    // QFontInfo describes the face actually matched, while QFont would only repeat what was asked
    // for, so a missing font shows up here.
    QCOMPARE(QFontInfo(notepad).family(), QStringLiteral("Andika"));
    QVERIFY(!QFontInfo(notepad).italic());
    QVERIFY(QFontInfo(withBold(notepad, true)).bold());
    const QFontMetrics metrics(notepad);
    for (const QChar letter : text("ОпустиВдняхЗПрограм:очкеьі")) {
        // A letter the face lacks would be drawn from another face and look out of place in the
        // line.
        QVERIFY2(metrics.inFontUcs4(letter.unicode()), qPrintable(QString(letter)));
    }
}

void TestLettering::captionsFitTheirButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    using namespace app::texts;
    for (const QString& language : language::shipped()) {
        // Must stand before the names and captions are fetched, and live until the table is
        // filled, since they are looked up in the language then in force.
        const language::Translation speaking(language);
        const auto words = script::CommandNames();
        // A button appears once for each caption listed for it, with the weight that caption is
        // measured in. The captions for right and left carry a two-digit number, so the room for
        // the digits is measured too.
        const struct {
            const char* button;
            QString caption;
            bool bold;
        } table[] = {
            {"btMode", recordProgram(), false},
            {"btMode", stopRecording(), false},
            {"btMode", fixProgram(), true},
            {"btExecScript", runProgram(), true},
            {"btExecScript", stopRun(), true},
            {"btExecScript", runStopping(), true},
            {"btCmdDown", words[model::cmdDown], false},
            {"btCmdUp", words[model::cmdUp], false},
            {"btCmdHook", words[model::cmdGrab], false},
            {"btCmdUnhook", words[model::cmdRelease], false},
            {"btCmdRight", words[model::cmdRight] + QStringLiteral("14"), false},
            {"btCmdLeft", QStringLiteral("   ") + words[model::cmdLeft] + QStringLiteral("14"),
             false},
            {"btRestart", QCoreApplication::translate("Scene", "Почати з початку"), true},
            {"btParams", QCoreApplication::translate("Scene", "Параметри . . ."), false},
        };
        for (const auto& row : table) {
            // The row's name holds the language and the caption, so a failure tells at once which
            // translation is too wide.
            QTest::addRow("%s: %s", qPrintable(language), qPrintable(row.caption))
                << text(row.button) << row.caption << row.bold;
        }
    }
}

// The caption is centred over the whole button, shadow band included: its letters must
// keep clear of the body's outline on both sides.
void TestLettering::captionsFitTheirButtons() {
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    TestProgram t(1, false);
    auto& scene = t.fmMain().scene;
    controls::TMySpeedButton* control = nullptr;
    // The row knows its button only by name. A name not found and a control of another class both
    // leave the pointer null, and the check after the loop stops the test before it is used.
    for (const auto& e : sceneElements(scene)) {
        if (button == QLatin1String(e.name)) {
            control = dynamic_cast<controls::TMySpeedButton*>(e.control);
        }
    }
    QVERIFY(control != nullptr);
    // The row's weight replaces the one the control has now, because the program just made need
    // not be in the state that shows this caption.
    const QFontMetrics metrics(withBold(control->font(), bold));
    // The ink is measured, not the advance, and the spaces that pad the caption for left are cut
    // off first.
    const QRect ink = metrics.tightBoundingRect(caption.trimmed());
    const int body = control->width() - control->ShadowOffsX();
    // The shadow is taken off the width and the margin is counted twice: in a body of 90 px the
    // letters may take 86.
    QVERIFY2(ink.width() + 2 * kCaptionMargin <= body,
             qPrintable(QStringLiteral("%1 px in %2").arg(ink.width()).arg(body)));
    // The same rule for the height, with the shadow's vertical offset.
    QVERIFY(ink.height() + 2 * kCaptionMargin <= control->height() - control->ShadowOffsY());
    // The captions' face takes no letter from a stand-in face: each must be its own.
    for (const QChar letter : caption) {
        QVERIFY2(metrics.inFont(letter), qPrintable(QString(letter)));
    }
}

void TestLettering::programLinesFitThePage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("step");
    using namespace model;
    for (const QString& language : language::shipped()) {
        const QByteArray name = language.toUtf8();
        // These commands are recorded with a step of 0.
        for (const int code : {cmdDown, cmdUp, cmdGrab, cmdRelease}) {
            QTest::addRow("%s: code %d", name.constData(), code) << language << code << 0;
        }
        // Steps of one and of two digits, 1 being a narrow digit and 9 a wide one in many faces.
        for (const int step : {1, 9, 14}) {
            // Qt Test wants the streamed value to have exactly the column's type, hence the cast
            // to int.
            QTest::addRow("%s: right %d", name.constData(), step)
                << language << int(cmdRight) << step;
            QTest::addRow("%s: left %d", name.constData(), step)
                << language << int(cmdLeft) << step;
        }
    }
}

// Every line the pupil can record fits the visible page without scrolling sideways, and its
// letters, written from the top of their ruled line, stay inside that line.
void TestLettering::programLinesFitThePage() {
    QFETCH(QString, language);
    QFETCH(int, code);
    QFETCH(int, step);
    // Made before the program, so that its windows and command names come up in this language, and
    // destroyed after it.
    const language::Translation speaking(language);
    TestProgram t;
    script::TfmScript& window = t.fmScript();
    script::ScriptStore& store = window.store();
    store.InsertEntry(static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(step));
    // Read straight after the insertion, when the list's current item is the new entry; the check
    // below confirms it by its code.
    const int line = window.lbScript->itemIndex();
    QCOMPARE(store.entries().at(static_cast<std::size_t>(line)).Code, code);
    // One line of the list in its own coordinates, with its top at 0, to compare the ink with.
    const QRect item(0, 0, window.MinListWidth(), script::TfmScript::kLineHeight);
    // The first two lines, the recorded one and the last. Every line but the recorded one counts
    // as fixed and is measured in bold.
    for (int i : {0, 1, line, store.count() - 1}) {
        const bool fixed = i != line;
        QVERIFY2(window.LineWidth(i) <= window.MinListWidth(),
                 qPrintable(QStringLiteral("%1 needs %2 px of %3")
                                .arg(store.EntryText(i))
                                .arg(window.LineWidth(i))
                                .arg(window.MinListWidth())));
        const QFontMetrics metrics(withBold(window.lbScript->font(), fixed));
        // Tall and deep letters of the alphabet besides the line's own.
        const QString letters = store.EntryText(i) + text("ЙЇїйцщдру");
        // The tight rectangle is relative to the baseline, so its top is negative. Adding the
        // ascent counts rows from the top of the line: with an ascent of 15, ink from -13 starts
        // at row 2.
        const QRect ink = metrics.tightBoundingRect(letters).translated(0, metrics.ascent());
        // QRect's bottom is the last row inside it, so both sides are inclusive and equality still
        // fits.
        QVERIFY2(ink.top() >= item.top() && ink.bottom() <= item.bottom(),
                 qPrintable(QStringLiteral("rows %1 to %2").arg(ink.top()).arg(ink.bottom())));
    }
}

void TestLettering::messagesFitTheBalloon_data() {
    QTest::addColumn<QString>("message");
    for (const QString& language : language::shipped()) {
        // Must be in scope before `gameMessages()` is called, or the rows would hold another
        // language's words.
        const language::Translation speaking(language);
        QStringList messages = gameMessages();
        // The balloon's word for an error is looked up apart from the list of messages, so it is
        // added here.
        messages.prepend(QCoreApplication::translate("Scene", "Помилка!"));
        for (const QString& message : messages) {
            QTest::addRow("%s: %s", qPrintable(language), qPrintable(message)) << message;
        }
    }
}

// Every message of the game.
void TestLettering::messagesFitTheBalloon() {
    QFETCH(QString, message);
    checkFitsTheBalloon(message);
}

// What the balloon says of program files: every kind of fault a file can have, with a
// line number of four digits where it names one, and the words of a save.
void TestLettering::programFileMessagesFitTheBalloon_data() {
    QTest::addColumn<QString>("message");
    for (const QString& language : language::shipped()) {
        const language::Translation speaking(language);
        addProgramFileMessages(language);
    }
}

void TestLettering::addProgramFileMessages(const QString& language) {
    QByteArray comments;
    // A thousand comment lines push the body down: its first line is number 1001, so any line a
    // fault names has four digits, the widest case meant here.
    for (int i = 0; i < 1000; ++i) {
        comments += "#\n";
    }
    const QByteArray header = "Програма:\nпочаток\n";
    // Each body has a fault of its own: an unknown command, a step of 99, a missing or repeated
    // heading or end, a task line that does not add up or cannot be parsed, bytes that are not
    // UTF-8, or no program at all.
    for (const QByteArray& body : std::initializer_list<QByteArray>{
             header + "Перевернути вантаж догори дном\nкінець\n",
             header + "Вправо на 99\nкінець\n",
             QByteArray("початок\nкінець\n"),
             QByteArray("Програма:\nОпустити\n"),
             header + "кінець\nОпустити\n",
             header + "початок\nкінець\n",
             header,
             QByteArray("Програма:\nпочаток\nкінець\nЗадача: 1 1 | 2 |\n"),
             QByteArray("Задача: 4,2 | 5 | 2 3\n") + header + "кінець\n",
             QByteArray("Задача: 1 1 1 | 1 1 | 1 2\n") + header + "кінець\n",
             QByteArray("Задача: 51 | 50 | 1\n") + header + "кінець\n",
             QByteArray("Задача: 2 2 | 6 |\n") + header + "кінець\n",
             QByteArray("Задача: 2 2 6\n") + header + "кінець\n",
             QByteArray("\xff\xfe\x00") + header,
             QByteArray("\xc3\x28") + header,
             QByteArray("# лише коментар\n"),
         }) {
        const auto read = programfile::readProgram(comments + body);
        // A body the reader accepted would hold no error, and `std::get` would throw; the check
        // stops with a plain failure first.
        QVERIFY(std::holds_alternative<programfile::ReadError>(read));
        const QString message = std::get<programfile::ReadError>(read).message();
        QTest::addRow("%s: %s", qPrintable(language), qPrintable(message)) << message;
    }
    QByteArray longProgram = header;
    // The bound is inclusive, so the program has 1001 commands, and the reader has to refuse it.
    for (int i = 0; i <= 1000; ++i) {
        longProgram += "Опустити\n";
    }
    const auto read = programfile::readProgram(longProgram + "кінець\n");
    QVERIFY(std::holds_alternative<programfile::ReadError>(read));
    QTest::addRow("%s: too long", qPrintable(language))
        << std::get<programfile::ReadError>(read).message();
    // Removed with everything in it when the function returns. The rows keep only the message
    // strings, so they do not need the files later.
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("немає.kranvik"));
    // The folder in this path does not exist, so the save cannot create its file.
    const QString unsavable = folder.filePath(QStringLiteral("немає/теки.kranvik"));
    const QString huge = folder.filePath(QStringLiteral("huge.kranvik"));
    const QString readOnly = folder.filePath(QStringLiteral("захищений.kranvik"));
    // Opening a temporary QFile creates the empty file and closes it at the end of the statement.
    // Only then is it left with nothing but the owner's right to read.
    QVERIFY(QFile(readOnly).open(QIODevice::WriteOnly));
    QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner));
    QFile file(huge);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Resizing gives the file twice the permitted size without writing its contents.
    QVERIFY(file.resize(2 * programfile::kMaxFileBytes));
    file.close();
    // Three loads that must fail (no such file, a file too big, a folder in place of a file), two
    // saves that must fail, and the words of a successful save. The name in the last has 37
    // characters, more than the 24 passed with it.
    for (const QString& message : {
             std::get<programfile::ReadError>(programfile::loadProgramFile(missing)).message(),
             std::get<programfile::ReadError>(programfile::loadProgramFile(huge)).message(),
             std::get<programfile::ReadError>(programfile::loadProgramFile(folder.path()))
                 .message(),
             programfile::saveProgramFile(unsavable, {}, {}).value_or(QString()),
             programfile::saveProgramFile(readOnly, {}, {}).value_or(QString()),
             app::texts::programSaved(
                 programfile::quotedFileName(u"домашнє-завдання-на-понеділок.kranvik", 24)),
         }) {
        // A save that succeeded against expectation yields an empty string through `value_or`;
        // without this check it would pass as a message that fits.
        QVERIFY(!message.isEmpty());
        QTest::addRow("%s: %s", qPrintable(language), qPrintable(message)) << message;
    }
}

void TestLettering::programFileMessagesFitTheBalloon() {
    QFETCH(QString, message);
    checkFitsTheBalloon(message);
}

// Drawn where the crate's picture is made, every weight's ink keeps a margin inside the
// label panel: nothing but the panel's wood lies under it and around it.
void TestLettering::weightsStayInsideTheCratesLabel() {
    TestProgram t(1, false);
    const auto& scene = t.fmMain().scene;
    const QImage crate =
        scene.ImgBrick.picture().frameImage(0).convertToFormat(QImage::Format_ARGB32);
    // At ratio 1 a pixel of the image is one unit of the font metrics, so the two can be compared
    // without scaling.
    QCOMPARE(crate.devicePixelRatio(), 1.0);
    const QFontMetrics metrics(scene.lblWeight.font());
    const QRect whole(QPoint(0, 0), crate.size());
    // Every weight is tried, not just the widest, because the ink of each number has its own shape
    // and place.
    for (int weight = 1; weight <= kHeaviestCrate; ++weight) {
        const QString number = QString::number(weight);
        // Where the crate's picture is written on (the same arithmetic as the harbour's).
        const int x = (whole.width() - metrics.horizontalAdvance(number)) / 2 - 3;
        // Whole-number division rounds towards zero: for a crate 40 high and a font 17 high this
        // gives 23 / 2 + 2 = 13.
        const int y = (whole.height() - metrics.height()) / 2 + 2;
        // `y` is the top of the text, while the tight rectangle counts from the baseline, so the
        // ascent is added.
        const QRect ink = metrics.tightBoundingRect(number).translated(x, y + metrics.ascent());
        const QRect around =
            ink.adjusted(-kWeightMargin, -kWeightMargin, kWeightMargin, kWeightMargin);
        QVERIFY2(whole.contains(around), qPrintable(number));
        for (const QChar digit : number) {
            QVERIFY2(metrics.inFont(digit), qPrintable(number));
        }
        // No number is drawn in this test. The colour under the middle of the ink stands for the
        // panel, and every pixel around is compared with it.
        const QColor panel = crate.pixelColor(ink.center());
        // The right and bottom of a QRect belong to it, hence `<=`: the margin's last row and
        // column are checked too.
        for (int py = around.top(); py <= around.bottom(); ++py) {
            for (int px = around.left(); px <= around.right(); ++px) {
                // The limit lets the grain of the wood pass: a difference of 19 in each channel
                // makes 57 and is accepted, 20 in each makes 60 and is not. An outline in a
                // clearly different colour fails.
                QVERIFY2(colourDistance(crate.pixelColor(px, py), panel) < 60,
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(number).arg(px).arg(py)));
            }
        }
    }
}

void TestLettering::parametersLabelsFitTheirPlaces_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : language::shipped()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Each label holds its text and keeps clear of the controls beside it, inside its box.
void TestLettering::parametersLabelsFitTheirPlaces() {
    QFETCH(QString, language);
    // Set up before the program, so that the panel's labels are made with this language's words.
    const language::Translation speaking(language);
    TestProgram t(1, false);
    t.fmParams().seBrickCount(); // the panel's fields, made on first asking
    const settings::TfmParams& panel = t.fmParams();
    const auto labels = panel.findChildren<QLabel*>();
    // Without a fixed count, a panel whose labels were not found would pass, as the loop would
    // have nothing to check.
    QCOMPARE(labels.size(), 4);
    for (const QLabel* label : labels) {
        const QFontMetrics metrics = label->fontMetrics();
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        // Lines are counted by the breaks in the text itself: two lines at a spacing of 17 need a
        // label 34 high.
        QVERIFY2(lines.size() * metrics.lineSpacing() <= label->height(),
                 qPrintable(label->text()));
        for (const QString& line : lines) {
            // Each line is measured from x = 0. A letter reaching left of its origin makes
            // `left()` negative and would be cut off; `right()` is the last column used, so it
            // must be below the width.
            const QRect ink = metrics.tightBoundingRect(line);
            QVERIFY2(ink.left() >= 0 && ink.right() < label->width(),
                     qPrintable(QStringLiteral("%1: %2 px in %3")
                                    .arg(line)
                                    .arg(ink.right() + 1)
                                    .arg(label->width())));
        }
        // A label's geometry is in its parent's coordinates, so it can be compared with the
        // parent's rectangle and, below, with the parent's other direct children.
        const QWidget* box = label->parentWidget();
        QVERIFY2(box->rect().contains(label->geometry()), qPrintable(label->text()));
        // The slider's groove may reach down to its end labels, as drawn.
        for (const QWidget* other : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The label itself and sliders are passed over; any other neighbour must not share a
            // single pixel with it.
            QVERIFY2(other == label || qobject_cast<const QSlider*>(other) != nullptr ||
                         !other->geometry().intersects(label->geometry()),
                     qPrintable(label->text()));
        }
    }
    // A title needs more than 20 px to spare in its box: in one 200 px wide it must stay under
    // 180.
    for (const QGroupBox* box : panel.findChildren<QGroupBox*>()) {
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->title()) < box->width() - 20,
                 qPrintable(box->title()));
    }
}

// Unlike a guiless main, this one creates the application object that fonts and widgets need.
QTEST_MAIN(TestLettering)
#include "tst_lettering.moc"
