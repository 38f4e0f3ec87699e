#pragma once

namespace bench {

// Runs the probe that `--probe NAME SUBJECT [NUMBER...]` names, in this process as a child
// of the driver, and prints what it measured as "key value" lines on standard output:
//   startup bare|text|game     painted_ns: when the first frame was on screen
//   idle bare|text|waves|game MS   cpu_percent, wall_ms: left alone for MS milliseconds
//   move game COLUMNS          cpu_percent, wall_ms: the crane there and back
//   depart game                cpu_percent, wall_ms: the loaded ship's departure
//   pause bare|text|game MS COUNT   overshoot in ms (median, p95, worst, earliest) and early
// Every probe of the game also takes the subject game-drawing: the game drawing its
// artwork from the SVG sources rather than taking it from the cache.
int runProbe(int argc, char* argv[]);

} // namespace bench
