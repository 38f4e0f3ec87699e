#pragma once

#include "crane/CraneReports.h"

namespace rules {
class GameRules;
}

namespace app {

class Balloon;
class ControlPanel;
class Narrator;

// Answers the crane's reports with the balloon, the control panel, the rules and the
// narrator.
class CraneFeedback final : public crane::CraneReports {
public:
    CraneFeedback(Balloon& balloon, ControlPanel& controlPanel, rules::GameRules& rules,
                  Narrator& narrator)
        : balloon_(balloon), controlPanel_(controlPanel), rules_(rules), narrator_(narrator) {}

    void commandRefused(const QString& message) override;
    void voyageEnded(const QString& message) override;
    void controlsChanged() override;
    void sceneTouched() override;

private:
    Balloon& balloon_;
    ControlPanel& controlPanel_;
    rules::GameRules& rules_;
    Narrator& narrator_;
};

} // namespace app
