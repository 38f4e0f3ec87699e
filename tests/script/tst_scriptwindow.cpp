/*
 * Drives the script window with clicks, keys and wheel events and checks its geometry, painted
 * pixels, button states and logged signals. The window holds a scroll box and the box a list as
 * tall as its lines; ShowLine() ties them together by selecting a line, scrolling it into view and
 * refreshing the buttons. The window edits the script itself but asks for recording, hiding and
 * closing by signals, which the fixture logs. Tests that need real visibility or focus show the
 * host first, since a child of a hidden parent stays hidden.
 */
#include "ScriptFixture.h"
#include "controls/Artwork.h"
#include "controls/Fonts.h"
#include "script/ScrollBox.h"

#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>
#include <memory>

using model::TCommand;
using script::TfmScript;

namespace {

const TCommand down{model::cmdDown, 0};
const TCommand up{model::cmdUp, 0};
const TCommand grab{model::cmdGrab, 0};
const TCommand right3{model::cmdRight, 3};

constexpr int kLine = TfmScript::kLineHeight;

// How much darker the darker of two colours reads than the lighter, from 1 to 21.
double contrast(QColor a, QColor b) {
    // The contrast ratio of WCAG: each sRGB channel is made linear, the three are weighted by how
    // bright they look, and 0.05 is added on both sides. Black on white gives 1.05 / 0.05 = 21,
    // equal colours give 1, and the order of the arguments does not matter.
    const auto luminance = [](QColor c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void clickLine(script::ScriptList& list, int line) {
    QTest::mouseClick(&list, Qt::LeftButton, {}, list.itemRect(line).center());
}

} // namespace

class TestScriptWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void pageIsLaidOutAsANotepad();
    void startUpShowsTheSkeletonWithBeginSelected();
    void deleteButtonFollowsTheClickedLine_data();
    void deleteButtonFollowsTheClickedLine();
    void buttonsRestWhileAProgramRuns();
    void pageKeepsItsPaperWhileAProgramRuns();

    void bodyLinesAreIndentedBehindABar();
    void longScriptScrollsByWholeLines();
    void showingAnEarlyLineScrollsBackUp();
    void wheelScrollsThePageByWholeLines();
    void wideLineWidensTheListAndEveryRule();

    void altF4InTheListClosesTheProgram_data();
    void altF4InTheListClosesTheProgram();
    void keysNeverMoveTheSelection_data();
    void keysNeverMoveTheSelection();
    void escapeClosesTheProgram();

    void editButtonsDoNothingWhileBusy_data();
    void editButtonsDoNothingWhileBusy();
    void editButtonsSwitchToRecordingFirst_data();
    void editButtonsSwitchToRecordingFirst();
    void hideButtonEndsRecordingAndHidesTheWindow();

    void placedBesideTheMainBindingWhenShown();
    void listTakesTheFocusWhenRefreshed();

private:
    std::unique_ptr<controls::Artwork> artwork_;
};

void TestScriptWindow::initTestCase() {
    artwork_ = std::make_unique<controls::Artwork>(1.0);
}

void TestScriptWindow::pageIsLaidOutAsANotepad() {
    ScriptFixture f(*artwork_);
    TfmScript& w = *f.window;
    QCOMPARE(w.parentWidget(), &f.host);
    QVERIFY(w.isHidden());
    QCOMPARE(w.size(), QSize(150, 463));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(w.MinListWidth(), 113);

    QCOMPARE(w.shpNotepad.geometry(), QRect(16, 16, 134, 433));
    QCOMPARE(w.ImgScriptEdgeU.geometry(), QRect(0, 0, 150, 17));
    QCOMPARE(w.ImgScriptEdgeD.geometry(), QRect(0, 440, 150, 23));
    QCOMPARE(w.ImgScriptEdgeL.geometry(), QRect(0, 14, 20, 427));
    // The scenery takes no clicks.
    QCOMPARE(w.controlAt({8, 200}), nullptr);

    const struct {
        QToolButton* button;
        QRect geometry;
        QString hint;
    } buttons[] = {
        {w.btDelete, {24, 428, 23, 23}, QStringLiteral("Зітри команду")},
        {w.btClear, {50, 428, 23, 23}, QStringLiteral("Пиши нову програму")},
        {w.btCloseScript, {125, 434, 17, 17}, QStringLiteral("Сховати програму")},
    };
    for (const auto& b : buttons) {
        QCOMPARE(b.button->geometry(), b.geometry);
        QCOMPARE(b.button->toolTip(), b.hint);
        QVERIFY(b.button->autoRaise());
    }

    QCOMPARE(w.sbScript->pos(), QPoint(20, 18));
    QCOMPARE(w.sbScript->height(), 399);
    QCOMPARE(w.sbScript->verticalBar()->singleStep(), kLine);
    // The box of 399 holds 21 lines of 19. Rule 0 at 75 is the last row of the fourth line, and
    // rule 17 at 75 + 19 * 17 = 398 the last row of the box. The three lines above them are those
    // of the skeleton, and the list paints the rules of its own lines.
    for (int k = 0; k < 18; ++k) {
        QCOMPARE(w.ShapeScriptLines.at(k)->geometry(), QRect(0, 75 + kLine * k, 113, 1));
    }
    QCOMPARE(w.lbScript->pos(), QPoint(0, 0));
    QCOMPARE(w.lbScript->itemHeight(), kLine);
    QCOMPARE(QFontInfo(w.lbScript->font()).pixelSize(), 12);
}

void TestScriptWindow::startUpShowsTheSkeletonWithBeginSelected() {
    ScriptFixture f(*artwork_);
    f.showScript(true);
    QCOMPARE(f.lines(), (QStringList{QStringLiteral("Програма:"), QStringLiteral("початок"),
                                     QStringLiteral("кінець")}));
    QCOMPARE(f.list().count(), 3);
    QCOMPARE(f.list().itemIndex(), 1);
    QCOMPARE(f.list().size(), QSize(113, 3 * kLine));
    QVERIFY(f.store().ScriptIsEmpty());
    // Deletion needs a body line selected and clearing needs a body at all; hiding the window
    // depends on neither.
    QVERIFY(!f.window->btDelete->isEnabled());
    QVERIFY(!f.window->btClear->isEnabled());
    QVERIFY(f.window->btCloseScript->isEnabled());
}

// With two body lines the script has indices 0 to 4, and only 2 and 3 may be deleted.
void TestScriptWindow::deleteButtonFollowsTheClickedLine_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("canDelete");
    QTest::newRow("Програма:") << 0 << false;
    QTest::newRow("початок") << 1 << false;
    QTest::newRow("first body line") << 2 << true;
    QTest::newRow("last body line") << 3 << true;
    QTest::newRow("кінець") << 4 << false;
}

