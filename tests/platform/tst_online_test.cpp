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
    void onlyLoopbackIsOffline()
    {
        const QString unshare = QStandardPaths::findExecutable(u"unshare"_s);
        if (unshare.isEmpty())
            QSKIP("unshare is not installed");
        QProcess probe;
        probe.start(unshare, {u"--net"_s, QCoreApplication::applicationDirPath() + u"/online_probe"_s});
        QVERIFY(probe.waitForFinished(10000));
        if (probe.exitCode() != 0)
            QSKIP("no permission to make a network namespace here");
        QCOMPARE(probe.readAllStandardOutput().trimmed(), QByteArray("offline"));
    }
};

CORVASSE_TEST_CLASS(OnlineTestTest)
#include "tst_online_test.moc"
