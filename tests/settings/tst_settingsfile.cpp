/*
 * Checks the binary settings file from both sides: SettingsFixture saves a panel and script to a
 * path or loads them back, and the tests compare bytes, panel values and the logged showing of the
 * script window. The layout is 17 bytes of little-endian values, flag and entry count, then two
 * bytes for each entry. Many tests work in a temporary folder and compare what stands at the path,
 * and what else the folder holds, before and after. Some depend on the user's rights and skip
 * themselves otherwise. The last test feeds the decoder from memory, with no file at all.
 */
#include "ParamsFixture.h"
#include "settings/SettingsCodec.h"
#include "settings/SettingsFile.h"
#include "support/FifoRescue.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using model::TCommand;

namespace {

// An entry is a code byte and an argument byte, and fromHex() skips the spaces. These three
// entries, 06, 07 and 08, are the frame that a stored program must have: the first two at its
// start and the last at its end.
const QByteArray skeleton = QByteArray::fromHex("0600 0700 0800");
// Brick count 3, weight 20, speed 1, script window shown, and the script "Програма:",
// "початок", "Опустити", "Вправо на 3", "кінець".
const QByteArray example = QByteArray::fromHex("03000000 14000000 01000000 01 05000000"
                                               "0600 0700 0000 0403 0800");

// Inverse of bytesOf(). Bytes go through std::uint8_t so that values from 0x80 up do not turn
// negative where char is signed; an odd byte at the end is dropped.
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
// script window's showing and hiding is logged in order.
struct SettingsFixture : ParamsFixture {
    // What save() writes as the program. load() gives the reader no access to it, so a test can
    // check that it stays as it was.
    std::vector<TCommand> store = commandsOf(skeleton);
    bool scriptVisible = false;
    QStringList calls;

    void save(const QString& path) const {
        settings::SaveSettings(*fmParams, scriptVisible, store, path);
    }
    // Shows or hides the script window as the file says, as the program does.
    void load(const QString& path) {
        // An empty result means that the program part could not be accepted: nothing is logged and
        // the window keeps its state. The panel may have changed all the same, since values read
        // before the failure are taken.
        if (const std::optional<bool> visible = settings::LoadSettings(*fmParams, path)) {
            scriptVisible = *visible;
            calls << (*visible ? QStringLiteral("show") : QStringLiteral("hide"));
        }
    }

