/*
 * Tests InstanceLock, which lets one holder at a time take a lock of a given name in a folder. The
 * first test shows that a second lock of the same name is refused until the first is released,
 * while another name is unaffected. The second test shows that killing a holding process frees the
 * lock. The third shows that a second folder is used when the first cannot hold the lock file.
 * Each test uses its own temporary folder, so runs cannot see each other's locks.
 */
#include "platform/instance_lock.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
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
        // Same folder, different name: this lock must not collide with the two above.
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
    // A runtime folder that cannot hold the lock file (here a file stands
    // where the folder should be) gives way to the fallback folder; with
    // neither, the program is let start and told why.
    void unwritableRuntimeFolderFallsBackBesideTheBank()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(u"runtime"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString runtime = blocker.fileName();
        QVERIFY(QDir(dir.path()).mkdir(u"data"_s));
        const QString bankFolder = dir.filePath(u"data"_s);

        InstanceLock first(u"test instance"_s, runtime, bankFolder);
        InstanceLock second(u"test instance"_s, runtime, bankFolder);
        QVERIFY(first.tryLock());
        QVERIFY(first.problem().isEmpty());
        QVERIFY(first.path().startsWith(bankFolder));
        QVERIFY(!second.tryLock());
        first.unlock();
        QVERIFY(second.tryLock());

        // The fallback folder sits under the plain file too, so neither folder can hold the lock,
        // yet tryLock still succeeds and problem() names the runtime path.
        InstanceLock nowhere(u"test instance"_s, runtime, runtime + u"/data"_s);
        QVERIFY(nowhere.tryLock());
        QVERIFY(nowhere.problem().contains(runtime));
    }
};

CORVASSE_TEST_CLASS(InstanceLockTest)
#include "tst_instance_lock.moc"
