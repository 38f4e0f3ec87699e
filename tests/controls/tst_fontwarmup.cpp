// The fonts' configuration loaded on a thread of its own while the application starts:
// Qt's font database then lists the game's faces from it, also when a font is asked for
// before the loading is done.

#include "controls/FontWarmUp.h"

#include <QFontDatabase>
#include <QTest>

class TestFontWarmUp : public QObject {
    Q_OBJECT

private slots:
    void fontsComeFromTheLoadedConfiguration() {
        controls::FontWarmUp warmUp;
        QVERIFY(warmUp.finish());
        QVERIFY(warmUp.finish());
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
    }

    void aFontAskedForWhileLoadingStillComes() {
        controls::FontWarmUp warmUp;
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Mono")));
        QVERIFY(warmUp.finish());
    }
};

QTEST_MAIN(TestFontWarmUp)
#include "tst_fontwarmup.moc"
