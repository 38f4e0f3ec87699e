#include "AccessibleScriptList.h"

#include "ScriptList.h"
#include "platform/AccessibleFactory.h"

#include <QAccessibleActionInterface>
#include <QPointer>
#include <QWindow>

namespace script {

namespace {

// One line of the program. It reads the list anew each time, so it stays right as lines come
// and go; past the end of the list it is no longer valid.
class AccessibleScriptLine : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleScriptLine(ScriptList* list, int index) : list_(list), index_(index) {}

    [[nodiscard]] bool isValid() const override { return list_ && index_ < list_->count(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override {
        return list_ ? list_->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override {
        return nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(list_.data());
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override {
        return -1;
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? list_->itemText(index_) : QString();
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    [[nodiscard]] QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect item = list_->itemRect(index_);
        return {list_->mapToGlobal(item.topLeft()), item.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.selected = isValid() && list_->itemIndex() == index_;
        state.invisible = !list_ || !list_->isVisible();
        state.disabled = !list_ || !list_->isEnabled();
        // A line scrolled out of the notepad's page is not on the screen, though the list
        // holds it: a screen reader reviewing what is drawn passes over it, and does not click
        // where it would stand.
        state.offscreen = !state.invisible && isValid() &&
                          !list_->visibleRegion().intersects(list_->itemRect(index_));
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && isValid() && list_->isEnabled()) {
            list_->choose(index_);
        }
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString& /*actionName*/) const override {
        return {};
    }

private:
    QPointer<ScriptList> list_;
    int index_;
};

} // namespace

AccessibleScriptList::AccessibleScriptList(ScriptList* list)
    : QAccessibleWidget(list, QAccessible::List) {}

AccessibleScriptList::~AccessibleScriptList() {
    for (const QAccessible::Id id : items_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

void AccessibleScriptList::install() {
    platform::installAccessibleFactory<ScriptList, AccessibleScriptList>();
}

ScriptList& AccessibleScriptList::list() const {
    return *static_cast<ScriptList*>(widget());
}

int AccessibleScriptList::childCount() const {
    return list().count();
}

QAccessibleInterface* AccessibleScriptList::child(int index) const {
    if (index < 0 || index >= list().count()) {
        return nullptr;
    }
    while (static_cast<int>(items_.size()) <= index) {
        // Qt's registry owns each line's interface and deletes it when its id is removed.
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
        items_.push_back(QAccessible::registerAccessibleInterface(
            new AccessibleScriptLine(&list(), static_cast<int>(items_.size()))));
    }
    return QAccessible::accessibleInterface(items_[static_cast<std::size_t>(index)]);
}

int AccessibleScriptList::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t i = 0; i < items_.size() && static_cast<int>(i) < list().count(); ++i) {
        if (QAccessible::accessibleInterface(items_[i]) == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QAccessibleInterface* AccessibleScriptList::childAt(int x, int y) const {
    return child(list().itemAt(list().mapFromGlobal(QPoint(x, y))));
}

} // namespace script
