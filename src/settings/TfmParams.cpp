/*
 * Shows a small settings panel for the crate count, the weight limit and the speed, and raises the
 * weight when the count needs more. Each value lives in a plain member until build() makes the
 * fields, and in its field from then on, so readers and setters first look at the field pointer. A
 * change of count or weight, by either route, ends in seParamChange(), which may emit
 * newTaskWanted(); a change of speed does not. Showing places the panel by its button, and an
 * explicit hide releases that button.
 */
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
#include <algorithm>

namespace settings {

namespace {

// The panel's left edge, and its gap above "Параметри . . .".
constexpr int kPanelLeft = 210;
constexpr int kGapAboveButton = 5;

// A label at its place, at least as large as its text needs in the face it is drawn in, as
// a label that sizes itself to its text would be.
QLabel* addLabel(QWidget* parent, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    // Grows but does not shrink: a 46 by 13 place with a hint of 52 by 14 becomes 52 by 14, its
    // top left corner unmoved.
    label->setGeometry(QRect(geometry.topLeft(), geometry.size().expandedTo(label->sizeHint())));
    return label;
}

// The parent owns the new field. The range comes before the value because a spin box starts with 0
// to 99 and would cut a weight of 120 to 99.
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
    // The ticks take their places from the style's own handle and groove rectangles, so they
    // follow the sizes in the style sheet. The tick interval must be above zero, or the loop would
    // not advance.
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
            // The handle's centre travels the groove's width less one handle, starting half a
            // handle in. With a travel of 90 and a range of -2 to 1, the marks fall 0, 30, 60 and
            // 90 pixels from that start.
            const int x = groove.left() + handle.width() / 2 +
                          QStyle::sliderPositionFromValue(minimum(), maximum(), value, travel);
            painter.drawLine(x, top, x, top + 3);
        }
    }
};

} // namespace

TfmParams::TfmParams(QWidget* mainWindow, ParamsContext context)
    : QWidget(mainWindow), context_(std::move(context)), brickCount_(rules::kDefaultCrates),
      maxWeight_(rules::kDefaultMaxWeight),
      weightFloor_(rules::minimumTotalWeight(rules::kMinCrates)) {
    setFixedSize(237, 221);
    setFont(controls::uiFont(controls::Face::SansSerif, 11));
    setAutoFillBackground(true);
    setAttribute(Qt::WA_StyledBackground);
    setAccessibleName(texts::panel());
    // Hidden explicitly, since a child would otherwise appear with the main window. The
    // setVisible() override gets false here, so no fields are built.
    hide();
}

// Runs once, while the field pointers are still null. The fields are made in the order Tab visits
// them, as Qt's default tab order is the order of creation.
void TfmParams::build() {
    // A style sheet would otherwise put its own face on the panel's texts.
    const QFont face = font();
    // QFontInfo gives the family the system really matched, not the one requested. The face must
    // be sized in pixels: pixelSize() is -1 for a font sized in points.
    setStyleSheet(QStringLiteral("* { font-family: \"%1\"; font-size: %2px; }")
                      .arg(QFontInfo(face).family())
                      .arg(face.pixelSize()) +
                  QString::fromLatin1(kLook));

    auto* taskBox = new QGroupBox(texts::taskBox(), this);
    taskBox->setGeometry(16, 8, 209, 105);
    addLabel(taskBox, texts::brickCount(), {16, 29, 94, 13});
    seBrickCount_ =
        addSpinEdit(taskBox, rules::kMinCrates, rules::kMaxCrates, brickCount_, {144, 24, 49, 22});
    addLabel(taskBox, texts::maxWeightLabel(), {16, 63, 120, 26});
    seMaxWeight_ =
        addSpinEdit(taskBox, weightFloor_, rules::kMaxTotalWeight, maxWeight_, {144, 64, 49, 22});

    auto* speedBox = new QGroupBox(texts::speedBox(), this);
    speedBox->setGeometry(16, 120, 209, 89);
    tbSpeed_ = new TickedSlider(Qt::Horizontal, speedBox);
    tbSpeed_->setRange(-2, 1);
    tbSpeed_->setValue(speed_);
    tbSpeed_->setTickPosition(QSlider::TicksBelow);
    tbSpeed_->setTickInterval(1);
    tbSpeed_->setPageStep(1);
    tbSpeed_->setGeometry(24, 24, 161, 33);
    addLabel(speedBox, texts::slow(), {16, 56, 46, 13});
    addLabel(speedBox, texts::fast(), {160, 56, 39, 13});

    seBrickCount_->setAccessibleName(texts::brickCount());
    seBrickCount_->setAccessibleDescription(texts::brickCountHint());
    seMaxWeight_->setAccessibleName(texts::maxWeight());
    seMaxWeight_->setAccessibleDescription(texts::maxWeightHint());
    tbSpeed_->setAccessibleName(texts::speed());
    tbSpeed_->setAccessibleDescription(texts::speedHint());

    // Connected last, so that filling the fields above does not run seParamChange() and ask for a
    // task. The slider is not connected here; speed() reads it.
    for (SpinEdit* field : {seBrickCount_, seMaxWeight_}) {
        connect(field, &SpinEdit::changed, this,
                [this] { platform::runGuarded([this] { seParamChange(); }); });
    }
}

