/*
 * Both answers are worked out afresh from the live rules and input wait, so ask just before
 * acting.
 */
#include "InputGate.h"

#include "platform/InputWait.h"
#include "rules/GameRules.h"

namespace app {

bool InputGate::isOpen() const {
    return rules_.idle() && !inputWait_.isPending() && !inputWait_.isEndingInputUnderWay();
}

bool InputGate::mayTakeSwitch() const {
    return !inputWait_.isPending() && !inputWait_.isEndingInputUnderWay();
}

} // namespace app
