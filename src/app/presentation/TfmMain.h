#pragma once

#include "controls/Scene.h"
#include "harbour/RecordedPlaces.h"
#include "platform/ControlHost.h"
#include "platform/PeriodicTimer.h"

namespace controls {
class Artwork;
}
namespace platform {
class EventLoop;
}

namespace app {

// The main window: the harbour scene with the control panel along its bottom, the parent
// of the script window and the parameters panel. Closing it ends the program.
class TfmMain : public platform::ControlHost {
    Q_OBJECT
public:
    static constexpr QSize kClientSize{803, 607};

    TfmMain(platform::EventLoop& loop, const controls::Artwork& artwork);
    ~TfmMain() override;
    Q_DISABLE_COPY_MOVE(TfmMain)

    static QString applicationTitle();

    controls::Scene scene;
    // Taken from the designed layout when the window is created.
    harbour::RecordedPlaces places;

    // Runs from the window's first picture on.
    platform::PeriodicTimer WaveRunTimer;
    platform::PeriodicTimer SnubberBlinkTimer;
    platform::PeriodicTimer RingBlinkTimer;

signals:
    // The window became the active one; the first activation starts the game.
    void activated();
    // The window is closing, which ends the program.
    void closing();
    // A file was dropped on the window, or on one of its panels.
    void fileDropped(const QString& path);

protected:
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OnWaveRunTimer();
    void SnubberBlinkTimerTimer();
    void RingBlinkTimerTimer();

    platform::EventLoop& loop_;
    bool placedOnScreen_ = false;
};

} // namespace app
