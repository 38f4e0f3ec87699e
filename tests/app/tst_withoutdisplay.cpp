// The game as a teacher runs it in a terminal without a desktop (over ssh, say): --help,
// --version and a fault of the game's own options are answered without a display; only
// playing needs one.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>

namespace {

bool hasCyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4ff; });
}

struct Answer {
    int status = -1;
    bool crashed = false;
    QString out;
    QString err;
};

// The installed program's way: X11 asked for, but no display to be had.
Answer run(const QStringList& arguments) {
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable :
         {"DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(variable));
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // A desktop session's own folder, whose lack even the offscreen platform remarks on.
    static const QTemporaryDir runtime;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    game.setProcessEnvironment(environment);
    // A game that cannot start aborts; it leaves no core behind.
    game.setChildProcessModifier([] {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
    });
    game.start(QStringLiteral(KRANVIK_BINARY), arguments);
    if (!game.waitForFinished(30000)) {
        game.kill();
        game.waitForFinished();
    }
    return {game.exitCode(), game.exitStatus() == QProcess::CrashExit,
            QString::fromUtf8(game.readAllStandardOutput()),
            QString::fromUtf8(game.readAllStandardError())};
}

} // namespace

class TestWithoutDisplay : public QObject {
    Q_OBJECT

private slots:
    void answeredWithoutADisplay_data();
    void answeredWithoutADisplay();
    void playingNeedsADisplay();
};

void TestWithoutDisplay::answeredWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("ukrainian");
    const auto row = [](const char* name, const QStringList& arguments, int status,
                        const char* said, bool ukrainian) {
        QTest::newRow(name) << arguments << status << QString::fromUtf8(said) << ukrainian;
    };
    row("--help", {"--help"}, 0, "--lang <мова>", true);
    row("-h in English", {"--lang", "en", "-h"}, 0, "--lang <language>", false);
    row("--version", {"--version"}, 0, "kranvik " KRANVIK_VERSION "\n", false);
    row("--lang without its value", {"--lang"}, 1, "Усі параметри: kranvik --help", true);
    row("an option with a value it does not take", {"--help=3"}, 1, "kranvik --help", true);
    // Qt's own option is the GUI application's to take out, and offscreen needs no display.
    row("Qt's -platform beside --help", {"-platform", "offscreen", "--help"}, 0, "--version", true);
}

void TestWithoutDisplay::answeredWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, said);
    QFETCH(bool, ukrainian);

    const Answer answer = run(arguments);

    QVERIFY2(!answer.crashed, qPrintable(answer.err));
    QCOMPARE(answer.status, status);
    const QString text = status == 0 ? answer.out : answer.err;
    QVERIFY2(text.contains(said), qPrintable(text));
    QCOMPARE(hasCyrillic(text), ukrainian);
    QCOMPARE(status == 0 ? answer.err : answer.out, QString());
}

// What the rows above show holds only if the game could not have made a window there.
void TestWithoutDisplay::playingNeedsADisplay() {
    const Answer answer = run({});
    QVERIFY(answer.crashed || answer.status != 0);
    QVERIFY2(answer.err.contains(QStringLiteral("display")), qPrintable(answer.err));
}

QTEST_GUILESS_MAIN(TestWithoutDisplay)
#include "tst_withoutdisplay.moc"
