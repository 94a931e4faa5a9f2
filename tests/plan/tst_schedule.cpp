// The review schedule: answers on given days give the due days, the steps
// and the wrong-answer book; recording an answer keeps it, and a bank whose
// records came before it gets it filled from them.

#include "platform/database.h"
#include "store/bank.h"
#include "store/page_records.h"
#include "store/review_schedule.h"
#include "store/schema.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

// Every event day in the strings and every expected due day below is an offset from this date, so
// a due of 55 means 55 days after it.
const QDate day0(2026, 3, 2);

// Answers written as "<day>R" (right, answer "A"), "<day>W" (wrong, "B"),
// "<day>X" (wrong, "C"), "<day>U" (right but unsure); "=" after it: on the
// page of the answer before, else on a page of its own.
std::optional<store::Schedule> fold(const QString &events)
{
    // Starts empty so the first event is folded into no earlier schedule; each later event is
    // folded into the schedule the one before returned.
    std::optional<store::Schedule> s;
    // Pages are numbered from 1 and each token without a trailing "=" opens the next page, so "0W
    // 0X=" puts both answers on P1 and "0W 3W" puts them on P1 and P2.
    int page = 0;
    for (const QString &token : events.split(u' ', Qt::SkipEmptyParts)) {
        const bool samePage = token.endsWith(u'=');
        const QString event = samePage ? token.chopped(1) : token;
        // Everything before the kind letter is the day, e.g. "25R" gives 25 and "0W=" (after the
        // "=" is dropped) gives 0.
        const int day = event.chopped(1).toInt();
        const QChar kind = event.back();
        if (!samePage)
            ++page;
        // R and U both answer "A", so only W and X give different answers; that lets "0W 0W=" save
        // the same answer twice and "0W 0X=" save two different wrong ones.
        const QString answer = kind == u'W' ? u"B"_s : kind == u'X' ? u"C"_s : u"A"_s;
        const bool right = kind == u'R' || kind == u'U';
        s = store::nextSchedule(s, {u"P%1"_s.arg(page), answer, right, kind == u'U', day0.addDays(day)});
    }
    // An empty or blank events string gives nullopt, so every data row must hold at least one
    // token before the tests dereference the result.
    return s;
}

} // namespace

