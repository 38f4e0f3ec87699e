#include "support/TestProgram.h"

#include <QTest>

using namespace script;

class TestMishaps : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TestMishaps)
#include "tst_mishaps.moc"
