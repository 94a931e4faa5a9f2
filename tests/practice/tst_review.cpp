// The reviews of an ended practice page: what each one shows, its refusals,
// and the reset of 重新练习.

#include "platform/database.h"
#include "practice/page_builder.h"
#include "practice/practice_session.h"
#include "practice/review.h"
#include "store/bank.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;
using practice::PracticeMode;

namespace {

// A chapter page of ten single-choice questions: q1, q2 wrong; q3-q5 right;
// q6-q10 unanswered. q1 is marked and starred; tmp holds the page.
QString tenQuestionPage(const test::FixtureBank &bank, const QStringList &wrong = {u"q1"_s, u"q2"_s},
                        const QStringList &right = {u"q3"_s, u"q4"_s, u"q5"_s})
{
    // Every question of chapter C1 is filled in first, so the page built below has questions to
    // draw from.
    bank.fillChapter(u"1111111111"_s);
    // A fixed seed makes the random draw the same on each run, so the tests can name rows q1 to
    // q10.
    QRandomGenerator random(1);
    const practice::BuildResult built = practice::buildChapterPage(
        bank.db(), {u"C1"_s, {u"10"_s, u"0"_s, u"0"_s}, false, QDateTime(QDate(2026, 3, 14), QTime(9, 0))},
        random);
    // A wrong row is answered and done but has p_real_yn=0. Rightness is read from that flag, not
    // from the letter: B and A only make the two kinds differ.
    for (const QString &id : wrong)
        bank.db().exec(u"update test_page set p_a=1, p_answer='B', p_first_answer='B', p_do_yn=1,"
                       " p_real_yn=0 where p_id=?"_s, {id});
    for (const QString &id : right)
        bank.db().exec(u"update test_page set p_a=1, p_answer='A', p_first_answer='A', p_do_yn=1,"
                       " p_real_yn=1 where p_id=?"_s, {id});
    // Only q1 is marked and starred. practiceAgainResetsAnswersAndKeepsMarks reads these flags
    // from the first row by rowid, so it relies on q1 being stored first.
    bank.db().exec(u"update test_page set p_mask=1, p_ok_mask=1 where p_id='q1'"_s);
    // tmp always gets ticks on q1 to q5, whatever lists are passed in. It never gets p_real_yn, so
    // the reviews below are expected to take rightness from test_page.
    bank.db().exec(u"update tmp set d_p_a=1, p_do_yn=1 where c_p_id in ('q1','q2','q3','q4','q5')"_s);
    return built.pageId;
}

// The rows are read through a session opened on the review's own query and parameters, in the
// order that query gives. The QCOMPARE on the id list therefore checks order as well as
// membership.
QStringList shownIds(const test::FixtureBank &bank, const practice::PracticeReview &review)
{
    practice::PracticeSession session(bank.db());
    session.open(review.viewQuery, review.viewParams);
    QStringList ids;
    for (int row = 0; row < session.rowCount(); ++row)
        ids.append(session.field(row, u"c_p_id"_s).toString());
    return ids;
}

} // namespace

