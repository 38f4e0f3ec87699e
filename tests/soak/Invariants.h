#pragma once

#include <QStringList>

class TestProgram;

// Where the soak stands when it looks at the program: in the middle of an action, its
// input delivered from inside a wait, or back at the top with nothing under way.
enum class Moment { InsideAction, AtTop };

// The rules the program keeps after every input, one line for each rule that is broken;
// empty when all hold.
QStringList brokenInvariants(TestProgram& program, Moment moment);
