#pragma once

#include <QAccessibleWidget>

namespace platform {

class PointerToolButton;

// A pointer tool button as assistive technology sees it: a button named by its accessible
// name or its text, whose press is a click queued where the pointer would make it.
class AccessibleToolButton : public QAccessibleWidget {
public:
    explicit AccessibleToolButton(PointerToolButton* button);

    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // Makes Qt build one of these for every pointer tool button.
    static void install();

private:
    [[nodiscard]] PointerToolButton& button() const;
};

} // namespace platform