    // The brick count goes first because the weight is held to the minimum of the moment. Going
    // from 6 bricks to 3 with weight 4, the other order would hold the weight at 6 and leave it
    // there.
    void setValues(int bricks, int weight, int speed) {
        fmParams->setBrickCount(bricks);
        fmParams->setMaxWeight(weight);
        fmParams->setSpeed(speed);
    }
};

// Gives no bytes for a file that cannot be opened, just as for an empty one, so callers that
// compare contents need read permission.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held and reports a short write as failure, so that a test does not
// start from a half-made file.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The superuser passes the ordinary permission checks and may make devices and change owners, so
// some tests can run only as that user.
bool isRoot() {
    return geteuid() == 0;
}

// What stands at a path, told without following it: its kind, a link's target and what the
// link leads to, a file's owner, mode and contents.
QString describe(const QString& path) {
    // Used before and after an action, so that one string comparison covers kind, owner, mode and
    // contents. lstat() looks at the link itself, where stat() would look at its target.
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    // Also the answer for the target of a dangling link, which is then described as a link to its
    // target, "which is nothing".
    if (lstat(name.constData(), &status) != 0) {
        return QStringLiteral("nothing");
    }
    // Four octal digits padded with zeros, as in 0644. The mask 07777 keeps the set-user,
    // set-group and sticky bits along with the permissions.
    const QString owner = QStringLiteral(" %1:%2 %3")
                              .arg(status.st_uid)
                              .arg(status.st_gid)
                              .arg(status.st_mode & 07777, 4, 8, QChar(u'0'));
    switch (status.st_mode & S_IFMT) {
    case S_IFLNK: {
        // symLinkTarget() gives an absolute path, so the target can be described in turn whatever
        // the working directory. A target under /dev/ is not looked into.
        const QString target = QFileInfo(path).symLinkTarget();
        const bool device = target.startsWith(u"/dev/");
        return QStringLiteral("link to ") + target + QStringLiteral(", which is ") +
               (device ? QStringLiteral("a device") : describe(target));
    }
    case S_IFREG:
        return QStringLiteral("file") + owner + u' ' + contentsOf(path).toHex(' ');
    case S_IFDIR:
        return QStringLiteral("folder") + owner;
    case S_IFIFO:
        return QStringLiteral("FIFO") + owner;
    case S_IFCHR:
        return QStringLiteral("device %1,%2")
                   .arg(major(status.st_rdev))
                   .arg(minor(status.st_rdev)) +
               owner;
    case S_IFSOCK:
        return QStringLiteral("socket") + owner;
    default:
        return QStringLiteral("other");
    }
}

// CPU time this thread has used, which a busy machine does not stretch as it does the clock.
double threadCpuSeconds() {
    // Adds user and system time, since reading a file is spent largely in the kernel. The result
    // is useful as a difference between two calls on the same thread.
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A settings file of `count` zero entries between the header and "кінець", written sparse:
// its size costs no time and no disk.
bool writeHugeFile(const QString& path, std::int64_t count) {
    // The count must be at least 3, since the file is cut to all but its last entry before that is
    // written. For 3 entries the start takes 21 bytes, the resize leaves 21 and the final entry
    // makes 23. For larger counts the resize leaves a hole that reads as zeros.
    QFile file(path);
    // Brick count 5, weight 50, speed 0 and a flag of 1, then the low four bytes of the count,
    // which relies on a little-endian machine.
    const QByteArray start = QByteArray::fromHex("05000000 32000000 00000000 01") +
                             QByteArray(reinterpret_cast<const char*>(&count), 4) +
                             QByteArray::fromHex("0600 0700");
    const qint64 size = 17 + 2 * count;
    return file.open(QIODevice::WriteOnly) && file.write(start) == start.size() &&
           file.resize(size - 2) && file.seek(size - 2) &&
           file.write(QByteArray::fromHex("0800")) == 2;
}

} // namespace

// The rows build files byte by byte, so a change of layout, ranges or frame rules must be carried
// through the hex strings here as well as the codec.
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
    void aNameThatIsNotARegularFileIsNeitherReadNorWritten_data();
    void aNameThatIsNotARegularFileIsNeitherReadNorWritten();
    void aFileWithoutWritePermissionIsNotUpdated_data();
    void aFileWithoutWritePermissionIsNotUpdated();
    void anUpdatedFileKeepsItsOwnerGroupAndMode_data();
    void anUpdatedFileKeepsItsOwnerGroupAndMode();
    void aFileWhoseOwnerCannotBeKeptIsNotUpdated();
    void aHugeFileIsReadAsQuicklyAsASmallOne_data();
    void aHugeFileIsReadAsQuicklyAsASmallOne();
    void theReaderTakesOnlyTheFrameOfTheStoredProgram();
};