void TestScriptWindow::deleteButtonFollowsTheClickedLine() {
    QFETCH(int, line);
    QFETCH(bool, canDelete);
    ScriptFixture f(*artwork_);
    f.record({down, up});
    f.showScript(true);
    // Start from the opposite state, so that the click has to change it.
    f.window->ShowLine(canDelete ? 1 : 2);
    QCOMPARE(f.window->btDelete->isEnabled(), !canDelete);

    clickLine(f.list(), line);

    QCOMPARE(f.list().itemIndex(), line);
    QCOMPARE(f.window->btDelete->isEnabled(), canDelete);
    // Clearing depends on the script having a body, not on the line clicked.
    QVERIFY(f.window->btClear->isEnabled());
}

void TestScriptWindow::buttonsRestWhileAProgramRuns() {
    ScriptFixture f(*artwork_);
    f.record({down});
    QVERIFY(f.window->btDelete->isEnabled());

    f.state.Running = true;
    // ShowLine() sets the buttons again and so picks up the flag, even on a line that could
    // otherwise be deleted.
    f.window->ShowLine(2);
    QVERIFY(!f.window->btDelete->isEnabled());
    QVERIFY(!f.window->btClear->isEnabled());

    f.state.Running = false;
    f.window->UpdateScriptButtons();
    QVERIFY(f.window->btDelete->isEnabled());
    QVERIFY(f.window->btClear->isEnabled());
}

