// The safety net of the learner's records: automatic backups and their
// rotation, the check of the records, the restore, and the tables an older
// bank gets when it is opened.

#include "platform/database.h"
#include "store/backups.h"
#include "store/locations.h"
#include "store/password_hash.h"
#include "store/bank.h"
#include "store/records_check.h"
#include "store/schema.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;
using store::BackupOutcome;

namespace {

const QDateTime noon(QDate(2026, 3, 20), QTime(12, 0, 0));

QString name(const QDateTime &time)
{
    return store::backupFileName(time);
}

// Course M1, chapter C1 with q1 and q2, and one finished page.
void fillRecords(const test::FixtureBank &bank)
{
    bank.addCourse(u"M1"_s, u"计算机基础"_s);
    bank.addChapter(u"C1"_s, u"第一章"_s, u"M1"_s);
    bank.addQuestion(u"C1"_s, u"q1"_s, u"1"_s, u"A"_s, 0.5);
    bank.addQuestion(u"C1"_s, u"q2"_s, u"1"_s, u"B"_s, 0.5);
    bank.addAnswer(u"20260301080000"_s, u"q1"_s, u"A"_s, true, true, 0.5);
    bank.addAnswer(u"20260301080000"_s, u"q2"_s, u"A"_s, true, false, 0.5);
    bank.db().exec(u"insert into page_total (page_id, p_true) values (?, ?)"_s, {u"20260301080000"_s, u"1"_s});
}

QStringList backupFiles(const test::FixtureBank &bank)
{
    return QDir(store::Locations::portable(bank.folder()).backupFolder()).entryList({u"*.htm"_s}, QDir::Files, QDir::Name);
}

} // namespace

