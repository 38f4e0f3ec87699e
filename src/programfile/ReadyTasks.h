#pragma once

#include <QString>

// The ready tasks installed with the game: program files holding a task and an empty program,
// numbered from three light crates up to six whose even split is hard to see. Each language
// that has its own lies in a folder named in that language ("Задачі", "Tasks"), all of them
// in one folder of tasks.
namespace programfile {

// The folder of tasks installed beside the running game: "<prefix>/share/kranvik/tasks" for
// "<prefix>/bin/kranvik", wherever the prefix is.
QString installedTasks();

// The folder of ready tasks in the language spoken, or the source language's where that
// language has none; empty where `tasks` holds neither.
QString readyTasksFolder(const QString& tasks = installedTasks());

} // namespace programfile
