// Killing the program at any moment loses nothing that was written and
// leaves nothing half-written: a worker process builds pages, answers and
// scores on a bank and is killed (SIGKILL) at points chosen by a fixed seed.

#include "platform/database.h"
#include "practice/page_builder.h"
#include "store/bank.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

// Starts the worker, lets it print `lines` steps past "ready", kills it and
// gives the steps it printed.
QStringList runAndKill(const QString &bank, const QString &mode, const QString &target, int lines)
{
    QProcess worker;
    worker.start(QCoreApplication::applicationDirPath() + u"/crash_worker"_s, {bank, mode, target});
    QStringList printed;
    while (printed.size() <= lines && worker.waitForReadyRead(10000)) {
        while (worker.canReadLine())
            printed.append(QString::fromUtf8(worker.readLine()).trimmed());
    }
    worker.kill();
    worker.waitForFinished(10000);
    printed.append(QString::fromUtf8(worker.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts));
    printed.removeAll(u"ready"_s);
    return printed;
}

// A bank with a chapter of 500 single-choice questions.
void fillBigChapter(const test::FixtureBank &bank)
{
    bank.fillChapter(QString(500, u'1'));
}

} // namespace

class CrashTest : public QObject
{
    Q_OBJECT

private slots:
    void killedWhileBuildingLeavesWholePagesOrNone()
    {
        test::FixtureBank bank;
        fillBigChapter(bank);
        const QString path = bank.path();
        QRandomGenerator seeds(2026);
        for (int round = 0; round < 50; ++round)
            runAndKill(path, u"build"_s, u"C1"_s, int(seeds.bounded(3)));
        QCOMPARE(bank.db().scalar(u"pragma integrity_check"_s).toString(), u"ok"_s);
        const platform::RowSet pages =
            bank.db().query(u"select page_id, count(*) from test_page group by page_id"_s);
        QVERIFY(pages.recordCount() > 0);
        for (const QVariantList &page : pages.rows())
            QCOMPARE(page[1].toInt(), 500);
        const platform::RowSet tmp = bank.db().query(u"select count(*), count(distinct page_id) from tmp"_s);
        QVERIFY(tmp.field(0).toInt() == 0 || (tmp.field(0).toInt() == 500 && tmp.field(1).toInt() == 1));
    }

    void killedWhileAnsweringKeepsEveryAnswerThatReturned()
    {
        test::FixtureBank bank;
        fillBigChapter(bank);
        QRandomGenerator random(1);
        const QString page = practice::buildChapterPage(
            bank.db(), {u"C1"_s, {u"500"_s, u"0"_s, u"0"_s}, false, QDateTime(QDate(2026, 1, 1), QTime(8, 0))},
            random).pageId;
        QRandomGenerator seeds(4);
        for (int round = 0; round < 20; ++round) {
            const QStringList answered = runAndKill(bank.path(), u"answer"_s, page, int(seeds.bounded(1, 400)));
            QVERIFY2(!answered.isEmpty(), "the worker saved no answer before it was killed");
            // The last answer the worker saw return is in the bank (later ones may be too).
            const QStringList last = answered.value(answered.size() - 1).split(u' ');
            if (last.size() == 2) {
                QCOMPARE(bank.db().scalar(u"select p_answer from test_page where page_id=? and p_id=?"_s,
                                          {page, last[0]}).toString(),
                         last[1]);
            }
            for (const QString &step : answered) {
                const QString id = step.section(u' ', 0, 0);
                QVERIFY(bank.db().scalar(u"select p_do_yn from test_page where page_id=? and p_id=?"_s,
                                         {page, id}).toBool());
            }
        }
        QCOMPARE(bank.db().scalar(u"pragma integrity_check"_s).toString(), u"ok"_s);
    }

    void killedWhileScoringLeavesTheOldRowOrTheNew()
    {
        test::FixtureBank bank;
        QRandomGenerator seeds(9);
        for (int round = 0; round < 20; ++round) {
            const QStringList written = runAndKill(bank.path(), u"score"_s, u"20260101080000"_s,
                                                   int(seeds.bounded(1, 50)));
            QVERIFY2(!written.isEmpty(), "the worker wrote nothing before it was killed");
            const platform::RowSet row =
                bank.db().query(u"select p_true, p_doing, p_time from page_total"_s);
            QCOMPARE(row.recordCount(), 1);
            // All columns of one write, never a mix of two.
            QCOMPARE(row.text(1), row.text(0));
            QCOMPARE(row.text(2), row.text(0) + u"秒"_s);
            // At least the last write the worker saw return.
            QVERIFY(row.text(0).toInt() >= written.last().toInt());
        }
    }
};

CORVASSE_TEST_CLASS(CrashTest)
#include "tst_crash.moc"
