#pragma once

#include "model/GameState.h"
#include "platform/ControlHost.h"
#include "platform/ImageControl.h"
#include "script/ScriptList.h"
#include "script/TfmScript.h"

#include <QStringList>
#include <initializer_list>

namespace controls {
class Artwork;
}

// The script window as the program holds it: a child of a stand-in for the main window,
// with the main window's loops of the binding beside it, and every signal of the window
// written down with the number of lines the script had at that moment.
struct ScriptFixture {
    explicit ScriptFixture(const controls::Artwork& artwork);
    ~ScriptFixture();
    Q_DISABLE_COPY_MOVE(ScriptFixture)

    // What the control panel's ShowScript does to the script window.
    void showScript(bool visible);
    // Start-up: the skeleton, then these commands recorded one after the other.
    void record(std::initializer_list<model::TCommand> commands);
    // The text of every line, top to bottom.
    [[nodiscard]] QStringList lines() const;

    [[nodiscard]] script::ScriptStore& store() const { return window->store(); }
    [[nodiscard]] script::ScriptList& list() const { return *window->lbScript; }

    platform::ControlHost host;
    platform::ImageControl mainBinding{host};
    model::GameState state;
    QStringList calls;
    script::TfmScript* window;
};
