#pragma once

#include "ScriptContext.h"
#include "model/Commands.h"

#include <QString>
#include <vector>

namespace script {

class ScriptList;

// What the store needs of the window that shows it.
class ScriptView {
public:
    ScriptView() = default;
    virtual ~ScriptView() = default;
    Q_DISABLE_COPY_MOVE(ScriptView)

    // The list that holds one item per entry of the store.
    [[nodiscard]] virtual ScriptList& list() = 0;
    // Makes room in the list and its scroll box for one more line.
    virtual void growForInsertion() = 0;
    // Fits the list to the script, scrolls line n into view and selects it.
    virtual void ShowLine(int n) = 0;
    virtual void UpdateScriptButtons() = 0;
    // Tells the rest of the program that the script has changed.
    virtual void announceChange() = 0;
};

// The pupil's program: "Програма:", "початок", the body and "кінець", with the editing
// operations that keep the window's list a mirror of it, item i standing for entry i.
class ScriptStore {
public:
    ScriptStore(ScriptContext& context, ScriptView& view);

    [[nodiscard]] const std::vector<model::TCommand>& entries() const { return Script; }
    [[nodiscard]] int count() const { return static_cast<int>(Script.size()); }

    // The text shown for entry i: the command's name, and the step of a move.
    [[nodiscard]] QString EntryText(int i) const;
    // Only the three fixed lines.
    [[nodiscard]] bool ScriptIsEmpty() const { return Script.size() == 3; }
    // Runs after every change of the store.
    void ScriptChanged();

    // A new line after the selected one, always between "початок" and "кінець"; it becomes
    // the selected line.
    void InsertEntry(std::uint8_t code, std::uint8_t arg);
    // Removes the selected line; the line that takes its place, or the one before
    // "кінець", becomes the selected line.
    void DeleteEntry();
    // The store becomes the three fixed lines; the list is left alone.
    void ResetStore();
    // The three fixed lines in store and list, "початок" selected.
    void ResetScript();
    // The list again from the store, selecting nothing.
    void RebuildList();
    // Takes a whole program opened from a file, as recording leaves one: the line before
    // "кінець" selected, and the verdict of the last run cleared.
    void openProgram(std::vector<model::TCommand> entries);

private:
    ScriptContext& context_;
    ScriptView& view_;
    std::vector<model::TCommand> Script;
};

// The name of a command code; empty for a code the language does not have.
QString commandName(std::uint8_t code);

} // namespace script
