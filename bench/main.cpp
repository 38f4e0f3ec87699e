// The performance benchmark. With no arguments it runs each probe in a child process of
// its own, the bare Qt window's and the floors' beside the game's, and prints a table
// at device pixel ratio 1 and one at 2; with `--probe ...` it is such a child (see Probes.h).

#include "Driver.h"
#include "Probes.h"

#include <string_view>

int main(int argc, char* argv[]) {
    if (argc > 1 && std::string_view(argv[1]) == "--probe") {
        return bench::runProbe(argc, argv);
    }
    return bench::runDriver();
}
