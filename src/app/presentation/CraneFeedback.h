#pragma once

#include "crane/CraneReports.h"

namespace rules {
class GameRules;
}

namespace app {

class Balloon;
class ControlPanel;

// Answers the crane's reports with the balloon, the control panel and the rules.
class CraneFeedback final : public crane::CraneReports {
public:
    CraneFeedback(Balloon& balloon, ControlPanel& controlPanel, rules::GameRules& rules)
        : balloon_(balloon), controlPanel_(controlPanel), rules_(rules) {}

    void commandRefused(const QString& message) override;
    void voyageEnded(const QString& message) override;
    void controlsChanged() override;
    void sceneTouched() override;

private:
    Balloon& balloon_;
    ControlPanel& controlPanel_;
    rules::GameRules& rules_;
};

} // namespace app
