#pragma once

namespace app {
class Program;
}

// Carries the top crate of column `from` onto column `to` at once, with no animation, to set
// a scene up for a test or a measurement; the crane is left where it was and the ship
// settles.
void carryAtOnce(app::Program& program, int from, int to);