class ScheduleTest : public QObject
{
    Q_OBJECT

private slots:
    void answersSetTheDueDay_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("due"); // days after day0
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("misses");
        QTest::addColumn<int>("answers");
        QTest::newRow("first answer right") << u"0R"_s << 1 << 1 << 0 << 1;
        QTest::newRow("first answer wrong") << u"0W"_s << 1 << 0 << 1 << 1;
        // The right answers fall on days 0, 1, 4, 11 and 25 (gaps 1, 3, 7, 14), so the fifth
        // step's gap of 30 puts the due day at 25 + 30 = 55.
        QTest::newRow("right answers push it 1, 3, 7, 14, 30 days")
            << u"0R 1R 4R 11R 25R"_s << 25 + 30 << 5 << 0 << 5;
        QTest::newRow("after the fifth step the gap stays 30") << u"0R 1R 4R 11R 25R 55R"_s << 85 << 5 << 0 << 6;
        // The wrong answer on day 4 drops the step to 0 and makes it due on day 5.
        QTest::newRow("a wrong answer makes it due tomorrow") << u"0R 1R 4W"_s << 5 << 0 << 1 << 3;
        QTest::newRow("right on the day of a wrong stays due tomorrow") << u"0W 0R"_s << 1 << 0 << 1 << 2;
        QTest::newRow("then right the next day moves one step") << u"0W 0R 1R"_s << 2 << 1 << 1 << 3;
        QTest::newRow("right twice on one day moves once") << u"0R 0R"_s << 1 << 1 << 0 << 2;
        // The unsure answer on day 1 gives due day 2 and step 0 as a wrong one would, yet counts
        // no miss.
        QTest::newRow("unsure right is scheduled as wrong") << u"0R 1U"_s << 2 << 0 << 0 << 2;
        QTest::newRow("the same answer saved again changes nothing") << u"0W 0W="_s << 1 << 0 << 1 << 1;
        QTest::newRow("another wrong answer on the same page is one miss") << u"0W 0X="_s << 1 << 0 << 1 << 2;
        // The misses come from separate pages, so both count; the last one on day 3 makes it due
        // on day 4.
        QTest::newRow("a wrong answer on another page is a second miss") << u"0W 3W"_s << 4 << 0 << 2 << 2;
        QTest::newRow("a wrong answer corrected on the same page") << u"0W 0R="_s << 1 << 0 << 1 << 2;
    }
    void answersSetTheDueDay()
    {
        QFETCH(QString, events);
        QFETCH(int, due);
        QFETCH(int, step);
        QFETCH(int, misses);
        QFETCH(int, answers);
        const store::Schedule s = *fold(events);
        // dueDay is held as a Julian day number, so subtracting day0's gives the offset used in
        // the data.
        QCOMPARE(s.dueDay - day0.toJulianDay(), due);
        QCOMPARE(s.step, step);
        QCOMPARE(s.misses, misses);
        QCOMPARE(s.answers, answers);
    }

    void masteryNeedsTwoDaysAfterTheLastWrongAnswer_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<bool>("inBook");
        QTest::newRow("never wrong is not in the book") << u"0R 1R"_s << false;
        QTest::newRow("wrong once") << u"0W"_s << true;
        QTest::newRow("right on one day twice is not mastered") << u"0W 1R 1R"_s << true;
        QTest::newRow("right on two days is mastered") << u"0W 1R 2R"_s << false;
        QTest::newRow("right on the day of the wrong does not count") << u"0W 0R 1R"_s << true;
        QTest::newRow("unsure answers do not count") << u"0W 1U 2U"_s << true;
        QTest::newRow("wrong again after mastery") << u"0W 1R 2R 3W"_s << true;
        // After the wrong answer on day 3, the right answers on days 4 and 6 are on two distinct
        // later days, which is enough to leave the book.
        QTest::newRow("mastered again two days later") << u"0W 1R 2R 3W 4R 6R"_s << false;
    }
    void masteryNeedsTwoDaysAfterTheLastWrongAnswer()
    {
        QFETCH(QString, events);
        QFETCH(bool, inBook);
        const store::Schedule s = *fold(events);
        QCOMPARE(s.inWrongBook(), inBook);
        // Mastery is leaving the book after at least one miss, so a question never answered wrong
        // is neither in the book nor mastered.
        QCOMPARE(s.mastered(), s.misses > 0 && !inBook);
    }

    void recordingAnAnswerKeepsTheSchedule()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"13"_s);
        // Both questions start unanswered on a page whose id carries 2026-03-02.
        bank.addAnswer(u"20260302090000"_s, u"q1"_s, store::unansweredText, false, false, 0.5);
        bank.addAnswer(u"20260302090000"_s, u"q2"_s, store::unansweredText, false, false, 0.5);
        const QDate day(2026, 3, 3); // the page was made the day before
        store::recordAnswer(bank.db(), {u"20260302090000"_s, u"q1"_s, {}, u"B"_s, false, day});
        // The extra trailing flag marks this right answer unsure, which is why q2 is due the next
        // day while still counting as right with no miss.
        store::recordAnswer(bank.db(), {u"20260302090000"_s, u"q2"_s, {}, u"A"_s, true, day, true});
        const auto q1 = store::readSchedule(bank.db(), u"q1"_s);
        const auto q2 = store::readSchedule(bank.db(), u"q2"_s);
        QVERIFY(q1 && q2);
        QCOMPARE(q1->dueDay, day.addDays(1).toJulianDay());
        QCOMPARE(q1->misses, 1);
        QVERIFY(!q1->lastRight);
        QCOMPARE(q2->dueDay, day.addDays(1).toJulianDay()); // unsure
        QVERIFY(q2->lastRight);
        QCOMPARE(q2->misses, 0);

        // Without a day, the answer counts on its page's day.
        store::recordAnswer(bank.db(), {u"20260302090000"_s, u"q1"_s, {}, u"A"_s, true});
        // The page id's date, 2026-03-02, becomes the answer's day.
        QCOMPARE(store::readSchedule(bank.db(), u"q1"_s)->lastDay, QDate(2026, 3, 2).toJulianDay());

        // The schedule goes with the answer: a failing write leaves neither.
        bank.db().exec(u"create trigger refuse before insert on review_schedule begin select raise(abort, 'no'); end"_s);
        // Emptying the table means the next recordAnswer has to insert a schedule row, which the
        // trigger refuses.
        bank.db().exec(u"delete from review_schedule"_s);
        QVERIFY_THROWS_EXCEPTION(platform::DbError,
                                 store::recordAnswer(bank.db(), {u"20260302090000"_s, u"q2"_s, {}, u"B"_s, false, day}));
        // The page still holds q2's earlier "A", so the answer's write was rolled back with the
        // schedule's.
        QCOMPARE(bank.db().scalar(u"select p_answer from test_page where p_id='q2'"_s).toString(), u"A"_s);
    }

    void aBankWithRecordsGetsItsScheduleOnce()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"111"_s);
        // q1: wrong on the 2nd, right on the 3rd and the 5th (mastered);
        // q2: right on the 2nd; q3: never answered.
        bank.addAnswer(u"20260302100000"_s, u"q1"_s, u"B"_s, true, false, 0.5);
        bank.addAnswer(u"20260302100000"_s, u"q2"_s, u"A"_s, true, true, 0.5);
        bank.addAnswer(u"20260302100000"_s, u"q3"_s, store::unansweredText, false, false, 0.5);
        bank.addAnswer(u"20260303100000"_s, u"q1"_s, u"A"_s, true, true, 0.5);
        bank.addAnswer(u"20260305100000"_s, u"q1"_s, u"A"_s, true, true, 0.5);
        // Without the table, the bank looks like one whose records came before the schedule.
        bank.db().exec(u"drop table review_schedule"_s);

        store::addMissingTables(bank.db());
        const auto q1 = store::readSchedule(bank.db(), u"q1"_s);
        QVERIFY(q1);
        // q1 was answered B, A, A; q3's unanswered row does not count as an answer.
        QCOMPARE(q1->answers, 3);
        QCOMPARE(q1->misses, 1);
        QVERIFY(q1->mastered());
        QCOMPARE(q1->step, 2);
        // Wrong on the 2nd gives step 0, right on the 3rd gives step 1, and right on the 5th gives
        // step 2 with a gap of 3, so it is due on the 8th.
        QCOMPARE(q1->dueDay, QDate(2026, 3, 8).toJulianDay());
        // One right answer on the 2nd is step 1, due a day later.
        QCOMPARE(store::readSchedule(bank.db(), u"q2"_s)->dueDay, QDate(2026, 3, 3).toJulianDay());
        // A question never answered gets no schedule row.
        QVERIFY(!store::readSchedule(bank.db(), u"q3"_s));

        // Made once: a bank that has the table is not filled again.
        bank.db().exec(u"delete from review_schedule where p_id='q2'"_s);
        // The table now exists, so nothing is rebuilt from the records and the deleted row stays
        // gone.
        store::addMissingTables(bank.db());
        QVERIFY(!store::readSchedule(bank.db(), u"q2"_s));
    }
};

CORVASSE_TEST_CLASS(ScheduleTest)
#include "tst_schedule.moc"
