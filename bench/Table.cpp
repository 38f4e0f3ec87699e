/*
 * Turns the collected rows into text cells and prints them as one aligned table. print() formats
 * every row first, since a column's width is known only when its longest cell is, and then writes
 * the title, the lines and the notes.
 */
#include "Table.h"

#include <QTextStream>
#include <array>

namespace bench {

namespace {

// The headings in print() and the result of cells() each fill this many places in the same order.
constexpr std::size_t kColumns = 7;
using Cells = std::array<QString, kColumns>;

// A figure of 12.34 with one decimal and the unit "ms" becomes "12.3 ms"; an empty unit leaves no
// trailing space.
QString value(std::optional<double> v, const Table::Row& row) {
    if (!v) {
        return QStringLiteral("failed");
    }
    const QString number = QString::number(*v, 'f', row.decimals);
    return row.unit.isEmpty() ? number : number + QLatin1Char(' ') + row.unit;
}

// game ÷ yardstick, for positive figures only; a dash where the yardstick is too small to
// divide by.
QString ratio(std::optional<double> game, std::optional<double> yardstick) {
    // A missing figure gives a dash as well, so a failed probe never reaches the division. With 30
    // for the game and 12 for the yardstick the cell reads "×2.50".
    if (!yardstick || !game || *yardstick < 1e-3 || *game <= 0.0) {
        return QStringLiteral("—");
    }
    return QStringLiteral("×") + QString::number(*game / *yardstick, 'f', 2);
}

Cells cells(const Table::Row& row) {
    QString goal;
    if (row.goal) {
        goal =
            row.goal->text + (row.goal->met ? QStringLiteral("  met") : QStringLiteral("  MISSED"));
    }
    const Table::Figures& f = row.figures;
    // Without withFloor both floor cells stay blank, which keeps "not measured" apart from the
    // "failed" of a floor whose probe gave nothing.
    return {row.measure,
            value(f.bare, row),
            f.withFloor ? value(f.floor, row) : QString(),
            value(f.game, row),
            ratio(f.game, f.bare),
            f.withFloor ? ratio(f.game, f.floor) : QString(),
            goal};
}

} // namespace

void Table::print(QTextStream& out) const {
    std::vector<Cells> lines{{QStringLiteral("measure"), QStringLiteral("bare Qt window"),
                              QStringLiteral("floor"), QStringLiteral("Кранвік"),
                              QStringLiteral("÷ bare"), QStringLiteral("÷ floor"),
                              QStringLiteral("goal")}};
    for (const Row& row : rows_) {
        lines.push_back(cells(row));
    }
    std::array<qsizetype, kColumns> widths{};
    for (const Cells& line : lines) {
        for (std::size_t c = 0; c < kColumns; ++c) {
            widths.at(c) = std::max(widths.at(c), line.at(c).size());
        }
    }
    const auto rule = [&] {
        for (std::size_t c = 0; c < kColumns; ++c) {
            // The two extra dashes match the space printed on either side of a cell: a column 5
            // wide gets 7 dashes, and each "+" falls under a "|".
            out << QString(widths.at(c) + 2, QLatin1Char('-')) << (c + 1 < kColumns ? "+" : "\n");
        }
    };
    out << title_ << "\n\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (std::size_t c = 0; c < kColumns; ++c) {
            const QString& cell = lines[i].at(c);
            // Words left, figures right.
            const QString padded = c == 0 || c == kColumns - 1 ? cell.leftJustified(widths.at(c))
                                                               : cell.rightJustified(widths.at(c));
            out << ' ' << padded << ' ' << (c + 1 < kColumns ? "|" : "\n");
        }
        if (i == 0) {
            rule();
        }
    }
    for (const QString& text : notes_) {
        out << text << '\n';
    }
    out.flush();
}

} // namespace bench
