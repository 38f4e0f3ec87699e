#pragma once

#include "platform/ControlHost.h"
#include "platform/SpeedButtonBase.h"
#include "settings/TfmParams.h"

#include <memory>

// "Параметри . . ." as the control panel has it: a toggle that may be released again.
class ParamsButton final : public platform::SpeedButtonBase {
public:
    explicit ParamsButton(platform::ControlHost& host) : SpeedButtonBase(host) {
        setGeometry({15, 528, 122, 29});
        setGroupIndex(1);
        setAllowAllUp(true);
    }
    void paint(QPainter& /*painter*/) override {}
};

// The parameters panel in a main window of the game's size, with its button, counting the
// new tasks it asks for.
struct ParamsFixture {
    ParamsFixture() {
        window.resize(803, 607);
        fmParams = std::make_unique<settings::TfmParams>(
            &window, settings::ParamsContext{btParams, [this] { return sceneUntouched; }});
        QObject::connect(fmParams.get(), &settings::TfmParams::newTaskWanted, fmParams.get(),
                         [this] { ++newTasks; });
    }

    platform::ControlHost window;
    ParamsButton btParams{window};
    bool sceneUntouched = false;
    int newTasks = 0;
    // Declared last, so that it goes before the button it refers to.
    std::unique_ptr<settings::TfmParams> fmParams;
};
