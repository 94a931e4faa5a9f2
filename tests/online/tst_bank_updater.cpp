// The updater's road against a real server on 127.0.0.1: a whole update
// keeps the learner's history, and every failure leaves the bank as it was.

#include "exam/exam_session.h"
#include "online/bank_updater.h"
#include "platform/instance_lock.h"
#include "platform/profile.h"
#include "platform/text_cells.h"
#include "practice/special_sets.h"
#include "store/backups.h"
#include "store/bank_package.h"
#include "store/bank_update.h"
#include "store/records_check.h"
#include "support/files.h"
#include "support/fixture_bank.h"
#include "support/http_server.h"
#include "support/test_main.h"
#include "support/update_fixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;
namespace update = corvasse::test::update;
using Outcome = online::BankUpdater::Outcome;

namespace {

using test::update::appliedAt;
using test::update::iniText;
using test::update::Scene;

// Runs the updater to its end; the outcome and message.
std::pair<Outcome, QString> runToEnd(online::BankUpdater &updater)
{
    // The spy is attached before start() so that the finished signal, delivered while wait() runs
    // the event loop, is recorded.
    QSignalSpy finished(&updater, &online::BankUpdater::finished);
    updater.start();
    // The run is given up to 60 seconds. A run that never ends is reported as Failed with a marker
    // message, so the caller's comparison fails and shows that message instead of hanging.
    if (!finished.wait(60000))
        return {Outcome::Failed, u"<never finished>"_s};
    // finished carries the outcome as its first argument and the message as its second. Only the
    // first emission is read.
    return {finished.first().at(0).value<Outcome>(), finished.first().at(1).toString()};
}

} // namespace

class BankUpdaterTest : public QObject
{
    Q_OBJECT

private slots:
    // One full run from listing to done, then a second run that finds nothing newer. The second
    // run uses the bank the first one left.
    void wholeUpdateKeepsTheHistory()
    {
        Scene scene;
        scene.serve();
        // Only the record tables are dumped here. The bank's question content is meant to change,
        // while the learner's records must come out byte for byte the same at the comparison
        // below.
        const QString records = test::tableDump(scene.bank.db(), update::recordTables);
        online::BankUpdater updater(scene.setup());
        QList<online::UpdateStep> steps;
        // The lambda keeps a reference to the local list. This holds because the updater lives in
        // the same scope and is destroyed before the list is.
        connect(&updater, &online::BankUpdater::stepStarted, this,
                [&steps](online::UpdateStep step) { steps.append(step); });
        QSignalSpy downloaded(&updater, &online::BankUpdater::downloadProgressed);
        const auto [outcome, message] = runToEnd(updater);
        QCOMPARE(outcome, Outcome::Updated);
        QCOMPARE(message, u"题库已升级至 2026-02-01"_s);
        // No Waiting step appears because no program holds the instance lock here.
        // waitsForTheProgramToEnd shows the Waiting case.
        QCOMPARE(steps, (QList<online::UpdateStep>{online::UpdateStep::Listing, online::UpdateStep::Downloading,
                                                   online::UpdateStep::Checking, online::UpdateStep::BackingUp,
                                                   online::UpdateStep::Applying, online::UpdateStep::Done}));
        QVERIFY(!downloaded.isEmpty());
        // The last progress report must equal the whole package size, so the download reached its
        // end.
        QCOMPARE(downloaded.last().at(0).toLongLong(), scene.package.size());
        // The lock taken for the update must be released by the time finished is emitted.
        QVERIFY(!updater.holdsLock());

        const platform::Database &db = scene.bank.db();
        QCOMPARE(test::tableDump(db, update::recordTables), records);
        QVERIFY(store::checkRecords(db).ok());
        // The wrong answer given before the change: still in the wrong-answer
        // set, and marked.
        practice::SetRequest wrong{practice::SpecialSet::WrongAnswers, u"M1"_s, practice::DateWindow::All, {},
                                   appliedAt.addDays(1)};
        // computeSet fills the tmp_id table, which the next line reads.
        practice::computeSet(db, practice::setQuery(wrong));
        QCOMPARE(test::columnValues(db, u"select p_id from tmp_id"_s), QStringList{u"q1"_s});
        QVERIFY(store::answeredBeforeChange(db, update::practicePage, u"q1"_s));
        // The removed question still shows in its old page's review.
        exam::ExamSession review(db);
        // The exam page's review still shows the removed question at index 1, with the learner's
        // answer to it.
        review.open(update::examPage);
        QCOMPARE(review.question(1).stem, u"题目 e2"_s);
        QCOMPARE(review.question(1).learnerAnswer, u"B"_s);

        // main.ini: the date, every other line as it was.
        QCOMPARE(scene.ini(), QString::fromUtf8(iniText).replace(u"2025-01-01"_s, u"2026-02-01"_s));
        // The safety copy, made before the change, holds the old bank.
        const QList<store::BackupEntry> backups = store::listBackups(scene.files());
        // Exactly one safety copy is made.
        QCOMPARE(backups.size(), 1);
        const platform::Database copy = platform::Database::openReadOnly(backups.first().path);
        // q4 still belongs to a page in the copy, which shows the copy was taken from the bank
        // before the update changed it.
        QCOMPARE(copy.scalar(u"select count(*) from ex_page_id where p_id='q4'"_s).toInt(), 1);
        // The downloaded package is not kept.
        QVERIFY(!QFileInfo::exists(scene.files().updatePath(scene.list.package)));

        // Nothing newer now: said so, nothing changed.
        const QString after = test::tableDump(db);
        online::UpdaterSetup again = scene.setup();
        // With the installed date equal to the date in the served list, the list is not newer, and
        // the updater stops after listing.
        again.installedDate = u"2026-02-01"_s;
        online::BankUpdater second(again);
        // Outcome and message are compared together as one pair.
        QCOMPARE(runToEnd(second), std::pair(Outcome::UpToDate, u"当前已是最新题库"_s));
        QCOMPARE(test::tableDump(db), after);
    }

