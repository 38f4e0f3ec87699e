#include "Harbour.h"

#include "controls/Frames.h"
#include "controls/Scene.h"
#include "model/GameState.h"
#include "platform/PeriodicTimer.h"

#include <QFontMetrics>
#include <QPainter>
#include <stdexcept>

namespace harbour {

Harbour::Harbour(controls::Scene& scene, platform::PeriodicTimer& snubberBlinkTimer,
                 const model::GameState& state, const RecordedPlaces& places)
    : scene_(scene), snubberBlinkTimer_(snubberBlinkTimer), state_(state), places_(places) {}

Harbour::~Harbour() = default;

TColumn& Harbour::Column(int position) {
    if (position < 1 || position > model::kColumnCount) {
        throw std::out_of_range("column out of range");
    }
    return columns_.at(static_cast<std::size_t>(position - 1));
}

const TColumn& Harbour::Column(int position) const {
    return const_cast<Harbour*>(this)->Column(position);
}

void Harbour::SetTilt(std::int32_t t) {
    if (t == tilt_) {
        return;
    }
    tilt_ = t;
    // Left side down shows frames 1 and 2, right side down frames 3 and 4.
    const int frame = t == 0 ? 0 : (t < 0 ? -t : t + 2);
    controls::SetFrame(scene_.ImgBoat, frame);
}

void Harbour::ClearColumns() {
    for (TColumn& column : columns_) {
        column.Bricks.clear();
    }
}

void Harbour::ClearScene() {
    ClearColumns();
    Carried.reset();
    LostBricks.clear();
}

void Harbour::CopyPictureToBitmap(QImage& bitmap, const platform::ImageControl& picture) {
    if (picture.currentFrame() < 0) {
        return;
    }
    const QImage& frame = picture.picture().frameImage(picture.currentFrame());
    bitmap = QImage(frame.size(), QImage::Format_ARGB32_Premultiplied);
    bitmap.setDevicePixelRatio(frame.devicePixelRatio());
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    painter.drawImage(QPoint(0, 0), frame);
}

std::unique_ptr<TBrick> Harbour::NewBrick(int weight) const {
    auto brick = std::make_unique<TBrick>(scene_.host, static_cast<std::uint8_t>(weight & 0xFF));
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
        const QString text = QString::number(brick->Weight);
        const int W = scene_.ImgBrick.width();
        const int H = scene_.ImgBrick.height();
        const int x = (W - metrics.horizontalAdvance(text)) / 2 - 3;
        const int y = (H - metrics.height()) / 2 + 2;
        painter.drawText(x, y + metrics.ascent(), text);
    }
    brick->setBitmap(bitmap, QColor(Qt::white));
    return brick;
}

void Harbour::PushBrick(std::unique_ptr<TBrick> brick, int position) {
    Column(position).Bricks.push_back(std::move(brick));
}

void Harbour::PlaceTask(const model::TTask& task) {
    ClearColumns();
    for (int k = 1; k <= 3; ++k) {
        for (const std::int32_t weight : task.Piles.at(static_cast<std::size_t>(k - 1))) {
            PushBrick(NewBrick(weight), k);
        }
    }
    TotalBricks = task.BrickCount;
}

int Harbour::WeightSum(int first, int last) const {
    int sum = 0;
    for (int p = first; p <= last; ++p) {
        for (const auto& brick : Column(p).Bricks) {
            sum += brick->Weight;
        }
    }
    return sum;
}

int Harbour::CountBricks(int first, int last) const {
    int count = 0;
    for (int p = first; p <= last; ++p) {
        count += Column(p).Count();
    }
    return count;
}

bool Harbour::AllLoaded() const {
    return CountBricks(5, 11) == TotalBricks;
}

bool Harbour::Balanced() const {
    return AllLoaded() && WeightSum(5, 7) == WeightSum(9, 11);
}

int Harbour::ColumnBase(int position) const {
    if (model::IsQuay(position)) {
        return kQuayFloor;
    }
    if (model::IsHold(position)) {
        return scene_.ImgBoat.top() + 30 + (position - 8) * tilt_ * 3;
    }
    if (model::IsFunnel(position)) {
        return scene_.ImgTube.top() + 28;
    }
    return kSeaFloor;
}

QPoint Harbour::BrickPlace(int position, int slot) const {
    return {(position - 1) * kColumnPitch + places_.HookOriginLeft + 26,
            ColumnBase(position) - kSlotPitch * slot - scene_.ImgBrick.height()};
}

void Harbour::LayoutBricks() {
    const int waterline = scene_.ImgWaves.top() + 20;
    for (int p = 1; p <= model::kColumnCount; ++p) {
        const auto& bricks = Column(p).Bricks;
        for (int slot = 0; slot < static_cast<int>(bricks.size()); ++slot) {
            TBrick& brick = *bricks.at(static_cast<std::size_t>(slot));
            const QPoint place = BrickPlace(p, slot);
            brick.move(place.x(), place.y());
            // Gone under water with the ship: hidden until the next reset makes it anew.
            if (place.y() > waterline) {
                brick.hide();
            }
        }
    }
}

void Harbour::ShiftBricks(int dx, int dy) {
    for (TColumn& column : columns_) {
        for (auto& brick : column.Bricks) {
            brick->move(brick->left() + dx, brick->top() + dy);
        }
    }
}

void Harbour::Rebalance() {
    // Once a voyage has begun, the ship, its crates and its heel are the voyage's until the
    // next reset: a command that ends afterwards changes none of them.
    if (!state_.InPort) {
        return;
    }
    const int left = WeightSum(5, 7);
    const int right = WeightSum(9, 11);
    SetTilt((right > left) - (right < left));
    scene_.ImgBoat.setTop(places_.BoatOriginTop + 4 * CountBricks(5, 11));
    scene_.ImgTube.setTop(scene_.ImgBoat.top() + places_.FunnelOffsetY);
    LayoutBricks();
    snubberBlinkTimer_.setEnabled(!state_.Running && Balanced());
    if (!scene_.ImgSnubber.isEnabled()) {
        controls::SetFrame(scene_.ImgSnubber, 0);
    }
}

void Harbour::BringCraneToFront() {
    if (Carried) {
        Carried->bringToFront();
    }
    scene_.ImgTube.bringToFront();
    scene_.ImgHook.bringToFront();
    scene_.ImgScriptEdgeL.bringToFront();
}

} // namespace harbour
