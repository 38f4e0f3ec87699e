#include "Driver.h"

#include "ChildProcess.h"
#include "Stats.h"
#include "Table.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <thread>
#include <vector>

namespace bench {

namespace {

using namespace std::chrono_literals;

constexpr int kStartups = 7;
constexpr int kIdleMs = 5000;
constexpr int kIdleRounds = 5;
constexpr int kColumnsMoved = 13;
constexpr int kPauseSamples = 200;

constexpr double kiBToMiB(long kiB) {
    return static_cast<double>(kiB) / 1024.0;
}

// The median of a figure's runs; nothing when a run failed and left its figure out.
std::optional<double> medianOfAll(const std::vector<double>& runs, int expected) {
    return std::ssize(runs) == expected ? std::optional(median(runs)) : std::nullopt;
}

// What the game should reach at one device pixel ratio. Start-up and memory are measured
// against the text floor at ratio 1 and against the bare window at ratio 2, where the
// floor's own text costs little beside the window's larger buffers.
struct Goals {
    int ratio = 1;
    bool againstFloor = true;
    double startup = 1.1;
    double memory = 1.2;
    double idlePercent = 1.0;
    std::optional<double> travelPercent;
    std::optional<double> departurePercent;
};

const Goals kAtOne{1, true, 1.1, 1.2, 1.0, std::nullopt, std::nullopt};
const Goals kAtTwo{2, false, 1.5, 1.5, 0.5, 3.0, 5.0};

// One table: every probe at one device pixel ratio, in child processes that inherit it.
class Driver {
public:
    explicit Driver(const Goals& goals)
        : goals_(goals),
          table_(
              QStringLiteral("At device pixel ratio %1 (QT_SCALE_FACTOR=%1):").arg(goals.ratio)) {
        // Children inherit the environment.
        qputenv("QT_SCALE_FACTOR", QByteArray::number(goals.ratio));
    }

    int run() {
        const QString loadBefore = loadAverage();
        startups();
        cpu();
        pauses(50);
        pauses(20);
        table_.add(QStringLiteral("peak memory, largest of all runs"),
                   {kiBToMiB(peakKiB_["bare"]), kiBToMiB(peakKiB_["game"]), true,
                    kiBToMiB(peakKiB_["text"])},
                   QStringLiteral("MiB"));
        describe(loadBefore, loadAverage());
        QTextStream out(stdout);
        table_.print(out);
        out << '\n';
        out.flush();
        return failed_ ? 1 : 0;
    }

private:
    // Runs one probe on "bare", "text" or "game"; a failure is reported and leaves the
    // figure out.
    std::optional<ChildRun> probe(const std::string& name, const std::string& subject,
                                  const std::vector<std::string>& numbers = {}) {
        std::vector<std::string> args{"--probe", name, subject};
        args.insert(args.end(), numbers.begin(), numbers.end());
        std::fprintf(stderr, "  %s %s at ratio %d\n", name.c_str(), subject.c_str(), goals_.ratio);
        ChildRun run = runChild(args, 120s);
        long& peak = peakKiB_[subject.starts_with("game") ? std::string("game") : subject];
        peak = std::max(peak, run.maxRssKiB);
        if (!run.ok) {
            std::fprintf(stderr, "probe %s %s: %s\n", name.c_str(), subject.c_str(),
                         run.failure.c_str());
            failed_ = true;
            return std::nullopt;
        }
        return run;
    }

    // Medians of start-up time and peak memory over kStartups runs of each subject, the runs
    // of the subjects taken in turn so that a change of load touches them alike.
    struct Startups {
        std::optional<double> ms;
        std::optional<double> rssMiB;
    };
    std::map<std::string, Startups> startupsOf(const std::vector<std::string>& subjects) {
        std::map<std::string, std::vector<double>> ms;
        std::map<std::string, std::vector<double>> rss;
        for (int i = 0; i < kStartups; ++i) {
            for (const std::string& subject : subjects) {
                if (const auto run = probe("startup", subject)) {
                    ms[subject].push_back(
                        static_cast<double>(run->integer("painted_ns") - run->spawnedNs) / 1e6);
                    rss[subject].push_back(kiBToMiB(run->integer("painted_peak_kib")));
                }
            }
        }
        std::map<std::string, Startups> result;
        for (const std::string& subject : subjects) {
            result[subject] = {medianOfAll(ms[subject], kStartups),
                               medianOfAll(rss[subject], kStartups)};
        }
        return result;
    }

    // Whether the game is within `factor` times the yardstick the goals name.
    [[nodiscard]] std::optional<Table::Goal> withinGoal(std::optional<double> bare,
                                                        std::optional<double> floor,
                                                        std::optional<double> game,
                                                        double factor) const {
        const std::optional<double> yardstick = goals_.againstFloor ? floor : bare;
        const QString text =
            QStringLiteral("≤ %1 × %2")
                .arg(factor)
                .arg(goals_.againstFloor ? QStringLiteral("floor") : QStringLiteral("bare"));
        return Table::Goal{text, yardstick && game && *game <= factor * *yardstick};
    }

