#pragma once

#include <QIcon>
#include <QObject>

class QToolButton;

namespace controls {
class Artwork;
}

namespace app {

// The speaker in the gantry strip beside the close button: it shows whether the game is
// heard (a speaker with its waves, or crossed out), its hint and name say what a click
// does, and a click asks for the other choice.
class SoundSwitch final : public QObject {
    Q_OBJECT
public:
    SoundSwitch(QToolButton& button, const controls::Artwork& artwork);

    void showMuted(bool muted);
    [[nodiscard]] bool showsMuted() const { return muted_; }

signals:
    void toggleRequested();

private:
    QToolButton& button_;
    QIcon heard_;
    QIcon silent_;
    bool muted_ = false;
};

} // namespace app