    // Each row names a fault, which the test below builds into the scene, and the exact message
    // the updater must give for it.
    void failuresLeaveTheBankAsItWas_data()
    {
        // Every message ends with the same promise that the bank was not changed, and the test
        // below checks that promise row by row.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("cut download") << u"cut"_s << u"升级包下载中断,题库未改动。"_s;
        QTest::newRow("wrong checksum") << u"checksum"_s << u"升级包校验失败 (SHA-256 不符),题库未改动。"_s;
        QTest::newRow("larger than announced") << u"larger"_s << u"升级包比更新列表所说的大,已停止下载,题库未改动。"_s;
        QTest::newRow("package missing") << u"missing"_s << u"升级服务器上没有升级包,题库未改动。"_s;
        QTest::newRow("no list") << u"no list"_s << u"升级服务器上没有更新列表,题库未改动。"_s;
        QTest::newRow("list names no package") << u"bare list"_s << u"更新列表没有写明升级包,无法升级,题库未改动。"_s;
        QTest::newRow("another bank's package") << u"other bank"_s << u"升级包 (X9) 不属于本题库,题库未改动。"_s;
        QTest::newRow("bank not a bank") << u"broken bank"_s << u"无法打开题库,无法升级,题库未改动。"_s;
        QTest::newRow("backup cannot be written")
            << u"no backup"_s << u"无法备份题库 (磁盘已满或备份文件夹不能写入),题库未改动。"_s;
    }
    // Whatever the fault, the outcome is Failed, the bank and main.ini are unchanged, no package
    // or backup folder is left behind, and the lock is released.
    void failuresLeaveTheBankAsItWas()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        Scene scene;
        if (fault == u"checksum"_s) {
            // The announced digest is replaced so that it cannot match the served package.
            scene.list.sha256 = QString(64, u'0');
        } else if (fault == u"larger"_s) {
            // The list announces one byte less than the package holds, so the download runs past
            // the announced size and is stopped.
            scene.list.size -= 1;
        } else if (fault == u"other bank"_s) {
            // A real package of another bank is built with course X9. Its size and digest are put
            // into the list so that the download and the checksum both pass, and the failure can
            // only come from the course check, whose message names X9.
            test::FixtureBank other;
            other.addCourse(u"X9"_s, u"另一门课"_s);
            const QString path = scene.area.filePath(u"other.cvb"_s);
            store::writePackage(other.path(), path, u"2026-02-01"_s);
            scene.package = test::readFile(path);
            scene.list.size = scene.package.size();
            scene.list.sha256 = store::fileSha256(path);
        }
        // Only the "cut" row serves the body cut short. Every other row gets the whole body.
        scene.serve(fault == u"cut"_s ? test::HttpServer::Answer::Delivery::Cut
                                      : test::HttpServer::Answer::Delivery::Whole);
        // These answers are set after serve() so that they replace what serve() set up for the
        // package or for the list.
        if (fault == u"missing"_s)
            scene.server.answer(u"/"_s + scene.list.package, 404);
        else if (fault == u"no list"_s)
            scene.server.answer(u"/up.txt"_s, 404);
        else if (fault == u"bare list"_s)
            scene.server.answer(u"/up.txt"_s, 200, "2026-02-01\nsys.htm\n");
        if (fault == u"no backup"_s)
            test::blockFolder(scene.files().backupFolder());
        const QString before = test::tableDump(scene.bank.db());
        online::UpdaterSetup setup = scene.setup();
        // Only this row's setup points the updater at another folder. The scene's own bank stays
        // untouched, and the dump comparison below proves it.
        if (fault == u"broken bank"_s) {
            // The updater's locations point at a file that is no bank.
            const QString folder = scene.area.filePath(u"learner"_s);
            // 8192 bytes of 'x' stand where the bank file is expected, so opening it as a database
            // fails.
            test::writeFile(folder + u"/data/sys.htm"_s, QByteArray(8192, 'x'));
            test::writeFile(folder + u"/main.ini"_s, iniText);
            setup.files = store::Locations::portable(folder);
        }
        online::BankUpdater updater(setup);
        const auto [outcome, said] = runToEnd(updater);
        // The message is compared before the outcome, so a wrong row shows its actual text first.
        QCOMPARE(said, message);
        QCOMPARE(outcome, Outcome::Failed);
        QCOMPARE(test::tableDump(scene.bank.db()), before);
        QCOMPARE(scene.ini(), QString::fromUtf8(iniText));
        // No backup folder may exist as a directory in any row, including the rows that fail
        // before backing up.
        QCOMPARE(QFileInfo(scene.files().backupFolder()).isDir(), false);
        QVERIFY(!QFileInfo::exists(scene.files().updatePath(scene.list.package)));
        QVERIFY(!updater.holdsLock());
    }

    void waitsForTheProgramToEnd()
    {
        Scene scene;
        scene.serve();
        // The program runs: it holds its lock.
        platform::InstanceLock program(scene.lockName(), QString(), QFileInfo(scene.files().bankPath()).path());
        QVERIFY(program.tryLock());
        const QString before = test::tableDump(scene.bank.db());
        online::BankUpdater updater(scene.setup());
        QSignalSpy steps(&updater, &online::BankUpdater::stepStarted);
        QSignalSpy finished(&updater, &online::BankUpdater::finished);
        updater.start();
        // The step is polled for up to 60 seconds, until the updater reports that it is waiting
        // for the lock.
        QTRY_VERIFY_WITH_TIMEOUT(updater.step() == online::UpdateStep::Waiting, 60000);
        QVERIFY(updater.cancellable());
        // Nothing is changed while the program runs.
        QCOMPARE(test::tableDump(scene.bank.db()), before);
        // While the lock is held the updater neither changes the bank nor finishes.
        QVERIFY(finished.isEmpty());
        // The program ends: the update goes on by itself.
        program.unlock();
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.first().at(0).value<Outcome>(), Outcome::Updated);
        // The bank's stored update date is the list's date, so the update was applied after the
        // wait.
        QCOMPARE(store::bankUpdateDate(scene.bank.db()), u"2026-02-01"_s);
    }

    // A main.ini saved in GBK stays GBK, every other line as it was.
    void mainIniKeepsItsEncoding()
    {
        Scene scene;
        scene.serve();
        const QByteArray gbk = platform::toGbk(QString::fromUtf8(iniText));
        // This check guards the test itself. If the ini text were plain ASCII, the GBK bytes would
        // equal the UTF-8 bytes, and the test could not tell the two encodings apart.
        QVERIFY(gbk != iniText);
        test::writeFile(scene.files().iniPath(), gbk);
        online::BankUpdater updater(scene.setup());
        QCOMPARE(runToEnd(updater).first, Outcome::Updated);
        // The file is compared as raw bytes, so a rewrite in UTF-8 would fail here even if it had
        // the right text.
        QCOMPARE(test::readFile(scene.files().iniPath()),
                 platform::toGbk(QString::fromUtf8(iniText).replace(u"2025-01-01"_s, u"2026-02-01"_s)));
    }

    // The updater finds the learner's files through the program it belongs
    // to: its own folder, or bin/ of an installed copy.
    void updaterFindsItsProgram()
    {
        QTemporaryDir dir;
        test::writeFile(dir.filePath(u"app/main.ini"_s), iniText);
        // A folder that holds main.ini is taken as the program folder itself.
        QCOMPARE(online::updaterProgramFolder(dir.filePath(u"app"_s)), dir.filePath(u"app"_s));
        QDir().mkpath(dir.filePath(u"usr/lib/corvasse"_s));
        // Without main.ini, usr/lib/corvasse leads two levels up and into bin, giving usr/bin.
        QCOMPARE(online::updaterProgramFolder(dir.filePath(u"usr/lib/corvasse"_s)), dir.filePath(u"usr/bin"_s));
    }

    void cancelWhileWaitingChangesNothing()
    {
        Scene scene;
        scene.serve();
        platform::InstanceLock program(scene.lockName(), QString(), QFileInfo(scene.files().bankPath()).path());
        QVERIFY(program.tryLock());
        const QString before = test::tableDump(scene.bank.db());
        online::BankUpdater updater(scene.setup());
        QSignalSpy finished(&updater, &online::BankUpdater::finished);
        updater.start();
        QTRY_VERIFY_WITH_TIMEOUT(updater.step() == online::UpdateStep::Waiting, 60000);
        // The lock is still held when cancel() is called, so the updater is cancelled during its
        // Waiting step.
        updater.cancel();
        // cancel() emits finished before it returns, since the spy already holds one emission
        // without any wait.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(0).value<Outcome>(), Outcome::Cancelled);
        QCOMPARE(finished.first().at(1).toString(), u"已取消升级,题库未改动。"_s);
        QVERIFY(!updater.holdsLock());
        QCOMPARE(test::tableDump(scene.bank.db()), before);
        QCOMPARE(scene.ini(), QString::fromUtf8(iniText));
    }
};

CORVASSE_TEST_CLASS(BankUpdaterTest)
#include "tst_bank_updater.moc"
