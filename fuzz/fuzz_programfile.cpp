// Feeds arbitrary bytes to the program file reader as the contents of a file.
#include "programfile/EqualSplit.h"
#include "programfile/Limits.h"
#include "programfile/ProgramReader.h"
#include "programfile/ProgramWriter.h"

#include <algorithm>
#include <cstdlib>

using namespace programfile;

namespace {

// Aborting makes the fuzzer record the input as a crash, and unlike assert it also works where
// NDEBUG is defined.
void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Checks for a header, a begin, up to kMaxCommands commands and an end, which is where the 3 comes
// from. The size is tested first because front(), back() and program[1] need those entries to
// exist.
bool hasSkeletonShape(const std::vector<model::TCommand>& program) {
    if (program.size() < 3 || program.size() > kMaxCommands + 3 ||
        program.front().Code != model::cmdHeader || program[1].Code != model::cmdBegin ||
        program.back().Code != model::cmdEnd) {
        return false;
    }
    // Only the entries between begin and end are looked at; a program of exactly 3 has none and
    // passes. A move needs a step within the limits, and every other command an argument of 0.
    return std::all_of(program.begin() + 2, program.end() - 1, [](model::TCommand entry) {
        const bool move = entry.Code == model::cmdRight || entry.Code == model::cmdLeft;
        return entry.Code < model::cmdHeader &&
               (move ? entry.Arg >= kMinStep && entry.Arg <= kMaxStep : entry.Arg == 0);
    });
}

bool isLayable(const model::TTask& task) {
    std::vector<std::int32_t> weights;
    for (const auto& pile : task.Piles) {
        weights.insert(weights.end(), pile.begin(), pile.end());
    }
    // The sum is 64 bits wide, so large weights cannot overflow it before it is compared with the
    // limit.
    std::int64_t total = 0;
    for (const std::int32_t weight : weights) {
        total += weight;
    }
    const auto count = static_cast<std::int32_t>(weights.size());
    // The cheap limits come first, and && stops at the first that fails, so hasEqualSplit() only
    // sees a count and weights within bounds. Weights 1, 1 and 2 total 4, so SideWeight() has to
    // be 2.
    return count == task.BrickCount() && count >= kMinCrates && count <= kMaxCrates &&
           std::all_of(weights.begin(), weights.end(),
                       [](std::int32_t weight) { return weight >= kMinCrateWeight; }) &&
           total <= kMaxTotalWeight && total == 2 * std::int64_t{task.SideWeight()} &&
           hasEqualSplit(weights);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const ReadResult result = readProgram(bytes);

    if (const ReadError* error = std::get_if<ReadError>(&result)) {
        // A refusal says why, and names a line that the file has.
        const auto lineEnds = std::count_if(bytes.begin(), bytes.end(),
                                            [](char c) { return c == '\n' || c == '\r'; });
        require(!error->reason.isEmpty());
        require(error->line >= 0 && error->line <= lineEnds + 1);
        return 0;
    }

    // What was taken is a program the notepad can hold, on a task the game can lay out.
    const ProgramFile& file = std::get<ProgramFile>(result);
    require(hasSkeletonShape(file.program));
    require(!file.task || isLayable(*file.task));

    // Written back, it reads back the same.
    const model::TTask task = file.task.value_or(model::TTask{{{{1, 1}, {2}, {}}}});
    // The writer is given a task in every case, so a file that had none is written with a small
    // one that splits 2 against 2. The comparison below therefore expects that task, not the empty
    // one first read.
    const ReadResult again = readProgram(writeProgram(file.program, task));
    require(std::holds_alternative<ProgramFile>(again));
    require(std::get<ProgramFile>(again) == ProgramFile{file.program, task});
    return 0;
}
