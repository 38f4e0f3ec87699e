#include "ParamsFixture.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

using script::TCommand;

namespace {

const QByteArray skeleton = QByteArray::fromHex("0600 0700 0800");
// Brick count 3, weight 20, speed 1, script window shown, and the script "Програма:",
// "початок", "Опустити", "Вправо на 3", "кінець".
const QByteArray example = QByteArray::fromHex("03000000 14000000 01000000 01 05000000"
                                               "0600 0700 0000 0403 0800");

std::vector<TCommand> commandsOf(const QByteArray& bytes) {
    std::vector<TCommand> script;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        script.push_back(
            {static_cast<std::uint8_t>(bytes[i]), static_cast<std::uint8_t>(bytes[i + 1])});
    }
    return script;
}

QByteArray bytesOf(const std::vector<TCommand>& script) {
    QByteArray bytes;
    for (const TCommand& command : script) {
        bytes.append(static_cast<char>(command.Code)).append(static_cast<char>(command.Arg));
    }
    return bytes;
}

// The panel with a script store and window standing in for the rest of the program; the
// calls the settings make on them are logged in order.
struct SettingsFixture : ParamsFixture {
    std::vector<TCommand> store = commandsOf(skeleton);
    bool scriptVisible = false;
    QStringList calls;

    settings::SettingsContext context() {
        return {*fmParams,
                [this] { return scriptVisible; },
                [this](bool visible) {
                    scriptVisible = visible;
                    calls << (visible ? QStringLiteral("show") : QStringLiteral("hide"));
                },
                [this] { return store; },
                [this](const std::vector<TCommand>& script) {
                    store = script;
                    calls << QStringLiteral("load");
                },
                [this] {
                    store = commandsOf(skeleton);
                    calls << QStringLiteral("reset");
                }};
    }

    void setValues(int bricks, int weight, int speed) {
        fmParams->seBrickCount->setValue(bricks);
        fmParams->seMaxWeight->setValue(weight);
        fmParams->tbSpeed->setValue(speed);
    }
};

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Lets this process write no file past the given size while it lives, as a full disk or
// a quota would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    FileSizeLimit(FileSizeLimit&&) = delete;
    FileSizeLimit& operator=(FileSizeLimit&&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT

private slots:
    void load_data();
    void load();
    void save_data();
    void save();
    void saveWritesWhatTheFieldsRead();
    void interruptedSaveKeepsThePreviousFile();
    void saveWhereNothingCanBeWrittenReturnsQuietly_data();
    void saveWhereNothingCanBeWrittenReturnsQuietly();
};

