#pragma once

#include "model/Commands.h"

#include <QList>

struct TestProgram;

// The lines of a program that carries the top crate of column `from` into column `to`, the
// crane starting and ending over `from`.
QList<model::TCommand> carryLines(int from, int to);

// Puts a program of these lines on the notepad, as recording would.
void setProgram(TestProgram& t, const QList<model::TCommand>& body);
