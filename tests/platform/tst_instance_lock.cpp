#include "platform/instance_lock.h"
#include "support/test_main.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using corvasse::platform::InstanceLock;

class InstanceLockTest : public QObject
{
    Q_OBJECT

private slots:
    void secondInstanceIsRefusedUntilTheFirstEnds()
    {
        QTemporaryDir dir;
        InstanceLock first(u"test instance"_s, dir.path());
        InstanceLock second(u"test instance"_s, dir.path());
        InstanceLock other(u"another program"_s, dir.path());
        QVERIFY(first.tryLock());
        QVERIFY(!second.tryLock());
        QVERIFY(other.tryLock());
        first.unlock();
        QVERIFY(second.tryLock());
    }

    void killedInstanceLeavesNothingBehind()
    {
        QTemporaryDir dir;
        QProcess holder;
        holder.start(QCoreApplication::applicationDirPath() + u"/lock_holder"_s, {dir.path()});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("locked"));

        InstanceLock next(u"test instance"_s, dir.path());
        QVERIFY(!next.tryLock());
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
        QVERIFY(next.tryLock());
    }
};

CORVASSE_TEST_CLASS(InstanceLockTest)
#include "tst_instance_lock.moc"