void TestSettingsFile::load_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("bricks");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QByteArray>("script");

    // Before each load the panel holds 4 bricks, weight 30, speed −1, and the script
    // window is hidden: a failed read keeps what it could not read.
    const QStringList failed{QStringLiteral("reset")};
    const QByteArray values = QByteArray::fromHex("03000000 14000000 01000000");
    const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name) << true; };

    row("the example, 27 bytes") << example << 3 << 20 << 1 << QStringList{"load", "show"}
                                 << QByteArray::fromHex("0600 0700 0000 0403 0800");
    QTest::newRow("no file") << false << QByteArray() << 4 << 30 << -1 << failed << skeleton;
    row("empty file") << QByteArray() << 4 << 30 << -1 << failed << skeleton;
    row("cut inside the weight") << QByteArray::fromHex("05000000 2000") << 5 << 30 << -1 << failed
                                 << skeleton;
    row("cut after the speed") << QByteArray::fromHex("05000000 20000000 feffffff") << 5 << 32 << -2
                               << failed << skeleton;
    row("cut after the flag") << values + QByteArray::fromHex("01") << 3 << 20 << 1 << failed
                              << skeleton;
    row("brick count 9") << QByteArray::fromHex("09000000 14000000 01000000 00 03000000") + skeleton
                         << 6 << 20 << 1 << QStringList{"load", "hide"} << skeleton;
    row("weight 2 with 5 bricks") << QByteArray::fromHex("05000000 02000000 01000000 00 03000000") +
                                         skeleton
                                  << 5 << 6 << 1 << QStringList{"load", "hide"} << skeleton;
    row("speed 5") << QByteArray::fromHex("03000000 14000000 05000000 00 03000000") + skeleton << 3
                   << 20 << 1 << QStringList{"load", "hide"} << skeleton;
    row("speed -7") << QByteArray::fromHex("03000000 14000000 f9ffffff 00 03000000") + skeleton << 3
                    << 20 << -2 << QStringList{"load", "hide"} << skeleton;
    row("any flag but 0 shows the script")
        << values + QByteArray::fromHex("7f 03000000") + skeleton << 3 << 20 << 1
        << QStringList{"load", "show"} << skeleton;
    row("no entries, read completely") << values + QByteArray::fromHex("01 00000000") << 3 << 20
                                       << 1 << QStringList{"reset", "show"} << skeleton;
    row("bytes after the entries")
        << example + QByteArray::fromHex("ffff 0102") << 3 << 20 << 1 << QStringList{"load", "show"}
        << QByteArray::fromHex("0600 0700 0000 0403 0800");
    row("negative count") << values + QByteArray::fromHex("01 ffffffff") + skeleton << 3 << 20 << 1
                          << failed << skeleton;
    row("count larger than the file") << values + QByteArray::fromHex("01 04000000") + skeleton << 3
                                      << 20 << 1 << failed << skeleton;
    row("count of the largest integer") << values + QByteArray::fromHex("01 ffffff7f") + skeleton
                                        << 3 << 20 << 1 << failed << skeleton;
    row("code outside the commands")
        << values + QByteArray::fromHex("01 04000000 0600 0700 0900 0800") << 3 << 20 << 1 << failed
        << skeleton;
    row("without початок") << values + QByteArray::fromHex("01 03000000 0600 0000 0800") << 3 << 20
                           << 1 << failed << skeleton;
    row("a second початок") << values + QByteArray::fromHex("01 04000000 0600 0700 0700 0800") << 3
                            << 20 << 1 << failed << skeleton;
    row("without the header") << values + QByteArray::fromHex("01 03000000 0700 0000 0800") << 3
                              << 20 << 1 << failed << skeleton;
    row("кінець not last") << values + QByteArray::fromHex("01 04000000 0600 0700 0800 0000") << 3
                           << 20 << 1 << failed << skeleton;

    // Longer than the reader takes at one step.
    QByteArray longScript = QByteArray::fromHex("0600 0700");
    for (int i = 0; i < 10000; ++i) {
        longScript += QByteArray::fromHex(i % 2 == 0 ? "040e" : "0501");
    }
    longScript += QByteArray::fromHex("0800");
    row("a long script") << values + QByteArray::fromHex("01 13270000") + longScript << 3 << 20 << 1
                         << QStringList{"load", "show"} << longScript;
}

void TestSettingsFile::load() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, file);
    QFETCH(int, bricks);
    QFETCH(int, weight);
    QFETCH(int, speed);
    QFETCH(QStringList, calls);
    QFETCH(QByteArray, script);

    QTemporaryDir dir;
    const QString path = dir.filePath(settings::settingsFileName());
    if (exists) {
        QVERIFY(writeFile(path, file));
    }
    SettingsFixture f;
    f.setValues(4, 30, -1);

    settings::LoadSettings(f.context(), path);

    QCOMPARE(f.fmParams->BrickCount(), bricks);
    QCOMPARE(f.fmParams->MaxWeight(), weight);
    QCOMPARE(f.fmParams->Speed(), speed);
    // The weight never falls below what the brick count needs.
    QCOMPARE(f.fmParams->seMaxWeight->minimum(), (bricks + 1) / 2 * 2);
    QCOMPARE(f.calls, calls);
    QCOMPARE(bytesOf(f.store), script);
    // The scene was not untouched, so no task was made.
    QCOMPARE(f.newTasks, 0);
}

