#include "Driver.h"

#include "ChildProcess.h"
#include "Stats.h"
#include "Table.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <thread>

namespace bench {

namespace {

using namespace std::chrono_literals;

constexpr int kStartups = 7;
constexpr int kIdleMs = 5000;
constexpr int kColumnsMoved = 13;
constexpr int kPauseSamples = 200;

constexpr double kiBToMiB(long kiB) {
    return static_cast<double>(kiB) / 1024.0;
}

class Driver {
public:
    Driver() {
        // The game keeps its drawn artwork in the cache folder: this run's own, so that it
        // starts cold and leaves the user's alone. Children inherit the environment.
        qputenv("XDG_CACHE_HOME", cacheHome_.path().toLocal8Bit());
    }

    int run() {
        const QString loadBefore = loadAverage();
        startups();
        cpu();
        pauses(50);
        pauses(20);
        table_.add(QStringLiteral("peak memory, largest of all runs"), kiBToMiB(peakKiB_[0]),
                   kiBToMiB(peakKiB_[1]), QStringLiteral("MiB"));
        describe(loadBefore, loadAverage());
        QTextStream out(stdout);
        table_.print(out);
        return failed_ ? 1 : 0;
    }

private:
    // Runs one probe on "bare" or "game"; a failure is reported and leaves the figure out.
    std::optional<ChildRun> probe(const std::string& name, const std::string& subject,
                                  const std::vector<std::string>& numbers = {}) {
        std::vector<std::string> args{"--probe", name, subject};
        args.insert(args.end(), numbers.begin(), numbers.end());
        std::fprintf(stderr, "  %s %s\n", name.c_str(), subject.c_str());
        ChildRun run = runChild(args, 120s);
        long& peak = peakKiB_[subject == "bare" ? 0 : 1];
        peak = std::max(peak, run.maxRssKiB);
        if (!run.ok) {
            std::fprintf(stderr, "probe %s %s: %s\n", name.c_str(), subject.c_str(),
                         run.failure.c_str());
            failed_ = true;
            return std::nullopt;
        }
        return run;
    }

    // Medians of start-up time and peak memory over kStartups runs of `subject`, or nothing
    // if a run failed.
    struct Startups {
        std::optional<double> ms;
        std::optional<double> rssMiB;
    };
    Startups startupsOf(const std::string& subject) {
        std::vector<double> ms;
        std::vector<double> rss;
        for (int i = 0; i < kStartups; ++i) {
            if (const auto run = probe("startup", subject)) {
                ms.push_back(static_cast<double>(run->integer("painted_ns") - run->spawnedNs) /
                             1e6);
                rss.push_back(kiBToMiB(run->maxRssKiB));
            }
        }
        const auto middle = [](const std::vector<double>& v) {
            return v.size() == kStartups ? std::optional(median(v)) : std::nullopt;
        };
        return {middle(ms), middle(rss)};
    }

    void startups() {
        // The first start of each warms the file cache, and the game's its artwork cache;
        // neither is counted.
        probe("startup", "bare");
        probe("startup", "game");
        const Startups bare = startupsOf("bare");
        const Startups game = startupsOf("game");
        const Startups drawing = startupsOf("game-drawing");
        const QString runs = QString::number(kStartups);
        table_.add(QStringLiteral("start-up to first frame, median of %1").arg(runs), bare.ms,
                   game.ms, QStringLiteral("ms"));
        table_.add(QStringLiteral("start-up, artwork drawn afresh, median of %1").arg(runs),
                   bare.ms, drawing.ms, QStringLiteral("ms"));
        table_.add(QStringLiteral("peak memory at first frame, median of %1").arg(runs),
                   bare.rssMiB, game.rssMiB, QStringLiteral("MiB"));
        table_.add(QStringLiteral("peak memory, artwork drawn afresh, median of %1").arg(runs),
                   bare.rssMiB, drawing.rssMiB, QStringLiteral("MiB"));
    }

    static std::optional<double> figure(const std::optional<ChildRun>& run,
                                        const std::string& key) {
        return run ? std::optional(run->number(key)) : std::nullopt;
    }

