/*
 * Gives each crate of the world a picture, kept by crate id, and works out where it stands. The
 * world holds the facts (columns, carried crate, tilt); the pictures only follow them, so a change
 * in the world shows after a layout. PlaceTask has to make the pictures before anything here looks
 * one up. Heights in the holds and the funnel are measured from the boat and the tube, so those
 * two are moved before the crates are laid out.
 */
#include "Harbour.h"

#include "controls/Frames.h"
#include "controls/Scene.h"
#include "model/Columns.h"
#include "model/GameState.h"
#include "model/World.h"
#include "platform/PeriodicTimer.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace harbour {

Harbour::Harbour(controls::Scene& scene, platform::PeriodicTimer& snubberBlinkTimer,
                 const model::GameState& state, const RecordedPlaces& places,
                 const model::World& world)
    : scene_(scene), snubberBlinkTimer_(snubberBlinkTimer), state_(state), places_(places),
      world_(world) {}

Harbour::~Harbour() = default;

void Harbour::ClearScene() {
    pictures_.clear();
}

// Makes the pictures anew but does not place them; LayoutBricks does that for the columns.
// References taken from picture() earlier are dead after this call.
void Harbour::PlaceTask() {
    ClearScene();
    const auto make = [this](const model::Crate& crate) {
        pictures_.emplace(crate.id, newBrick(crate.weight));
    };
    for (int p = 1; p <= model::kColumnCount; ++p) {
        std::ranges::for_each(world_.column(p).Bricks, make);
    }
    if (world_.Carried()) {
        make(*world_.Carried());
    }
    std::ranges::for_each(world_.LostBricks(), make);
}

// An id for which PlaceTask made no picture throws.
TBrick& Harbour::picture(int crateId) const {
    return *pictures_.at(crateId);
}

TBrick* Harbour::carriedPicture() const {
    return world_.Carried() ? &picture(world_.Carried()->id) : nullptr;
}

void Harbour::CopyPictureToBitmap(QImage& bitmap, const platform::ImageControl& picture) {
    if (picture.currentFrame() < 0) {
        return;
    }
    // The frame is painted into an image of its own, so drawing on the copy leaves the picture's
    // frame as it was. The pixel ratio is set before painting, so that both images measure in the
    // same units.
    const QImage& frame = picture.picture().frameImage(picture.currentFrame());
    bitmap = QImage(frame.size(), QImage::Format_ARGB32_Premultiplied);
    bitmap.setDevicePixelRatio(frame.devicePixelRatio());
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    painter.drawImage(QPoint(0, 0), frame);
}

std::unique_ptr<TBrick> Harbour::newBrick(int weight) const {
    auto brick = std::make_unique<TBrick>(scene_.host);
    brick->setTransparent(true);
    brick->setAutoSize(true);

    QImage bitmap;
    CopyPictureToBitmap(bitmap, scene_.ImgBrick);
    {
        QPainter painter(&bitmap);
        const QFont& font = scene_.lblWeight.font();
        painter.setFont(font);
        painter.setPen(scene_.lblWeight.color());
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QFontMetrics metrics(font);
        // Only the low eight bits are drawn: 200 shows as 200, but 256 would show as 0.
        const QString text = QString::number(weight & 0xFF);
        const int W = scene_.ImgBrick.width();
        const int H = scene_.ImgBrick.height();
        const int x = (W - metrics.horizontalAdvance(text)) / 2 - 3;
        const int y = (H - metrics.height()) / 2 + 2;
        // drawText wants the baseline, so the ascent is added to the top edge y. Across, a text 20
        // wide on a crate 60 wide starts at (60 - 20) / 2 - 3 = 17.
        painter.drawText(x, y + metrics.ascent(), text);
    }
    brick->setBitmap(bitmap, QColor(Qt::white));
    return brick;
}

int Harbour::ColumnBase(int position) const {
    if (model::isQuay(position)) {
        return kQuayFloor;
    }
    if (model::isHold(position)) {
        // Position 8 is the pivot and keeps its height at any tilt. With a tilt of 2, position 9
        // lies 6 pixels lower and position 7 lies 6 pixels higher.
        return scene_.ImgBoat.top() + 30 + (position - 8) * world_.Tilt() * 3;
    }
    if (model::isFunnel(position)) {
        return scene_.ImgTube.top() + 28;
    }
    return kSeaFloor;
}

// Gives the top-left corner of a crate; slot 0 rests on the column's base and each further slot is
// one pitch higher. The left edge depends on the position alone, not on where the boat is.
QPoint Harbour::brickPlace(int position, int slot) const {
    return {(position - 1) * kColumnPitch + places_.HookOriginLeft + kCrateInset,
            ColumnBase(position) - kSlotPitch * slot - scene_.ImgBrick.height()};
}

void Harbour::LayoutBricks() {
    const int waterline = scene_.ImgWaves.top() + 20;
    for (int p = 1; p <= model::kColumnCount; ++p) {
        const auto& bricks = world_.column(p).Bricks;
        for (int slot = 0; slot < static_cast<int>(bricks.size()); ++slot) {
            TBrick& brick = picture(bricks.at(static_cast<std::size_t>(slot)).id);
            const QPoint place = brickPlace(p, slot);
            brick.move(place.x(), place.y());
            // Gone under water with the ship: hidden until the next reset makes it anew.
            if (place.y() > waterline) {
                brick.hide();
            }
        }
    }
}

// Moves the crates from where they stand, without working out their places again; a later
// LayoutBricks undoes the shift.
void Harbour::ShiftBricks(int dx, int dy) {
    for (int p = 1; p <= model::kColumnCount; ++p) {
        for (const model::Crate& crate : world_.column(p).Bricks) {
            TBrick& brick = picture(crate.id);
            brick.move(brick.left() + dx, brick.top() + dy);
        }
    }
}

void Harbour::showTilt() {
    // Left side down shows frames 1 and 2, right side down frames 3 and 4.
    const int t = world_.Tilt();
    // The tilt runs from -2 to 2 here: -2 gives frame 2, -1 frame 1, 1 frame 3 and 2 frame 4.
    controls::SetFrame(scene_.ImgBoat, t == 0 ? 0 : (t < 0 ? -t : t + 2));
}

void Harbour::Rebalance() {
    showTilt();
    // Counted from the recorded top, not the present one, so repeated calls do not add up: three
    // crates aboard put the boat 12 pixels below it.
    scene_.ImgBoat.setTop(places_.BoatOriginTop + 4 * world_.cratesAboard());
    scene_.ImgTube.setTop(scene_.ImgBoat.top() + places_.FunnelOffsetY);
    LayoutBricks();
    snubberBlinkTimer_.setEnabled(!state_.Running && world_.Balanced());
    if (!scene_.ImgSnubber.isEnabled()) {
        controls::SetFrame(scene_.ImgSnubber, 0);
    }
}

// The last one raised ends up in front, so the carried crate stays behind the tube and the hook.
void Harbour::BringCraneToFront() {
    if (TBrick* carried = carriedPicture()) {
        carried->bringToFront();
    }
    scene_.ImgTube.bringToFront();
    scene_.ImgHook.bringToFront();
    scene_.ImgScriptEdgeL.bringToFront();
}

} // namespace harbour