void TestSettingsFile::save_data() {
    QTest::addColumn<int>("bricks");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QByteArray>("previous");
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("the example, 27 bytes")
        << 3 << 20 << 1 << true << QByteArray::fromHex("0600 0700 0000 0403 0800") << QByteArray()
        << example;
    QTest::newRow("script window shown, 25 bytes")
        << 3 << 20 << 1 << true << QByteArray::fromHex("0600 0700 0100 0800") << QByteArray()
        << QByteArray::fromHex("03000000 14000000 01000000 01 04000000 0600 0700 0100 0800");
    QTest::newRow("over a longer file")
        << 6 << 100 << -2 << false << skeleton << QByteArray(40, '\xaa')
        << QByteArray::fromHex("06000000 64000000 feffffff 00 03000000 0600 0700 0800");
}

void TestSettingsFile::save() {
    QFETCH(int, bricks);
    QFETCH(int, weight);
    QFETCH(int, speed);
    QFETCH(bool, visible);
    QFETCH(QByteArray, script);
    QFETCH(QByteArray, previous);
    QFETCH(QByteArray, file);

    QTemporaryDir dir;
    const QString path = dir.filePath(settings::settingsFileName());
    if (!previous.isEmpty()) {
        QVERIFY(writeFile(path, previous));
    }
    SettingsFixture f;
    f.setValues(bricks, weight, speed);
    f.scriptVisible = visible;
    f.store = commandsOf(script);

    settings::SaveSettings(f.context(), path);

    QCOMPARE(contentsOf(path).toHex(' '), file.toHex(' '));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{settings::settingsFileName()});
}

void TestSettingsFile::saveWritesWhatTheFieldsRead() {
    QTemporaryDir dir;
    const QString path = dir.filePath(settings::settingsFileName());
    SettingsFixture f;
    QTest::keyClick(f.fmParams->seBrickCount, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.fmParams->seBrickCount, QStringLiteral("9"));
    QTest::keyClick(f.fmParams->seMaxWeight, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.fmParams->seMaxWeight, QStringLiteral("kg"));

    settings::SaveSettings(f.context(), path);

    QCOMPARE(contentsOf(path).left(8).toHex(' '), QByteArray("06 00 00 00 06 00 00 00"));
}

void TestSettingsFile::interruptedSaveKeepsThePreviousFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(settings::settingsFileName());
    QVERIFY(writeFile(path, example));
    SettingsFixture f;
    f.setValues(6, 90, -2);

    {
        // The disk fills up after the first 10 bytes of the new file.
        const FileSizeLimit limit(10);
        settings::SaveSettings(f.context(), path);
    }

    QCOMPARE(contentsOf(path).toHex(' '), example.toHex(' '));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{settings::settingsFileName()});
}

void TestSettingsFile::saveWhereNothingCanBeWrittenReturnsQuietly_data() {
    QTest::addColumn<QString>("place");

    QTest::newRow("a folder stands at the file's path") << "folder";
    QTest::newRow("a read-only file system") << "/proc";
    QTest::newRow("a missing folder") << "missing";
    QTest::newRow("a read-only folder") << "read-only";
}

void TestSettingsFile::saveWhereNothingCanBeWrittenReturnsQuietly() {
    QFETCH(QString, place);

    QTemporaryDir dir;
    QString path = dir.filePath(settings::settingsFileName());
    if (place == u"folder") {
        QVERIFY(QDir(dir.path()).mkdir(settings::settingsFileName()));
    } else if (place == u"/proc") {
        path = QStringLiteral("/proc/") + settings::settingsFileName();
    } else if (place == u"missing") {
        path = dir.filePath(QStringLiteral("missing/") + settings::settingsFileName());
    } else {
        QVERIFY(writeFile(path, example));
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(dir.filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user may write into read-only folders");
        }
    }
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    SettingsFixture f;
    f.setValues(6, 90, -2);

    settings::SaveSettings(f.context(), path);

    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    if (place == u"folder") {
        QVERIFY(QFileInfo(path).isDir());
    } else if (place == u"read-only") {
        QCOMPARE(contentsOf(path).toHex(' '), example.toHex(' '));
    } else {
        QVERIFY(!QFileInfo::exists(path));
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
