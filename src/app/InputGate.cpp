/*
 * Lets new input through when BusyDepth is zero, no run is on and no wait for input is pending or
 * ending.
 */
#include "InputGate.h"

#include "model/GameState.h"
#include "platform/InputWait.h"

namespace app {

bool InputGate::isOpen() const {
    return state_.BusyDepth == 0 && !state_.Running && !inputWait_.isPending() &&
           !inputWait_.isEndingInputUnderWay();
}

} // namespace app