class BackupTest : public QObject
{
    Q_OBJECT

private slots:
    // The backups learn of a change from the count the triggers keep: every
    // change to the records moves it, and nothing else does.
    void everyChangeToTheRecordsIsCounted_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("counted");
        QTest::newRow("an answer") << u"update test_page set p_answer='B' where p_id='q1'"_s << true;
        QTest::newRow("an answer row added")
            << u"insert into test_page (page_id, p_id) values ('20260302080000', 'q2')"_s << true;
        QTest::newRow("the answer rows cleared") << u"delete from test_page"_s << true;
        QTest::newRow("a result added") << u"insert into page_total (page_id) values ('20260302080000')"_s << true;
        QTest::newRow("a result scored") << u"update page_total set p_score=1"_s << true;
        QTest::newRow("the results cleared") << u"delete from page_total"_s << true;
        QTest::newRow("a question starred") << u"update ex_page_id set p_ok_mask=1 where p_id='q2'"_s << true;
        QTest::newRow("a question marked") << u"update ex_page_id set p_mask=1 where p_id='q2'"_s << true;
        QTest::newRow("a question's text") << u"update ex_page_id set p_subject_name='x'"_s << false;
        QTest::newRow("the practice copy") << u"delete from tmp"_s << false;
        QTest::newRow("an answer read") << u"select * from test_page"_s << false;
        QTest::newRow("nothing matched") << u"update test_page set p_answer='B' where p_id='none'"_s << false;
    }
    void everyChangeToTheRecordsIsCounted()
    {
        QFETCH(QString, statement);
        QFETCH(bool, counted);
        test::FixtureBank bank;
        bank.addCourse(u"M1"_s, u"课程"_s);
        bank.addChapter(u"C1"_s, u"第一章"_s, u"M1"_s);
        bank.addQuestion(u"C1"_s, u"q1"_s, u"1"_s, u"A"_s, 1);
        bank.addQuestion(u"C1"_s, u"q2"_s, u"1"_s, u"A"_s, 1);
        bank.addAnswer(u"20260301080000"_s, u"q1"_s, u"A"_s, true, true, 1);
        bank.db().exec(u"insert into page_total (page_id) values ('20260301080000')"_s);
        const QString before = store::recordsFingerprint(bank.db());
        bank.db().exec(statement);
        QCOMPARE(store::recordsFingerprint(bank.db()) != before, counted);
    }

    void backupNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QDateTime>("time");
        QTest::newRow("a backup") << u"sys-20260320120000.htm"_s << noon;
        QTest::newRow("the bank itself") << u"sys.htm"_s << QDateTime();
        QTest::newRow("kept before a restore") << u"kept-20260320120000.htm"_s << QDateTime();
        QTest::newRow("not a time") << u"sys-20261340120000.htm"_s << QDateTime();
        QTest::newRow("another ending") << u"sys-20260320120000.htm-wal"_s << QDateTime();
    }
    void backupNames()
    {
        QFETCH(QString, file);
        QFETCH(QDateTime, time);
        QCOMPARE(store::backupTime(file).value_or(QDateTime()), time);
        if (time.isValid())
            QCOMPARE(name(time), file);
    }

    // The newest ten stay; beyond them the newest of each day for 30 days
    // and of each month for a year; nothing older.
    void rotation_data()
    {
        QTest::addColumn<QList<QDateTime>>("times");
        QTest::addColumn<QList<QDateTime>>("removed");
        QList<QDateTime> ten;
        for (int i = 0; i < 10; ++i)
            ten.append(noon.addSecs(-i * 3600));
        QTest::newRow("ten are all kept") << ten << QList<QDateTime>();
        QTest::newRow("the eleventh of a day already kept goes") << ten + QList<QDateTime>{noon.addSecs(-10 * 3600)}
                                                                  << QList<QDateTime>{noon.addSecs(-10 * 3600)};
        QTest::newRow("the eleventh of another day this month stays")
            << ten + QList<QDateTime>{noon.addDays(-2)} << QList<QDateTime>();
        const QDateTime old = noon.addDays(-20);
        QTest::newRow("a day of this month keeps its newest")
            << ten + QList<QDateTime>{old, old.addSecs(-60), old.addSecs(-120), old.addDays(-1)}
            << QList<QDateTime>{old.addSecs(-60), old.addSecs(-120)};
        QTest::newRow("old ones among the newest ten are kept")
            << QList<QDateTime>{old, old.addSecs(-60), old.addSecs(-120)} << QList<QDateTime>();
        // 2026-02-08 and 02-07 share a month; 2026-01-09 is a month of its own.
        const QDateTime february = noon.addDays(-40);
        QTest::newRow("older than 30 days: one a month")
            << ten + QList<QDateTime>{february, february.addDays(-1), noon.addDays(-70)}
            << QList<QDateTime>{february.addDays(-1)};
        QTest::newRow("a month already kept by a day keeps no more")
            << ten + QList<QDateTime>{noon.addDays(-25), noon.addDays(-33)} << QList<QDateTime>{noon.addDays(-33)};
        QTest::newRow("older than a year: gone")
            << ten + QList<QDateTime>{noon.addDays(-366), noon.addDays(-800)}
            << QList<QDateTime>{noon.addDays(-366), noon.addDays(-800)};
    }
    void rotation()
    {
        QFETCH(QList<QDateTime>, times);
        QFETCH(QList<QDateTime>, removed);
        QStringList names{u"sys.htm"_s, u"kept-20200101000000.htm"_s, u"notes.txt"_s};
        for (const QDateTime &t : times)
            names.append(name(t));
        QStringList expected;
        for (const QDateTime &t : removed)
            expected.append(name(t));
        QStringList actual = store::backupsToRemove(store::backupsInOrder(names), noon);
        actual.sort();
        expected.sort();
        QCOMPARE(actual, expected);
    }

    // A year of a backup each day ends with the newest ten, one a day of the
    // month before and one a month of the year: the folder stops growing.
    void aYearOfBackupsIsBounded()
    {
        QStringList names;
        for (int day = 400; day >= 0; --day)
            names.append(name(noon.addDays(-day)));
        const QStringList removed = store::backupsToRemove(store::backupsInOrder(names), noon);
        QStringList left = names;
        for (const QString &gone : removed)
            left.removeOne(gone);
        // 31 days from 02-18 to 03-20 one a day (February is kept by them),
        // then the newest of each month back to 2025-03-20: 2026-01, 2025-12
        // ... 2025-04, and 2025-03 (its 31st).
        QCOMPARE(left.size(), 31 + 11);
        QVERIFY(left.contains(name(noon)));
        QVERIFY(left.contains(name(noon.addDays(-30))));
        QVERIFY(!left.contains(name(noon.addDays(-32))));
        QVERIFY(left.contains(name(QDateTime(QDate(2025, 3, 31), QTime(12, 0)))));
        QVERIFY(!left.contains(name(noon.addDays(-366))));
    }

    // The order they were made in is the order the folder recorded, not the
    // date in their names; backups it never recorded come first, by name.
    void backupsGoInTheOrderTheyWereMade()
    {
        const QString ahead = name(noon.addYears(1));
        const QString now = name(noon);
        const QString older = name(noon.addDays(-3));
        const QStringList files = {now, ahead, older, u"sys.htm"_s, u"kept-20260101000000.htm"_s};
        QCOMPARE(store::backupsInOrder(files), (QStringList{older, now, ahead}));
        QCOMPARE(store::backupsInOrder(files, {ahead, now}), (QStringList{older, ahead, now}));
        // A recorded name whose file is gone is left out.
        QCOMPARE(store::backupsInOrder({now}, {ahead, now}), QStringList{now});
    }

    // Ten backups dated a year ahead (the clock was wrong, then put right):
    // each new backup is kept, and the outcome says where it is.
    void aClockSetBackNeverEatsBackups()
    {
        test::FixtureBank bank;
        fillRecords(bank);
        const store::Locations files = store::Locations::portable(bank.folder());
        const auto backupAfterAChange = [&](const QDateTime &time) {
            bank.db().exec(u"update test_page set p_mask=1-p_mask where p_id='q1'"_s);
            return store::backupIfChanged(bank.db(), files, time);
        };
        for (int i = 0; i < 10; ++i)
            QCOMPARE(backupAfterAChange(noon.addYears(1).addSecs(i * 60)).kind, BackupOutcome::Kind::Written);
        QStringList written;
        for (int i = 0; i < 12; ++i) {
            const BackupOutcome outcome = backupAfterAChange(noon.addSecs(i * 60));
            QCOMPARE(outcome.kind, BackupOutcome::Kind::Written);
            QVERIFY2(QFileInfo::exists(outcome.path), qPrintable(outcome.path));
            written.append(QFileInfo(outcome.path).fileName());
        }
        // The ten made last are the newest ten, whatever their names say.
        const QStringList left = backupFiles(bank);
        for (const QString &file : written.mid(2))
            QVERIFY2(left.contains(file), qPrintable(file));
        QCOMPARE(store::listBackups(files).size(), left.size());
    }

    // Listing reads each backup without leaving a journal beside it, even a
    // backup whose file says it is in WAL mode (a copy of a bank made by hand).
    void listingLeavesNoJournals()
    {
        test::FixtureBank bank;
        fillRecords(bank);
        const store::Locations files = store::Locations::portable(bank.folder());
        QCOMPARE(store::backupIfChanged(bank.db(), files, noon).kind, BackupOutcome::Kind::Written);
        bank.db().exec(u"pragma wal_checkpoint(truncate)"_s);
        QVERIFY(QFile::copy(bank.path(), QDir(files.backupFolder()).filePath(name(noon.addDays(-1)))));
        const QList<store::BackupEntry> list = store::listBackups(files);
        QCOMPARE(list.size(), 2);
        QVERIFY(list[1].usable);
        QCOMPARE(QDir(files.backupFolder()).entryList({u"*-wal"_s, u"*-shm"_s, u"*-journal"_s}, QDir::Files),
                 QStringList());
    }

    void onlyAChangeMakesABackup()
    {
        test::FixtureBank bank;
        fillRecords(bank);
        const platform::Database &db = bank.db();
        auto backup = [&](int minute) {
            return store::backupIfChanged(db, store::Locations::portable(bank.folder()), noon.addSecs(minute * 60));
        };
        const BackupOutcome first = backup(0);
        QCOMPARE(first.kind, BackupOutcome::Kind::Written);
        QCOMPARE(QFileInfo(first.path).fileName(), name(noon));
        QCOMPARE(backup(1).kind, BackupOutcome::Kind::Unchanged);

        // Each kind of change of the records.
        const QStringList changes = {
            u"update test_page set p_answer='B', p_real_yn=1, p_first_answer='A' where p_id='q2'"_s,
            u"update ex_page_id set p_ok_mask=1 where p_id='q1'"_s,
            u"update test_page set p_mask=1 where p_id='q1'"_s,
            u"insert into page_total (page_id) values ('20260302080000')"_s,
            u"delete from page_total where page_id='20260302080000'"_s,
        };
        int minute = 2;
        for (const QString &change : changes) {
            db.exec(change);
            QVERIFY2(backup(minute++).kind == BackupOutcome::Kind::Written, qPrintable(change));
            QCOMPARE(backup(minute++).kind, BackupOutcome::Kind::Unchanged);
        }
        QCOMPARE(backupFiles(bank).size(), 1 + changes.size());
        // With every backup gone, the next run makes one though nothing changed.
        for (const QString &file : backupFiles(bank))
            QVERIFY(QFile::remove(QDir(store::Locations::portable(bank.folder()).backupFolder()).filePath(file)));
        QCOMPARE(backup(minute++).kind, BackupOutcome::Kind::Written);
    }

    void backupOpensAsTheSameBank()
    {
        test::FixtureBank bank;
        fillRecords(bank);
        const BackupOutcome outcome = store::backupIfChanged(bank.db(), store::Locations::portable(bank.folder()), noon);
        QCOMPARE(outcome.kind, BackupOutcome::Kind::Written);
        const platform::Database copy = platform::Database::openReadOnly(outcome.path);
        QCOMPARE(store::schemaMismatches(copy), QStringList());
        for (const QString &table : {u"test_page"_s, u"page_total"_s, u"ex_page_id"_s, u"ma_id"_s}) {
            const QString all = u"select * from %1 order by 1, 2"_s.arg(table);
            QCOMPARE(copy.query(all).rows(), bank.db().query(all).rows());
        }
        QCOMPARE(store::listBackups(store::Locations::portable(bank.folder())).value(0).pages, 1);
    }

    void rotationRunsWithEachBackup()
    {
        test::FixtureBank bank;
        fillRecords(bank);
        const QString folder = store::Locations::portable(bank.folder()).backupFolder();
        QVERIFY(QDir().mkpath(folder));
        // Twelve old backups of one day, long ago, and ten of this week.
        for (int i = 0; i < 12; ++i) {
            QFile f(QDir(folder).filePath(name(noon.addDays(-30).addSecs(i))));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(store::backupIfChanged(bank.db(), store::Locations::portable(bank.folder()), noon).kind, BackupOutcome::Kind::Written);
        const QStringList left = backupFiles(bank);
        // The new one and the nine newest before it; the old day keeps its
        // newest among those ten, and its others go.
        QCOMPARE(left.size(), 10);
        QVERIFY(left.contains(name(noon)));
        QVERIFY(!left.contains(name(noon.addDays(-30))));
    }

    void failingBackupFolderReportsAndKeepsTheBank()
    {
        test::FixtureBank bank;
        fillRecords(bank);
        // A file where the backup folder should be.
        QFile blocker(store::Locations::portable(bank.folder()).backupFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const BackupOutcome failed = store::backupIfChanged(bank.db(), store::Locations::portable(bank.folder()), noon);
        QCOMPARE(failed.kind, BackupOutcome::Kind::Failed);
        QCOMPARE(failed.message, QString::fromUtf16(store::backupFailedText));
        QVERIFY(!failed.detail.isEmpty());
        // Nothing was recorded as backed up: once the folder can be made,
        // the backup is made.
        QVERIFY(QFile::remove(blocker.fileName()));
        QCOMPARE(store::backupIfChanged(bank.db(), store::Locations::portable(bank.folder()), noon).kind, BackupOutcome::Kind::Written);
        QCOMPARE(bank.db().scalar(u"select count(*) from test_page"_s).toInt(), 2);
    }

    // The bank before a restore is kept whole beside the backups; the
    // backup's copy takes its place.
    void restoreKeepsTheOldBankBesideTheNew()
    {
        test::FixtureBank fixture;
        fillRecords(fixture);
        // A program folder of its own, whose bank is closed as the main
        // window closes it before a restore.
        QTemporaryDir program;
        QVERIFY(QDir().mkpath(program.filePath(u"data"_s)));
        const QString bankFile = store::bankPath(program.path());
        fixture.db().copyTo(bankFile);
        QString backupPath;
        {
            const platform::Database db = platform::Database::open(bankFile);
            backupPath = store::backupIfChanged(db, store::Locations::portable(program.path()), noon).path;
            db.exec(u"insert into test_page (page_id, p_id) values ('20260305080000', 'q1')"_s);
        }
        const QString kept = store::restoreBackup(store::Locations::portable(program.path()), backupPath, noon.addDays(1));
        QCOMPARE(QFileInfo(kept).fileName(), u"kept-20260321120000.htm"_s);
        QVERIFY(QFileInfo::exists(backupPath)); // the backup itself stays
        QCOMPARE(platform::Database::open(bankFile).scalar(u"select count(*) from test_page"_s).toInt(), 2);
        QCOMPARE(platform::Database::open(kept).scalar(u"select count(*) from test_page"_s).toInt(), 3);

        const QList<store::BackupEntry> list = store::listBackups(store::Locations::portable(program.path()));
        QCOMPARE(list.size(), 2);
        QVERIFY(list[0].kept); // the newest: kept the day after
        QVERIFY(list[0].usable);
        QCOMPARE(list[0].pages, 1);
        QVERIFY(!list[1].kept);
        QCOMPARE(store::newestUsableBackup(store::Locations::portable(program.path()))->path, backupPath);
    }

    void restoreOfAMissingBackupLeavesTheBank()
    {
        test::FixtureBank bank;
        fillRecords(bank);
        QVERIFY_THROWS_EXCEPTION(platform::Error,
                                 store::restoreBackup(store::Locations::portable(bank.folder()), bank.folder() + u"/nothing.htm"_s, noon));
        QCOMPARE(platform::Database::open(bank.path()).scalar(u"select count(*) from test_page"_s).toInt(), 2);
    }

    void damagedBackupsAreListedButNotOffered()
    {
        test::FixtureBank bank;
        fillRecords(bank);
        const QString good = store::backupIfChanged(bank.db(), store::Locations::portable(bank.folder()), noon).path;
        QFile broken(QDir(store::Locations::portable(bank.folder()).backupFolder()).filePath(name(noon.addDays(1))));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(8192, 'x'));
        broken.close();
        const QList<store::BackupEntry> list = store::listBackups(store::Locations::portable(bank.folder()));
        QCOMPARE(list.size(), 2);
        QVERIFY(!list[0].usable);
        QVERIFY(list[1].usable);
        QCOMPARE(store::newestUsableBackup(store::Locations::portable(bank.folder()))->path, good);
    }

    // Backups an older version wrote while the bank held a plain password
    // get its hash as the bank did; the others are not touched, and each
    // stays one file that stands alone.
    void plainPasswordsLeaveTheBackups()
    {
        test::FixtureBank bank;
        fillRecords(bank);
        const store::Locations files = store::Locations::portable(bank.folder());
        bank.db().exec(u"insert into user_logon values (?, ?)"_s, {u"学员"_s, u"明文密码xyz"_s});
        const QString plain = store::backupIfChanged(bank.db(), files, noon).path;
        bank.db().exec(u"update user_logon set user_pass=?"_s, {store::hashPassword(u"明文密码xyz"_s)});
        bank.db().exec(u"update test_page set p_mask=1 where p_id='q1'"_s);
        const QString hashed = store::backupIfChanged(bank.db(), files, noon.addSecs(60)).path;
        const auto bytesOf = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QVERIFY(bytesOf(plain).contains(QString(u"明文密码xyz"_s).toUtf8()));
        const QByteArray untouched = bytesOf(hashed);

        QCOMPARE(store::hashPlainPasswordsOfBackups(files), 1);
        QVERIFY(!bytesOf(plain).contains(QString(u"明文密码xyz"_s).toUtf8()));
        QCOMPARE(bytesOf(hashed), untouched);
        {
            const platform::Database copy = platform::Database::openReadOnly(plain);
            QVERIFY(store::verifyPassword(u"明文密码xyz"_s, copy.scalar(u"select user_pass from user_logon"_s).toString()));
            QCOMPARE(copy.scalar(u"pragma journal_mode"_s).toString(), u"delete"_s);
            QCOMPARE(copy.scalar(u"select count(*) from test_page"_s).toInt(), 2);
        }
        QCOMPARE(QDir(files.backupFolder()).entryList({u"*-wal"_s, u"*-shm"_s, u"*-journal"_s}, QDir::Files),
                 QStringList());
        QCOMPARE(store::hashPlainPasswordsOfBackups(files), 0);
    }

    void olderBankGetsTheAddedTablesAndIndexes()
    {
        test::FixtureBank bank;
        bank.db().execScript(u"drop table exam_clock; drop table backup_state; drop table records_changes;"
                             " drop index test_page_wrong; drop index test_page_starred;"
                             " drop trigger test_page_changed"_s);
        QCOMPARE(store::schemaMismatches(bank.db()), QStringList());
        store::addMissingTables(bank.db());
        for (const QString &name :
             store::addedTableNames() + store::addedIndexNames() + store::addedTriggerNames())
            QCOMPARE(bank.db().scalar(u"select count(*) from sqlite_master where name=?"_s, {name}).toInt(), 1);
        QCOMPARE(bank.db().scalar(u"select count(*) from records_changes"_s).toInt(), 1);
        // A bank that lacks only an index gets it.
        bank.db().exec(u"drop index test_page_starred"_s);
        store::addMissingTables(bank.db());
        QCOMPARE(bank.db().scalar(u"select count(*) from sqlite_master where name='test_page_starred'"_s).toInt(), 1);
        QCOMPARE(store::schemaMismatches(bank.db()), QStringList());
        // A bank that has them is left alone.
        bank.db().exec(u"insert into backup_state values ('x')"_s);
        store::addMissingTables(bank.db());
        QCOMPARE(bank.db().scalar(u"select records from backup_state"_s).toString(), u"x"_s);
    }
};

class RecordsCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void findsWhatIsWrong_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reported");
        QTest::newRow("sound") << QString() << u"没有发现问题"_s;
        QTest::newRow("a result without rows")
            << u"insert into page_total (page_id) values ('20260310090000')"_s << u"20260310090000"_s;
        QTest::newRow("a row of a question that is gone") << u"delete from ex_page_id where p_id='q2'"_s
                                                           << u"20260301080000/q2"_s;
        QTest::newRow("working rows of no page")
            << u"insert into tmp (page_id, d_p_id) values ('20260311090000', 'q1')"_s << u"1 行"_s;
    }
    void findsWhatIsWrong()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reported);
        test::FixtureBank bank;
        fillRecords(bank);
        // Working rows of the page that exists are no fault.
        bank.db().exec(u"insert into tmp (page_id, d_p_id) values ('20260301080000', 'q1')"_s);
        if (!fault.isEmpty())
            bank.db().exec(fault);
        const store::RecordsCheck check = store::checkRecords(bank.db());
        QCOMPARE(check.ok(), fault.isEmpty());
        QVERIFY(!check.damaged());
        const QString report = store::checkReport(check);
        QVERIFY2(report.contains(reported), qPrintable(report));
        QCOMPARE(check.pagesWithoutRows.size(), fault.contains(u"page_total"_s) ? 1 : 0);
        QCOMPARE(check.orphanAnswers, fault.contains(u"ex_page_id"_s) ? 1 : 0);
        QCOMPARE(check.strayWorkRows, fault.contains(u"tmp"_s) ? 1 : 0);
    }

    void damagedFileIsReported()
    {
        test::FixtureBank bank;
        fillRecords(bank);
        for (int i = 0; i < 200; ++i)
            bank.addQuestion(u"C1"_s, u"x%1"_s.arg(i), u"1"_s, u"A"_s, 0.5, QString(200, u'题'));
        const QString path = bank.folder() + u"/damaged.htm"_s;
        bank.db().copyTo(path);
        // The pages of the schema, wherever the copy put them (its last
        // piece may come last), so that the file still opens.
        QSet<qint64> schemaPages;
        {
            const platform::Database copy = platform::Database::openReadOnly(path);
            const platform::RowSet pages =
                copy.query(u"select pageno from dbstat where name in ('sqlite_schema', 'sqlite_master')"_s);
            for (const QVariantList &row : pages.rows())
                schemaPages.insert(row[0].toLongLong());
            QVERIFY(!schemaPages.isEmpty());
        }
        {
            // Scribble over the pages of the second half, where the questions
            // are, but for the schema's.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            const qint64 size = file.size();
            QVERIFY(size > 16 * 4096);
            for (qint64 at = size / 2 / 4096 * 4096; at < size; at += 4096) {
                if (schemaPages.contains(at / 4096 + 1))
                    continue;
                file.seek(at);
                file.write(QByteArray(16, '\x5a'));
            }
        }
        const platform::Database db = platform::Database::openReadOnly(path);
        const store::RecordsCheck check = store::checkRecords(db);
        QVERIFY(check.damaged());
        QVERIFY(!check.ok());
        QVERIFY(store::checkReport(check).contains(u"题库文件已损坏"_s));
    }
};

CORVASSE_TEST_CLASS(BackupTest)
CORVASSE_TEST_CLASS(RecordsCheckTest)
#include "tst_safety.moc"
