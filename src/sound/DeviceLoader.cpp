/*
 * Looks for a sound server and loads the audio module on a second thread, then gives the player
 * its device on the loader's own thread. start() launches load(), which fills library_ and loaded_
 * and, whatever came of it, queues attach(); so attach() reads them only after load() has finished
 * with them, and finished() is emitted in the silent cases too. The player is held by reference
 * and must outlive the loader.
 */
#include "DeviceLoader.h"

#include "Logging.h"
#include "Player.h"
#include "Sink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace sound {

DeviceLoader::DeviceLoader(Player& player, QStringList folders)
    : player_(player), folders_(std::move(folders)) {}

DeviceLoader::~DeviceLoader() {
    // A std::thread destroyed while joinable ends the program, and load() uses this object's
    // members.
    if (thread_.joinable()) {
        thread_.join();
    }
}

QStringList DeviceLoader::moduleFolders() {
    const QString beside = QCoreApplication::applicationDirPath();
    return {beside, QDir::cleanPath(beside + u'/' + QStringLiteral(KRANVIK_AUDIO_RELATIVE_DIR))};
}

void DeviceLoader::start() {
    // A thread that has run to its end stays joinable until joined, so this also stops a second
    // load.
    if (thread_.joinable()) {
        return;
    }
    thread_ = std::thread([this] { load(); });
}

void DeviceLoader::load() {
    if (!soundServerReachable()) {
        qCDebug(logging).noquote() << "no sound server listens: silent";
    } else {
        for (const QString& folder : std::as_const(folders_)) {
            const QString path = folder + u'/' + QLatin1String(kModuleName);
            if (QFileInfo(path).isFile()) {
                library_.setFileName(path);
                loaded_ = library_.load();
                if (!loaded_) {
                    qCDebug(logging).noquote() << library_.errorString();
                }
                // The first folder holding the file decides, even when loading it failed.
                break;
            }
        }
    }
    // Queued to the program's thread; dropped if the loader is gone by then.
    QMetaObject::invokeMethod(this, "attach", Qt::QueuedConnection);
}

void DeviceLoader::attach() {
    using MakeSink = Sink* (*)();
    const auto make = loaded_ ? reinterpret_cast<MakeSink>(library_.resolve(kEntry)) : nullptr;
    if (make != nullptr) {
        player_.setSink(std::unique_ptr<Sink>(make()));
    }
    qCDebug(logging).noquote() << (player_.hasSink() ? "sound device ready"
                                                     : "no sound device: silent");
    emit finished(player_.hasSink());
}

bool soundServerReachable() {
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        return true;
    }
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) {
        return false;
    }
    const QByteArray path = runtime + "/pulse/native";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte must stay free for the closing zero, which the zeroed address supplies;
    // "/run/user/1000/pulse/native" takes 27.
    if (static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    // A server too busy to take the call at once is there all the same.
    const bool listening =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 ||
        errno == EAGAIN || errno == EINPROGRESS;
    // errno is read above, before close() can overwrite it.
    close(fd);
    return listening;
}

} // namespace sound