    void startups() {
        // The first start of each warms the file cache, and the game's its artwork cache;
        // none is counted.
        for (const char* subject : {"bare", "text", "game"}) {
            probe("startup", subject);
        }
        auto runs = startupsOf({"bare", "text", "game", "game-drawing"});
        const Startups& bare = runs["bare"];
        const Startups& text = runs["text"];
        const Startups& game = runs["game"];
        const Startups& drawing = runs["game-drawing"];
        const QString median = QStringLiteral(", median of %1").arg(kStartups);
        const QString ms = QStringLiteral("ms");
        const QString mib = QStringLiteral("MiB");
        table_.add(QStringLiteral("start-up to first frame") + median,
                   {bare.ms, game.ms, true, text.ms}, ms, 1,
                   withinGoal(bare.ms, text.ms, game.ms, goals_.startup));
        table_.add(QStringLiteral("start-up, artwork drawn afresh") + median,
                   {bare.ms, drawing.ms, true, text.ms}, ms);
        table_.add(QStringLiteral("peak memory at first frame") + median,
                   {bare.rssMiB, game.rssMiB, true, text.rssMiB}, mib, 1,
                   withinGoal(bare.rssMiB, text.rssMiB, game.rssMiB, goals_.memory));
        table_.add(QStringLiteral("peak memory, artwork drawn afresh") + median,
                   {bare.rssMiB, drawing.rssMiB, true, text.rssMiB}, mib);
    }

    static std::optional<double> figure(const std::optional<ChildRun>& run,
                                        const std::string& key) {
        return run ? std::optional(run->number(key)) : std::nullopt;
    }

    // The game's CPU use beside the bare window's while it idles for as long; with a limit,
    // the game should stay at or under it.
    void addCpuRow(const QString& measure, const std::optional<ChildRun>& game,
                   std::optional<double> limit = std::nullopt) {
        const double wallMs = game ? game->number("wall_ms") : kIdleMs;
        const auto bare = probe("idle", "bare", {std::to_string(static_cast<int>(wallMs))});
        const auto percent = figure(game, "cpu_percent");
        std::optional<Table::Goal> goal;
        if (limit) {
            goal = {QStringLiteral("≤ %1 %").arg(*limit), percent && *percent <= *limit};
        }
        table_.add(measure.arg(wallMs / 1000.0, 0, 'f', 1),
                   {figure(bare, "cpu_percent"), percent, false, std::nullopt}, QStringLiteral("%"),
                   2, goal);
    }

    // The idle row: the game, the waves' floor and the bare window idle in turn, kIdleRounds
    // times, each figure the median of its runs, so that a change of load touches them alike
    // and one unlucky run decides nothing.
    void idleRow() {
        const std::vector<std::string> subjects{"game", "waves", "bare"};
        std::map<std::string, std::vector<double>> percent;
        for (int i = 0; i < kIdleRounds; ++i) {
            for (const std::string& subject : subjects) {
                if (const auto run = probe("idle", subject, {std::to_string(kIdleMs)})) {
                    percent[subject].push_back(run->number("cpu_percent"));
                }
            }
        }
        const auto middle = [&percent](const std::string& subject) {
            return medianOfAll(percent[subject], kIdleRounds);
        };
        const std::optional<double> game = middle("game");
        table_.add(QStringLiteral("CPU idle, waves running, %1 s, median of %2")
                       .arg(kIdleMs / 1000)
                       .arg(kIdleRounds),
                   {middle("bare"), game, true, middle("waves")}, QStringLiteral("%"), 2,
                   Table::Goal{QStringLiteral("≤ %1 %").arg(goals_.idlePercent),
                               game && *game <= goals_.idlePercent});
    }

    void cpu() {
        idleRow();
        addCpuRow(QStringLiteral("CPU, crane right %1 columns and back (%2 s)").arg(kColumnsMoved),
                  probe("move", "game", {std::to_string(kColumnsMoved)}), goals_.travelPercent);
        addCpuRow(QStringLiteral("CPU, departure of the loaded ship (%1 s)"),
                  probe("depart", "game"), goals_.departurePercent);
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
            table_.add(name + measure, {figure(bare, key), ofGame, false, std::nullopt}, unit,
                       decimals, target);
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
        table_.note(QStringLiteral("Load average %1 before, %2 after, on %3 cores.")
                        .arg(loadBefore, loadAfter)
                        .arg(std::thread::hardware_concurrency()));
    }

    Goals goals_;
    Table table_;
    bool failed_ = false;
    std::map<std::string, long> peakKiB_;
};

void explain() {
    for (const char* line : {
             "The bare Qt window is an 803 × 607 QWidget shown by this benchmark; the floor",
             "is, for start-up and memory, a window of that size with a Ukrainian label and a",
             "push button, started the same way, and for the idle row that window repainting",
             "an area of the waves' size and place ten times a second, every pixel changed.",
             "Their pause is a precise single-shot QTimer ending a local event loop, and in",
             "the CPU rows the bare window sits idle as long as the game works.",
             "Start-up runs from spawning the process to the first frame flushed to the",
             "window; memory at the first frame is the process's peak resident set as that",
             "frame is flushed (VmHWM), the largest of all runs its peak over its whole run",
             "(wait4). The game takes its artwork from the cache an earlier start left,",
             "except in the rows where it draws every picture from its SVG as at a first",
             "start. CPU is the process's own time, all threads, in percent of one core. The",
             "game runs on the real clock at its starting speed, its pauses at the unscaled",
             "one. A negative overshoot is a pause that ended early.",
         }) {
        std::printf("%s\n", line);
    }
    std::fflush(stdout);
}

} // namespace

int runDriver() {
    // The game keeps its drawn artwork in the cache folder: this run's own, so that it
    // starts cold and leaves the user's alone.
    const QTemporaryDir cacheHome;
    qputenv("XDG_CACHE_HOME", cacheHome.path().toLocal8Bit());
    int status = 0;
    for (const Goals& goals : {kAtOne, kAtTwo}) {
        status |= Driver(goals).run();
    }
    explain();
    return status;
}

} // namespace bench
