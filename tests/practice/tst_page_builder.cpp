/*
 * Tests practice::buildChapterPage on a 17-question fixture chapter. The count requested for each
 * type takes the first rows of that type in table order. The answer sheet goes into test_page
 * under an id made from the build time, tmp_id keeps the picked ids, and tmp keeps the joined rows
 * of the newest page. A shuffled build reports a 1-based draw order that must be a permutation and
 * is applied to the sheet. Refused counts and a failing write must leave tmp_id and test_page as
 * they were.
 */
#include "platform/database.h"
#include "store/catalog.h"
#include "store/page_records.h"
#include "practice/page_builder.h"
#include "platform/text_cells.h"
#include "store/bank.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;
using practice::BuildResult;

namespace {
// The expected page id is this time written as yyyyMMddhhmmss.
const QDateTime buildTime(QDate(2026, 12, 12), QTime(10, 30, 5));
const QString pageId = u"20261212103005"_s;

// 12 single choice and 5 true/false, interleaved.
const QString chapterTypes = u"13111311131113113"_s;

// Every call uses the same build time and a fixed seed, so shuffles repeat from run to run; counts
// gives the single-choice, multiple-choice and true/false boxes in that order.
BuildResult build(const test::FixtureBank &bank, const QStringList &counts, bool shuffle,
                  quint32 seed = 7)
{
    QRandomGenerator random(seed);
    return practice::buildChapterPage(bank.db(), {u"C1"_s, {counts[0], counts[1], counts[2]}, shuffle, buildTime},
                                      random);
}

QStringList idsOf(const QStringList &numbers)
{
    QStringList ids;
    for (const QString &n : numbers)
        ids.append(u"q"_s + n);
    return ids;
}
} // namespace

class PageBuilderTest : public QObject
{
    Q_OBJECT

private slots:
    void chapterCounts()
    {
        test::FixtureBank bank;
        bank.fillChapter(chapterTypes);
        const store::ChapterCounts counts = store::countChapter(bank.db(), u"C1"_s, store::kind::chapter);
        QCOMPARE(counts.name, u"第一章"_s);
        QCOMPARE(counts.total, 17);
        QCOMPARE(counts.single, 12);
        QCOMPARE(counts.multiple, 0);
        QCOMPARE(counts.judge, 5);
        // The per-question score is appended only when the count is not zero.
        QCOMPARE(store::countSuffix(counts.total, u"0.5分"_s), u"题,每题0.5分"_s);
        QCOMPARE(store::countSuffix(0, u"1分"_s), u"题"_s);
    }