// While a program runs the window rests, disabled: the page stays white paper below the
// lines, the lines fade to a lighter ink that is still easy to read, the running line keeps
// its highlight, and every button of the bar shows its own faded image.
void TestScriptWindow::pageKeepsItsPaperWhileAProgramRuns() {
    ScriptFixture f(*artwork_);
    f.record({down, up});
    f.showScript(true);
    f.state.Running = true;
    f.window->setEnabled(false);
    f.window->ShowLine(2);

    // The rendered pixels are compared, as the palette alone would not show which colour group was
    // painted with.
    const QImage page = f.window->grab().toImage();
    const QPoint list = f.window->sbScript->pos();
    const QColor paper(Qt::white);
    // Below the five lines, between the rules.
    QCOMPARE(page.pixelColor(list + QPoint(60, 5 * kLine + kLine / 2)), paper);
    QCOMPARE(page.pixelColor(list + QPoint(60, 9 * kLine + kLine / 2)), paper);

    const QPalette& colours = f.list().palette();
    const QColor ink(0, 32, 96);
    // The bar is a solid stroke, so this pixel is pure ink without the blending found at the edge
    // of a letter.
    const QColor resting = page.pixelColor(list + QPoint(5, 3 * kLine + 2)); // the bar of line 3
    QCOMPARE(resting, colours.color(QPalette::Disabled, QPalette::Text));
    // 4.5 is the usual least contrast for small text. Staying under half the contrast of the full
    // ink keeps the faded lines clearly apart from active ones.
    QVERIFY2(contrast(resting, paper) >= 4.5 && contrast(resting, paper) < contrast(ink, paper) / 2,
             qPrintable(resting.name()));
    // The running line uses the Active colours although the window is disabled; its highlight
    // would otherwise fade with the rest.
    QCOMPARE(page.pixelColor(list + QPoint(5, 2 * kLine + 2)),
             colours.color(QPalette::Active, QPalette::HighlightedText));
    QCOMPARE(page.pixelColor(list + QPoint(60, 2 * kLine + 1)),
             colours.color(QPalette::Active, QPalette::Highlight));

    const std::pair<QToolButton*, controls::Sprite> bar[] = {
        {f.window->btDelete, controls::Sprite::GlyphDelete},
        {f.window->btClear, controls::Sprite::GlyphClear},
        {f.window->btSaveScript, controls::Sprite::GlyphSave},
        {f.window->btOpenScript, controls::Sprite::GlyphOpen},
        {f.window->btCloseScript, controls::Sprite::GlyphCloseScript},
    };
    for (const auto& [button, sprite] : bar) {
        QVERIFY(!button->isEnabled());
        const QImage& strip = artwork_->strip(sprite);
        // A strip holds two images side by side, and the right half is the disabled one.
        const QImage faded = strip.copy(strip.width() / 2, 0, strip.width() / 2, strip.height());
        // The strip is converted to the format of the pixmap's image, since QImage counts images
        // of different formats as unequal.
        QCOMPARE(button->icon().pixmap(button->iconSize(), QIcon::Disabled).toImage(),
                 faded.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    f.state.Running = false;
    f.window->setEnabled(true);
    QCOMPARE(f.window->grab().toImage().pixelColor(list + QPoint(5, 3 * kLine + 2)), ink);
}

void TestScriptWindow::bodyLinesAreIndentedBehindABar() {
    ScriptFixture f(*artwork_);
    f.record({down, right3});
    f.showScript(true);
    QCOMPARE(f.list().itemIndex(), 3);
    const QImage image = f.list().grab().toImage();
    QCOMPARE(image.size(), QSize(113, 5 * kLine));

    const QPalette& colours = f.list().palette();
    // Fixed lines start at 4, body lines at 14, clear of the bar in column 5.
    const int textLeft[] = {4, 4, 14, 14, 4};
    for (int line = 0; line < 5; ++line) {
        const bool selected = line == f.list().itemIndex();
        const bool body = line == 2 || line == 3;
        const QColor paper =
            selected ? colours.color(QPalette::Active, QPalette::Highlight) : QColor(Qt::white);
        const QColor ink = selected ? colours.color(QPalette::Active, QPalette::HighlightedText)
                                    : QColor(0, 32, 96);
        const int top = line * kLine;
        const QString where = QStringLiteral("line %1").arg(line);

        // The rule on the last row, crossed only by the bar.
        for (int x = 0; x < image.width(); ++x) {
            const QColor expected = body && x == 5 ? ink : TfmScript::kRuleColor;
            QVERIFY2(image.pixelColor(x, top + kLine - 1) == expected, qPrintable(where));
        }
        // The bar runs the whole height of a body line; above the text of a fixed line the
        // paper shows.
        if (body) {
            // The last row counts as well, so the bars of neighbouring body lines join without a
            // gap.
            for (int y = top; y < top + kLine; ++y) {
                QVERIFY2(image.pixelColor(5, y) == ink, qPrintable(where));
            }
        } else {
            QVERIFY2(image.pixelColor(5, top) == paper, qPrintable(where));
        }

        // The first ink beside the bar is the text's, starting at its indentation.
        int firstInk = -1;
        // Goes column by column and stops at the first one with anything but paper. The bar's
        // column is passed over and the rule's row left out, as both would count as ink. A line
        // without text leaves -1 and fails the check below.
        for (int x = 0; x < image.width() && firstInk < 0; ++x) {
            for (int y = top; y < top + kLine - 1 && !(body && x == 5); ++y) {
                if (image.pixelColor(x, y) != paper) {
                    firstInk = x;
                    break;
                }
            }
        }
        // A letter may start a little to the right of its origin, so two columns of slack are
        // allowed.
        QVERIFY2(firstInk >= textLeft[line] && firstInk <= textLeft[line] + 2,
                 qPrintable(QStringLiteral("%1 starts at %2").arg(where).arg(firstInk)));
    }
}

void TestScriptWindow::longScriptScrollsByWholeLines() {
    ScriptFixture f(*artwork_);
    f.showScript(true);
    script::ScrollBox& box = *f.window->sbScript;
    const int page = box.height() / kLine; // 21 whole lines
    QCOMPARE(box.clientHeight(), page * kLine);

    // n is the number of lines after the insertion: the skeleton has 3, so the first insertion
    // makes 4. The new line is selected at n - 2, with the closing line at n - 1.
    for (int n = 4; n <= 30; ++n) {
        f.store().InsertEntry(model::cmdGrab, 0);
        const QString where = QStringLiteral("%1 lines").arg(n);
        const int selected = f.list().itemIndex();
        QCOMPARE(selected, n - 2);
        QCOMPARE(f.list().height(), n * kLine);
        const bool taller = n * kLine > box.height();
        // From 22 lines on the vertical bar appears, and the box grows by 16 to make room for it,
        // so that the lines keep their full width.
        QVERIFY2(box.width() == f.window->MinListWidth() + (taller ? 16 : 0), qPrintable(where));
        QCOMPARE(box.clientWidth(), f.window->MinListWidth());
        QCOMPARE(box.verticalBar()->isHidden(), !taller);

        // The new line and "кінець" below it are in view, scrolled by whole lines.
        const int position = box.verticalPosition();
        QVERIFY2(position % kLine == 0, qPrintable(where));
        QVERIFY2(position <= selected * kLine, qPrintable(where));
        // selected + 2 marks the end of the closing line, so both lines have to lie above the
        // bottom of the view.
        QVERIFY2((selected + 2) * kLine <= position + box.clientHeight(), qPrintable(where));
        // With 21 lines to a page, 22 lines scroll by one and 30 by nine.
        QCOMPARE(position, std::max(0, n - page) * kLine);
    }
}

void TestScriptWindow::showingAnEarlyLineScrollsBackUp() {
    ScriptFixture f(*artwork_);
    for (int i = 0; i < 30; ++i) {
        f.store().InsertEntry(model::cmdDown, 0);
    }
    script::ScrollBox& box = *f.window->sbScript;
    // Thirty insertions and the skeleton's 3 make 33 lines, of which the last 21 are in view.
    QCOMPARE(box.verticalPosition(), (33 - 21) * kLine);

    f.window->ShowLine(5);
    QCOMPARE(box.verticalPosition(), 5 * kLine);
    QCOMPARE(f.list().itemIndex(), 5);

    // Line 1 comes to the top of the page; only line 0 scrolls the page to its start.
    f.window->ShowLine(1);
    QCOMPARE(box.verticalPosition(), kLine);
    f.window->ShowLine(0);
    QCOMPARE(box.verticalPosition(), 0);
}

void TestScriptWindow::wheelScrollsThePageByWholeLines() {
    ScriptFixture f(*artwork_);
    for (int i = 0; i < 30; ++i) {
        f.store().InsertEntry(model::cmdDown, 0);
    }
    f.host.show();
    f.showScript(true);
    f.window->ShowLine(0);
    // A notch of the wheel over the list, after the list has passed it on to its box.
    script::ScrollBox& box = *f.window->sbScript;
    const QPoint over = f.list().mapTo(&box, f.list().itemRect(1).center());
    QWheelEvent notch(over, box.mapToGlobal(over), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&box, &notch);

    const int position = f.window->sbScript->verticalPosition();
    // How far a notch goes depends on a desktop setting, so the test asks for movement by whole
    // lines and not for a fixed distance.
    QVERIFY(position > 0);
    QCOMPARE(position % kLine, 0);
    QCOMPARE(f.list().itemIndex(), 0);
}

void TestScriptWindow::wideLineWidensTheListAndEveryRule() {
    ScriptFixture f(*artwork_);
    f.showScript(true);
    // A larger face than the page's own makes a line wider than the page.
    f.list().setFont(controls::uiFont(controls::Face::ComicSans, 24));
    f.store().InsertEntry(model::cmdRelease, 0);

    const int wide = f.window->LineWidth(2);
    QVERIFY(wide > f.window->MinListWidth());
    QCOMPARE(f.list().width(), wide);
    for (QWidget* rule : f.window->ShapeScriptLines) {
        QCOMPARE(rule->width(), wide);
    }
    script::ScrollBox& box = *f.window->sbScript;
    QCOMPARE(box.clientWidth(), f.window->MinListWidth());
    QVERIFY(!box.horizontalBar()->isHidden());
    // The bar reaches just the part of the list that overhangs the client width.
    QCOMPARE(box.horizontalBar()->maximum(), wide - f.window->MinListWidth());

    // Back in the page's own face, the page gets its own width back.
    f.list().setFont(controls::uiFont(controls::Face::ComicSans, 12));
    // The wide line is still selected, so this removes it, and the skeleton alone is left in the
    // smaller face.
    f.window->btDelete->click();
    QCOMPARE(f.list().width(), f.window->MinListWidth());
    QVERIFY(box.horizontalBar()->isHidden());
}

void TestScriptWindow::altF4InTheListClosesTheProgram_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");
    // A table value has to match its column's type exactly, so a lone flag is wrapped; two flags
    // joined with | already have that type.
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier) << true;
    QTest::newRow("Shift+Alt") << (Qt::AltModifier | Qt::ShiftModifier) << true;
    // Ctrl rules the shortcut out, whereas Shift makes no difference.
    QTest::newRow("Ctrl+Alt") << (Qt::ControlModifier | Qt::AltModifier) << false;
    QTest::newRow("F4 alone") << Qt::KeyboardModifiers() << false;
}