// Rows give the file's bytes and what the panel must read afterwards. The reader works from front
// to back: the values that are complete are taken and held to their ranges, while the window's
// state needs a valid program part too.
void TestSettingsFile::load_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("bricks");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QStringList>("calls");

    // Before each load the panel holds 4 bricks, weight 30, speed −1, and the script
    // window is hidden: a failed read keeps what it could not read, and the window's state.
    const QStringList failed;
    const QStringList shown{QStringLiteral("show")};
    const QStringList hidden{QStringLiteral("hide")};
    const QByteArray values = QByteArray::fromHex("03000000 14000000 01000000");
    // Supplies the "exists" column, which is true for every row but "no file".
    const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name) << true; };

    row("the example, 27 bytes") << example << 3 << 20 << 1 << shown;
    QTest::newRow("no file") << false << QByteArray() << 4 << 30 << -1 << failed;
    row("empty file") << QByteArray() << 4 << 30 << -1 << failed;
    // The brick count is complete and becomes 5; two of the weight's four bytes are missing, so
    // weight and speed stay at 30 and -1.
    row("cut inside the weight") << QByteArray::fromHex("05000000 2000") << 5 << 30 << -1 << failed;
    row("cut after the speed") << QByteArray::fromHex("05000000 20000000 feffffff") << 5 << 32 << -2
                               << failed;
    // The flag is there but the count is not, so the values are taken and the window is left
    // alone.
    row("cut after the flag") << values + QByteArray::fromHex("01") << 3 << 20 << 1 << failed;
    // 9 is held to the largest brick count, 6; the weight of 20 is enough for it.
    row("brick count 9") << QByteArray::fromHex("09000000 14000000 01000000 00 03000000") + skeleton
                         << 6 << 20 << 1 << hidden;
    // The weight's minimum comes from the brick count in the same file: 5 bricks need 6, so 2
    // becomes 6.
    row("weight 2 with 5 bricks") << QByteArray::fromHex("05000000 02000000 01000000 00 03000000") +
                                         skeleton
                                  << 5 << 6 << 1 << hidden;
    // The speed runs from -2 to 1, so 5 becomes 1, and -7 in the next row, stored as f9ffffff,
    // becomes -2.
    row("speed 5") << QByteArray::fromHex("03000000 14000000 05000000 00 03000000") + skeleton << 3
                   << 20 << 1 << hidden;
    row("speed -7") << QByteArray::fromHex("03000000 14000000 f9ffffff 00 03000000") + skeleton << 3
                    << 20 << -2 << hidden;
    row("any flag but 0 shows the script")
        << values + QByteArray::fromHex("7f 03000000") + skeleton << 3 << 20 << 1 << shown;
    // A count of 0 is accepted without any frame, unlike the counts of 1 and 2 below, which have
    // too few entries to hold it.
    row("no entries, read completely")
        << values + QByteArray::fromHex("01 00000000") << 3 << 20 << 1 << shown;
    row("bytes after the entries")
        << example + QByteArray::fromHex("ffff 0102") << 3 << 20 << 1 << shown;
    // ffffffff is -1 as a signed number; the well-formed entries after it do not save the file.
    row("negative count") << values + QByteArray::fromHex("01 ffffffff") + skeleton << 3 << 20 << 1
                          << failed;
    row("count larger than the file")
        << values + QByteArray::fromHex("01 04000000") + skeleton << 3 << 20 << 1 << failed;
    // Three entries take 6 bytes and 5 are there: the last entry has its code but not its
    // argument.
    row("count larger than the file by one byte")
        << values + QByteArray::fromHex("01 03000000 0600 0700 08") << 3 << 20 << 1 << failed;
    // Twice this count does not fit a signed 32-bit integer, so a size worked out in that type
    // would overflow.
    row("count of the largest integer")
        << values + QByteArray::fromHex("01 ffffff7f") + skeleton << 3 << 20 << 1 << failed;
    row("one entry") << values + QByteArray::fromHex("01 01000000 0800") << 3 << 20 << 1 << failed;
    row("two entries") << values + QByteArray::fromHex("01 02000000 0600 0800") << 3 << 20 << 1
                       << failed;
    row("without початок") << values + QByteArray::fromHex("01 03000000 0600 0000 0800") << 3 << 20
                           << 1 << failed;
    row("without the header") << values + QByteArray::fromHex("01 03000000 0700 0000 0800") << 3
                              << 20 << 1 << failed;
    // The closing entry is present but third of four; the frame wants it at the place that the
    // count gives.
    row("кінець not last") << values + QByteArray::fromHex("01 04000000 0600 0700 0800 0000") << 3
                           << 20 << 1 << failed;
    // The program is never read back, so the lines between its frame are not looked at.
    row("a code outside the commands between the fixed lines")
        << values + QByteArray::fromHex("01 04000000 0600 0700 0900 0800") << 3 << 20 << 1 << shown;

    // Longer than libFuzzer's inputs were by default.
    QByteArray longScript = QByteArray::fromHex("0600 0700");
    // Adds 10000 entries to the two already there, and the closing one makes 10003, which is
    // 0x2713 and so 13270000 in the row below.
    for (int i = 0; i < 10000; ++i) {
        longScript += QByteArray::fromHex(i % 2 == 0 ? "040e" : "0501");
    }
    longScript += QByteArray::fromHex("0800");
    row("a long script") << values + QByteArray::fromHex("01 13270000") + longScript << 3 << 20 << 1
                         << shown;
}