    void chapterCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short") << u" 第一章 基础 "_s << u"第一章 基础"_s;
        // ab plus thirteen Chinese characters fill exactly 28 bytes, so 电子 is dropped.
        QTest::newRow("cut at 28 bytes") << u"ab第三章办公软件应用文字处理电子"_s
                                         << u"ab第三章办公软件应用文字处理"_s;
        // 理 starts at byte 27 counting from 0 and ends at byte 29, yet it is kept whole; the
        // resulting 29 cells are then padded to 32.
        QTest::newRow("double-byte at byte 28 kept whole") << u"第三章 办公软件应用：文字处理、电子表格"_s
                                                           << u"第三章 办公软件应用：文字处理"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void chapterCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        const QString caption = store::chapterCaption(name);
        // Every caption, the empty one included, comes out exactly 32 cells wide.
        QCOMPARE(platform::gbkWidth(caption), 32);
        QCOMPARE(caption.trimmed(), shown);
    }

    void firstRowsOfEachTypeInTableOrder()
    {
        test::FixtureBank bank;
        bank.fillChapter(chapterTypes);
        // The first three single-choice questions in table order are q1, q3 and q4, and the first
        // two true/false are q2 and q6; singles come first.
        const BuildResult result = build(bank, {u"3"_s, u"0"_s, u"2"_s}, false);
        QCOMPARE(result.status, BuildResult::Status::Built);
        QCOMPARE(result.pageId, pageId);
        QCOMPARE(result.questions, 5);
        QVERIFY(result.shuffleOrder.isEmpty());
        const QStringList expected = idsOf({u"1"_s, u"3"_s, u"4"_s, u"2"_s, u"6"_s});
        QCOMPARE(test::columnValues(bank.db(), u"select p_id from tmp_id"_s), expected);
        QCOMPARE(test::columnValues(bank.db(), u"select p_id from test_page where page_id=?"_s, {pageId}),
                 expected);
        // Every row starts unanswered with its question's score.
        const platform::RowSet sheet = bank.db().query(u"select * from test_page where page_id=?"_s, {pageId});
        for (const QVariantList &row : sheet.rows()) {
            QCOMPARE(row[sheet.fieldIndex(u"p_answer"_s)].toString(), store::unansweredText);
            QCOMPARE(row[sheet.fieldIndex(u"p_first_answer"_s)].toString(), store::unansweredText);
            QCOMPARE(row[sheet.fieldIndex(u"p_do_yn"_s)].toInt(), 0);
            // fillChapter gives single-choice and true/false questions 0.5 points.
            QCOMPARE(row[sheet.fieldIndex(u"p_score"_s)].toDouble(), 0.5);
        }
        // tmp holds exactly the joined rows of the page.
        const QString join = u"select a.*, b.*, c.*, d.* from ma_id a,cap_id b,ex_page_id c,test_page d"
                             " where a.m_id=b.m_id and b.c_id=c.c_id and c.p_id=d.p_id and d.page_id=?"
                             " order by c.p_type, d.rowid"_s;
        // The join orders by type and then by insertion order into test_page.
        QCOMPARE(bank.db().query(u"select * from tmp"_s).rows(), bank.db().query(join, {pageId}).rows());
        // The page view, with its columns narrowed to c_p_id, must list the page in the same
        // order.
        QCOMPARE(test::columnValues(bank.db(), practice::pageViewQuery().replace(u"*"_s, u"c_p_id"_s), {pageId}),
                 expected);
    }

    // Two builds within one second (the clock stands still here) make two
    // whole pages, each with an id of its own.
    void buildsInOneSecondMakeTwoWholePages()
    {
        test::FixtureBank bank;
        bank.fillChapter(chapterTypes);
        const BuildResult first = build(bank, {u"3"_s, u"0"_s, u"2"_s}, false);
        const BuildResult second = build(bank, {u"3"_s, u"0"_s, u"2"_s}, true);
        QCOMPARE(first.pageId, pageId);
        // The second build at the same fixed time takes the next second, so the two ids stay
        // distinct.
        QCOMPARE(second.pageId, u"20261212103006"_s);
        for (const QString &id : {first.pageId, second.pageId})
            QCOMPARE(bank.db().scalar(u"select count(*) from test_page where page_id=?"_s, {id}).toInt(), 5);
        // tmp is replaced by the latest page's rows, not added to.
        QCOMPARE(test::columnValues(bank.db(), u"select distinct page_id from tmp"_s), QStringList{second.pageId});
        QCOMPARE(bank.db().scalar(u"select count(*) from tmp"_s).toInt(), 5);
    }

    void countsBeyondTheChapterTakeWhatThereIs()
    {
        test::FixtureBank bank;
        bank.fillChapter(chapterTypes);
        // Asking for 50 true/false of 5 yields 5, so 12 + 5 = 17 with no refusal.
        const BuildResult result = build(bank, {u"12"_s, u"0"_s, u"50"_s}, false);
        QCOMPARE(result.questions, 17);
    }

    void shuffledPageIsAPermutation()
    {
        test::FixtureBank bank;
        bank.fillChapter(chapterTypes);
        const BuildResult result = build(bank, {u"12"_s, u"0"_s, u"5"_s}, true);
        QCOMPARE(result.questions, 17);
        // shuffleOrder holds 1-based positions into tmp_id's rows; sorted, they must be exactly 1
        // to 17.
        QList<int> sorted = result.shuffleOrder;
        std::sort(sorted.begin(), sorted.end());
        QList<int> oneToN(17);
        std::iota(oneToN.begin(), oneToN.end(), 1);
        QCOMPARE(sorted, oneToN);

        // The answer sheet is made in the drawn order of tmp_id's rows.
        const QStringList ids = test::columnValues(bank.db(), u"select p_id from tmp_id"_s);
        QStringList drawn;
        for (int n : result.shuffleOrder)
            drawn.append(ids[n - 1]);
        QCOMPARE(test::columnValues(bank.db(), u"select p_id from test_page where page_id=?"_s, {pageId}), drawn);
        // With seed 7 the draw differs from table order, so the sheet check above is not met by an
        // unshuffled page.
        QVERIFY(drawn != ids);
        // The view keeps the types together and the drawn order within each.
        QStringList singles;
        for (const QString &id : drawn) {
            if (bank.db().scalar(u"select p_type from ex_page_id where p_id=?"_s, {id}).toString() == u"1"_s)
                singles.append(id);
        }
        // The first 12 rows of the view are the single-choice questions, kept in the order they
        // were drawn.
        QCOMPARE(test::columnValues(bank.db(), practice::pageViewQuery().replace(u"*"_s, u"c_p_id"_s), {pageId})
                     .mid(0, 12),
                 singles);
    }

    void shuffleIsUniform()
    {
        // Each of the 6 orders of 3 questions comes up about equally often.
        QRandomGenerator random(12345);
        QHash<QList<int>, int> seen;
        const int draws = 6000;
        for (int i = 0; i < draws; ++i)
            ++seen[store::drawShuffleOrder(3, random)];
        QCOMPARE(seen.size(), 6);
        // Each order is expected 1000 times; 850 to 1150 is about five standard deviations (about
        // 29) on either side, so a fair draw fails only by extreme chance.
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            QVERIFY2(it.value() > 850 && it.value() < 1150, qPrintable(QString::number(it.value())));
    }

    void refusalsWriteNothing_data()
    {
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("badBox");
        QTest::newRow("000") << QStringList{u"0"_s, u"0"_s, u"0"_s} << int(BuildResult::Status::AllZero) << -1;
        // Leading zeros still read as zero.
        QTest::newRow("00 is zero too") << QStringList{u"00"_s, u"0"_s, u"0"_s}
                                        << int(BuildResult::Status::AllZero) << -1;
        // badBox is the 0-based index of the refused box, and -1 when the refusal is for all
        // zeros.
        QTest::newRow("text") << QStringList{u"3"_s, u"abc"_s, u"0"_s} << int(BuildResult::Status::NotANumber) << 1;
        QTest::newRow("negative") << QStringList{u"-1"_s, u"2"_s, u"0"_s}
                                  << int(BuildResult::Status::NotANumber) << 0;
        QTest::newRow("empty") << QStringList{u"3"_s, u"0"_s, QString()} << int(BuildResult::Status::NotANumber)
                               << 2;
        // Only whole non-negative numbers are accepted; a fraction is refused like text.
        QTest::newRow("fraction") << QStringList{u"1.5"_s, u"0"_s, u"0"_s}
                                  << int(BuildResult::Status::NotANumber) << 0;
    }
    void refusalsWriteNothing()
    {
        QFETCH(QStringList, counts);
        QFETCH(int, status);
        QFETCH(int, badBox);
        test::FixtureBank bank;
        bank.fillChapter(chapterTypes);
        // An earlier row in tmp_id must survive a refusal, which shows the refusal did not touch
        // the table.
        bank.db().exec(u"insert into tmp_id values ('old', 1)"_s);
        const BuildResult result = build(bank, counts, false);
        QCOMPARE(int(result.status), status);
        QCOMPARE(result.badBox, badBox);
        QCOMPARE(test::columnValues(bank.db(), u"select p_id from tmp_id"_s), QStringList{u"old"_s});
        QCOMPARE(bank.db().scalar(u"select count(*) from test_page"_s).toInt(), 0);
    }

    void failedBuildLeavesNoHalfPage()
    {
        test::FixtureBank bank;
        bank.fillChapter(chapterTypes);
        bank.db().exec(u"insert into tmp_id values ('old', 1)"_s);
        // The trigger makes every insert into tmp fail partway through the build, which surfaces
        // as platform::DbError.
        bank.db().exec(u"create trigger refuse before insert on tmp begin select raise(abort, 'disk full'); end"_s);
        QVERIFY_THROWS_EXCEPTION(platform::DbError, build(bank, {u"3"_s, u"0"_s, u"2"_s}, true));
        // test_page stays empty and tmp_id keeps its old row, so writes made before the failure
        // are not kept.
        QCOMPARE(bank.db().scalar(u"select count(*) from test_page"_s).toInt(), 0);
        QCOMPARE(test::columnValues(bank.db(), u"select p_id from tmp_id"_s), QStringList{u"old"_s});
    }
};

CORVASSE_TEST_CLASS(PageBuilderTest)
#include "tst_page_builder.moc"
