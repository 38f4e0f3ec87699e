/*
 * Builds the script window on a host widget and writes the window's signals into calls with the
 * script's line count at that moment, which shows whether a signal came before or after an edit.
 * Construction and record() clear the log at their end, so a test sees only what it causes itself.
 */
#include "ScriptFixture.h"

#include "controls/Artwork.h"

ScriptFixture::ScriptFixture(const controls::Artwork& artwork) {
    host.setFixedSize(803, 607);
    mainBinding.setPicture(artwork.picture(controls::Sprite::ScriptEdgeMain));
    mainBinding.setGeometry({600, 56, 26, 425});
    mainBinding.setTransparent(true);
    mainBinding.hide();

    // Reads window when called, so it can be made before the window is.
    const auto note = [this](const QString& call) {
        calls << QStringLiteral("%1 at %2 lines").arg(call).arg(window->store().count());
    };
    window = new script::TfmScript(&host, {state, artwork, mainBinding});
    using script::TfmScript;
    QObject::connect(window, &TfmScript::recordingRequested, window,
                     [note] { note(QStringLiteral("recordingRequested")); });
    QObject::connect(window, &TfmScript::hideRequested, window, [this, note] {
        note(QStringLiteral("hideRequested"));
        showScript(false);
    });
    QObject::connect(window, &TfmScript::scriptChanged, window,
                     [note] { note(QStringLiteral("scriptChanged")); });
    QObject::connect(window, &TfmScript::closeMainWindowRequested, window,
                     [note] { note(QStringLiteral("closeMainWindowRequested")); });
    window->store().ResetScript();
    calls.clear();
}

// The host is the window's parent but is destroyed after state and mainBinding, so leaving the
// window to it would let the window outlive what it was given.
ScriptFixture::~ScriptFixture() {
    // The window goes first: its handlers know the main binding.
    delete window;
}

void ScriptFixture::showScript(bool visible) {
    mainBinding.setVisible(visible);
    window->setVisible(visible);
    window->RefreshScriptWindow();
}

void ScriptFixture::record(std::initializer_list<model::TCommand> commands) {
    for (const model::TCommand& command : commands) {
        store().InsertEntry(command.Code, command.Arg);
    }
    calls.clear();
}

QStringList ScriptFixture::lines() const {
    QStringList texts;
    for (int i = 0; i < store().count(); ++i) {
        texts << store().EntryText(i);
    }
    return texts;
}
