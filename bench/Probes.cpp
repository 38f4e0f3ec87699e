/*
 * Runs one measurement in this process and prints its figures as key and value lines on standard
 * output, while failures go to standard error with status 1. runProbe picks the probe and the
 * subject from the command line and hands the subject to one probe function. All probes but the
 * start-up one first bring the window up and let it settle, so that start-up work stays out of
 * their figures.
 */
#include "Probes.h"

#include "BareWindow.h"
#include "FirstPaint.h"
#include "GameWindow.h"
#include "Measure.h"
#include "Spin.h"
#include "Stats.h"
#include "controls/FontWarmUp.h"

#include <QApplication>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace bench {

namespace {

using namespace std::chrono_literals;

void print(const char* key, double value) {
    std::printf("%s %.4f\n", key, value);
}

int fail(const char* what) {
    std::fprintf(stderr, "probe failed: %s\n", what);
    return 1;
}

// Shows the subject, waits until its first frame is on screen and it is ready, then gives
// its start-up work a second to settle.
bool bringUp(Subject& subject) {
    const FirstPaint firstPaint(subject.window());
    subject.window().show();
    // Gives up after 10 s, for instance when the game never becomes the active application.
    if (!spinUntil([&] { return firstPaint.painted() && subject.ready(); }, 10s)) {
        return false;
    }
    spin(1000);
    return true;
}

// Runs `body` and prints the CPU time it took as a percentage of one core over its wall time.
template <typename Body> bool printUsage(Body&& body) {
    // The wall readings enclose the CPU readings at both ends. 50 ms of CPU time over 5000 ms
    // prints 1.0000, and several busy threads can pass 100.
    const std::int64_t wall0 = monotonicNs();
    const std::int64_t cpu0 = processCpuNs();
    const bool ok = body();
    const std::int64_t cpu = processCpuNs() - cpu0;
    const std::int64_t wall = monotonicNs() - wall0;
    print("cpu_percent", 100.0 * static_cast<double>(cpu) / static_cast<double>(wall));
    print("wall_ms", static_cast<double>(wall) / 1e6);
    return ok;
}

int startup(Subject& subject) {
    // The peak as the first frame is flushed: what the game does after it (the sound device
    // it brings in where a sound server listens) is not the first frame's.
    long peakKiB = 0;
    // The callback runs inside the loop that exec() starts, so quit() ends that loop and the
    // printing falls outside the measured time.
    const FirstPaint firstPaint(subject.window(), [&peakKiB] {
        peakKiB = peakResidentKiB();
        QCoreApplication::quit();
    });
    subject.window().show();
    QApplication::exec();
    std::printf("painted_ns %lld\n", static_cast<long long>(firstPaint.paintedNs()));
    std::printf("painted_peak_kib %ld\n", peakKiB);
    return 0;
}

int idle(Subject& subject, int ms) {
    if (!bringUp(subject)) {
        return fail("the window did not come up");
    }
    printUsage([&] {
        spin(ms);
        return true;
    });
    return 0;
}

int move(GameWindow& game, int columns) {
    if (!bringUp(game)) {
        return fail("the game did not come up");
    }
    return printUsage([&] { return game.craneThereAndBack(columns); })
               ? 0
               : fail("the crane did not travel");
}

int depart(GameWindow& game) {
    if (!bringUp(game)) {
        return fail("the game did not come up");
    }
    if (!game.loadBalancedShip()) {
        return fail("the ship is not balanced");
    }
    // Gives whatever the loading set off time to finish before the departure is measured.
    spin(500);
    return printUsage([&] { return game.sailAway(); }) ? 0 : fail("the ship did not leave");
}

int pause(Subject& subject, int ms, int count) {
    // Without samples, min_element below would return the end iterator, which must not be
    // dereferenced.
    if (count < 1) {
        return fail("no samples asked for");
    }
    if (!bringUp(subject)) {
        return fail("the window did not come up");
    }
    std::vector<double> overshoots;
    int early = 0;
    for (int i = 0; i < count; ++i) {
        const std::int64_t start = monotonicNs();
        subject.pause(ms);
        // Positive when the pause ran long: 50.3 ms for 50 asked gives 0.3, while 49.9 ms gives
        // -0.1 and counts as early.
        const double overshoot = static_cast<double>(monotonicNs() - start) / 1e6 - ms;
        overshoots.push_back(overshoot);
        early += overshoot < 0 ? 1 : 0;
    }
    print("median", median(overshoots));
    print("p95", percentile(overshoots, 95));
    print("worst", percentile(overshoots, 100));
    print("earliest", *std::min_element(overshoots.begin(), overshoots.end()));
    print("early", early);
    return 0;
}

} // namespace

int runProbe(int argc, char* argv[]) {
    // The game starts as its own main() starts it; the bare windows as any Qt program.
    std::optional<controls::FontWarmUp> fonts;
    // argv[3] names the subject, and the prefix takes in "game-drawing" too. This reads argv
    // directly because the warm-up is created before QApplication and finished after it.
    if (argc > 3 && std::string_view(argv[3]).starts_with("game")) {
        fonts.emplace();
    }
    QApplication application(argc, argv);
    if (fonts) {
        fonts->finish();
    }
    // Taken after QApplication, which may remove Qt's own options from argc and argv. Skipping two
    // entries makes args[0] the probe, args[1] the subject and args[2] the first number, so argc
    // must be at least 2.
    const std::vector<std::string_view> args(argv + 2, argv + argc);
    const auto number = [&](std::size_t i) {
        // A missing or unreadable number stays 0, which the pause probe refuses as a count.
        int value = 0;
        if (i < args.size()) {
            std::from_chars(args[i].data(), args[i].data() + args[i].size(), value);
        }
        return value;
    };
    if (args.size() < 2) {
        return fail("no probe named");
    }
    const std::string_view probe = args[0];
    // Declared after the application so that it is destroyed first: widgets must not outlive
    // QApplication.
    std::unique_ptr<Subject> subject;
    if (args[1] == "bare") {
        subject = std::make_unique<BareWindow>();
    } else if (args[1] == "text") {
        subject = std::make_unique<BareWindow>(BareWindow::Kind::Text);
    } else if (args[1] == "waves") {
        subject = std::make_unique<BareWindow>(BareWindow::Kind::Waves);
    } else if (args[1] == "game") {
        subject = std::make_unique<GameWindow>();
    } else if (args[1] == "game-drawing") {
        subject = std::make_unique<GameWindow>(false);
    } else {
        return fail("no such subject");
    }
    // Null for the plain windows, so "move" or "depart" asked of them ends in the failure branch.
    auto* game = dynamic_cast<GameWindow*>(subject.get());

    int status = 0;
    if (probe == "startup") {
        status = startup(*subject);
    } else if (probe == "idle") {
        status = idle(*subject, number(2));
    } else if (probe == "move" && game != nullptr) {
        status = move(*game, number(2));
    } else if (probe == "depart" && game != nullptr) {
        status = depart(*game);
    } else if (probe == "pause") {
        status = pause(*subject, number(2), number(3));
    } else {
        status = fail("no such probe");
    }
    // Output to a pipe is held in a buffer; flushing hands the figures over before the subject and
    // the application are torn down.
    std::fflush(stdout);
    return status;
}

} // namespace bench
