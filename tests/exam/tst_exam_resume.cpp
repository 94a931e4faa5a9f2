// Which exam pages are offered to be continued, and how they are continued.

#include "exam/exam_builder.h"
#include "exam/exam_resume.h"
#include "exam/exam_scoring.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

// Fixed start time for every built page; the second test builds its newer page 600 seconds after
// it, so the two pages differ in age.
const QDateTime started(QDate(2026, 3, 14), QTime(9, 0, 0));

// Every field gets a fixed value so the second test can compare what resumeOpening returns with
// what was recorded, field by field.
exam::ExamClock clockOf(const QString &pageId)
{
    exam::ExamClock c;
    c.pageId = pageId;
    c.pageTitle = u"模拟考试"_s;
    c.startTime = u"2026/3/14 9:00:00"_s;
    c.scoreText = u"2.5"_s;
    c.minutesLeft = 17;
    c.minuteTicks = 42;
    // 3 h and 5 s, that is 10805 seconds, checked unchanged as elapsedSeconds after resuming.
    c.elapsedSeconds = 3 * 3600 + 5;
    c.timed = true;
    c.fontSize = 14;
    return c;
}

} // namespace

class ExamResumeTest : public QObject
{
    Q_OBJECT

private slots:
    // Only the row with no ending, a window that simply stopped, expects its page to be offered;
    // submitting, leaving, deleting its answer rows or writing a page_total row each withdraw the
    // offer.
    void interruptedPages_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("offered");
        QTest::newRow("the window ended by a crash") << QString() << true;
        QTest::newRow("submitted") << u"submit"_s << false;
        QTest::newRow("left with 取消") << u"leave"_s << false;
        QTest::newRow("a clock without answer rows") << u"no rows"_s << false;
        QTest::newRow("a result written some other way") << u"total"_s << false;
    }
    // One page is built and its clock recorded before the ending is applied, so each row starts
    // from a page that would otherwise be offered.
    void interruptedPages()
    {
        QFETCH(QString, ending);
        QFETCH(bool, offered);
        test::FixtureBank bank;
        bank.fillChapter(u"1231"_s, test::paper(u"P1"_s));
        const platform::Database &db = bank.db();
        const QString pageId = exam::buildFixedExam(db, u"P1"_s, started).pageId;
        exam::recordExamClock(db, clockOf(pageId));
        if (ending == u"submit"_s)
            exam::submitPage(db, pageId, u"1分"_s, u"模拟考试"_s);
        else if (ending == u"leave"_s)
            exam::leaveExamPage(db, pageId);
        else if (ending == u"no rows"_s)
            db.exec(u"delete from test_page where page_id=?"_s, {pageId});
        else if (ending == u"total"_s)
            db.exec(u"insert into page_total (page_id) values (?)"_s, {pageId});
        const QList<exam::ExamClock> pages = exam::interruptedExams(db);
        QCOMPARE(pages.size(), offered ? 1 : 0);
        if (ending == u"submit"_s) // a submitted page keeps no clock
            QCOMPARE(db.scalar(u"select count(*) from exam_clock"_s).toInt(), 0);
    }

    // Two pages of the same paper get clocks; the newer one is recorded twice with changed values
    // to show the later record wins.
    void clockIsKeptAndContinuedAsRecorded()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"12"_s, test::paper(u"P1"_s));
        const platform::Database &db = bank.db();
        const QString older = exam::buildFixedExam(db, u"P1"_s, started).pageId;
        const QString newer = exam::buildFixedExam(db, u"P1"_s, started.addSecs(600)).pageId;
        exam::recordExamClock(db, clockOf(older));
        exam::ExamClock c = clockOf(newer);
        exam::recordExamClock(db, c);
        c.minutesLeft = 16; // a later record rewrites the row
        c.timed = false;
        exam::recordExamClock(db, c);

        // Two pages, not three: the second record of the newer page replaced its row rather than
        // adding one.
        const QList<exam::ExamClock> pages = exam::interruptedExams(db);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages[0].pageId, newer); // newest first
        QCOMPARE(pages[1].pageId, older);
        // minutes comes out as 16 and timed as false, the values of the last record, while the
        // other fields keep clockOf's values.
        const exam::ExamOpening opening = exam::resumeOpening(pages[0]);
        QCOMPARE(opening.pageId, newer);
        QCOMPARE(opening.pageTitle, u"模拟考试"_s);
        QCOMPARE(opening.startTime, u"2026/3/14 9:00:00"_s);
        QCOMPARE(opening.scoreText, u"2.5"_s);
        QCOMPARE(opening.minutes, 16);
        QCOMPARE(opening.minuteTicks, 42);
        QCOMPARE(opening.elapsedSeconds, 3 * 3600 + 5);
        QCOMPARE(opening.timed, false);
        QCOMPARE(opening.fontSize, 14);
        QVERIFY(opening.resumable);
        QVERIFY(opening.rowCondition.isEmpty());

        // The older page still holds timed with 17 minutes left, so its question names the time;
        // the newer, untimed page's question leaves it out.
        QVERIFY(exam::resumeQuestion(pages[1], 1, 2).contains(u"剩余时间 17 分钟"_s));
        QVERIFY(!exam::resumeQuestion(pages[0], 1, 2).contains(u"剩余时间"_s)); // untimed
    }
};

CORVASSE_TEST_CLASS(ExamResumeTest)
#include "tst_exam_resume.moc"
