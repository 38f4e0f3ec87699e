#pragma once

#include <QStringList>

// Every message the game's balloon shows of itself, in the language spoken now: the crane's
// refusals and verdicts on the voyage, and what a run or recording says. (What it says of
// program files depends on the file and is read from real ones.)
QStringList gameMessages();