void TestSettingsFile::load() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, file);
    QFETCH(int, bricks);
    QFETCH(int, weight);
    QFETCH(int, speed);
    QFETCH(QStringList, calls);

    QTemporaryDir dir;
    const QString path = dir.filePath(settings::settingsFileName());
    if (exists) {
        QVERIFY(writeFile(path, file));
    }
    SettingsFixture f;
    // Differs from the panel's starting 3, 20 and 1, so a reader that fell back to the starting
    // values would be noticed.
    f.setValues(4, 30, -1);
    // mid(17) drops the header and leaves the five entries, a program longer than the skeleton
    // that the fixture starts with.
    f.store = commandsOf(example.mid(17));

    f.load(path);

    QCOMPARE(f.fmParams->BrickCount(), bricks);
    QCOMPARE(f.fmParams->MaxWeight(), weight);
    QCOMPARE(f.fmParams->speed(), speed);
    // The weight never falls below what the brick count needs.
    QCOMPARE(f.fmParams->seMaxWeight()->minimum(), (bricks + 1) / 2 * 2);
    QCOMPARE(f.calls, calls);
    // The game starts with the empty program whatever the file holds, so the script in
    // the store is not touched.
    QCOMPARE(bytesOf(f.store), example.mid(17));
    // The scene was not untouched, so no task was made.
    QCOMPARE(f.newTasks, 0);
}

// An empty "previous" means that no file stands there, so the first two rows create one. The hex
// strings fix the exact bytes, including two's complement for a speed of -2.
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
    // The new file has 23 bytes and the old one 40, so any old bytes left behind the new ones
    // would show.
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

    f.save(path);

    QCOMPARE(contentsOf(path).toHex(' '), file.toHex(' '));
    // The folder must hold the settings file and nothing else; hidden files are listed too, so a
    // leftover working file would be found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{settings::settingsFileName()});
}