void TestScriptWindow::altF4InTheListClosesTheProgram() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, closes);
    ScriptFixture f(*artwork_);
    f.record({down});
    f.showScript(true);

    QTest::keyClick(&f.list(), Qt::Key_F4, modifiers);

    QCOMPARE(f.calls, closes ? QStringList{QStringLiteral("closeMainWindowRequested at 4 lines")}
                             : QStringList{});
    QCOMPARE(f.list().itemIndex(), 2);
}

void TestScriptWindow::keysNeverMoveTheSelection_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Down") << int{Qt::Key_Down};
    QTest::newRow("Up") << int{Qt::Key_Up};
    QTest::newRow("Home") << int{Qt::Key_Home};
    QTest::newRow("End") << int{Qt::Key_End};
    QTest::newRow("PageDown") << int{Qt::Key_PageDown};
    QTest::newRow("Tab") << int{Qt::Key_Tab};
    QTest::newRow("letter") << int{Qt::Key_K};
}

void TestScriptWindow::keysNeverMoveTheSelection() {
    QFETCH(int, key);
    ScriptFixture f(*artwork_);
    f.record({down, up, grab});
    f.showScript(true);
    clickLine(f.list(), 3);

    QTest::keyClick(&f.list(), static_cast<Qt::Key>(key));

    QCOMPARE(f.list().itemIndex(), 3);
    QCOMPARE(f.lines().size(), 6);
    QVERIFY(f.calls.isEmpty());
}

