/*
 * Sets up the main window, owns the scene and its three timers, and turns window events into
 * signals. Activation, closing and a dropped file go out to listeners, the first paint starts the
 * waves, and the timers' callbacks only change picture frames.
 */
#include "TfmMain.h"

#include "OpaqueHitTest.h"
#include "Texts.h"
#include "controls/Fonts.h"
#include "controls/Frames.h"
#include "platform/EventLoop.h"
#include "rules/Timings.h"

#include <QCloseEvent>
#include <QMimeData>
#include <QScreen>
#include <QToolButton>

namespace app {

// Members are built in the order the header declares them, so scene must stay declared before
// places, which reads its layout.
TfmMain::TfmMain(platform::EventLoop& loop, const controls::Artwork& artwork)
    : scene(*this, artwork), places(harbour::RecordedPlaces::takeFrom(scene)),
      WaveRunTimer(loop.clock(), rules::timings::kWaves, [this] { OnWaveRunTimer(); }),
      SnubberBlinkTimer(loop.clock(), rules::timings::kBlink, [this] { SnubberBlinkTimerTimer(); }),
      RingBlinkTimer(loop.clock(), rules::timings::kBlink, [this] { RingBlinkTimerTimer(); }),
      loop_(loop) {
    setWindowTitle(applicationTitle());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(kClientSize);
    setFocusPolicy(Qt::StrongFocus);
    setFont(controls::uiFont(controls::Face::SansSerif, 11));
    setAcceptDrops(true);

    scene.ImgSnubber.setHitTest([this](QPoint p) { return OpaqueHitTest(scene.ImgSnubber, p); });
    scene.ImgRing.setHitTest([this](QPoint p) { return OpaqueHitTest(scene.ImgRing, p); });
    connect(scene.btClose, &QAbstractButton::clicked, this, [this] { close(); });
}

TfmMain::~TfmMain() = default;

QString TfmMain::applicationTitle() {
    return texts::applicationTitle();
}

bool TfmMain::event(QEvent* event) {
    // Sent on each activation, not just the first, and the event still goes on to the base class.
    if (event->type() == QEvent::WindowActivate) {
        emit activated();
    }
    return ControlHost::event(event);
}

namespace {

// The one local file a drag carries, or empty.
QString droppedFile(const QMimeData* data) {
    // The size test also guards constFirst against an empty list; several files at once, or a
    // remote one, count as no file.
    if (data == nullptr || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile()) {
        return {};
    }
    return data->urls().constFirst().toLocalFile();
}

} // namespace

void TfmMain::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers the drop only if the drag was accepted on entering, so both handlers ask
    // droppedFile the same question.
    if (!droppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TfmMain::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (!path.isEmpty()) {
        event->acceptProposedAction();
        emit fileDropped(path);
    }
}

void TfmMain::showEvent(QShowEvent* event) {
    ControlHost::showEvent(event);
    // Centred on the first show only, so a window shown again stays where the pupil moved it. The
    // frame, title bar included, is what gets centred: one of 803 by 640 in a free area of 1920 by
    // 1040 at the origin goes to 558, 200.
    if (!placedOnScreen_) {
        placedOnScreen_ = true;
        if (const QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    // A window manager may not activate a new window for us; the first activation starts
    // the game.
    activateWindow();
}

void TfmMain::paintEvent(QPaintEvent* event) {
    ControlHost::paintEvent(event);
    // The waves set off once the harbour is on screen: a wave drawn before then would only
    // hold up the first picture and take the memory of a frame nobody saw.
    if (!WaveRunTimer.isEnabled()) {
        WaveRunTimer.setEnabled(true);
    }
}

void TfmMain::closeEvent(QCloseEvent* event) {
    // Listeners hear of the closing before the loop is told to terminate, and they cannot refuse
    // it, as the event is accepted in any case.
    emit closing();
    loop_.setTerminating();
    event->accept();
}

void TfmMain::OnWaveRunTimer() {
    controls::SetFrame(scene.ImgWaves, controls::frNext);
}

void TfmMain::SnubberBlinkTimerTimer() {
    // Swaps frames 0 and 1. The current frame must be one of these: from frame 2, the hit shape,
    // this would ask for frame -1.
    scene.ImgSnubber.setCurrentFrame(1 - scene.ImgSnubber.currentFrame());
}

void TfmMain::RingBlinkTimerTimer() {
    scene.ImgRing.setCurrentFrame(1 - scene.ImgRing.currentFrame());
}

} // namespace app
