// The safety net as the learner meets it: the backups around a run, the
// check in the help centre, the restore list, and a bank that cannot be
// opened at start-up.

#include "platform/database.h"
#include "platform/log.h"
#include "safety/safety_section.h"
#include "shell/startup.h"
#include "shell/tedu_main.h"
#include "store/backups.h"
#include "store/locations.h"
#include "store/bank.h"
#include "support/app_fixture.h"
#include "support/bank_lock.h"
#include "support/shown_window.h"
#include "support/test_main.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace corvasse;
using shell::Tedu_main;

namespace {

// Course M1 with q1 and q2, one finished page of both.
void fillRecords(const test::AppFixture &app)
{
    // The course, chapter and two questions give the answers a course to belong to; q2 is answered
    // A against B, so it is wrong.
    app.bank.addCourse(u"M1"_s, u"计算机基础"_s);
    app.bank.addChapter(u"C1"_s, u"第一章"_s, u"M1"_s);
    app.bank.addQuestion(u"C1"_s, u"q1"_s, u"1"_s, u"A"_s, 0.5);
    app.bank.addQuestion(u"C1"_s, u"q2"_s, u"1"_s, u"B"_s, 0.5);
    app.bank.addAnswer(u"20260301080000"_s, u"q1"_s, u"A"_s, true, true, 0.5);
    app.bank.addAnswer(u"20260301080000"_s, u"q2"_s, u"A"_s, true, false, 0.5);
    // Only the page id is set, which is all the backups and the checks count.
    app.bank.db().exec(u"insert into page_total (page_id) values ('20260301080000')"_s);
}

QStringList backups(const test::AppFixture &app)
{
    // Backups are the .htm files of the portable backup folder, sorted by name; the kept-bank copy
    // is counted with them.
    return QDir(store::Locations::portable(app.bank.folder()).backupFolder()).entryList({u"*.htm"_s}, QDir::Files, QDir::Name);
}

int pages(const test::AppFixture &app)
{
    // Counts through the app's connection, not the fixture's, since a restore may replace the
    // app's database.
    return app.ctx.db->scalar(u"select count(*) from page_total"_s).toInt();
}

void click(QWidget *window, const QString &name)
{
    QToolButton *button = window->findChild<QToolButton *>(name);
    // A failed QVERIFY2 here returns only from this helper; the calling test is marked failed and
    // goes on.
    QVERIFY2(button, qPrintable(u"no button "_s + name));
    button->click();
}

} // namespace

class SafetyUiTest : public QObject
{
    Q_OBJECT

private slots:
    void startUpBackupWaitsForTheWindow()
    {
        test::AppFixture app;
        fillRecords(app);
        Tedu_main window(app.ctx);
        QVERIFY(window.startUp());
        window.show();
        // No backup is written on show(); it waits until the window has really been painted.
        QVERIFY(backups(app).isEmpty()); // nothing before the first paint
        QVERIFY(test::showUntilPainted(window));
        // The single backup is named from the fixture clock's current time, and no message is
        // shown for it.
        QCOMPARE(backups(app), QStringList({store::backupFileName(app.clock.now())}));
        QVERIFY(app.messages.shown.isEmpty());
    }

    void theEndOfTheProgramBacksUpAChange()
    {
        test::AppFixture app;
        fillRecords(app);
        Tedu_main window(app.ctx);
        QVERIFY(window.startUp());
        QVERIFY(test::showUntilPainted(window));
        QCOMPARE(backups(app).size(), 1);
        // Emitting aboutToQuit directly runs the end-of-program backup without quitting the
        // application.
        const auto quit = [] {
            QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
        };
        // The clock moves 60 seconds so a second backup would get a different name; with nothing
        // changed, none is written.
        app.clock.advance(60);
        quit(); // nothing changed in this run
        QCOMPARE(backups(app).size(), 1);
        app.ctx.db->exec(u"update test_page set p_mask=1 where p_id='q2'"_s);
        quit();
        // After the update the end of the program writes a backup named after the advanced time,
        // beside the first.
        QCOMPARE(backups(app), QStringList({store::backupFileName(app.clock.now().addSecs(-60)),
                                            store::backupFileName(app.clock.now())}));
    }