void TestScriptWindow::escapeClosesTheProgram() {
    ScriptFixture f(*artwork_);
    f.showScript(true);

    QTest::keyClick(&f.list(), Qt::Key_Escape);
    QCOMPARE(f.calls, QStringList{QStringLiteral("closeMainWindowRequested at 3 lines")});

    // The key sent to the list made a single request; the window has to answer the key when it
    // gets it directly too.
    QTest::keyClick(f.window, Qt::Key_Escape);
    QCOMPARE(f.calls.size(), 2);
}

void TestScriptWindow::editButtonsDoNothingWhileBusy_data() {
    QTest::addColumn<bool>("clear");
    QTest::newRow("delete") << false;
    QTest::newRow("clear") << true;
}

void TestScriptWindow::editButtonsDoNothingWhileBusy() {
    QFETCH(bool, clear);
    ScriptFixture f(*artwork_);
    f.record({down, up});
    f.showScript(true);
    const QStringList before = f.lines();
    // A depth of 1 is enough to count as busy. A click may then neither edit nor ask for
    // recording, so the log stays empty.
    f.state.BusyDepth = 1;

    QTest::mouseClick(clear ? f.window->btClear : f.window->btDelete, Qt::LeftButton);

    QCOMPARE(f.lines(), before);
    QCOMPARE(f.list().itemIndex(), 3);
    QCOMPARE(f.calls, QStringList{});
}