// The keys end inside the fields, with no Tab to tidy them, so they still hold "9" and "kg". The
// file must get the readings: 9 is held to 6, and "kg" reads as the minimum weight for 6 bricks,
// also 6.
void TestSettingsFile::saveWritesWhatTheFieldsRead() {
    QTemporaryDir dir;
    const QString path = dir.filePath(settings::settingsFileName());
    SettingsFixture f;
    QTest::keyClick(f.fmParams->seBrickCount(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.fmParams->seBrickCount(), QStringLiteral("9"));
    QTest::keyClick(f.fmParams->seMaxWeight(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.fmParams->seMaxWeight(), QStringLiteral("kg"));

    f.save(path);

    // The first eight bytes are the brick count and the weight, four each with the lowest first.
    QCOMPARE(contentsOf(path).left(8).toHex(' '), QByteArray("06 00 00 00 06 00 00 00"));
}

void TestSettingsFile::interruptedSaveKeepsThePreviousFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(settings::settingsFileName());
    QVERIFY(writeFile(path, example));
    SettingsFixture f;
    // Unlike the values in the example, so that the old file and a partly written new one cannot
    // be mistaken for each other.
    f.setValues(6, 90, -2);

    {
        // The disk fills up after the first 10 bytes of the new file.
        const FileSizeLimit limit(10);
        // The whole file would be 23 bytes, so the limit strikes in the middle of the header. The
        // block ends the limit object's life before the folder is checked.
        f.save(path);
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

// A save has no result to look at, so the test asks whether it returns and leaves everything as it
// was. Each place sets up one reason for the writing to fail.
void TestSettingsFile::saveWhereNothingCanBeWrittenReturnsQuietly() {
    QFETCH(QString, place);

    QTemporaryDir dir;
    QString path = dir.filePath(settings::settingsFileName());
    if (place == u"folder") {
        QVERIFY(QDir(dir.path()).mkdir(settings::settingsFileName()));
    } else if (place == u"/proc") {
        // /proc takes no new files, not even from the superuser, so this row needs no change of
        // permissions.
        path = QStringLiteral("/proc/") + settings::settingsFileName();
    } else if (place == u"missing") {
        path = dir.filePath(QStringLiteral("missing/") + settings::settingsFileName());
    } else {
        QVERIFY(writeFile(path, example));
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        // Tries a real write instead of asking for the user, since permission bits do not stop the
        // superuser. Write permission goes back on before the skip, or the temporary folder could
        // not be emptied later.
        QFile probe(dir.filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user may write into read-only folders");
        }
    }
    // Taken once the place is set up, so that the comparison after the save sees the save's doing
    // alone.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    SettingsFixture f;
    f.setValues(6, 90, -2);

    f.save(path);

    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    if (place == u"folder") {
        QVERIFY(QFileInfo(path).isDir());
    } else if (place == u"read-only") {
        QCOMPARE(contentsOf(path).toHex(' '), example.toHex(' '));
    } else {
        QVERIFY(!QFileInfo::exists(path));
    }
    // The folder must be writable again for QTemporaryDir to remove its contents.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The settings file is the game's own file: a link, a device, a FIFO, a folder or a socket in
// its place is not read through (the panel keeps its values, nothing blocks) and is left as
// it stands when the game closes, whatever it leads to.
void TestSettingsFile::aNameThatIsNotARegularFileIsNeitherReadNorWritten_data() {
    QTest::addColumn<QString>("kind");

    QTest::newRow("a link to a settings file elsewhere") << "link";
    QTest::newRow("a dangling link") << "dangling link";
    QTest::newRow("a link to /dev/zero") << "/dev/zero";
    QTest::newRow("a link to /dev/urandom") << "/dev/urandom";
    QTest::newRow("a FIFO") << "FIFO";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a socket") << "socket";
    QTest::newRow("a device node (as root)") << "device";
}

// Makes the named kind of object at the settings path, loads, saves, and expects the panel, the
// object and the folder to be unchanged. Where contents could come through, they are the example's
// 3, 20 and 1, unlike the panel's 4, 30 and -1, so a read would show.
void TestSettingsFile::aNameThatIsNotARegularFileIsNeitherReadNorWritten() {
    QFETCH(QString, kind);

    QTemporaryDir dir;
    const QString path = dir.filePath(settings::settingsFileName());
    const QByteArray name = QFile::encodeName(path);
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    int socketFd = -1;
    if (kind == u"link") {
        QVERIFY(writeFile(elsewhere, example));
        QVERIFY(QFile::link(elsewhere, path));
    } else if (kind == u"dangling link") {
        // The target is never made. A save that followed the link would create it, which would
        // change both the description and the folder's list.
        QVERIFY(QFile::link(elsewhere, path));
    } else if (kind.startsWith(u"/dev/")) {
        QVERIFY(QFile::link(kind, path));
    } else if (kind == u"FIFO") {
        QCOMPARE(mkfifo(name.constData(), 0644), 0);
    } else if (kind == u"folder") {
        QVERIFY(QDir(dir.path()).mkdir(settings::settingsFileName()));
    } else if (kind == u"socket") {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path must fit the address's fixed array with room for a final zero, which the zeroed
        // structure supplies; a temporary folder with a very long path fails here.
        QVERIFY(static_cast<std::size_t>(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        // bind() is what makes the socket appear at the path; nobody has to listen or connect.
        socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
        QCOMPARE(bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    } else if (!isRoot()) {
        QSKIP("only the superuser can make a device node");
    } else {
        // The null device's numbers, under the settings file's name.
        QCOMPARE(mknod(name.constData(), S_IFCHR | 0644, makedev(1, 3)), 0);
    }
    const QString before = describe(path);
    // QDir::System is needed for FIFOs, sockets, device nodes and dangling links, which the list
    // would leave out otherwise.
    const QStringList entries =
        QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    SettingsFixture f;
    f.setValues(4, 30, -1);

    {
        // Were the FIFO opened, the game would wait for a writer for ever; this one comes.
        const FifoRescue rescue(path, example);
        f.load(path);
        QVERIFY2(!rescue.rescued(), "the FIFO was opened for reading");
    }
    QCOMPARE(f.fmParams->BrickCount(), 4);
    QCOMPARE(f.fmParams->MaxWeight(), 30);
    QCOMPARE(f.fmParams->speed(), -1);
    QCOMPARE(f.calls, QStringList());

    // Changed after the load, so that the save has new values to write, unlike anything that
    // stands at the path.
    f.setValues(6, 90, -2);
    f.save(path);

    QCOMPARE(describe(path), before);
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
             entries);
    // Closing the descriptor does not remove the socket's name; that goes with the temporary
    // folder.
    if (socketFd >= 0) {
        close(socketFd);
    }
}

// As the system lets an ordinary user, so the game lets the superuser: a file without write
// permission keeps its contents.
void TestSettingsFile::aFileWithoutWritePermissionIsNotUpdated_data() {
    QTest::addColumn<int>("mode");

    QTest::newRow("0444") << 0444;
    QTest::newRow("0400") << 0400;
    QTest::newRow("0000") << 0000;
}

// Replacing a file by renaming another over it takes write permission on the folder, not on the
// file, and the superuser is not held by the mode in any case. So the file's own mode has to be
// respected on purpose, which these modes without any write bit check.
void TestSettingsFile::aFileWithoutWritePermissionIsNotUpdated() {
    QFETCH(int, mode);

    QTemporaryDir dir;
    const QString path = dir.filePath(settings::settingsFileName());
    QVERIFY(writeFile(path, example));
    QCOMPARE(chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)), 0);
    const QString before = describe(path);
    SettingsFixture f;
    f.setValues(6, 90, -2);

    f.save(path);

    QCOMPARE(describe(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{settings::settingsFileName()});
}

// Covers modes that a newly created file would not get by itself, and an owner other than the user
// who saves.
void TestSettingsFile::anUpdatedFileKeepsItsOwnerGroupAndMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherUser");

    QTest::newRow("0600") << 0600 << false;
    QTest::newRow("0664") << 0664 << false;
    // Updating needs the right to write, not to read, so this file must still be replaced.
    QTest::newRow("0200, write only") << 0200 << false;
    QTest::newRow("another user's 0644 (as root)") << 0644 << true;
    QTest::newRow("another user's 0660 (as root)") << 0660 << true;
    QTest::newRow("another user's 2666, set-group (as root)") << 02666 << true;
}

void TestSettingsFile::anUpdatedFileKeepsItsOwnerGroupAndMode() {
    QFETCH(int, mode);
    QFETCH(bool, otherUser);
    if (otherUser && !isRoot()) {
        QSKIP("only the superuser can give a file to another user");
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(settings::settingsFileName());
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(writeFile(path, QByteArray(40, '\xaa')));
    if (otherUser) {
        // Any user and group other than the superuser's would do; the numbers need no account
        // behind them.
        QCOMPARE(chown(name.constData(), 65534, 65534), 0);
    }
    // Comes after chown(), which may clear the set-group bit that one of the rows needs.
    QCOMPARE(chmod(name.constData(), static_cast<mode_t>(mode)), 0);
    struct stat before {};
    QCOMPARE(stat(name.constData(), &before), 0);
    SettingsFixture f;
    f.setValues(6, 100, -2);

    f.save(path);

    struct stat after {};
    QCOMPARE(stat(name.constData(), &after), 0);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
    // Checks against the row's mode as well: had the setup itself lost a bit, before and after
    // would agree and hide it.
    QCOMPARE(after.st_mode & 07777, static_cast<mode_t>(mode));
    QVERIFY(after.st_ino != before.st_ino); // replaced whole, not written over
    // The write-only row could not be read back by an ordinary user. The mode has been compared by
    // now, so it may change.
    QCOMPARE(chmod(name.constData(), 0600), 0);
    QCOMPARE(
        contentsOf(path).toHex(' '),
        QByteArray::fromHex("06000000 64000000 feffffff 00 03000000 0600 0700 0800").toHex(' '));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{settings::settingsFileName()});
}

// An ordinary user who may write another's file in a shared folder cannot give the new file
// that owner: the file stays as it is rather than become the user's.
void TestSettingsFile::aFileWhoseOwnerCannotBeKeptIsNotUpdated() {
    if (!isRoot()) {
        QSKIP("the superuser plays both users");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(settings::settingsFileName());
    QVERIFY(writeFile(path, example));
    // File and folder are open to everyone, so the other user may write the file and put a new one
    // in its place. What remains in the way is that the new file would belong to that user.
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0666), 0);
    QCOMPARE(chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString before = describe(path);
    SettingsFixture f;
    f.setValues(6, 90, -2);

    // The save runs in a child that has become the user "nobody".
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the user has changed, the process no longer has the right to
        // change its group.
        const bool ordinary = setgid(65534) == 0 && setuid(65534) == 0;
        if (ordinary) {
            f.save(path);
        }
        // _exit() runs no destructors or exit handlers, so the child neither removes the temporary
        // folder nor prints the test output a second time. Status 1 says that the identity could
        // not be changed, in which case no save was tried.
        _exit(ordinary ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // False if a signal ended the child, so a crash in the save is not taken for a file rightly
    // left alone.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);

    QCOMPARE(describe(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{settings::settingsFileName()});
}

// The stored program is never shown, so its length costs nothing: a well-formed file of
// 10⁶ lines (2 MB), 100 MB or 4 GB is read as quickly as one of three lines, and its values
// and the script window's state are still taken.
void TestSettingsFile::aHugeFileIsReadAsQuicklyAsASmallOne_data() {
    QTest::addColumn<qint64>("count");

    QTest::newRow("3 lines") << qint64{3};
    QTest::newRow("10^6 lines, 2 MB") << qint64{1'000'000};
    QTest::newRow("100 MB") << qint64{50'000'000};
    // 17 + 2 * 2147483647 = 4294967311 bytes, just past what 32 bits can hold, so sizes and
    // offsets need 64 bits.
    QTest::newRow("the largest count, 4 GB") << qint64{0x7fffffff};
}

void TestSettingsFile::aHugeFileIsReadAsQuicklyAsASmallOne() {
    QFETCH(qint64, count);

    QTemporaryDir dir;
    const QString path = dir.filePath(settings::settingsFileName());
    // A refusal is put down to the file system, since some have a lower limit on file size or no
    // room for files without holes.
    if (!writeHugeFile(path, count)) {
        QSKIP("this file system holds no file of that size");
    }
    SettingsFixture f;

    // The fixture is built before the clock starts, so the making of widgets is not counted.
    const double start = threadCpuSeconds();
    f.load(path);
    const double spent = threadCpuSeconds() - start;

    // The values that writeHugeFile() puts in the header, unlike the panel's starting 3, 20 and 1,
    // so the load is known to have happened.
    QCOMPARE(f.fmParams->BrickCount(), 5);
    QCOMPARE(f.fmParams->MaxWeight(), 50);
    QCOMPARE(f.fmParams->speed(), 0);
    QCOMPARE(f.calls, QStringList{QStringLiteral("show")});
    // A few reads take microseconds; reading 2 MB took the game seconds.
    QVERIFY2(spent < 0.05, qPrintable(QStringLiteral("%1 s of CPU").arg(spent)));
}

// However many entries the file claims, the reader takes 23 bytes: the values, the flag,
// the count, the first two entries and the last.
void TestSettingsFile::theReaderTakesOnlyTheFrameOfTheStoredProgram() {
    // The 23 bytes are 12 for the values, 1 for the flag, 4 for the count, 4 for the first two
    // entries and 2 for the last. Everything between must be skipped, not read.
    const std::uint64_t count = 0x7fffffff;
    const std::uint64_t size = 17 + 2 * count;
    const QByteArray start =
        QByteArray::fromHex("03000000 14000000 01000000 01 ffffff7f 0600 0700");
    std::uint64_t position = 0;
    std::uint64_t taken = 0;
    // A file of that size that exists only as this function: zeros between its frame.
    const auto byteAt = [&](std::uint64_t at) -> std::uint8_t {
        if (at < static_cast<std::uint64_t>(start.size())) {
            return static_cast<std::uint8_t>(start[static_cast<qsizetype>(at)]);
        }
        return at == size - 2 ? 8 : 0;
    };
    const settings::ByteSource source{[&](std::span<std::uint8_t> into) {
                                          std::size_t n = 0;
                                          // Stops at the end of the imagined file and returns how
                                          // many bytes it gave, so a request past the end comes
                                          // back short. Bytes are counted here and not when
                                          // skipped.
                                          for (; n < into.size() && position < size;
                                               ++n, ++position) {
                                              into[n] = byteAt(position);
                                          }
                                          taken += n;
                                          return n;
                                      },
                                      [&](std::uint64_t skipped) {
                                          // The position never passes the size, so the subtraction
                                          // cannot wrap round. A skip beyond the end is refused
                                          // and moves nothing.
                                          if (skipped > size - position) {
                                              return false;
                                          }
                                          position += skipped;
                                          return true;
                                      }};

    const settings::ReadSettings read = settings::decodeSettings(source);

    QCOMPARE(read.brickCount, std::optional<std::int32_t>(3));
    QCOMPARE(read.maxWeight, std::optional<std::int32_t>(20));
    QCOMPARE(read.speed, std::optional<std::int32_t>(1));
    QCOMPARE(read.scriptVisible, std::optional<bool>(true));
    QCOMPARE(taken, std::uint64_t{23});
    // Shows that the reader went to the very end: 21 bytes read, 4294967288 skipped and the last 2
    // read. Stopping after the count would also take few bytes, but would leave the closing entry
    // unchecked.
    QCOMPARE(position, size);
}

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
