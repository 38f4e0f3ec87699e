/*
 * Exercises the remembered mute choice on real files in temporary folders. Nearly every step
 * builds a new MuteMemory for the path, so a choice can pass from one step to the next only
 * through the disk, as it does between two starts of the game. Reading is tried on well-formed,
 * odd and oversized text, and both reading and writing on paths that are not plain files or are
 * read-only, where what was there must survive.
 */
#include "sound/MuteMemory.h"
#include "support/FifoRescue.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Opening truncates an existing file. The file closes on return, which flushes it, so the object
// under test sees all the bytes.
bool writeFileAt(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that can't be opened reads as empty, so comparing with a non-empty text fails in that
// case too.
QByteArray readFileAt(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestMuteMemory : public QObject {
    Q_OBJECT

private slots:
    void theChoiceIsKeptAcrossStarts();
    void keptUnderTheUsersConfigurationFolder();
    void aFileOfOtherWordsCountsAsNotMuted_data();
    void aFileOfOtherWordsCountsAsNotMuted();
    void onlyTheGamesOwnFileIsReadAndWritten_data();
    void onlyTheGamesOwnFileIsReadAndWritten();
    void aReadOnlyFileIsLeftAlone();
};

void TestMuteMemory::theChoiceIsKeptAcrossStarts() {
    QTemporaryDir folder;
    // The test doesn't create the kranvik folder, so remember() has to do it.
    const QString path = folder.filePath(QStringLiteral("kranvik/sound.ini"));
    QVERIFY(!sound::MuteMemory(path).muted()); // nothing remembered yet: sound on
    sound::MuteMemory(path).remember(true);
    QVERIFY(sound::MuteMemory(path).muted());
    // Pins the exact bytes, not just that the class can read back its own output.
    QCOMPARE(readFileAt(path), QByteArray("[sound]\nmuted=true\n"));
    sound::MuteMemory(path).remember(false);
    QVERIFY(!sound::MuteMemory(path).muted());
}

void TestMuteMemory::keptUnderTheUsersConfigurationFolder() {
    QTemporaryDir folder;
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", config); });
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    QCOMPARE(sound::MuteMemory::standardPath(),
             folder.filePath(QStringLiteral("kranvik/sound.ini")));
}

void TestMuteMemory::aFileOfOtherWordsCountsAsNotMuted_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("muted");
    QTest::newRow("the game's own") << QByteArray("[sound]\nmuted=true\n") << true;
    // Blank lines, CRLF endings, spaces around the key and value, and capitals are all tolerated.
    QTest::newRow("written by hand") << QByteArray("\r\n[sound]\r\n  muted = TRUE \r\n") << true;
    QTest::newRow("sound on") << QByteArray("[sound]\nmuted=false\n") << false;
    QTest::newRow("another word") << QByteArray("[sound]\nmuted=yes please\n") << false;
    QTest::newRow("another group") << QByteArray("[files]\nmuted=true\n") << false;
    QTest::newRow("empty") << QByteArray() << false;
    // The length is given because the text contains null bytes, and without it the array would end
    // at the first one and be empty. It is 1 + 1 + 7 + 1 + 10 = 20 bytes plus the literal's
    // closing null.
    QTest::newRow("binary") << QByteArray("\0\xff[sound]\0muted=true", 21) << false;
    // The first 19 bytes alone would mean muted. The padding makes the file 19 bytes longer than
    // kMaxBytes, so it must be refused for its size rather than read up to the bound.
    QTest::newRow("over the bound")
        << QByteArray("[sound]\nmuted=true\n") + QByteArray(sound::MuteMemory::kMaxBytes, '#')
        << false;
}

void TestMuteMemory::aFileOfOtherWordsCountsAsNotMuted() {
    QFETCH(QByteArray, text);
    QFETCH(bool, muted);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sound.ini"));
    QVERIFY(writeFileAt(path, text));
    QCOMPARE(sound::MuteMemory(path).muted(), muted);
    // Whatever was there, what the game writes is read back.
    sound::MuteMemory(path).remember(true);
    QVERIFY(sound::MuteMemory(path).muted());
}

// The same rules as the game's other small files: a FIFO would hang the start, a link would
// have the game write a file elsewhere.
void TestMuteMemory::onlyTheGamesOwnFileIsReadAndWritten_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << QStringLiteral("fifo");
    QTest::newRow("a link to another file") << QStringLiteral("link");
    QTest::newRow("a folder") << QStringLiteral("folder");
}

void TestMuteMemory::onlyTheGamesOwnFileIsReadAndWritten() {
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sound.ini"));
    const QString victim = folder.filePath(QStringLiteral("victim.ini"));
    // Says muted, so that following the link would give true and fail the first check below.
    const QByteArray victimText = "[sound]\nmuted=true\n";
    // Held outside the branch so that it lasts through the read and the write below.
    std::optional<FifoRescue> rescue;
    if (kind == QStringLiteral("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        rescue.emplace(path, "[sound]\nmuted=true\n");
    } else if (kind == QStringLiteral("link")) {
        QVERIFY(writeFileAt(victim, victimText));
        QVERIFY(QFile::link(victim, path));
    } else {
        QVERIFY(QDir().mkpath(path));
    }

    QVERIFY(!sound::MuteMemory(path).muted());
    // Writes the opposite of the victim's text: a write through the link would change it and show
    // in the comparison.
    sound::MuteMemory(path).remember(false);

    struct stat status {};
    // lstat() looks at the path itself, where stat() would follow the link. A FIFO, link or folder
    // replaced by a regular file is noticed here.
    QCOMPARE(lstat(QFile::encodeName(path).constData(), &status), 0);
    if (kind == QStringLiteral("fifo")) {
        QVERIFY(S_ISFIFO(status.st_mode));
    } else if (kind == QStringLiteral("link")) {
        QVERIFY(S_ISLNK(status.st_mode));
        QCOMPARE(readFileAt(victim), victimText);
    } else {
        QVERIFY(S_ISDIR(status.st_mode));
    }
}

// Also for the superuser: a teacher who made the file read-only keeps it as it is.
void TestMuteMemory::aReadOnlyFileIsLeftAlone() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sound.ini"));
    QVERIFY(writeFileAt(path, "[sound]\nmuted=true\n"));
    // Only the file is protected and its folder stays writable, so putting a new file in its place
    // would succeed. The check below catches that as well as a direct write.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    sound::MuteMemory(path).remember(false);
    // Still true although false was to be remembered, so the write left no trace.
    QVERIFY(sound::MuteMemory(path).muted());
}

QTEST_GUILESS_MAIN(TestMuteMemory)
#include "tst_mutememory.moc"
