#include "SceneAccessibility.h"

#include "Scene.h"

#include <QToolButton>

namespace controls {

namespace {

struct Description {
    platform::GraphicControl& control;
    // Empty where the control's caption names it (captions change with the game).
    QString name;
    QString description;
};

} // namespace

void describeForScreenReaders(Scene& scene) {
    const Description descriptions[] = {
        {scene.btMode,
         {},
         QStringLiteral(
             "Перемикає кнопки команд: керувати краном або записувати команди в програму")},
        {scene.btExecScript, {}, QStringLiteral("Виконує записану програму рядок за рядком")},
        {scene.btCmdDown, {}, QStringLiteral("Опускає гак крана")},
        {scene.btCmdUp, {}, QStringLiteral("Піднімає гак крана")},
        {scene.btCmdHook, {}, QStringLiteral("Чіпляє до гака верхній вантаж під ним")},
        {scene.btCmdUnhook, {}, QStringLiteral("Відчіплює вантаж від гака")},
        {scene.btCmdRight, {}, QStringLiteral("Кран їде вправо на вказану кількість стовпців")},
        {scene.btCmdLeft, {}, QStringLiteral("Кран їде вліво на вказану кількість стовпців")},
        {scene.btIncRStep, QStringLiteral("Більше кроків вправо"),
         QStringLiteral("Збільшує, на скільки стовпців кран їде вправо")},
        {scene.btDecRStep, QStringLiteral("Менше кроків вправо"),
         QStringLiteral("Зменшує, на скільки стовпців кран їде вправо")},
        {scene.btIncLStep, QStringLiteral("Більше кроків вліво"),
         QStringLiteral("Збільшує, на скільки стовпців кран їде вліво")},
        {scene.btDecLStep, QStringLiteral("Менше кроків вліво"),
         QStringLiteral("Зменшує, на скільки стовпців кран їде вліво")},
        {scene.btRestart, {}, QStringLiteral("Починає цю саму задачу спочатку")},
        {scene.btParams,
         {},
         QStringLiteral("Показує або ховає кількість вантажів, їхню вагу та швидкість")},
        {scene.ImgSnubber, scene.ImgSnubber.hint(),
         QStringLiteral("Швартова тумба: відправляє корабель у рейс, коли всі вантажі на борту")},
        {scene.ImgRing, scene.ImgRing.hint(),
         QStringLiteral("Кільце в стіні причалу: дає нову задачу")},
        {scene.LblMessage, {}, QStringLiteral("Повідомлення")},
    };
    for (const Description& entry : descriptions) {
        entry.control.setAccessibleName(entry.name);
        entry.control.setAccessibleDescription(entry.description);
    }
    scene.ImgSnubber.setAccessibleRole(QAccessible::Button);
    scene.ImgRing.setAccessibleRole(QAccessible::Button);
    // The balloon's body is drawing only; its text is the message, announced as it appears.
    scene.ImgMessage.setAccessibleRole(QAccessible::NoRole);
    scene.LblMessage.setAccessibleRole(QAccessible::AlertMessage);
    // Holds the crates' font and is never shown.
    scene.lblWeight.setAccessibleRole(QAccessible::NoRole);

    scene.btClose->setAccessibleName(scene.btClose->toolTip());
    scene.btClose->setAccessibleDescription(QStringLiteral("Закриває гру"));
}

} // namespace controls