    void failingBackupIsReportedAndTheProgramGoesOn()
    {
        test::AppFixture app;
        fillRecords(app);
        QFile blocker(store::Locations::portable(app.bank.folder()).backupFolder());
        // A plain file takes the backup folder's path, so the folder cannot be made and the backup
        // fails.
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        const QString log = app.bank.folder() + u"/test.log"_s;
        // The log file is set before admit and cleared after events are processed, so the failure
        // is written into it.
        platform::setLogFile(log);
        app.ctx.db = std::make_unique<platform::Database>(platform::Database::open(app.bank.path()));
        safety::SafetySection section(app.shell);
        QSignalSpy failed(&section.runner(), &safety::BackupRunner::backupFailed);
        // admit runs the backup; processing events delivers the failure signal.
        QVERIFY(section.admit());
        QCoreApplication::processEvents();
        platform::setLogFile(QString());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed[0][0].toString(), QString::fromUtf16(store::backupFailedText));
        // The failure is reported without a message box: in the second status field and in the
        // log.
        QVERIFY(app.messages.shown.isEmpty()); // no box: the status bar and the log
        QCOMPARE(app.shell.status(1), QString::fromUtf16(store::backupFailedText));
        QFile logFile(log);
        QVERIFY(logFile.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(logFile.readAll()).contains(QString::fromUtf16(store::backupFailedText)));
        // The next change is backed up once the folder can be made.
        QVERIFY(QFile::remove(blocker.fileName()));
        // With the blocking file removed the next run writes a backup, and the run right after
        // finds nothing changed.
        QCOMPARE(section.runner().run().kind, store::BackupOutcome::Kind::Written);
        QCOMPARE(section.runner().run().kind, store::BackupOutcome::Kind::Unchanged);
    }

    void checkFindsFaultsAndRestoresTheNewestGoodBackup()
    {
        test::AppFixture app;
        fillRecords(app);
        Tedu_main window(app.ctx);
        QVERIFY(window.startUp());
        QVERIFY(test::showUntilPainted(window)); // the start-up backup
        click(&window, u"SpeedButton7"_s);

        // A sound bank: only the good news.
        click(&window, u"checkRecords"_s);
        // On a sound bank the check shows a single message and asks nothing.
        QCOMPARE(app.messages.shown.size(), 1);
        QVERIFY(app.messages.shown[0].text.contains(u"没有发现问题"_s));
        QVERIFY(!app.messages.shown[0].question);

        // A result without its rows and a row of a question that is gone.
        app.ctx.db->exec(u"insert into page_total (page_id) values ('20260310090000')"_s);
        // A page_total row with no answer rows, and q2 deleted from ex_page_id while its answer on
        // page 20260301080000 remains.
        app.ctx.db->exec(u"delete from ex_page_id where p_id='q2'"_s);
        app.messages.answers = {true};
        click(&window, u"checkRecords"_s);
        // The second message names both faults and asks; the yes queued above accepts the restore
        // of the start-up backup.
        const QString offer = app.messages.shown[1].text;
        QVERIFY(app.messages.shown[1].question);
        QVERIFY2(offer.contains(u"20260310090000"_s), qPrintable(offer));
        QVERIFY(offer.contains(u"20260301080000/q2"_s));
        QVERIFY(offer.contains(u"共 1 次练习和考试的记录"_s));
        QVERIFY(app.messages.shown.last().text.startsWith(u"学习记录已恢复"_s));
        // The restore brings back one page and both ex_page_id rows.
        QCOMPARE(pages(app), 1);
        QCOMPARE(app.ctx.db->scalar(u"select count(*) from ex_page_id"_s).toInt(), 2);
        // The bank before the restore is kept beside the backup.
        const QStringList files = backups(app);
        QCOMPARE(files.size(), 2);
        // The replaced bank is kept with a name starting kept-, sorting before the backup, and
        // still holds the two pages it had.
        QVERIFY(files[0].startsWith(u"kept-"_s));
        const platform::Database kept = platform::Database::openReadOnly(
            QDir(store::Locations::portable(app.bank.folder()).backupFolder()).filePath(files[0]));
        QCOMPARE(kept.scalar(u"select count(*) from page_total"_s).toInt(), 2);
    }

    void restoreListShowsBackupsAndRestoresTheChosenOne()
    {
        test::AppFixture app;
        fillRecords(app);
        Tedu_main window(app.ctx);
        QVERIFY(window.startUp());
        QVERIFY(test::showUntilPainted(window)); // backup of one page
        // A second page with one answer, then an hour later a second backup, so the list has a
        // one-page and a two-page backup.
        app.ctx.db->exec(u"insert into test_page (page_id, p_id) values ('20260302080000', 'q1')"_s);
        app.ctx.db->exec(u"insert into page_total (page_id) values ('20260302080000')"_s);
        app.clock.advance(3600);
        safety::SafetySection(app.shell).runner().run(); // backup of two pages
        click(&window, u"SpeedButton7"_s);

        QStringList rows;
        app.messages.onDialog = [&](QDialog &dialog) {
            auto *list = dialog.findChild<QTableWidget *>(u"backupList"_s);
            for (int r = 0; r < list->rowCount(); ++r)
                rows.append(list->item(r, 0)->text() + u" "_s + list->item(r, 1)->text());
            // Rows are listed newest first with their page count; row 1 is the older, one-page
            // backup.
            list->selectRow(1); // the older one
            dialog.findChild<QToolButton *>(u"restoreChosen"_s)->click();
            return dialog.result();
        };
        app.messages.answers = {true};
        click(&window, u"restoreRecords"_s);
        QCOMPARE(rows, QStringList({u"2026年3月14日 10:26:53 2"_s, u"2026年3月14日 9:26:53 1"_s}));
        // Restoring asks once, naming the chosen backup's time, and a second message follows.
        QVERIFY(app.messages.shown[0].question); // asked once
        QVERIFY(app.messages.shown[0].text.contains(u"2026年3月14日 9:26"_s));
        QCOMPARE(pages(app), 1);
        QCOMPARE(app.messages.shown.size(), 2);

        // Declining the question changes nothing.
        app.messages.answers = {false};
        click(&window, u"restoreRecords"_s);
        QCOMPARE(pages(app), 1);
        // Declining changes nothing; the folder holds two backups plus the bank kept by the first
        // restore.
        QCOMPARE(backups(app).size(), 3); // two backups and the kept bank
    }

    void brokenBankAtStartUpIsOfferedItsBackup_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("restored") << true;
        QTest::newRow("declined") << false;
    }
    void brokenBankAtStartUpIsOfferedItsBackup()
    {
        QFETCH(bool, accept);
        test::AppFixture app;
        fillRecords(app);
        // A backup is written first so the broken bank has one to offer.
        QCOMPARE(store::backupIfChanged(app.bank.db(), store::Locations::portable(app.bank.folder()), app.clock.now()).kind,
                 store::BackupOutcome::Kind::Written);
        {
            QFile bank(store::bankPath(app.bank.folder()));
            QVERIFY(bank.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The bank file is overwritten with 4096 'x' bytes and its -wal file removed, so
            // nothing can recover it at open.
            bank.write(QByteArray(4096, 'x'));
        }
        QFile::remove(store::bankPath(app.bank.folder()) + u"-wal"_s);
        app.messages.answers = {accept};
        Tedu_main window(app.ctx);
        // startUp succeeds only when the offered backup is accepted; declined, a final error is
        // shown and no database is set.
        QCOMPARE(window.startUp(), accept);
        QVERIFY(app.messages.shown[0].question);
        QVERIFY(app.messages.shown[0].text.contains(u"找到 2026年3月14日 9:26 的自动备份"_s));
        if (accept) {
            QCOMPARE(pages(app), 1);
        } else {
            QCOMPARE(app.messages.shown.last().text, u"连接题库严重出错,请重新启动计算机再次尝试本程序......"_s);
            QVERIFY(!app.ctx.db);
        }
    }

    // Another program holds the bank's write lock at start-up. A bank with a
    // write-ahead log still opens, as it may still be read; one with a
    // rollback journal cannot even be read, and is then neither called broken
    // nor replaced by its backup: the learner is told that another program
    // has it, and not a byte of it changes.
    void lockedBankAtStartUpIsNeverReplaced_data()
    {
        QTest::addColumn<QString>("journal");
        QTest::addColumn<bool>("opens");
        QTest::newRow("write-ahead log") << u"wal"_s << true;
        QTest::newRow("rollback journal") << u"delete"_s << false;
    }
    void lockedBankAtStartUpIsNeverReplaced()
    {
        QFETCH(QString, journal);
        QFETCH(bool, opens);
        test::AppFixture app;
        fillRecords(app);
        const store::Locations files = store::Locations::portable(app.bank.folder());
        QCOMPARE(store::backupIfChanged(app.bank.db(), files, app.clock.now()).kind,
                 store::BackupOutcome::Kind::Written);
        // The checkpoint moves everything from the write-ahead log into the bank file before the
        // journal mode is set, so the file's bytes hold all the records.
        app.bank.db().exec(u"pragma wal_checkpoint(truncate)"_s);
        app.bank.db().query(u"pragma journal_mode="_s + journal);
        const auto bytes = [&] {
            QFile file(files.bankPath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // The lock is taken after the mode change and before the bytes are read; startUp must
        // leave both the file and the backup list exactly as they are.
        test::BankLock lock(files.bankPath());
        QVERIFY(lock.held());
        const QByteArray before = bytes();
        const QStringList backupsBefore = backups(app);

        Tedu_main window(app.ctx);
        QCOMPARE(window.startUp(), opens);
        QCOMPARE(bytes(), before);
        QCOMPARE(backups(app), backupsBefore);
        if (opens) {
            QVERIFY(app.ctx.db);
            QVERIFY(app.messages.shown.isEmpty());
            QCOMPARE(pages(app), 1);
        } else {
            // With a rollback journal the bank cannot even be read: no database is set and a
            // single notice is shown, asking nothing.
            QVERIFY(!app.ctx.db);
            QCOMPARE(app.messages.shown.size(), 1);
            QVERIFY(!app.messages.shown[0].question);
            QCOMPARE(app.messages.shown[0].text, QString::fromUtf16(shell::bankBusyAtStartText));
            QCOMPARE(app.messages.shown[0].caption, u"错误警告提示"_s);
        }
    }
};

CORVASSE_TEST_CLASS(SafetyUiTest)
#include "tst_safety_ui.moc"
