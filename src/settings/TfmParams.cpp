#include "TfmParams.h"

#include "SettingsTexts.h"
#include "controls/Fonts.h"
#include "platform/ControlHost.h"
#include "platform/DevicePixels.h"
#include "platform/SilentAbort.h"
#include "platform/SpeedButtonBase.h"
#include "rules/Limits.h"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSlider>
#include <QStyleOptionSlider>

namespace settings {

namespace {

// The panel's left edge, and its gap above "Параметри . . .".
constexpr int kPanelLeft = 210;
constexpr int kGapAboveButton = 5;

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

// The panel in the colours, outlines and corners of the control panel's buttons: khaki fields
// and slider with the buttons' brown outline, grey group boxes rounded like the buttons.
const char* const kLook = R"(
settings--TfmParams { background: #d4d0c8; }
QGroupBox {
    background: #e4e1d9; border: 1px solid #663300; border-radius: 6px;
    margin-top: 7px; padding-top: 4px;
}
QGroupBox::title {
    subcontrol-origin: margin; subcontrol-position: top left; left: 8px;
    background: #d4d0c8; color: #000000;
}
QSpinBox {
    background: #ffffff; color: #002060; border: 1px solid #663300; border-radius: 3px;
    padding-left: 2px; selection-background-color: #abe6fe; selection-color: #002060;
}
QSpinBox::up-button, QSpinBox::down-button {
    subcontrol-origin: border; width: 13px; background: #cccc99; border-left: 1px solid #663300;
}
QSpinBox::up-button { subcontrol-position: top right; border-top-right-radius: 3px; }
QSpinBox::down-button {
    subcontrol-position: bottom right; border-bottom-right-radius: 3px;
    border-top: 1px solid #663300;
}
QSpinBox::up-button:pressed, QSpinBox::down-button:pressed { background: #b3b37f; }
QSpinBox::up-arrow { image: none; width: 0; height: 0; border-left: 3px solid #cccc99;
    border-right: 3px solid #cccc99; border-bottom: 4px solid #000000; }
QSpinBox::down-arrow { image: none; width: 0; height: 0; border-left: 3px solid #cccc99;
    border-right: 3px solid #cccc99; border-top: 4px solid #000000; }
QSpinBox::up-arrow:disabled, QSpinBox::down-arrow:disabled { border-bottom-color: #808080;
    border-top-color: #808080; }
QLabel { background: transparent; color: #000000; }
QSlider::groove:horizontal {
    height: 6px; background: #cccc99; border: 1px solid #663300; border-radius: 3px;
}
QSlider::sub-page:horizontal {
    background: #abe6fe; border: 1px solid #663300; border-radius: 3px;
}
QSlider::handle:horizontal {
    width: 12px; margin: -6px 0; background: #cccc99; border: 1px solid #663300;
    border-radius: 6px;
}
QSlider::handle:horizontal:pressed { background: #b3b37f; }
)";

// A slider that marks every position below its groove: a styled slider draws no ticks of
// its own.
class TickedSlider : public QSlider {
public:
    using QSlider::QSlider;

protected:
    void paintEvent(QPaintEvent* event) override {
        QSlider::paintEvent(event);
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect handle =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        const QRect groove =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const int travel = groove.width() - handle.width();
        QPainter painter(this);
        painter.setPen(QColor(102, 51, 0));
        const int top = handle.bottom() + 3;
        for (int value = minimum(); value <= maximum(); value += tickInterval()) {
            const int x = groove.left() + handle.width() / 2 +
                          QStyle::sliderPositionFromValue(minimum(), maximum(), value, travel);
            painter.drawLine(x, top, x, top + 3);
        }
    }
};

} // namespace

TfmParams::TfmParams(QWidget* mainWindow, ParamsContext context)
    : QWidget(mainWindow), context_(std::move(context)) {
    setFixedSize(237, 221);
    setFont(controls::uiFont(controls::Face::SansSerif, 11));
    setAutoFillBackground(true);
    setAttribute(Qt::WA_StyledBackground);
    // A style sheet would otherwise put its own face on the panel's texts.
    const QFont face = font();
    setStyleSheet(QStringLiteral("* { font-family: \"%1\"; font-size: %2px; }")
                      .arg(QFontInfo(face).family())
                      .arg(face.pixelSize()) +
                  QString::fromLatin1(kLook));

    auto* taskBox = new QGroupBox(texts::taskBox(), this);
    taskBox->setGeometry(16, 8, 209, 105);
    addLabel(taskBox, texts::brickCount(), {16, 29, 94, 13});
    seBrickCount = addSpinEdit(taskBox, rules::kMinCrates, rules::kMaxCrates, rules::kDefaultCrates,
                               {144, 24, 49, 22});
    addLabel(taskBox, texts::maxWeightLabel(), {16, 63, 120, 26});
    seMaxWeight = addSpinEdit(taskBox, rules::minimumTotalWeight(rules::kMinCrates),
                              rules::kMaxTotalWeight, rules::kDefaultMaxWeight, {144, 64, 49, 22});

    auto* speedBox = new QGroupBox(texts::speedBox(), this);
    speedBox->setGeometry(16, 120, 209, 89);
    tbSpeed = new TickedSlider(Qt::Horizontal, speedBox);
    tbSpeed->setRange(-2, 1);
    tbSpeed->setValue(1);
    tbSpeed->setTickPosition(QSlider::TicksBelow);
    tbSpeed->setTickInterval(1);
    tbSpeed->setPageStep(1);
    tbSpeed->setGeometry(24, 24, 161, 33);
    addLabel(speedBox, texts::slow(), {16, 56, 46, 13});
    addLabel(speedBox, texts::fast(), {160, 56, 39, 13});

    setAccessibleName(texts::panel());
    seBrickCount->setAccessibleName(texts::brickCount());
    seBrickCount->setAccessibleDescription(texts::brickCountHint());
    seMaxWeight->setAccessibleName(texts::maxWeight());
    seMaxWeight->setAccessibleDescription(texts::maxWeightHint());
    tbSpeed->setAccessibleName(texts::speed());
    tbSpeed->setAccessibleDescription(texts::speedHint());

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

int TfmParams::speed() const {
    return tbSpeed->value();
}

void TfmParams::seParamChange() {
    // Setting the weight below changes that field too; that inner call has nothing to add.
    if (ParamChanging) {
        return;
    }
    // Cleared again on every way out, the silent abort included.
    const QScopedValueRollback changing(ParamChanging, true);

    const int minimumWeight = rules::minimumTotalWeight(BrickCount());
    if (MaxWeight() < minimumWeight) {
        seMaxWeight->setValue(minimumWeight);
    }
    seMaxWeight->setLowerBound(minimumWeight);

    if (context_.SceneUntouched && context_.SceneUntouched()) {
        emit newTaskWanted();
    }
}

void TfmParams::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The panel's black frame.
    QPainter painter(this);
    platform::drawHairlineFrame(painter, size(), Qt::black);
}

void TfmParams::showEvent(QShowEvent* event) {
    move(kPanelLeft, context_.btParams.top() - height() - kGapAboveButton);
    QWidget::showEvent(event);
}

void TfmParams::hideEvent(QHideEvent* event) {
    // Only a hide of the panel itself: hiding the main window leaves the panel open in it.
    if (isHidden()) {
        context_.btParams.setDown(false);
        // The keyboard goes back to the button that opened the panel, not to whatever
        // widget would come next.
        if (isAncestorOf(QApplication::focusWidget())) {
            platform::ControlHost& host = context_.btParams.host();
            host.setFocusedControl(&context_.btParams);
            host.setFocus(Qt::OtherFocusReason);
        }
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
