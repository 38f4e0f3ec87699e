#pragma once

#include <QLibrary>
#include <QObject>
#include <QStringList>
#include <atomic>
#include <thread>

namespace sound {

class Player;

// Brings in the sound device: the audio module (kranvik-audio.so, with Qt Multimedia and the
// sounds themselves), loaded in the background once asked, so that neither the first frame
// nor the waves wait for it. The player gets the device when it is ready. Without a sound
// server to play to, or without the module, the player stays silent and nothing is said.
class DeviceLoader : public QObject {
    Q_OBJECT

public:
    // `folders`: where the module is looked for, the first that has it taken.
    explicit DeviceLoader(Player& player, QStringList folders = moduleFolders());
    // Waits for a load under way, which takes a fraction of a second.
    ~DeviceLoader() override;
    Q_DISABLE_COPY_MOVE(DeviceLoader)

    // Beside the program (a build folder), then where the game installs it.
    static QStringList moduleFolders();
    static constexpr const char* kModuleName = "kranvik-audio.so";
    // The module's one entry: `sound::Sink* kranvik_audio_sink()`, a new device.
    static constexpr const char* kEntry = "kranvik_audio_sink";

    // Starts the load, once; later calls do nothing. Meant for after the first frame.
    void start();

signals:
    // The load has ended; `withDevice` when the player has a device now.
    void finished(bool withDevice);

private:
    // In the background: whether a server listens, and the module loaded.
    void load();
    // Back on the program's thread: the device made and given to the player.
    Q_INVOKABLE void attach();

    Player& player_;
    QStringList folders_;
    QLibrary library_;
    std::atomic<bool> loaded_ = false;
    std::thread thread_;
};

// Whether a sound server (PulseAudio, or PipeWire speaking its protocol) listens for this
// user: $PULSE_SERVER is set, or its socket in $XDG_RUNTIME_DIR takes a connection.
[[nodiscard]] bool soundServerReachable();

} // namespace sound
