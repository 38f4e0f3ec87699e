#pragma once

#include <QObject>

namespace platform {
class GraphicControl;
class ImageControl;
} // namespace platform
namespace settings {
class TfmParams;
}

namespace model {
struct GameState;
}

namespace app {

class Departures;
class Game;
class TfmMain;

// The pointer over the scene: the bollard that sends the ship off and the ring that asks
// for a new task light up under it and answer clicks, and a left click elsewhere on the
// scene or the control panel closes the parameters panel.
class SceneInput final : public QObject {
    Q_OBJECT
public:
    struct Parts {
        TfmMain& fmMain;
        model::GameState& state;
        Departures& departures;
        Game& game;
        settings::TfmParams& fmParams;
    };
    explicit SceneInput(const Parts& parts);
    ~SceneInput() override;
    Q_DISABLE_COPY_MOVE(SceneInput)

    // Lights an image under the pointer while the ship is in port and nothing blinks, and
    // puts it back to rest otherwise; a blinking or disabled picture is left alone.
    void SetHover(platform::ImageControl& image, bool on);
    // The bollard clicked.
    void ImgSnubberClick();
    // The ring clicked.
    void ImgRingClick();

    // A new task, at any moment.
    void askForNewTask();

protected:
    // Sees the pointer over the main window's own area before its controls do.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FilterMessage(QEvent& event);
    // Both pictures as the pointer (over `under`), the ship and the blinking now ask.
    void lightUnder(const platform::GraphicControl* under);

    Parts p_;
};

} // namespace app
