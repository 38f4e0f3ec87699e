#pragma once

namespace bench {

// Runs every probe in child processes, the bare window's beside the game's, and prints the
// table; non-zero if a probe failed.
int runDriver();

} // namespace bench