class ReviewTest : public QObject
{
    Q_OBJECT

private slots:
    void eachReviewShowsItsRows_data()
    {
        // The mode is kept as an int and cast back to PracticeMode in the test function.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("wrong") << int(PracticeMode::WrongAnswers) << QStringList{u"q1"_s, u"q2"_s};
        QTest::newRow("right") << int(PracticeMode::RightAnswers) << QStringList{u"q3"_s, u"q4"_s, u"q5"_s};
        QTest::newRow("unanswered") << int(PracticeMode::Unanswered)
                                    << QStringList{u"q6"_s, u"q7"_s, u"q8"_s, u"q9"_s, u"q10"_s};
        QStringList all;
        for (int i = 1; i <= 10; ++i)
            all.append(u"q%1"_s.arg(i));
        QTest::newRow("all answers") << int(PracticeMode::AllAnswers) << all;
        // Practising again shows every question, the same set as AllAnswers.
        QTest::newRow("again") << int(PracticeMode::PracticeAgain) << all;
    }
    void eachReviewShowsItsRows()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, ids);
        test::FixtureBank bank;
        const QString page = tenQuestionPage(bank);
        const practice::PracticeReview review = practice::prepareReview(bank.db(), PracticeMode(mode), page);
        // An empty refusal means the review may open. The question count it reports must match the
        // rows its query really yields.
        QVERIFY(review.refusal.isEmpty());
        QCOMPARE(review.questions, ids.size());
        QCOMPARE(shownIds(bank, review), ids);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("wrong");
        QTest::addColumn<QStringList>("right");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        const QStringList none;
        QStringList all;
        for (int i = 1; i <= 10; ++i)
            all.append(u"q%1"_s.arg(i));
        // With all ten right there is nothing wrong and nothing left unanswered, so both of those
        // reviews refuse, each with its own text.
        QTest::newRow("all right: no wrong") << none << all << int(PracticeMode::WrongAnswers)
                                             << u"当前无错误记录或全部未做完,请考虑是否进行练习..."_s;
        QTest::newRow("all right: none left") << none << all << int(PracticeMode::Unanswered)
                                              << u"恭喜!....当前记录全部已做完...."_s;
        // Here q1 is wrong and the rest are unanswered, so the right-answers review has nothing to
        // show.
        QTest::newRow("none right") << QStringList{u"q1"_s} << none << int(PracticeMode::RightAnswers)
                                    << u"对不起!....当前全是错误记录,请点击重新进行练习"_s;
    }
    void refusals()
    {
        QFETCH(QStringList, wrong);
        QFETCH(QStringList, right);
        QFETCH(int, mode);
        QFETCH(QString, message);
        test::FixtureBank bank;
        const QString page = tenQuestionPage(bank, wrong, right);
        QCOMPARE(practice::prepareReview(bank.db(), PracticeMode(mode), page).refusal, message);
    }

    void noPageYetOpensNothing()
    {
        test::FixtureBank bank;
        // An empty page id stands for no ended page. Each of these three modes refuses with the
        // shared noPageText.
        for (const PracticeMode mode : {PracticeMode::WrongAnswers, PracticeMode::AllAnswers, PracticeMode::PracticeAgain})
            QCOMPARE(practice::prepareReview(bank.db(), mode, QString()).refusal,
                     QString::fromUtf16(practice::noPageText));
    }

    void practiceAgainResetsAnswersAndKeepsMarks()
    {
        test::FixtureBank bank;
        const QString page = tenQuestionPage(bank);
        practice::resetPracticePage(bank.db(), page);
        const platform::RowSet rows = bank.db().query(
            u"select p_answer, p_do_yn, p_real_yn, p_a, p_mask, p_ok_mask, p_first_answer from test_page"
            " where page_id=? order by rowid"_s,
            {page});
        // Every row of the page is back to the unanswered text, with its done, right and p_a flags
        // cleared.
        for (const QVariantList &row : rows.rows()) {
            QCOMPARE(row[0].toString(), store::unansweredText);
            QVERIFY(!row[1].toBool() && !row[2].toBool() && !row[3].toBool());
        }
        QVERIFY(rows.rows()[0][4].toBool() && rows.rows()[0][5].toBool()); // q1's mark and star
        // The first answer survives the reset: q1 keeps the B that the helper stored.
        QCOMPARE(rows.rows()[0][6].toString(), u"B"_s);                     // and its first answer
        // tmp, which the question list reads: the ticks and the answers wiped too.
        QCOMPARE(bank.db().scalar(u"select count(*) from tmp where d_p_a"_s).toInt(), 0);
        QCOMPARE(bank.db().scalar(u"select count(*) from tmp where p_do_yn or p_real_yn"_s).toInt(), 0);
        // All ten tmp rows carry the unanswered text, not only the five that were ticked.
        QCOMPARE(bank.db().scalar(u"select count(*) from tmp where p_answer=?"_s, {store::unansweredText}).toInt(), 10);
    }

    void practiceAgainOfAPageNoLongerInTmpCopiesItBack()
    {
        test::FixtureBank bank;
        const QString page = tenQuestionPage(bank);
        // Once tmp is emptied, a practice-again review copies the page back into it. The ten new
        // rows all start undone.
        bank.db().exec(u"delete from tmp"_s);
        const practice::PracticeReview review = practice::prepareReview(bank.db(), PracticeMode::PracticeAgain, page);
        QCOMPARE(review.questions, 10);
        QCOMPARE(bank.db().scalar(u"select count(*) from tmp where page_id=? and p_do_yn=0"_s, {page}).toInt(), 10);
    }

    void aResetThatFailsChangesNothing()
    {
        test::FixtureBank bank;
        const QString page = tenQuestionPage(bank);
        // The second half of the reset fails.
        bank.db().exec(u"create trigger refuse before update on tmp begin select raise(abort, 'no'); end"_s);
        QVERIFY_THROWS_EXCEPTION(platform::DbError, practice::resetPracticePage(bank.db(), page));
        QCOMPARE(bank.db().scalar(u"select count(*) from test_page where p_do_yn"_s).toInt(), 5);
        QCOMPARE(bank.db().scalar(u"select count(*) from test_page where p_answer=?"_s, {store::unansweredText}).toInt(), 5);
    }
};

CORVASSE_TEST_CLASS(ReviewTest)
#include "tst_review.moc"
