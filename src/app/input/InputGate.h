#pragma once

namespace platform {
class InputWait;
}
namespace rules {
class GameRules;
}

namespace app {

// Whether a way in that starts something of its own (a file dialog, a file opened from the
// command line or dropped) may act now. Every such door asks here, whatever brought it: a
// key, a button of the notepad, a drop, a screen reader's press.
class InputGate {
public:
    InputGate(const rules::GameRules& rules, const platform::InputWait& inputWait)
        : rules_(rules), inputWait_(inputWait) {}

    // Not while an action or a run is under way, nor while a message waits, nor for the
    // key or click that closed one (Ctrl, then S, closes the message and does nothing more).
    [[nodiscard]] bool isOpen() const;
    // Whether a switch that starts nothing (the sound) may be turned now: at any moment,
    // also while the crane moves, but not while a message waits, nor by the key or click
    // that closed one.
    [[nodiscard]] bool mayTakeSwitch() const;

private:
    const rules::GameRules& rules_;
    const platform::InputWait& inputWait_;
};

} // namespace app
