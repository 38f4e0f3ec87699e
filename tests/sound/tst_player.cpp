/*
 * Replays short scripts against the player with a hand-moved clock and a logging sink instead of a
 * device, so the times are exact and no real time passes. Each script's steps become calls on the
 * player, the log notes what reaches the sink and when, and the whole log is compared with the
 * expected lines. Two further tests compare the list of sounds with the recipe file and count the
 * mute signals.
 */
#include "platform/ManualClock.h"
#include "sound/Player.h"
#include "support/SoundLog.h"

#include <QSignalSpy>
#include <QTest>

using sound::Sound;

namespace {

// Searches by the name that nameOf() gives. A misspelt name in a row ends the whole run through
// qFatal(), which doesn't return, so no value is needed after the loop.
Sound soundNamed(const QString& name) {
    for (const Sound sound : sound::allSounds()) {
        if (name == QLatin1String(sound::nameOf(sound))) {
            return sound;
        }
    }
    qFatal("no sound %s", qPrintable(name));
}

} // namespace

class TestPlayer : public QObject {
    Q_OBJECT

private slots:
    void soundsStartAndStopWhenAsked_data();
    void soundsStartAndStopWhenAsked();
    void everySoundHasItsRecipe();
    void muteIsToldOnlyWhenItChanges();
};

// Each row plays a story through the player, step by step ("wait 150" moves the test clock
// on), and lists what the device was told, at which moment.
void TestPlayer::soundsStartAndStopWhenAsked_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("heard");
    // Both texts are split at commas and trimmed, so "device, play motor" becomes "device" and
    // "play motor". Empty parts are dropped, which makes "" an empty list: nothing heard.
    const auto row = [](const char* name, const char* steps, const char* heard) {
        const auto lines = [](const char* text) {
            return QString::fromUtf8(text).split(u',', Qt::SkipEmptyParts);
        };
        QStringList trimmed;
        for (const QString& line : lines(heard)) {
            trimmed << line.trimmed();
        }
        QStringList stepList;
        for (const QString& line : lines(steps)) {
            stepList << line.trimmed();
        }
        QTest::newRow(name) << stepList << trimmed;
    };
    row("a travel: the motor lasts as long as it", "device, play motor, wait 450, stop motor",
        "0 play motor, 450 stop motor");
    // The second play at 100 leaves no entry, unlike the repeated tick further down, which is
    // logged twice.
    row("a loop asked for again goes on, not from its start",
        "device, play motor, wait 100, play motor, wait 100, stop motor",
        "0 play motor, 200 stop motor");
    row("a sound played once is not stopped afterwards",
        "device, play grip_close, wait 60, play set_down, stop winch",
        "0 play grip_close, 60 play set_down");
    row("a one-shot played again starts again", "device, play tick, wait 30, play tick",
        "0 play tick, 30 play tick");
    // No stop was asked for bonk, yet stopAll at 200 + 50 = 250 must still reach it. The order of
    // the two stops counts too.
    row("a restart mid-travel silences the motor at once, and what still sounds",
        "device, play motor, wait 200, play bonk, wait 50, stopAll",
        "0 play motor, 200 play bonk, 250 stop motor, 250 stop bonk");
    row("after a restart nothing comes back", "device, play winch, stopAll, wait 100, unmute",
        "0 play winch, 0 stop winch");
    // The motor is started again at 200 because its travel was never stopped, while grip_open,
    // played during the mute, is lost for good.
    row("mute silences a travel at once, unmute picks it up while it goes on",
        "device, play motor, wait 100, mute, wait 100, play grip_open, unmute, wait 100, "
        "stop motor",
        "0 play motor, 100 stop motor, 200 play motor, 300 stop motor");
    row("a travel that ended while muted stays silent",
        "device, mute, play winch, wait 300, stop winch, unmute, play splash", "300 play splash");
    row("muted from the start: nothing sounds", "device, mute, play horn, play cheer, stopAll", "");
    // The horn is lost for lack of a device, but the motor starts when one arrives at 120, and its
    // stop follows at 120 + 200 = 320.
    row("before the device is there all is silent, and a travel under way sounds once it is",
        "play horn, play motor, wait 120, device, wait 200, stop motor",
        "120 play motor, 320 stop motor");
    row("without a device there is silence", "play motor, wait 100, stop motor, play sad", "");
    row("the departure", "device, play horn, wait 1000, play cheer",
        "0 play horn, 1000 play cheer");
}

void TestPlayer::soundsStartAndStopWhenAsked() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, heard);
    platform::ManualClock clock;
    SoundLog log(clock);
    // Declared last and so destroyed first, while the log whose sink it was given still exists.
    sound::Player player;

    for (const QString& step : std::as_const(steps)) {
        // Splits at the first space: "play grip_close" gives "play" and "grip_close", and
        // "stopAll" leaves the second part empty.
        const QString verb = step.section(u' ', 0, 0);
        const QString what = step.section(u' ', 1);
        if (verb == u"device") {
            player.setSink(log.sink());
        } else if (verb == u"play") {
            player.play(soundNamed(what));
        } else if (verb == u"stop") {
            player.stop(soundNamed(what));
        } else if (verb == u"stopAll") {
            player.stopAll();
        } else if (verb == u"mute" || verb == u"unmute") {
            player.setMuted(verb == u"mute");
        } else if (verb == u"wait") {
            clock.advance(what.toUInt());
        } else {
            // A mistyped step fails the row instead of being skipped, which could let a wrong
            // story pass.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }

    // Compares the entire log in order, so an extra call to the sink fails as surely as a missing
    // one.
    QCOMPARE(log.entries, heard);
}

// Every sound the game names is made by a recipe of the same name and built into the device.
void TestPlayer::everySoundHasItsRecipe() {
    QFile recipes(QStringLiteral(KRANVIK_SOUND_RECIPES));
    QVERIFY(recipes.open(QIODevice::ReadOnly));
    const QByteArray text = recipes.readAll();
    QStringList named;
    for (const QByteArray& line : text.split('\n')) {
        // Takes single-bracket headers only: lines opening with "[[" and the "[levels]" header
        // name no sound.
        if (line.startsWith('[') && !line.startsWith("[[") && line != "[levels]") {
            // Drops the brackets: "[horn]" has 6 characters, so 4 are taken from position 1. The
            // closing bracket must therefore be the last character of the line.
            named << QString::fromLatin1(line.sliced(1, line.size() - 2));
        }
    }
    QStringList ours;
    for (const Sound sound : sound::allSounds()) {
        ours << QString::fromLatin1(sound::nameOf(sound));
    }
    // List equality includes the order, so a new sound has to stand at the same place in the
    // recipes as in allSounds().
    QCOMPARE(named, ours);
}

void TestPlayer::muteIsToldOnlyWhenItChanges() {
    sound::Player player;
    QSignalSpy told(&player, &sound::Player::mutedChanged);
    // A new player isn't muted, so this call changes nothing and must not signal. Of the four
    // calls only the second and the fourth do.
    player.setMuted(false);
    player.setMuted(true);
    player.setMuted(true);
    player.setMuted(false);
    QCOMPARE(told.size(), 2);
    QCOMPARE(told.at(0).at(0).toBool(), true);
    QCOMPARE(told.at(1).at(0).toBool(), false);
    QVERIFY(!player.isMuted());
}

QTEST_GUILESS_MAIN(TestPlayer)
#include "tst_player.moc"
