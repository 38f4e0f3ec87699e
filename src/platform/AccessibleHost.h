#pragma once

#include <QAccessibleWidget>
#include <vector>

namespace platform {

class ControlHost;
class GraphicControl;

// A host widget as assistive technology sees it: its child widgets as usual, then its
// windowless controls that have a role, bottom of the stacking order first.
class AccessibleHost : public QAccessibleWidget {
public:
    explicit AccessibleHost(ControlHost* host);

    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    // The control the host has handed the keyboard focus to, if any.
    [[nodiscard]] QAccessibleInterface* focusChild() const override;

    // Makes Qt build one of these for every host widget.
    static void install();

private:
    [[nodiscard]] ControlHost& host() const;
    [[nodiscard]] std::vector<GraphicControl*> exposedControls() const;
};

} // namespace platform
