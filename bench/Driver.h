#pragma once

namespace bench {

// Runs every probe in child processes, the bare window's and the floors' beside the
// game's, at device pixel ratio 1 and then 2, and prints a table for each; non-zero if a
// probe failed.
int runDriver();

} // namespace bench
