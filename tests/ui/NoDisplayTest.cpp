// The built quorvel started where there is no display to show its window on: one line that
// says so and how to start it on a virtual display, and exit status 1, never an abort.

#include <QProcess>
#include <QTest>

#include "GraphicalSession.h"

class NoDisplayTest : public QObject {
    Q_OBJECT
  private slots:
    void saysSoAndEnds_data();
    void saysSoAndEnds();
};

void NoDisplayTest::saysSoAndEnds_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::newRow("empty environment") << QStringList{};
    QTest::newRow("a display that is not there")
        << QStringList{"DISPLAY=:4711", "HOME=/nonexistent"};
    QTest::newRow("X11 asked for, no display") << QStringList{"QT_QPA_PLATFORM=xcb"};
}

void NoDisplayTest::saysSoAndEnds() {
    QFETCH(QStringList, environment);
    QProcess quorvel;
    quorvel.setEnvironment(environment);
    quorvel.start(QStringLiteral(QUORVEL_PROGRAM), {});
    QVERIFY(quorvel.waitForFinished(30'000));
    QCOMPARE(quorvel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(quorvel.exitCode(), quorvel::ui::kExitNoDisplay);
    QCOMPARE(QString::fromUtf8(quorvel.readAllStandardError()),
             QString::fromUtf8(quorvel::ui::kNoDisplayMessage));
    QVERIFY(quorvel.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "NoDisplayTest.moc"
