#include "TaskLine.h"

#include "EqualSplit.h"
#include "Limits.h"
#include "Quoted.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <numeric>

namespace programfile {

namespace {

using model::TTask;

bool isDecimal(QStringView token) {
    return std::all_of(token.begin(), token.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// One pile's weights, or the token that is no weight.
std::variant<std::vector<std::int32_t>, QString> readPile(QStringView text) {
    std::vector<std::int32_t> pile;
    for (const QString& token : text.toString().simplified().split(u' ', Qt::SkipEmptyParts)) {
        bool fits = false;
        const int weight = token.toInt(&fits);
        if (!isDecimal(token) || (fits && weight < kMinCrateWeight)) {
            //: Balloon, a fault of the task line: the lines after "Помилка у рядку N:".
            return QCoreApplication::translate("ProgramFile", "вага має бути числом від %1:\r%2.")
                .arg(QString::number(kMinCrateWeight), quoted(token));
        }
        // A number too long for an integer is far over the total anyway.
        pile.push_back(fits ? weight : kMaxTotalWeight + 1);
    }
    return pile;
}

TaskOrProblem checkedTask(std::array<std::vector<std::int32_t>, 3> piles) {
    std::vector<std::int32_t> weights;
    for (const auto& pile : piles) {
        weights.insert(weights.end(), pile.begin(), pile.end());
    }
    const auto count = static_cast<int>(weights.size());
    if (count < kMinCrates || count > kMaxCrates) {
        //: Balloon, a fault of the task line: the lines after "Помилка у рядку N:".
        return QCoreApplication::translate("ProgramFile", "вантажів має бути\rвід %1 до %2.")
            .arg(kMinCrates)
            .arg(kMaxCrates);
    }
    // Each weight may be near the largest integer, so the sum is taken wider.
    const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    if (total > kMaxTotalWeight) {
        //: Balloon, a fault of the task line: the lines after "Помилка у рядку N:".
        return QCoreApplication::translate("ProgramFile", "сумарна вага вантажів\rбільша за %1.")
            .arg(kMaxTotalWeight);
    }
    if (!hasEqualSplit(weights)) {
        //: Balloon, a fault of the task line: the lines after "Помилка у рядку N:".
        return QCoreApplication::translate(
            "ProgramFile", "задача не має розв’язку:\rвантажі не діляться порівну.");
    }
    return TTask{std::move(piles)};
}

} // namespace

TaskOrProblem readTaskPiles(QStringView piles) {
    const QList<QStringView> parts = piles.split(u'|');
    if (parts.size() != 3) {
        //: Balloon, a fault of the task line: the lines after "Помилка у рядку N:".
        return QCoreApplication::translate("ProgramFile",
                                           "у задачі мають бути\rтри купи через «|».");
    }
    std::array<std::vector<std::int32_t>, 3> read;
    for (std::size_t k = 0; k < read.size(); ++k) {
        auto pile = readPile(parts[static_cast<qsizetype>(k)]);
        if (const QString* problem = std::get_if<QString>(&pile)) {
            return *problem;
        }
        read.at(k) = std::get<std::vector<std::int32_t>>(std::move(pile));
    }
    return checkedTask(std::move(read));
}

QString taskLine(const TTask& task, const Vocabulary& words) {
    QStringList piles;
    for (const auto& pile : task.Piles) {
        QStringList weights;
        for (const std::int32_t weight : pile) {
            weights << QString::number(weight);
        }
        piles << weights.join(u' ');
    }
    // An empty last pile leaves no blank at the end of the line.
    return (words.taskLabel + u' ' + piles.join(QStringLiteral(" | "))).trimmed();
}

} // namespace programfile
