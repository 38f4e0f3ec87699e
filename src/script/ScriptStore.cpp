#include "ScriptStore.h"

#include "CommandNames.h"
#include "ScriptList.h"
#include "model/GameState.h"

#include <algorithm>

namespace script {

QString commandName(std::uint8_t code) {
    const auto& names = CommandNames();
    return code < names.size() ? names.at(code) : QString();
}

ScriptStore::ScriptStore(ScriptContext& context, ScriptView& view)
    : context_(context), view_(view) {}

QString ScriptStore::EntryText(int i) const {
    const model::TCommand& entry = Script.at(static_cast<std::size_t>(i));
    QString text = commandName(entry.Code);
    if (entry.Code == model::cmdRight || entry.Code == model::cmdLeft) {
        text += QString::number(entry.Arg);
    }
    return text;
}

void ScriptStore::ScriptChanged() {
    context_.state.ProgramFinished = false;
    context_.state.ProgramFaulted = false;
    view_.UpdateScriptButtons();
    view_.announceChange();
}

void ScriptStore::InsertEntry(std::uint8_t code, std::uint8_t arg) {
    ScriptList& list = view_.list();
    // After the selected line, but never before the first body place (header, "початок"
    // or no line selected) and never after "кінець".
    int p = std::max(list.itemIndex() + 1, 2);
    p = std::max(std::min(p, count() - 1), 0);

    Script.insert(Script.begin() + p, model::TCommand{code, arg});
    view_.growForInsertion();
    list.insertItem(p);
    view_.ShowLine(p);
    ScriptChanged();
}

void ScriptStore::DeleteEntry() {
    ScriptList& list = view_.list();
    int a = list.itemIndex();
    // With no line selected there is nothing to delete, but the buttons still catch up.
    if (a >= 0 && a < count()) {
        Script.erase(Script.begin() + a);
        list.removeItem(a);
        if (a == count() - 1) {
            --a;
        }
        view_.ShowLine(a);
    }
    ScriptChanged();
}

void ScriptStore::ResetStore() {
    // Only the codes are written: a store that had entries keeps their steps.
    Script.resize(3);
    Script[0].Code = model::cmdHeader;
    Script[1].Code = model::cmdBegin;
    Script[2].Code = model::cmdEnd;
}

void ScriptStore::ResetScript() {
    ResetStore();
    ScriptList& list = view_.list();
    list.clear();
    for (std::size_t i = 0; i < Script.size(); ++i) {
        list.addItem();
    }
    view_.ShowLine(1);
    ScriptChanged();
}

void ScriptStore::RebuildList() {
    ScriptList& list = view_.list();
    list.clear();
    for (int i = 0; i < count(); ++i) {
        list.addItem();
    }
    ScriptChanged();
}

void ScriptStore::openProgram(std::vector<model::TCommand> entries) {
    Script = std::move(entries);
    RebuildList();
    view_.ShowLine(count() - 2);
    ScriptChanged();
}

} // namespace script