SpinEdit* TfmParams::seBrickCount() {
    if (seBrickCount_ == nullptr) {
        build();
    }
    return seBrickCount_;
}

SpinEdit* TfmParams::seMaxWeight() {
    if (seMaxWeight_ == nullptr) {
        build();
    }
    return seMaxWeight_;
}

QSlider* TfmParams::tbSpeed() {
    if (tbSpeed_ == nullptr) {
        build();
    }
    return tbSpeed_;
}

void TfmParams::setVisible(bool visible) {
    // Built before the base call, which shows the children along with the panel; children added to
    // an already visible parent stay hidden until shown themselves.
    if (visible && seBrickCount_ == nullptr) {
        build();
    }
    QWidget::setVisible(visible);
}

int TfmParams::BrickCount() const {
    return seBrickCount_ != nullptr ? seBrickCount_->value() : brickCount_;
}

int TfmParams::MaxWeight() const {
    return seMaxWeight_ != nullptr ? seMaxWeight_->value() : maxWeight_;
}

int TfmParams::speed() const {
    return tbSpeed_ != nullptr ? tbSpeed_->value() : speed_;
}

// Once the field exists, its changed signal runs seParamChange(); before that, the same steps are
// done by hand. A count that equals the present one after clamping does nothing, so no task is
// asked for.
void TfmParams::setBrickCount(int count) {
    if (seBrickCount_ != nullptr) {
        seBrickCount_->setValue(count);
        return;
    }
    count = std::clamp(count, rules::kMinCrates, rules::kMaxCrates);
    if (count != brickCount_) {
        brickCount_ = count;
        seParamChange();
    }
}

void TfmParams::setMaxWeight(int weight) {
    if (seMaxWeight_ != nullptr) {
        seMaxWeight_->setValue(weight);
        return;
    }
    weight = std::clamp(weight, weightFloor_, rules::kMaxTotalWeight);
    if (weight != maxWeight_) {
        maxWeight_ = weight;
        seParamChange();
    }
}

void TfmParams::setSpeed(int speed) {
    if (tbSpeed_ != nullptr) {
        tbSpeed_->setValue(speed);
        return;
    }
    // A speed beyond the slider's ends is cut to them, so 5 becomes 1. seParamChange() is not
    // called, as it deals only with count and weight.
    speed_ = std::clamp(speed, -2, 1);
}

void TfmParams::seParamChange() {
    // Setting the weight below changes that field too; that inner call has nothing to add.
    if (ParamChanging) {
        return;
    }
    // Cleared again on every way out, the silent abort included.
    const QScopedValueRollback changing(ParamChanging, true);

    const int minimumWeight = rules::minimumTotalWeight(BrickCount());
    if (seMaxWeight_ != nullptr) {
        // The weight is raised within the old range, and then the bound moves. With a weight of 8
        // and a new minimum of 10, the field goes to 10 and 10 becomes its least; with a new
        // minimum of 4, the weight stays 8 and only the bound drops.
        if (MaxWeight() < minimumWeight) {
            seMaxWeight_->setValue(minimumWeight);
        }
        seMaxWeight_->setLowerBound(minimumWeight);
    } else {
        maxWeight_ = std::max(maxWeight_, minimumWeight);
        weightFloor_ = minimumWeight;
    }

    // Comes last, so that a receiver reads the weight already adjusted to the count. ParamChanging
    // is still set during the emit, so a field changed by a directly connected slot does not start
    // another round.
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
    // Worked out at each show from the button's present place: with its top at 400 and a panel
    // height of 221, the panel's top is 400 - 221 - 5 = 174.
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

// Escape stops here. Other keys go to the base class, which ignores them, so that they travel on
// to the main window.
void TfmParams::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace settings
