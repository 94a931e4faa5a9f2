// The figures of the history and the curve, reading the history a block at a
// time, the course of a page and the clearing of the records.

#include "platform/database.h"
#include "records/history.h"
#include "records_fixture.h"
#include "store/bank.h"
#include "store/page_records.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

// The table name is concatenated into the SQL, so this is only called with the fixed table names
// written in this file.
int rows(const platform::Database &db, const QString &table)
{
    return db.scalar(u"select count(*) from "_s + table).toInt();
}

} // namespace

class HistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void dateText_data()
    {
        QTest::addColumn<QString>("pageId");
        QTest::addColumn<QString>("text");
        // A 14-digit id yyyyMMddhhmmss is shown as yy-MM-dd HH:mm.
        QTest::newRow("seconds dropped") << u"20100105093007"_s << u"10-01-05 09:30"_s;
        QTest::newRow("last minute of 2009") << u"20091231235959"_s << u"09-12-31 23:59"_s;
        // An id that is not 14 digits is shown unchanged, whether it is short or holds other
        // characters.
        QTest::newRow("too short: as stored") << u"2010010509300"_s << u"2010010509300"_s;
        QTest::newRow("not digits: as stored") << u"2010-01-05 093"_s << u"2010-01-05 093"_s;
    }
    void dateText()
    {
        QFETCH(QString, pageId);
        QFETCH(QString, text);
        QCOMPARE(records::pageDateText(pageId), text);
    }

    void accuracyText_data()
    {
        QTest::addColumn<QVariant>("right");
        QTest::addColumn<QVariant>("wrong");
        QTest::addColumn<QString>("text");
        // Accuracy is right/(right+wrong) in whole percent, truncated: 2 of 3 is 66.67, shown as
        // 66.
        QTest::newRow("2 right 1 wrong: fraction dropped") << QVariant(u"2"_s) << QVariant(u"1"_s) << u"66%"_s;
        // 29 of 100 must give 29. Truncating a floating 0.29×100 (28.999…) would give 28.
        QTest::newRow("29 of 100 is not 28") << QVariant(u"29"_s) << QVariant(u"71"_s) << u"29%"_s;
        QTest::newRow("all right") << QVariant(u"3"_s) << QVariant(u"0"_s) << u"100%"_s;
        QTest::newRow("none right") << QVariant(u"0"_s) << QVariant(u"5"_s) << u"0%"_s;
        // With no answered questions, the text is 未完成 instead of a division by zero.
        QTest::newRow("no questions") << QVariant(u"0"_s) << QVariant(u"0"_s) << u"未完成"_s;
        QTest::newRow("wrong null counts as 0") << QVariant(u"4"_s) << QVariant() << u"100%"_s;
        // Only a null right count yields an empty text; a null wrong count is read as 0.
        QTest::newRow("right null: nothing drawn") << QVariant() << QVariant(u"3"_s) << QString();
    }
    void accuracyText()
    {
        QFETCH(QVariant, right);
        QFETCH(QVariant, wrong);
        QFETCH(QString, text);
        QCOMPARE(records::accuracyText(right, wrong), text);
    }

    // The score as the scoring stores it, shown as the results box shows it.
    void scoreText_data()
    {
        // Points of the page's right answers. One wrong row worth 0.1 is added as well, and it
        // must not count towards the score.
        QTest::addColumn<QList<double>>("rightPoints"); // of the page's right answers
        QTest::addColumn<QString>("text");
        // Three 0.1s must print as 0.3, not as the floating sum's long tail.
        QTest::newRow("three tenths") << QList<double>{0.1, 0.1, 0.1} << u"0.3"_s;
        QTest::newRow("a half") << QList<double>{0.5, 1, 0.5, 1, 0.5} << u"3.5"_s;
        QTest::newRow("whole") << QList<double>{1, 1} << u"2"_s;
        QTest::newRow("nothing right") << QList<double>{} << u"0"_s;
    }
    void scoreText()
    {
        QFETCH(QList<double>, rightPoints);
        QFETCH(QString, text);
        test::FixtureBank bank;
        for (qsizetype i = 0; i < rightPoints.size(); ++i)
            bank.addAnswer(u"20100105093007"_s, u"q%1"_s.arg(i), u"A"_s, true, true, rightPoints[i]);
        bank.addAnswer(u"20100105093007"_s, u"wrong"_s, u"B"_s, true, false, 0.1);
        const QString page = u"20100105093007"_s;
        // The score goes through the real path: pageFigures, then writeSummary, then the first row
        // of a newly opened History.
        store::writeSummary(bank.db(), page, store::pageFigures(bank.db(), page), u"1分"_s, u"模拟考试"_s);
        const records::History history = records::History::open(bank.db());
        QCOMPARE(records::scoreText(history.read(bank.db(), 0, 1).value(0).score), text);
    }

    void scoreTextOfWhatTheScoringNeverWrites()
    {
        QCOMPARE(records::scoreText(QVariant()), QString());
        // A score that is not a number is shown as stored, and "2.50" loses its trailing zero.
        QCOMPARE(records::scoreText(QVariant(u"无"_s)), u"无"_s);
        QCOMPARE(records::scoreText(QVariant(u"2.50"_s)), u"2.5"_s);
    }

    void curvePoint_data()
    {
        QTest::addColumn<QVariant>("right");
        QTest::addColumn<QVariant>("notDone");
        QTest::addColumn<QVariant>("done");
        QTest::addColumn<double>("y");
        // y is right/(done+notDone)×100, and the fraction is kept: 2/3 gives 66.67.
        QTest::newRow("2 right of 3, fraction kept") << QVariant(u"2"_s) << QVariant(u"0"_s) << QVariant(u"3"_s) << 200.0 / 3;
        // Unanswered questions join the denominator: 2/(2+2) = 50.
        QTest::newRow("unanswered count against it") << QVariant(u"2"_s) << QVariant(u"2"_s) << QVariant(u"2"_s) << 50.0;
        QTest::newRow("no questions plots at 0") << QVariant(u"0"_s) << QVariant(u"0"_s) << QVariant(u"0"_s) << 0.0;
        QTest::newRow("all right") << QVariant(u"4"_s) << QVariant(u"0"_s) << QVariant(u"4"_s) << 100.0;
        // A null count is read as 0: 1/(4+0) = 25.
        QTest::newRow("null counts as 0") << QVariant(u"1"_s) << QVariant() << QVariant(u"4"_s) << 25.0;
        QTest::newRow("no counts at all plots at 0") << QVariant() << QVariant() << QVariant() << 0.0;
    }
    void curvePoint()
    {
        QFETCH(QVariant, right);
        QFETCH(QVariant, notDone);
        QFETCH(QVariant, done);
        QFETCH(double, y);
        test::FixtureBank bank;
        bank.db().exec(u"insert into page_total (page_id, p_true, p_nothing, p_doing) values (?, ?, ?, ?)"_s,
                       {u"20100105093007"_s, right, notDone, done});
        const QList<QPointF> points = records::curvePoints(bank.db());
        QCOMPARE(points.size(), 1);
        // x numbers the points from 1.
        QCOMPARE(points[0].x(), 1.0);
        QCOMPARE(points[0].y(), y);
    }

    void curveNumbersNewestFirst()
    {
        test::FixtureBank bank;
        QVERIFY(records::curvePoints(bank.db()).isEmpty());
        // Written out of order: the curve follows the page ids, not the rows.
        test::addTotal(bank, u"20100105093007"_s, 2, 1, 0, 3);   // middle
        test::addTotal(bank, u"20100210080000"_s, 0, 0, 0, 0);   // newest, no questions
        test::addTotal(bank, u"20091231235959"_s, 1, 3, 2, 2);   // oldest
        const QList<QPointF> points = records::curvePoints(bank.db());
        QCOMPARE(points.size(), 3);
        QCOMPARE(points[0], QPointF(1, 0));
        QCOMPARE(points[1].x(), 2.0);
        QCOMPARE(points[1].y(), 200.0 / 3);
        // The exact value must round to 66.67.
        QCOMPARE(qRound(points[1].y() * 100), 6667);
        QCOMPARE(points[2], QPointF(3, 25));
    }

    void historyReadsBlocksNewestFirst()
    {
        test::FixtureBank bank;
        QVERIFY(records::History::open(bank.db()).isEmpty());
        // Page ids 20100101120000 to 20100105120000. Day d has d right and 5−d wrong, the kind
        // alternates by day (odd days 章节练习), and the score is d×0.5.
        for (int day = 1; day <= 5; ++day)
            test::addTotal(bank, u"2010010"_s + QString::number(day) + u"120000"_s, day, 5 - day, 0, 5,
                           day % 2 ? u"章节练习"_s : u"模拟考试"_s, day * 0.5);
        const records::History history = records::History::open(bank.db());
        QCOMPARE(history.count(), 5);

        // read takes an offset and a count in newest-first order, so offset 1 gives day 4 (4
        // right, 1 wrong, 模拟考试, score 2.0) and then day 3.
        const QList<records::HistoryRow> middle = history.read(bank.db(), 1, 2);
        QCOMPARE(middle.size(), 2);
        QCOMPARE(middle[0].pageId, u"20100104120000"_s);
        QCOMPARE(middle[0].right.toString(), u"4"_s);
        QCOMPARE(middle[0].wrong.toString(), u"1"_s);
        QCOMPARE(middle[0].kind.toString(), u"模拟考试"_s);
        QCOMPARE(middle[0].score.toDouble(), 2.0);
        QCOMPARE(middle[1].pageId, u"20100103120000"_s);

        // Only two rows remain after offset 3, and an offset at the end gives none.
        const QList<records::HistoryRow> end = history.read(bank.db(), 3, 10);
        QCOMPARE(end.size(), 2);
        QCOMPARE(end[1].pageId, u"20100101120000"_s);
        QVERIFY(history.read(bank.db(), 5, 10).isEmpty());

        // A page finished after the opening does not shift the rows of the
        // opened history; the next opening lists it.
        test::addTotal(bank, u"20100106120000"_s, 1, 1, 0, 2);
        // The opened history still starts at day 5 and holds five rows; only a new open() sees day
        // 6.
        QCOMPARE(history.read(bank.db(), 0, 1).constFirst().pageId, u"20100105120000"_s);
        QCOMPARE(history.read(bank.db(), 0, 10).size(), 5);
        QCOMPARE(records::History::open(bank.db()).count(), 6);
    }

    void placeOfAPage()
    {
        test::FixtureBank bank;
        test::addCourses(bank);
        bank.addAnswer(u"20100105093007"_s, u"q1"_s, u"A"_s, true, true, 0.5);
        bank.addAnswer(u"20100105093007"_s, u"q2"_s, u"B"_s, true, false, 0.5);
        bank.addAnswer(u"20100106093007"_s, u"q3"_s, u"A"_s, true, true, 0.5);

        // The course and chapter are found through the page's answered questions: q1 and q2 lead
        // to C1 in M1, and q3 leads to paper C2 in M2.
        const records::PagePlace practice = records::pagePlace(bank.db(), u"20100105093007"_s);
        QVERIFY(practice.found);
        QCOMPARE(practice.course, u"计算机基础"_s);
        QCOMPARE(practice.chapter, u"第一章"_s);
        const records::PagePlace exam = records::pagePlace(bank.db(), u"20100106093007"_s);
        QCOMPARE(exam.course, u"数据库"_s);
        QCOMPARE(exam.chapter, u"试卷一"_s);
        // A quote in the id is a value like any other.
        QVERIFY(!records::pagePlace(bank.db(), u"2010'01"_s).found);
    }

    void clearingRemovesTheRecordsAndNothingElse()
    {
        test::FixtureBank bank;
        test::addCourses(bank);
        fillRecords(bank);
        bank.db().exec(u"insert into tmp_id values (?, ?)"_s, {u"q1"_s, 0.5});
        bank.db().exec(u"insert into user_logon values (?, ?)"_s, {u"learner"_s, u"x"_s});
        // The row counts of these five tables are taken before the clearing and must be unchanged
        // after it.
        const QStringList kept = {u"ma_id"_s, u"cap_id"_s, u"ex_page_id"_s, u"tmp_id"_s, u"user_logon"_s};
        QList<int> before;
        for (const QString &table : kept)
            before.append(rows(bank.db(), table));

        records::clearRecords(bank.db());

        QCOMPARE(rows(bank.db(), u"page_total"_s), 0);
        QCOMPARE(rows(bank.db(), u"test_page"_s), 0);
        for (qsizetype i = 0; i < kept.size(); ++i)
            QCOMPARE(rows(bank.db(), kept[i]), before[i]);
    }

    void clearingThatFailsKeepsBothTables()
    {
        test::FixtureBank bank;
        test::addCourses(bank);
        fillRecords(bank);
        // The second delete fails after the first has run.
        bank.db().exec(u"create trigger refuse before delete on test_page"
                             " begin select raise(abort, 'refused'); end"_s);
        QVERIFY_THROWS_EXCEPTION(platform::DbError, records::clearRecords(bank.db()));
        QCOMPARE(rows(bank.db(), u"page_total"_s), 2);
        QCOMPARE(rows(bank.db(), u"test_page"_s), 3);
        // The failure must not leave a transaction open on the connection.
        QVERIFY(!bank.db().inTransaction());
    }

private:
    // Three answer rows on two pages, with matching page_total rows: 2 totals and 3 answer rows,
    // as the failed clearing expects.
    static void fillRecords(const test::FixtureBank &bank)
    {
        bank.addAnswer(u"20100105093007"_s, u"q1"_s, u"A"_s, true, true, 0.5);
        bank.addAnswer(u"20100105093007"_s, u"q2"_s, u"B"_s, true, false, 0.5);
        bank.addAnswer(u"20100106093007"_s, u"q3"_s, u"A"_s, true, true, 0.5);
        test::addTotal(bank, u"20100105093007"_s, 1, 1, 0, 2);
        test::addTotal(bank, u"20100106093007"_s, 1, 0, 0, 1, u"模拟考试"_s);
    }
};

CORVASSE_TEST_CLASS(HistoryTest)
#include "tst_history.moc"
