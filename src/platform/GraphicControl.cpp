#include "GraphicControl.h"

#include "ControlHost.h"

namespace platform {

GraphicControl::GraphicControl(ControlHost& host) : host_(host), font_(host.font()) {
    host_.addControl(this);
}

GraphicControl::~GraphicControl() {
    host_.removeControl(this);
}

void GraphicControl::setGeometry(const QRect& geometry) {
    if (geometry == geometry_) {
        return;
    }
    if (visible_) {
        host_.update(geometry_);
    }
    geometry_ = geometry;
    update();
}

void GraphicControl::setVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    host_.update(geometry_);
    host_.controlChanged(this);
}

void GraphicControl::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    update();
    host_.controlChanged(this);
}

void GraphicControl::setFont(const QFont& font) {
    font_ = font;
    update();
}

bool GraphicControl::acceptsPoint(QPoint local) const {
    return localRect().contains(local) && (!hitTest_ || hitTest_(local));
}

void GraphicControl::bringToFront() {
    host_.bringToFront(this);
}

void GraphicControl::update() const {
    if (visible_) {
        host_.update(geometry_);
    }
}

void GraphicControl::mousePress(Qt::MouseButton button, QPoint /*local*/) {
    leftPressed_ = button == Qt::LeftButton;
    if (onMouseDown) {
        onMouseDown(button);
    }
}

void GraphicControl::mouseMove(QPoint /*local*/) {}

void GraphicControl::mouseRelease(Qt::MouseButton button, QPoint local) {
    const bool wasPressed = leftPressed_ && button == Qt::LeftButton;
    leftPressed_ = false;
    // A control disabled while it was held (as a run's stop button is) does not click.
    if (wasPressed && isEnabled() && acceptsPoint(local)) {
        click();
    }
}

void GraphicControl::click() {
    if (onClick) {
        onClick();
    }
}

} // namespace platform