    // The game's CPU use beside the bare window's while it idles for as long; with a
    // limit, the game should stay under it.
    void addCpuRow(const QString& measure, const std::optional<ChildRun>& game,
                   std::optional<double> limit = std::nullopt) {
        const double wallMs = game ? game->number("wall_ms") : kIdleMs;
        const auto bare = probe("idle", "bare", {std::to_string(static_cast<int>(wallMs))});
        const auto percent = figure(game, "cpu_percent");
        std::optional<Table::Goal> goal;
        if (limit) {
            goal = {QStringLiteral("< %1 %").arg(*limit), percent && *percent < *limit};
        }
        table_.add(measure.arg(wallMs / 1000.0, 0, 'f', 1), figure(bare, "cpu_percent"), percent,
                   QStringLiteral("%"), 2, goal);
    }

    void cpu() {
        addCpuRow(QStringLiteral("CPU idle, waves running, over %1 s"),
                  probe("idle", "game", {std::to_string(kIdleMs)}), 1.0);
        addCpuRow(QStringLiteral("CPU, crane right %1 columns and back (%2 s)").arg(kColumnsMoved),
                  probe("move", "game", {std::to_string(kColumnsMoved)}));
        addCpuRow(QStringLiteral("CPU, departure of the loaded ship (%1 s)"),
                  probe("depart", "game"));
    }

    void pauses(int ms) {
        const std::vector<std::string> numbers{std::to_string(ms), std::to_string(kPauseSamples)};
        const auto bare = probe("pause", "bare", numbers);
        const auto game = probe("pause", "game", numbers);
        const QString name = QStringLiteral("Pause(%1) ").arg(ms);
        // With a goal, the game's figure should not exceed `limit`.
        const auto row = [&](const QString& measure, const std::string& key, const QString& unit,
                             int decimals, const QString& goal = {}, double limit = 0.0) {
            const auto ofGame = figure(game, key);
            std::optional<Table::Goal> target;
            if (!goal.isEmpty()) {
                target = {goal, ofGame && *ofGame <= limit};
            }
            table_.add(name + measure, figure(bare, key), ofGame, unit, decimals, target);
        };
        const QString msUnit = QStringLiteral("ms");
        row(QStringLiteral("overshoot, median"), "median", msUnit, 2, QStringLiteral("≤ 0.5 ms"),
            0.5);
        row(QStringLiteral("overshoot, 95th percentile"), "p95", msUnit, 2,
            QStringLiteral("≤ 2 ms"), 2.0);
        row(QStringLiteral("overshoot, worst"), "worst", msUnit, 2);
        row(QStringLiteral("overshoot, least"), "earliest", msUnit, 2);
        row(QStringLiteral("early returns of %1").arg(kPauseSamples), "early", {}, 0,
            QStringLiteral("none"), 0.0);
    }

    // The one-minute load average: other work on the machine skews every figure.
    static QString loadAverage() {
        QFile file(QStringLiteral("/proc/loadavg"));
        if (!file.open(QIODevice::ReadOnly)) {
            return QStringLiteral("?");
        }
        return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 0);
    }

    void describe(const QString& loadBefore, const QString& loadAfter) {
        for (const char* line : {
                 "",
                 "The bare Qt window is an 803 × 607 QWidget shown by this benchmark;",
                 "its pause is a precise single-shot QTimer ending a local event loop,",
                 "and in the CPU rows it sits idle as long as the game works.",
                 "Start-up runs from spawning the process to the first frame flushed to",
                 "the window; memory is the process's peak resident set (wait4). The",
                 "game takes its artwork from the cache an earlier start left, except",
                 "in the rows where it draws every picture from its SVG as at a first start.",
                 "CPU is the process's own time, all threads, in percent of one core.",
                 "The game runs on the real clock at its starting speed, its pauses at",
                 "the unscaled one. A negative overshoot is a pause that ended early.",
             }) {
            table_.note(QString::fromUtf8(line));
        }
        table_.note(QStringLiteral("Load average %1 before, %2 after, on %3 cores.")
                        .arg(loadBefore, loadAfter)
                        .arg(std::thread::hardware_concurrency()));
    }

    QTemporaryDir cacheHome_;
    Table table_;
    bool failed_ = false;
    long peakKiB_[2] = {0, 0};
};

} // namespace

int runDriver() {
    return Driver().run();
}

} // namespace bench
