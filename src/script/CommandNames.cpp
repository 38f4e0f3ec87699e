/*
 * Copies out the command words of the vocabulary now shown.
 */
#include "CommandNames.h"

#include "programfile/Vocabulary.h"

namespace script {

std::array<QString, model::kCommandCount> CommandNames() {
    return programfile::Vocabulary::shown().commands;
}

} // namespace script
