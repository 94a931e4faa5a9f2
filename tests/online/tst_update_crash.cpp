// A kill at any moment of applying an update leaves the old bank or the new
// one, never a mix: a worker process applies a package and is killed
// (SIGKILL) at random moments chosen by a fixed seed.

#include "platform/database.h"
#include "store/bank_package.h"
#include "store/bank_update.h"
#include "store/records_check.h"
#include "store/schema.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

const QString stamp = u"20260201100000"_s;

// A bank of `questions` questions in chapters of 100, with answer pages on
// them; the master of the next version changes a tenth, takes out every
// twentieth (answered or not) and adds a chapter.
void fill(const test::FixtureBank &bank, int questions, bool nextVersion)
{
    bank.db().transaction([&] {
        bank.addCourse(u"M1"_s, u"课程"_s);
        QList<platform::Params> rows;
        for (int i = 0; i < questions; ++i) {
            if (i % 100 == 0)
                bank.addChapter(u"C%1"_s.arg(i / 100), u"第 %1 章"_s.arg(i / 100), u"M1"_s);
            if (nextVersion && i % 20 == 7)
                continue;
            const QString stem = nextVersion && i % 10 == 3 ? u"修订后的题目 %1"_s.arg(i) : u"题目 %1"_s.arg(i);
            rows.append({u"C%1"_s.arg(i / 100), u"p%1"_s.arg(i), u"1"_s, stem, u"甲"_s, u"乙"_s, u"丙"_s, u"丁"_s,
                         u"-"_s, u"-"_s, u"A"_s, u"解析"_s, 0.5});
        }
        if (nextVersion) {
            bank.addChapter(u"CN"_s, u"新章"_s, u"M1"_s);
            for (int i = 0; i < 100; ++i)
                rows.append({u"CN"_s, u"n%1"_s.arg(i), u"3"_s, u"新题 %1"_s.arg(i), u"对"_s, u"错"_s, u"-"_s, u"-"_s,
                             u"-"_s, u"-"_s, u"B"_s, u"解析"_s, 0.5});
        }
        bank.db().execMany(u"insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d,"
                           " p_e, p_f, p_anwser, p_anwser_memo, p_score) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                           rows);
        if (nextVersion)
            return;
        QList<platform::Params> answers;
        for (int page = 0; page < 100; ++page) {
            const QString pageId = u"202601%1080000"_s.arg(page % 28 + 1, 2, 10, QChar(u'0')).left(8) +
                                   u"%1"_s.arg(page, 6, 10, QChar(u'0'));
            for (int k = 0; k < 20; ++k)
                answers.append({pageId, u"p%1"_s.arg((page * 37 + k * 13) % questions), u"B"_s, true, false, u"B"_s, 0.5});
            bank.db().exec(u"insert into page_total values (?, '0', '20', '0', '20', '1分', '章节练习', 0)"_s, {pageId});
        }
        bank.db().execMany(u"insert or ignore into test_page (page_id, p_id, p_answer, p_do_yn, p_real_yn,"
                           " p_first_answer, p_score) values (?, ?, ?, ?, ?, ?, ?)"_s,
                           answers);
    });
}

// The bank file after a worker ends, however it ended: its dump and its check.
struct Found
{
    QString dump;
    bool checked = false;
};
Found look(const QString &path)
{
    const platform::Database db = platform::Database::open(path);
    return {test::tableDump(db), store::checkRecords(db).ok() && store::schemaMismatches(db).isEmpty()};
}

// Copies the standing-alone bank to a fresh file for one run.
QString freshCopy(const QString &pristine, const QString &path)
{
    for (const QString &suffix : {QString(), u"-wal"_s, u"-shm"_s})
        QFile::remove(path + suffix);
    QFile::copy(pristine, path);
    return path;
}

} // namespace

class UpdateCrashTest : public QObject
{
    Q_OBJECT

private slots:
    void killedWhileApplyingLeavesTheOldBankOrTheNew()
    {
        QTemporaryDir dir;
        const QString pristine = dir.filePath(u"old.htm"_s);
        const QString package = dir.filePath(u"package.cvb"_s);
        {
            test::FixtureBank old;
            fill(old, 4000, false);
            old.db().copyTo(pristine);
            test::FixtureBank master;
            fill(master, 4000, true);
            store::writePackage(master.path(), package, u"2026-02-01"_s);
        }
        const QString oldDump = look(pristine).dump;
        const QString worker = QCoreApplication::applicationDirPath() + u"/apply_worker"_s;

        // The new bank, applied whole; how long applying takes.
        const QString whole = freshCopy(pristine, dir.filePath(u"whole.htm"_s));
        QProcess run;
        run.start(worker, {whole, package, stamp});
        QVERIFY(run.waitForReadyRead(30000));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(run.waitForFinished(60000));
        const qint64 applyMicros = qMax<qint64>(clock.nsecsElapsed() / 1000, 1000);
        QCOMPARE(run.exitCode(), 0);
        const Found newBank = look(whole);
        QVERIFY(newBank.checked);
        QVERIFY(newBank.dump != oldDump);

        QRandomGenerator seeds(2026);
        int olds = 0;
        int news = 0;
        for (int round = 0; round < 25; ++round) {
            const QString bank = freshCopy(pristine, dir.filePath(u"round.htm"_s));
            QProcess process;
            process.start(worker, {bank, package, stamp});
            QVERIFY(process.waitForReadyRead(30000));
            // A moment anywhere in the application, or just after it.
            QThread::usleep(seeds.bounded(quint64(applyMicros + applyMicros / 5)));
            process.kill();
            process.waitForFinished(30000);
            const Found found = look(bank);
            QVERIFY2(found.checked, qPrintable(u"round %1: the bank fails its check"_s.arg(round)));
            QVERIFY2(found.dump == oldDump || found.dump == newBank.dump,
                     qPrintable(u"round %1: neither the old bank nor the new one"_s.arg(round)));
            (found.dump == oldDump ? olds : news) += 1;
        }
        qInfo("old bank after %d kills, new bank after %d", olds, news);
    }
};

CORVASSE_TEST_CLASS(UpdateCrashTest)
#include "tst_update_crash.moc"
