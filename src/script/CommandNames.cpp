#include "CommandNames.h"

#include "programfile/Vocabulary.h"

namespace script {

const std::array<QString, 9>& CommandNames() {
    return programfile::Vocabulary::standard().commands;
}

} // namespace script
