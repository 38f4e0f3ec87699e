#include "TfmParams.h"

#include "controls/Fonts.h"
#include "platform/DevicePixels.h"
#include "platform/SilentAbort.h"
#include "platform/SpeedButtonBase.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSlider>

namespace settings {

namespace {

// The panel's left edge, and its gap above "Параметри . . .".
constexpr int panelLeft = 210;
constexpr int gapAboveButton = 5;

// A label at its place, at least as large as its text needs in the face it is drawn in, as
// a label that sizes itself to its text would be.
QLabel* addLabel(QWidget* parent, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(QRect(geometry.topLeft(), geometry.size().expandedTo(label->sizeHint())));
    return label;
}

SpinEdit* addSpinEdit(QWidget* parent, int minimum, int maximum, int value, QRect geometry) {
    auto* edit = new SpinEdit(parent);
    edit->setRange(minimum, maximum);
    edit->setValue(value);
    edit->setGeometry(geometry);
    return edit;
}

} // namespace

TfmParams::TfmParams(QWidget* mainWindow, ParamsContext context)
    : QWidget(mainWindow), context_(std::move(context)) {
    setFixedSize(237, 221);
    setFont(controls::uiFont(controls::Face::SansSerif, 11));
    setAutoFillBackground(true);

    auto* taskBox = new QGroupBox(QStringLiteral("  Параметри задачі  "), this);
    taskBox->setGeometry(16, 8, 209, 105);
    addLabel(taskBox, QStringLiteral("Кількість вантажів"), {16, 29, 94, 13});
    seBrickCount = addSpinEdit(taskBox, 3, 6, 3, {144, 24, 49, 22});
    addLabel(taskBox, QStringLiteral("Максимальна сумарна \nвага вантажів"), {16, 63, 120, 26});
    seMaxWeight = addSpinEdit(taskBox, 4, 100, 20, {144, 64, 49, 22});

    auto* speedBox = new QGroupBox(QStringLiteral("  Швидкість  "), this);
    speedBox->setGeometry(16, 120, 209, 89);
    tbSpeed = new QSlider(Qt::Horizontal, speedBox);
    tbSpeed->setRange(-2, 1);
    tbSpeed->setValue(1);
    tbSpeed->setTickPosition(QSlider::TicksBelow);
    tbSpeed->setTickInterval(1);
    tbSpeed->setPageStep(1);
    tbSpeed->setGeometry(24, 24, 161, 33);
    addLabel(speedBox, QStringLiteral("Повільно"), {16, 56, 46, 13});
    addLabel(speedBox, QStringLiteral("Швидко"), {160, 56, 39, 13});

    setAccessibleName(QStringLiteral("Параметри"));
    seBrickCount->setAccessibleName(QStringLiteral("Кількість вантажів"));
    seBrickCount->setAccessibleDescription(QStringLiteral("Скільки вантажів у задачі, від 3 до 6"));
    seMaxWeight->setAccessibleName(QStringLiteral("Максимальна сумарна вага вантажів"));
    seMaxWeight->setAccessibleDescription(
        QStringLiteral("Найбільша можлива вага всіх вантажів задачі разом"));
    tbSpeed->setAccessibleName(QStringLiteral("Швидкість"));
    tbSpeed->setAccessibleDescription(QStringLiteral("Від «Повільно» до «Швидко»"));

    for (SpinEdit* field : {seBrickCount, seMaxWeight}) {
        connect(field, &SpinEdit::changed, this,
                [this] { platform::runGuarded([this] { seParamChange(); }); });
    }

    hide();
}

int TfmParams::BrickCount() const {
    return seBrickCount->value();
}

int TfmParams::MaxWeight() const {
    return seMaxWeight->value();
}

int TfmParams::Speed() const {
    return tbSpeed->value();
}

void TfmParams::seParamChange() {
    // Setting the weight below changes that field too; that inner call has nothing to add.
    if (ParamChanging) {
        return;
    }
    // Cleared again on every way out, the silent abort included.
    const QScopedValueRollback changing(ParamChanging, true);

    // The fuller hold takes half the bricks, rounded up, each weighing 1 or more, and the
    // other hold must match it: the total must allow that.
    const int minimumWeight = (BrickCount() + 1) / 2 * 2;
    if (MaxWeight() < minimumWeight) {
        seMaxWeight->setValue(minimumWeight);
    }
    seMaxWeight->setLowerBound(minimumWeight);

    if (context_.SceneUntouched && context_.SceneUntouched() && context_.NewTask) {
        context_.NewTask();
    }
}

void TfmParams::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The panel's black frame.
    QPainter painter(this);
    platform::drawHairlineFrame(painter, size(), Qt::black);
}

void TfmParams::showEvent(QShowEvent* event) {
    move(panelLeft, context_.btParams.top() - height() - gapAboveButton);
    QWidget::showEvent(event);
}

void TfmParams::hideEvent(QHideEvent* event) {
    // Only a hide of the panel itself: hiding the main window leaves the panel open in it.
    if (isHidden()) {
        context_.btParams.setDown(false);
    }
    QWidget::hideEvent(event);
}

void TfmParams::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace settings
