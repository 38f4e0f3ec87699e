#include "CommandNames.h"

#include "programfile/Vocabulary.h"

namespace script {

std::array<QString, 9> CommandNames() {
    return programfile::Vocabulary::shown().commands;
}

} // namespace script
