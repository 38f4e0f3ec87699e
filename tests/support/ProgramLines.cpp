/*
 * Builds the lines of a carry as plain data and writes any such list into the script store.
 */
#include "ProgramLines.h"

#include "TestProgram.h"
#include "script/ScriptStore.h"
#include "script/TfmScript.h"

#include <cstdlib>

QList<model::TCommand> carryLines(int from, int to) {
    using namespace model; // NOLINT(google-build-using-namespace)
    // Equal columns fall to cmdLeft with distance 0.
    const auto there = static_cast<std::uint8_t>(to > from ? cmdRight : cmdLeft);
    const auto back = static_cast<std::uint8_t>(to > from ? cmdLeft : cmdRight);
    const auto distance = static_cast<std::uint8_t>(std::abs(to - from));
    // From 1 to 9 this gives 8 to the right, then 8 to the left.
    return {{cmdDown, 0}, {cmdGrab, 0},    {cmdUp, 0}, {there, distance},
            {cmdDown, 0}, {cmdRelease, 0}, {cmdUp, 0}, {back, distance}};
}

void setProgram(TestProgram& t, const QList<model::TCommand>& body) {
    auto& store = t.fmScript().store();
    // Cleared first, so that no earlier lines remain.
    store.ResetScript();
    for (const model::TCommand& line : body) {
        store.InsertEntry(line.Code, line.Arg);
    }
}
