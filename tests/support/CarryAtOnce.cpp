/*
 * Moves one crate straight through the model, then lays out and rebalances the harbour to match
 * it.
 */
#include "CarryAtOnce.h"

#include "app/wiring/Program.h"

#include <QtGlobal>

void carryAtOnce(app::Program& program, int from, int to) {
    model::World& world = program.world;
    const int home = world.CranePos();
    // MoveCrane takes a distance: with home 2, from 5 and to 9, the moves are 3, 4 and -7.
    world.MoveCrane(from - home);
    world.LowerHook();
    if (!world.GrabBrick()) {
        qFatal("carryAtOnce: no crate to take from column %d", from);
    }
    world.RaiseHook();
    world.MoveCrane(to - from);
    world.LowerHook();
    world.putDownCarried();
    world.RaiseHook();
    world.MoveCrane(home - to);
    world.Rebalance();
    program.harbour.LayoutBricks();
    program.harbour.Rebalance();
}
