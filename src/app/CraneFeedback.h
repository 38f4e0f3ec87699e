#pragma once

#include "crane/CraneReports.h"

namespace app {

class Balloon;
class ControlPanel;

// Answers the crane's reports with the balloon and the control panel.
class CraneFeedback final : public crane::CraneReports {
public:
    CraneFeedback(Balloon& balloon, ControlPanel& controlPanel)
        : balloon_(balloon), controlPanel_(controlPanel) {}

    void commandRefused(const QString& message) override;
    void voyageEnded(const QString& message) override;
    void controlsChanged() override;
    void sceneTouched() override;

private:
    Balloon& balloon_;
    ControlPanel& controlPanel_;
};

} // namespace app
