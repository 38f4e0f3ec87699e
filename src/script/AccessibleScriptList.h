#pragma once

#include <QAccessibleWidget>
#include <vector>

namespace script {

class ScriptList;

// The program's lines as assistive technology sees them: a list whose items are the lines,
// the selected one marked; pressing an item selects it as a click would.
class AccessibleScriptList : public QAccessibleWidget {
public:
    explicit AccessibleScriptList(ScriptList* list);
    ~AccessibleScriptList() override;
    Q_DISABLE_COPY_MOVE(AccessibleScriptList)

    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;

    // Makes Qt build one of these for every script list.
    static void install();

private:
    [[nodiscard]] ScriptList& list() const;

    // One interface per line number, made when first asked for and kept until the list goes.
    mutable std::vector<QAccessible::Id> items_;
};

} // namespace script
