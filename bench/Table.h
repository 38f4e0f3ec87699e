#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QTextStream;

namespace bench {

// The benchmark's report: one row per measure, the bare window beside the game.
class Table {
public:
    // What the game should reach, and whether it did.
    struct Goal {
        QString text;
        bool met = false;
    };
    struct Row {
        QString measure;
        std::optional<double> bare;
        std::optional<double> game;
        QString unit;
        int decimals = 1;
        std::optional<Goal> goal;
    };

    // A missing figure is one whose probe failed.
    void add(const QString& measure, std::optional<double> bare, std::optional<double> game,
             const QString& unit, int decimals = 1, std::optional<Goal> goal = std::nullopt) {
        rows_.push_back({measure, bare, game, unit, decimals, std::move(goal)});
    }
    void note(const QString& text) { notes_ << text; }
    // Aligned columns, the notes below.
    void print(QTextStream& out) const;

private:
    std::vector<Row> rows_;
    QStringList notes_;
};

} // namespace bench
