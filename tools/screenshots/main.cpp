// Stages a few scenes of the game and saves the main window of each as a PNG file: the
// README's pictures, and a few more for reviewing the artwork in play.
//   screenshots [--suffix TEXT] [--lang LANGUAGE] OUT_DIR [SCENE...]
// Every scene is played on a fresh program with a manual clock, through the same keys and
// clicks a pupil would use, so the pictures come out the same on every run. The window is
// grabbed at the screen's device pixel ratio: run with QT_SCALE_FACTOR=2 for sharp pictures
// on high-density screens (the file names then take a suffix such as "@2x"). The game speaks
// its source language unless --lang names one of its translations ("en", with "-en" a fitting
// suffix).

#include "language/Languages.h"
#include "language/Translation.h"
#include "model/Commands.h"
#include "script/ScriptList.h"
#include "script/TfmScript.h"
#include "settings/SpinEdit.h"
#include "settings/TfmParams.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace model;

namespace {

using Lines = QList<QPair<int, int>>;
using Piles = std::array<std::vector<int>, 3>;

// One task for the README's scenes, so that the pictures tell one story. The quay piles,
// bottom crate first: 4 + 2 + 2 go into one hold and 5 + 3 into the other.
const Piles kTask{std::vector<int>{2, 4}, {5}, {3, 2}};
// Six crates, the most a task has, with two-digit weights: 12 + 5 + 3 and 9 + 7 + 4.
const Piles kFullTask{std::vector<int>{12, 9}, {7, 5}, {4, 3}};

// The program lines that carry the top crate of column `from` into column `to`, the crane
// starting over `from` and ending over `to`.
Lines carryLines(int from, int to) {
    const int move = to > from ? cmdRight : cmdLeft;
    return {{cmdDown, 0}, {cmdGrab, 0},    {cmdUp, 0}, {move, std::abs(to - from)},
            {cmdDown, 0}, {cmdRelease, 0}, {cmdUp, 0}};
}

// The lines that move the crane from column `from` to column `to`.
Lines moveLines(int from, int to) {
    return {{to > from ? cmdRight : cmdLeft, std::abs(to - from)}};
}

// The pointer rests on the sky, so that nothing is shown lit up under it.
void restPointer(TestProgram& t) {
    QTest::mouseMove(&t.fmMain(), TestProgram::kSky);
}

// A scene that did not come about as staged is not worth a picture.
void expect(bool staged, const char* what) {
    if (!staged) {
        throw std::runtime_error(what);
    }
}

QImage grabWindow(TestProgram& t) {
    restPointer(t);
    return t.fmMain().grab().toImage();
}

// The start of a task: the crates on the quay, the ship empty at its berth.
QImage startScene(TestProgram& t) {
    expect(t.state().InPort && !t.balloon().isShown(), "the task is not ready to play");
    return grabWindow(t);
}

// Recording a program: the notepad beside the scene fills with lines.
QImage recordingScene(TestProgram& t) {
    const Lines lines = carryLines(1, 9) + moveLines(9, 2) + carryLines(2, 5);
    t.recordByButtons(lines);
    expect(t.rules().mode() == rules::Mode::Recording &&
               t.fmScript().store().count() == 3 + lines.size(),
           "the lines were not recorded");
    return grabWindow(t);
}

// In the middle of a game played with the keys: crates in both holds, the ship heeled
// under the heavier one, and the crane carrying the next crate over the ship.
QImage playScene(TestProgram& t) {
    t.carryByKeys(2, 5); // 5 into the left hold
    t.carryByKeys(1, 9); // 4 into the right hold
    t.carryByKeys(3, 6); // 3 into the left hold
    t.keysTo(3);
    t.key(Qt::Key_Down);
    t.key(Qt::Key_Space);
    t.key(Qt::Key_Up);
    t.keysTo(7);
    const model::World& h = t.world();
    expect(h.CountBricks(5, 7) == 2 && h.CountBricks(9, 11) == 1 && h.Tilt() != 0 && h.Carried(),
           "the holds are not loaded as planned");
    return grabWindow(t);
}

// Runs the recorded program and grabs the window a little way into line `shotLine`, while
// the crane carries it out.
QImage grabDuringRun(TestProgram& t, int shotLine) {
    constexpr std::uint32_t kIntoTheLineMs = 100;
    std::optional<QImage> shot;
    bool scheduled = false;
    platform::PeriodicTimer watch(t.clock, 5, [&] {
        if (!scheduled && t.fmScript().lbScript->itemIndex() == shotLine) {
            scheduled = true;
            t.clock.schedule(kIntoTheLineMs, [&] {
                if (t.state().Running) {
                    shot = grabWindow(t);
                }
            });
        }
    });
    watch.setEnabled(true);
    t.dismissEvery(20000);
    restPointer(t);
    t.click(t.fmMain().scene.btExecScript);
    t.dismissEvery(0);
    watch.setEnabled(false);
    expect(shot.has_value(), "the program did not reach the line of the picture");
    return *shot;
}

// A recorded program running: its current line highlighted on the page while the crane
// carries it out.
QImage runScene(TestProgram& t) {
    t.recordByButtons(carryLines(1, 9) + moveLines(9, 1) + carryLines(1, 10) + moveLines(10, 2) +
                      carryLines(2, 5) + moveLines(5, 3) + carryLines(3, 11) + moveLines(11, 3) +
                      carryLines(3, 6));
    t.click(t.fmMain().scene.btMode); // recording stops; the page stays
    // The line at which the picture is taken: the move that carries the 5 over to the ship,
    // caught part of the way there.
    return grabDuringRun(t, 2 + 7 + 1 + 7 + 1 + 3);
}

// A short program running: the page resting below its few lines while the crane carries
// the first crate over to the ship.
QImage runningScene(TestProgram& t) {
    t.recordByButtons(carryLines(1, 9));
    t.click(t.fmMain().scene.btMode);
    return grabDuringRun(t, 2 + 3);
}

// The open grab lowered over the middle pile, between two taller ones: its jaws keep to
// their own column.
QImage loweredScene(TestProgram& t) {
    t.keysTo(2);
    t.key(Qt::Key_Down);
    const model::World& h = t.world();
    expect(h.HookLowered() && h.CranePos() == 2 && !h.Carried() &&
               t.fmMain().scene.ImgHook.currentFrame() == 0,
           "the open grab is not lowered over the middle pile");
    return grabWindow(t);
}

// Every crate of the task carried aboard, the two holds of equal weight.
void loadEvenly(TestProgram& t) {
    t.carryByKeys(1, 9);
    t.carryByKeys(1, 10);
    t.carryByKeys(2, 5);
    t.carryByKeys(3, 11);
    t.carryByKeys(3, 6);
}

// The ship loaded evenly and sent off by the bollard: the message of the departure.
QImage departureScene(TestProgram& t) {
    loadEvenly(t);
    t.click(t.fmMain().scene.ImgSnubber);
    expect(!t.state().InPort && t.world().Balanced() && t.balloon().isShown(),
           "the ship did not sail");
    return grabWindow(t);
}

// The balanced ship sailing off, caught when part of it has passed the window's right edge:
// bow first, its crates in the holds, the foam travelling with it.
QImage departingScene(TestProgram& t) {
    loadEvenly(t);
    // Where the ship's left edge stands in the picture: its bow already past the edge.
    constexpr int kShipLeft = 420;
    std::optional<QImage> shot;
    platform::PeriodicTimer watch(t.clock, 5, [&] {
        if (!shot && t.fmMain().scene.ImgBoat.left() >= kShipLeft) {
            shot = grabWindow(t);
        }
    });
    watch.setEnabled(true);
    t.click(t.fmMain().scene.ImgSnubber);
    watch.setEnabled(false);
    expect(shot.has_value() && !t.state().InPort, "the ship did not sail");
    return *shot;
}

// Two crates let go over the sea, floating where they fell: one past the ship's bow, one
// thrown out of the funnel.
QImage lostScene(TestProgram& t) {
    const auto dropAt = [&](int from, int to) {
        t.keysTo(from);
        t.key(Qt::Key_Down);
        t.key(Qt::Key_Space);
        t.key(Qt::Key_Up);
        t.keysTo(to);
        t.key(Qt::Key_Space);
    };
    dropAt(3, 13);
    dropAt(3, 8);
    expect(t.world().LostBricks().size() == 2 && !t.world().Carried(),
           "the crates were not lost as planned");
    return grabWindow(t);
}

// All six crates aboard, the right hold the heavier: the ship at its deepest, heeled
// towards the bollard, its rope still made fast.
QImage heeledScene(TestProgram& t) {
    // 9, 12 and 5 into the right hold, 7, 3 and 4 into the left.
    t.carryByKeys(1, 9);
    t.carryByKeys(1, 10);
    t.carryByKeys(2, 11);
    t.carryByKeys(2, 5);
    t.carryByKeys(3, 6);
    t.carryByKeys(3, 7);
    const model::World& h = t.world();
    expect(h.CountBricks(5, 11) == 6 && h.Tilt() == 1 && t.state().InPort,
           "the ship is not loaded as planned");
    return grabWindow(t);
}

// The parameters panel open above its button.
QImage paramsScene(TestProgram& t) {
    t.click(t.fmMain().scene.btParams);
    expect(t.fmParams().isVisible(), "the parameters panel did not open");
    return grabWindow(t);
}

struct Staging {
    const char* name;
    std::function<QImage(TestProgram&)> stage;
    const Piles& task = kTask;
};

const Staging kScenes[] = {
    {"start", startScene},
    {"recording", recordingScene},
    {"play", playScene},
    {"run", runScene},
    {"departure", departureScene},
    {"params", paramsScene},
    {"departing", departingScene},
    {"lost", lostScene},
    {"heeled", heeledScene, kFullTask},
    {"lowered", loweredScene},
    {"running", runningScene},
};

int crateCount(const Piles& piles) {
    int count = 0;
    for (const auto& pile : piles) {
        count += static_cast<int>(pile.size());
    }
    return count;
}

// Whatever the game draws at random (the first task before it is replaced, the way lost
// crates fall) comes out the same on every run.
constexpr std::uint32_t kSeed = 1;

// Checks that the picture covers the whole window at the screen's ratio, with the artwork
// rendered at that same ratio rather than scaled up; returns what is wrong, if anything.
QString checkShot(const QImage& image, TestProgram& program, qreal ratio) {
    if (image.isNull()) {
        return QStringLiteral("no picture was taken");
    }
    const QSize logical = app::TfmMain::kClientSize;
    const QSize expected(static_cast<int>(std::lround(logical.width() * ratio)),
                         static_cast<int>(std::lround(logical.height() * ratio)));
    if (image.size() != expected) {
        return QStringLiteral("the picture is %1×%2, not %3×%4")
            .arg(image.width())
            .arg(image.height())
            .arg(expected.width())
            .arg(expected.height());
    }
    if (!qFuzzyCompare(image.devicePixelRatio(), ratio)) {
        return QStringLiteral("the picture's pixel ratio is %1, the screen's %2")
            .arg(image.devicePixelRatio())
            .arg(ratio);
    }
    if (!qFuzzyCompare(program.artwork().devicePixelRatio(), ratio)) {
        return QStringLiteral("the artwork was rendered at ratio %1, the screen's is %2")
            .arg(program.artwork().devicePixelRatio())
            .arg(ratio);
    }
    return {};
}

int usage() {
    std::fprintf(stderr, "usage: screenshots [--suffix TEXT] [--lang LANGUAGE] OUT_DIR [SCENE...]\n"
                         "scenes:");
    for (const Staging& scene : kScenes) {
        std::fprintf(stderr, " %s", scene.name);
    }
    std::fprintf(stderr, "\nlanguages: %s (the default)", qPrintable(language::sourceLanguage()));
    for (const QString& code : language::shipped()) {
        if (code != language::sourceLanguage()) {
            std::fprintf(stderr, " %s", qPrintable(code));
        }
    }
    std::fprintf(stderr, "\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    // No display is needed: the window is painted off screen, with the fonts found where the
    // system keeps them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        qputenv("QT_QPA_FONTDIR", "/usr/share/fonts");
    }
    QApplication application(argc, argv);

    QStringList args = QApplication::arguments().mid(1);
    QString suffix;
    QString speak = language::sourceLanguage();
    while (args.size() >= 2 &&
           (args.first() == QLatin1String("--suffix") || args.first() == QLatin1String("--lang"))) {
        QString& value = args.first() == QLatin1String("--suffix") ? suffix : speak;
        value = args.at(1);
        args = args.mid(2);
    }
    if (args.isEmpty() || args.first().startsWith(QLatin1Char('-'))) {
        return usage();
    }
    // A language the game does not ship would quietly leave the pictures in the source one.
    if (!language::shipped().contains(speak)) {
        std::fprintf(stderr, "the game does not speak %s\n", qPrintable(speak));
        return usage();
    }
    const QDir out(args.takeFirst());
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(out.path()));
        return 1;
    }
    std::vector<const Staging*> chosen;
    for (const Staging& scene : kScenes) {
        if (args.isEmpty() || args.contains(QLatin1String(scene.name))) {
            chosen.push_back(&scene);
        }
    }
    for (const QString& name : args) {
        if (std::none_of(std::begin(kScenes), std::end(kScenes),
                         [&](const Staging& s) { return name == QLatin1String(s.name); })) {
            std::fprintf(stderr, "unknown scene %s\n", qPrintable(name));
            return usage();
        }
    }

    // Every text is fetched when it is shown, so the whole game speaks the language from here.
    const language::Translation speaking(speak);
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    int failures = 0;
    for (const Staging* scene : chosen) {
        TestProgram t(kSeed);
        // The parameters panel then reads what the scene shows.
        t.fmParams().setBrickCount(crateCount(scene->task));
        t.layOut(scene->task);
        QImage image;
        QString fault;
        platform::runGuarded([&] {
            try {
                image = scene->stage(t);
            } catch (const std::runtime_error& error) {
                fault = QString::fromUtf8(error.what());
            }
        });
        if (fault.isEmpty()) {
            fault = checkShot(image, t, ratio);
        }
        if (!fault.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", scene->name, qPrintable(fault));
            ++failures;
            continue;
        }
        // No transparency to keep; the strongest compression Qt's writer has.
        const QString path =
            out.filePath(QLatin1String(scene->name) + suffix + QStringLiteral(".png"));
        if (!image.convertToFormat(QImage::Format_RGB888).save(path, "PNG", 0)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
            continue;
        }
        std::printf("%s  %d×%d at ratio %g\n", qPrintable(path), image.width(), image.height(),
                    ratio);
    }
    return failures == 0 ? 0 : 1;
}