void TestScriptWindow::editButtonsSwitchToRecordingFirst_data() {
    QTest::addColumn<bool>("clear");
    QTest::addColumn<int>("linesAfter");
    QTest::newRow("delete") << false << 4;
    QTest::newRow("clear") << true << 3;
}

void TestScriptWindow::editButtonsSwitchToRecordingFirst() {
    QFETCH(bool, clear);
    QFETCH(int, linesAfter);
    ScriptFixture f(*artwork_);
    f.record({down, up});
    f.showScript(true);

    QTest::mouseClick(clear ? f.window->btClear : f.window->btDelete, Qt::LeftButton);

    QCOMPARE(f.store().count(), linesAfter);
    QVERIFY(!f.calls.isEmpty());
    // The logged count is the one from before the edit, 5, which proves that the request came
    // first; after the edit it would be 4 or 3.
    QCOMPARE(f.calls.first(), QStringLiteral("recordingRequested at 5 lines"));
}

void TestScriptWindow::hideButtonEndsRecordingAndHidesTheWindow() {
    ScriptFixture f(*artwork_);
    f.host.show();
    f.showScript(true);
    QVERIFY(f.window->isVisible());

    QTest::mouseClick(f.window->btCloseScript, Qt::LeftButton);

    // Hiding is done by the fixture's handler for this signal, for the window and the main binding
    // together.
    QCOMPARE(f.calls, QStringList{QStringLiteral("hideRequested at 3 lines")});
    QVERIFY(!f.window->isVisible());
    QVERIFY(!f.mainBinding.isVisible());
}

void TestScriptWindow::placedBesideTheMainBindingWhenShown() {
    ScriptFixture f(*artwork_);
    f.host.show();
    // Moved off its place, so that showing it has to bring it back.
    f.window->move(10, 10);

    f.showScript(true);

    QCOMPARE(f.window->pos(), QPoint(635, 55));
    // The binding sits 6 left of the window and 14 below its top: 635 - 6 = 629 and 55 + 14 = 69.
    // Its height changes too, from the fixture's 425 to 427.
    QCOMPARE(f.mainBinding.geometry(), QRect(629, 69, 26, 427));

    // The binding follows the window wherever it goes.
    f.window->move(600, 40);
    QCOMPARE(f.mainBinding.geometry().topLeft(), QPoint(594, 54));

    // And it comes back to its place at the next showing.
    f.showScript(false);
    f.showScript(true);
    QCOMPARE(f.window->pos(), QPoint(635, 55));
    QCOMPARE(f.mainBinding.geometry().topLeft(), QPoint(629, 69));
}

void TestScriptWindow::listTakesTheFocusWhenRefreshed() {
    ScriptFixture f(*artwork_);
    f.host.show();
    f.host.activateWindow();
    // Keyboard focus is granted only in the active window, and activation is up to the window
    // system, so it has to be waited for.
    QVERIFY(QTest::qWaitForWindowActive(&f.host));

    // A disabled widget cannot take the focus, so the refresh inside showScript() leaves the list
    // without it.
    f.window->setEnabled(false);
    f.showScript(true);
    QVERIFY(!f.list().hasFocus());

    f.window->setEnabled(true);
    f.window->RefreshScriptWindow();
    QVERIFY(f.list().hasFocus());
}

QTEST_MAIN(TestScriptWindow)
#include "tst_scriptwindow.moc"
