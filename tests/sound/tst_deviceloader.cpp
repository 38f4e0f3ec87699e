/*
 * Checks how a sound device is looked for, using a temporary runtime folder in place of the
 * machine's own, so the results don't depend on a sound server that happens to run there.
 * ServerEnvironment redirects the variables first, then SocketAt can place a socket under that
 * folder, and only then is soundServerReachable() or a DeviceLoader asked. The loader's answer
 * arrives through its finished signal, so those tests wait on a spy before they look at the
 * player.
 */
#include "sound/DeviceLoader.h"
#include "sound/Player.h"

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// At file level because a Qt message handler is a plain function and can't capture a local list.
// It outlives a test, so it is cleared before the handler is installed.
QStringList messages;

void keep(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
    messages << message;
}

// A socket bound at the path; listening, or left as a server that has gone leaves it.
class SocketAt {
public:
    SocketAt(const QString& path, bool listening)
        : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // Zeroed so that the copied path ends in a null byte: name.size() doesn't count one. The
        // path has to be shorter than sun_path.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), name.size());
        // Nothing ever accepts a connection: once listen() succeeds, the kernel completes a
        // client's connect from the queue, which is enough to look like a running server.
        bound_ = bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                 (!listening || listen(fd_, 4) == 0);
        // Closing the descriptor doesn't remove the socket file, so the path still exists but a
        // connect to it is refused.
        if (!listening) {
            close(fd_);
            // Keeps the destructor from closing the same number again, which may belong to another
            // file by then.
            fd_ = -1;
        }
    }
    ~SocketAt() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Q_DISABLE_COPY_MOVE(SocketAt)
    [[nodiscard]] bool bound() const { return bound_; }

private:
    int fd_;
    bool bound_ = false;
};

// The environment a sound server is found by, set for one test and put back after it.
class ServerEnvironment {
public:
    // qgetenv() gives an empty value both for an unset and for an empty variable, so whether each
    // one was set is kept separately. All four are read before the body changes anything.
    ServerEnvironment()
        : runtime_(qgetenv("XDG_RUNTIME_DIR")), server_(qgetenv("PULSE_SERVER")),
          hadRuntime_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")),
          hadServer_(qEnvironmentVariableIsSet("PULSE_SERVER")) {
        qunsetenv("PULSE_SERVER");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
        // bind() doesn't create missing folders, so the socket's parent has to exist beforehand.
        QDir(folder.path()).mkpath(QStringLiteral("pulse"));
    }
    ~ServerEnvironment() {
        const auto put = [](const char* name, bool had, const QByteArray& value) {
            if (had) {
                qputenv(name, value);
            } else {
                qunsetenv(name);
            }
        };
        put("XDG_RUNTIME_DIR", hadRuntime_, runtime_);
        put("PULSE_SERVER", hadServer_, server_);
    }
    Q_DISABLE_COPY_MOVE(ServerEnvironment)

    [[nodiscard]] QString socketPath() const {
        return folder.filePath(QStringLiteral("pulse/native"));
    }

    QTemporaryDir folder;

private:
    QByteArray runtime_;
    QByteArray server_;
    bool hadRuntime_;
    bool hadServer_;
};

} // namespace

class TestDeviceLoader : public QObject {
    Q_OBJECT

private slots:
    void aServerIsFoundOnlyWhereOneListens_data();
    void aServerIsFoundOnlyWhereOneListens();
    void withoutAServerTheGameIsSilentAndSaysNothing();
    void withoutTheModuleTheGameIsSilent();
};

void TestDeviceLoader::aServerIsFoundOnlyWhereOneListens_data() {
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("found");
    QTest::newRow("no socket") << QStringLiteral("none") << false;
    QTest::newRow("a socket left by a server that has gone") << QStringLiteral("stale") << false;
    QTest::newRow("a server listening") << QStringLiteral("listening") << true;
    // The expected answer is true although nothing exists at the named path: naming a server is
    // enough, without a connection being tried.
    QTest::newRow("a server named by $PULSE_SERVER") << QStringLiteral("named") << true;
    QTest::newRow("no runtime folder") << QStringLiteral("no runtime") << false;
}

void TestDeviceLoader::aServerIsFoundOnlyWhereOneListens() {
    QFETCH(QString, situation);
    QFETCH(bool, found);
    ServerEnvironment environment;
    // Declared outside the branch so that a listening socket stays open until the check at the
    // end.
    std::optional<SocketAt> socket;
    if (situation == u"stale" || situation == u"listening") {
        socket.emplace(environment.socketPath(), situation == u"listening");
        QVERIFY(socket->bound());
    } else if (situation == u"named") {
        qputenv("PULSE_SERVER", "unix:/nowhere/native");
    } else if (situation == u"no runtime") {
        qunsetenv("XDG_RUNTIME_DIR");
    }
    QCOMPARE(sound::soundServerReachable(), found);
}

// A school's server, CI, the offscreen tests: no sound server. The module, which is there,
// is not even loaded, so Qt Multimedia has nothing to say.
void TestDeviceLoader::withoutAServerTheGameIsSilentAndSaysNothing() {
    ServerEnvironment environment;
    sound::Player player;
    sound::DeviceLoader loader(player, {QStringLiteral(KRANVIK_AUDIO_MODULE_DIR)});
    // Proves the module is present, so the silence below can't come from its absence.
    QVERIFY(QFile::exists(QStringLiteral(KRANVIK_AUDIO_MODULE_DIR "/") +
                          QLatin1String(sound::DeviceLoader::kModuleName)));
    QSignalSpy finished(&loader, &sound::DeviceLoader::finished);
    messages.clear();
    // Installed only after the setup. The guard puts the former handler back even when a failed
    // check returns early, and before the loader and player are destroyed.
    const QtMessageHandler before = qInstallMessageHandler(keep);
    const auto restore = qScopeGuard([&] { qInstallMessageHandler(before); });

    // Asked twice on purpose: the count of 1 below shows that a second start brings no second
    // finished signal.
    loader.start();
    loader.start();
    QVERIFY(finished.wait(10000));
    player.play(sound::Sound::Horn);
    player.play(sound::Sound::Motor);
    // Leaves time for a late signal or message to arrive before they are counted.
    QTest::qWait(50);

    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(!player.hasSink());
    QCOMPARE(messages, QStringList());
}

// The reverse case: a server does listen, but the only folder searched holds nothing except the
// pulse folder, so the false answer must come from the missing module.
void TestDeviceLoader::withoutTheModuleTheGameIsSilent() {
    ServerEnvironment environment;
    const SocketAt server(environment.socketPath(), true);
    sound::Player player;
    sound::DeviceLoader loader(player, {environment.folder.path()});
    QSignalSpy finished(&loader, &sound::DeviceLoader::finished);
    loader.start();
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(!player.hasSink());
}

QTEST_GUILESS_MAIN(TestDeviceLoader)
#include "tst_deviceloader.moc"
