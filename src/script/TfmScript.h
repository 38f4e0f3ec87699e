#pragma once

#include "ScriptContext.h"
#include "ScriptList.h"
#include "ScriptStore.h"
#include "platform/ControlHost.h"
#include "platform/ImageControl.h"
#include "platform/ShapeControl.h"

#include <array>

class QToolButton;

namespace script {

class ScrollBox;

// The pupil's notepad: a ruled page inside the main window that shows the program line by
// line, the body indented, and follows the running line while a program runs.
class TfmScript : public platform::ControlHost, private ScriptView, private ScriptListDelegate {
    Q_OBJECT
public:
    static constexpr QSize kClientSize{150, 463};
    // The height of a line of the page.
    static constexpr int kLineHeight = 19;
    // The colour of the page's rules.
    static constexpr QColor kRuleColor{171, 230, 254};

    TfmScript(QWidget* mainWindow, ScriptContext context);
    ~TfmScript() override;
    Q_DISABLE_COPY_MOVE(TfmScript)

    [[nodiscard]] ScriptStore& store() { return store_; }

    // Fits the list to the script, scrolls line n and the line after it into view, and
    // selects line n.
    void ShowLine(int n) override;
    // The width line i needs, its indentation included.
    [[nodiscard]] int LineWidth(int i) const;
    // The delete button wants a body line selected, the clear button a body to clear; they
    // and the file buttons rest while a program runs.
    void UpdateScriptButtons() override;
    // The list takes the keyboard focus if it can, and the selected line comes into view.
    void RefreshScriptWindow();
    // The least width of the list, which is also the visible width of the scroll box.
    [[nodiscard]] int MinListWidth() const { return minListWidth_; }

    // The parts of the page, in the order they are stacked.
    platform::ShapeControl shpNotepad{*this};
    platform::ImageControl ImgScriptEdgeU{*this};
    platform::ImageControl ImgScriptEdgeD{*this};
    QToolButton* btDelete;
    QToolButton* btCloseScript;
    QToolButton* btClear;
    QToolButton* btSaveScript;
    QToolButton* btOpenScript;
    platform::ImageControl ImgScriptEdgeL{*this};
    ScrollBox* sbScript;
    // The rules that carry the page's ruling on below the list.
    std::array<QWidget*, 18> ShapeScriptLines{};
    ScriptList* lbScript;

signals:
    // The delete or the clear button was pressed: the game records from now on.
    void recordingRequested();
    // The close button was pressed: recording ends and the notepad hides.
    void hideRequested();
    // The script has changed, and so may the controls that depend on it.
    void scriptChanged();
    // Escape or Alt+F4 in the notepad: the game is to end.
    void closeMainWindowRequested();
    // The save or the open button was pressed; the game decides whether it may act now.
    void saveRequested();
    void openRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ScriptList& list() override { return *lbScript; }
    void growForInsertion() override;
    void announceChange() override;
    void drawItem(QPainter& painter, int index, const QRect& rect) override;
    [[nodiscard]] QString itemText(int index) const override;
    // Measures the lines only on a page that is not hidden: the lines' faces cost a game
    // whose notepad stays closed nothing, and a page is fitted again when shown.
    void fitList();

    void FormShow();
    void formPositionChanged();
    void FormKeyPress(QKeyEvent* event);
    void lbScriptDrawItem(QPainter& painter, int index, const QRect& rect);
    void lbScriptClick();
    void lbScriptKeyDown(QKeyEvent* event);
    void btDeleteClick();
    void btClearClick();
    void btCloseScriptClick();
    void btSaveScriptClick();
    void btOpenScriptClick();

    ScriptContext context_;
    ScriptStore store_;
    int minListWidth_ = 0;
    // The list was fitted while the page was hidden, without measuring its lines.
    bool listUnmeasured_ = false;
};

} // namespace script
