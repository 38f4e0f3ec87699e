/*
 * Gives the finished scene its accessible names, descriptions and roles, and its keyboard order. A
 * local table pairs controls with their texts and one loop applies it; what does not fit the table
 * is set by hand afterwards. Texts are translated and copied from hints at the moment of the call,
 * so a later change of language or hint reaches them only through another call.
 */
#include "SceneAccessibility.h"

#include "Scene.h"
#include "platform/ControlHost.h"

#include <QCoreApplication>
#include <QToolButton>

namespace controls {

namespace {

// A row of the table below. It refers to a control of the scene without owning it and lives only
// as long as the call.
struct Description {
    platform::GraphicControl& control;
    // Empty where the control's caption names it (captions change with the game).
    QString name;
    QString description;
};

} // namespace

// Expects a scene whose hints and tooltips are already set: an empty hint would leave the bollard
// or the ring without a name.
void describeForScreenReaders(Scene& scene) {
    // The same sixteen controls appear in the tab order further down, so a new button needs a
    // place in both. The step buttons carry names here because their captions are empty, and the
    // two pictures borrow their hints.
    const Description descriptions[] = {
        {scene.btMode,
         {},
         QCoreApplication::translate(
             "ScreenReader",
             "Перемикає кнопки команд: керувати краном або записувати команди в програму")},
        {scene.btExecScript,
         {},
         QCoreApplication::translate("ScreenReader", "Виконує записану програму рядок за рядком")},
        {scene.btCmdDown, {}, QCoreApplication::translate("ScreenReader", "Опускає гак крана")},
        {scene.btCmdUp, {}, QCoreApplication::translate("ScreenReader", "Піднімає гак крана")},
        {scene.btCmdHook,
         {},
         QCoreApplication::translate("ScreenReader", "Чіпляє до гака верхній вантаж під ним")},
        {scene.btCmdUnhook,
         {},
         QCoreApplication::translate("ScreenReader", "Відчіплює вантаж від гака")},
        {scene.btCmdRight,
         {},
         QCoreApplication::translate("ScreenReader",
                                     "Кран їде вправо на вказану кількість стовпців")},
        {scene.btCmdLeft,
         {},
         QCoreApplication::translate("ScreenReader",
                                     "Кран їде вліво на вказану кількість стовпців")},
        {scene.btIncRStep, QCoreApplication::translate("ScreenReader", "Більше кроків вправо"),
         QCoreApplication::translate("ScreenReader",
                                     "Збільшує, на скільки стовпців кран їде вправо")},
        {scene.btDecRStep, QCoreApplication::translate("ScreenReader", "Менше кроків вправо"),
         QCoreApplication::translate("ScreenReader",
                                     "Зменшує, на скільки стовпців кран їде вправо")},
        {scene.btIncLStep, QCoreApplication::translate("ScreenReader", "Більше кроків вліво"),
         QCoreApplication::translate("ScreenReader",
                                     "Збільшує, на скільки стовпців кран їде вліво")},
        {scene.btDecLStep, QCoreApplication::translate("ScreenReader", "Менше кроків вліво"),
         QCoreApplication::translate("ScreenReader",
                                     "Зменшує, на скільки стовпців кран їде вліво")},
        {scene.btRestart,
         {},
         QCoreApplication::translate("ScreenReader", "Починає цю саму задачу спочатку")},
        {scene.btParams,
         {},
         QCoreApplication::translate(
             "ScreenReader", "Показує або ховає кількість вантажів, їхню вагу та швидкість")},
        {scene.ImgSnubber, scene.ImgSnubber.hint(),
         QCoreApplication::translate(
             "ScreenReader",
             "Швартова тумба: відправляє корабель у рейс, коли всі вантажі на борту")},
        {scene.ImgRing, scene.ImgRing.hint(),
         QCoreApplication::translate("ScreenReader", "Кільце в стіні причалу: дає нову задачу")},
    };
    // An empty name is written too, which leaves the naming to the caption. For the move buttons
    // that caption includes the number of columns, which a fixed name would hide.
    for (const Description& entry : descriptions) {
        entry.control.setAccessibleName(entry.name);
        entry.control.setAccessibleDescription(entry.description);
    }
    // These two are pictures that act on a click, so the role has to say that they can be pressed.
    scene.ImgSnubber.setAccessibleRole(QAccessible::Button);
    scene.ImgRing.setAccessibleRole(QAccessible::Button);
    // The balloon's body is drawing only; its text is the message, a notification that screen
    // readers read out as it shows, with nothing else to say of it.
    scene.ImgMessage.setAccessibleRole(QAccessible::NoRole);
    scene.LblMessage.setAccessibleRole(QAccessible::Notification);
    scene.LblMessage.setAccessibleDescription({});

    // Tab reaches every button as the pointer does: the control panel in reading order, then
    // the bollard and the ring.
    scene.ImgSnubber.setTabStop(true);
    // The bollard and the ring are pictures, so their tab stops are asked for explicitly.
    scene.ImgRing.setTabStop(true);
    // Runs through the panel column by column, upper button first. This differs from the order of
    // creation: the step buttons follow the move they change, so right, more, fewer comes before
    // left, more, fewer. The close and sound buttons take no focus and are left out.
    scene.host.setTabOrder({&scene.btParams, &scene.btRestart, &scene.btCmdDown, &scene.btCmdUp,
                            &scene.btCmdHook, &scene.btCmdUnhook, &scene.btCmdRight,
                            &scene.btIncRStep, &scene.btDecRStep, &scene.btCmdLeft,
                            &scene.btIncLStep, &scene.btDecLStep, &scene.btMode,
                            &scene.btExecScript, &scene.ImgSnubber, &scene.ImgRing});
    scene.host.setPressKeys({Qt::Key_Space, kPressKey});
    // Holds the crates' font and is never shown.
    scene.lblWeight.setAccessibleRole(QAccessible::NoRole);

    // A windowed tool button is not a graphic control and cannot stand in the table. It shows just
    // an icon, so its tooltip serves as the name.
    scene.btClose->setAccessibleName(scene.btClose->toolTip());
    scene.btClose->setAccessibleDescription(
        QCoreApplication::translate("ScreenReader", "Закриває гру"));
}

} // namespace controls
