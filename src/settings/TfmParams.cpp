#include "TfmParams.h"

#include "controls/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QSpinBox>

namespace settings {

namespace {

QLabel* addLabel(QWidget* parent, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

QSpinBox* addSpinEdit(QWidget* parent, int minimum, int maximum, int value, QRect geometry) {
    auto* edit = new QSpinBox(parent);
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

    hide();
}

int TfmParams::BrickCount() const { return seBrickCount->value(); }

int TfmParams::MaxWeight() const { return seMaxWeight->value(); }

int TfmParams::Speed() const { return tbSpeed->value(); }

void TfmParams::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The panel's black frame.
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace settings
