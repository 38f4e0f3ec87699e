#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QTextStream;

namespace bench {

// The benchmark's report: one row per measure, the bare window and, where it was measured,
// a floor beside the game.
class Table {
public:
    explicit Table(QString title) : title_(std::move(title)) {}

    // What the game should reach, and whether it did.
    struct Goal {
        QString text;
        bool met = false;
    };
    // A missing figure is one whose probe failed.
    struct Figures {
        std::optional<double> bare;
        std::optional<double> game;
        // Only rows that measure a floor have the column filled.
        bool withFloor = false;
        std::optional<double> floor;
    };
    struct Row {
        QString measure;
        Figures figures;
        QString unit;
        int decimals = 1;
        std::optional<Goal> goal;
    };

    void add(const QString& measure, const Figures& figures, const QString& unit, int decimals = 1,
             std::optional<Goal> goal = std::nullopt) {
        rows_.push_back({measure, figures, unit, decimals, std::move(goal)});
    }
    void note(const QString& text) { notes_ << text; }
    // The title, aligned columns, the notes below.
    void print(QTextStream& out) const;

private:
    QString title_;
    std::vector<Row> rows_;
    QStringList notes_;
};

} // namespace bench
