#include "support/test_main.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

class OnlineTestTest : public QObject
{
    Q_OBJECT

private slots:
    // In a network namespace of its own a process sees only loopback: offline.
    // Only a machine that makes no namespace for us skips; the probe ending
    // in any other way than by printing its answer fails.
    void onlyLoopbackIsOffline()
    {
        const QString unshare = QStandardPaths::findExecutable(u"unshare"_s);
        if (unshare.isEmpty())
            QSKIP("unshare is not installed");
        QProcess allowed;
        allowed.start(unshare, {u"--net"_s, u"--"_s, u"true"_s});
        QVERIFY(allowed.waitForFinished(10000));
        if (allowed.exitStatus() != QProcess::NormalExit || allowed.exitCode() != 0)
            QSKIP("no permission to make a network namespace here");

        QProcess probe;
        probe.start(unshare, {u"--net"_s, u"--"_s, QCoreApplication::applicationDirPath() + u"/online_probe"_s});
        QVERIFY(probe.waitForFinished(10000));
        QVERIFY2(probe.exitStatus() == QProcess::NormalExit, "the probe crashed");
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(probe.readAllStandardOutput().trimmed(), QByteArray("offline"));
    }
};

CORVASSE_TEST_CLASS(OnlineTestTest)
#include "tst_online_test.moc"
