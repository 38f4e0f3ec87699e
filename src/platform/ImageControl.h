#pragma once

#include "AnimatedPicture.h"
#include "GraphicControl.h"

namespace platform {

// A picture element: shows the current frame of its picture, never playing it by itself.
class ImageControl : public GraphicControl {
public:
    explicit ImageControl(ControlHost& host);

    // An animated picture: its frames can be stepped through. Shows frame 0.
    void setPicture(AnimatedPicture picture);
    // A plain bitmap: one frame that the frame operations leave alone.
    void setBitmap(const QImage& bitmap, std::optional<QColor> transparentColor);
    [[nodiscard]] const AnimatedPicture& picture() const { return picture_; }
    [[nodiscard]] bool isAnimated() const { return animated_; }
    [[nodiscard]] int frameCount() const { return picture_.frameCount(); }

    // −1 means no frame is current and nothing is drawn.
    [[nodiscard]] int currentFrame() const { return currentFrame_; }
    // Clamped into −1 .. frameCount − 1; repaints only when the frame changes.
    void setCurrentFrame(int frame);
    [[nodiscard]] std::optional<QColor> transparentColor() const;

    [[nodiscard]] bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    [[nodiscard]] bool stretch() const { return stretch_; }
    void setStretch(bool stretch);
    [[nodiscard]] bool isTransparent() const { return transparent_; }
    void setTransparent(bool transparent);

    void paint(QPainter& painter) override;
    // Where a frame shown pixel for pixel lies: all of it when it is filled with its
    // transparent colour first, else its rows without see-through pixels.
    [[nodiscard]] QRect opaqueArea() const override;

private:
    void fitToPicture();
    // The part of the control that showing frame `to` in place of `from` changes.
    [[nodiscard]] QRegion changedArea(int from, int to) const;

    AnimatedPicture picture_;
    bool animated_ = false;
    int currentFrame_ = -1;
    bool autoSize_ = false;
    bool stretch_ = false;
    bool transparent_ = false;
};

} // namespace platform
