#pragma once

#include "Vocabulary.h"
#include "model/TTask.h"

#include <QString>
#include <QStringView>
#include <variant>

// The task line of a program file: the label and the three quay piles from the left, each
// from its bottom crate up, the piles parted by '|'; a pile may be empty:
//   Задача: 4 2 | 5 | 2 3
//   Задача: 3 1 |  | 4
namespace programfile {

// A task the game can lay out and solve, or why not, as the pupil reads it.
using TaskOrProblem = std::variant<model::TTask, QString>;

// Reads the piles that follow the label. The task's side weight and crate count follow from
// them.
TaskOrProblem readTaskPiles(QStringView piles);

// The whole line, label first.
QString taskLine(const model::TTask& task, const Vocabulary& words = Vocabulary::shown());

} // namespace programfile
