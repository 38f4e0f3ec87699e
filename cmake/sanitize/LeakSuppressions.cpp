// Linked into every program of the sanitizer build. The leak checker reads these patterns
// at exit in place of a suppressions file, so a run by hand under X ends as cleanly as CI's.

// libdbus, which Qt's accessibility bridge loads under X, keeps one buffer of its own to the
// end (no symbols: the stack shows only the library). The pattern names that library alone,
// so any leak with a frame of the game's code and none of libdbus's still fails the run.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
