// The exam's logic: building fixed and random pages, answering, the
// countdown, scoring and the calculator.

#include "exam/calculator.h"
#include "exam/exam_builder.h"
#include "exam/exam_review.h"
#include "exam/exam_scoring.h"
#include "exam/exam_session.h"
#include "practice/special_sets.h"
#include "store/bank.h"
#include "support/fixture_bank.h"
#include "support/hostile_text.h"
#include "support/test_main.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

// Each page built from this moment gets an id from its date and time to the second, so the first
// fixed page here is 20260314092653.
const QDateTime now(QDate(2026, 3, 14), QTime(9, 26, 53));

// Returns one column of a page's rows in rowid order, which is the order the builder wrote them.
// The column name is pasted into the SQL with arg while the page id is bound, so only column names
// written in this test may be passed.
QStringList pageColumn(const test::FixtureBank &bank, const QString &pageId, const QString &column)
{
    return test::columnValues(bank.db(), u"select %1 from test_page where page_id=? order by rowid"_s.arg(column),
                              {pageId});
}

// A course M1 with one exam paper holding n questions of each type, and a
// practice chapter and another course whose questions must never be drawn.
void fillCourse(const test::FixtureBank &bank, int singles, int multiples, int judges)
{
    // Builds the type string from the counts; for example 2, 1, 0 gives "112", so the paper holds
    // two single-choice questions and one multiple-choice question.
    bank.fillChapter(QString(singles, u'1') + QString(multiples, u'2') + QString(judges, u'3'), test::paper(u"P1"_s), u"e"_s);
    // C1 is added without the fourth argument that papers get, and P9 belongs to course M2, so
    // neither may appear in a random exam of M1 (see the check on practice1 and other1).
    bank.addChapter(u"C1"_s, u"第一章"_s, u"M1"_s);
    bank.addQuestion(u"C1"_s, u"practice1"_s, u"1"_s, u"A"_s, 0.5);
    bank.addCourse(u"M2"_s, u"别的课程"_s);
    bank.addChapter(u"P9"_s, u"别的试卷"_s, u"M2"_s, u"2"_s);
    bank.addQuestion(u"P9"_s, u"other1"_s, u"1"_s, u"A"_s, 0.5);
}

// Paper P1: q1-q3 single choice (right: A), q4 true/false (right: B), half
// a point each. The answers given per question: r right, w wrong, - none;
// q3 is marked.
QString answeredPage(const test::FixtureBank &bank, const QString &answers = u"rw--"_s)
{
    // With the default "rw--", q1 is answered right, q2 wrong, and q3 and q4 are left unanswered.
    // That gives the reviews 0.5 right, 1.5 wrong or unanswered and 2.0 in all.
    bank.fillChapter(u"1113"_s, test::paper(u"P1"_s));
    const exam::ExamPage page = exam::buildFixedExam(bank.db(), u"P1"_s, now);
    exam::ExamSession session(bank.db());
    session.open(page.pageId);
    // Each row is moved to even when it is skipped, so the loop always ends on the last row before
    // q3 is marked.
    for (int row = 0; row < 4; ++row) {
        session.moveTo(row);
        const bool judge = row == 3;
        const QChar given = answers[row];
        if (given == u'-')
            continue;
        // The tick index follows from the rule that right is A (index 0) except on the true/false
        // row, where right is B. Single right: true == true, so index 0; single wrong: index 1;
        // true/false right: true == false, so index 1 (B); true/false wrong: index 0 (A).
        store::Ticks ticks{};
        // Right is A (single) or B (true/false); wrong is the other one.
        ticks[(given == u'r') == !judge ? 0 : 1] = true;
        session.check(ticks);
    }
    // Marks q3, which is row 2, after the answers are given. The retake test expects this mask to
    // outlive the reset.
    session.moveTo(2);
    session.mark();
    return page.pageId;
}

} // namespace

class ExamLogicTest : public QObject
{
    Q_OBJECT

private slots:
    void fixedPaperTakesEveryQuestionByType()
    {
        test::FixtureBank bank;
        // Types "3121" put q2 and q4 as single choice, q3 as multiple choice and q1 as true/false.
        // The page lists them by type and then in table order (q2, q4, q3, q1), and its full score
        // is 0.5 + 0.5 + 1 + 0.5 = 2.5.
        bank.fillChapter(u"3121"_s, test::paper(u"P1"_s));
        const exam::ExamPage page = exam::buildFixedExam(bank.db(), u"P1"_s, now);
        QCOMPARE(page.pageId, u"20260314092653"_s);
        QCOMPARE(page.questions, 4);
        QCOMPARE(page.fullScore, 2.5);
        QCOMPARE(pageColumn(bank, page.pageId, u"p_id"_s), (QStringList{u"q2"_s, u"q4"_s, u"q3"_s, u"q1"_s}));
        // Every question starts with the unanswered text both as its answer and as its first
        // answer.
        QCOMPARE(pageColumn(bank, page.pageId, u"p_answer"_s), QStringList(4, store::unansweredText));
        QCOMPARE(pageColumn(bank, page.pageId, u"p_first_answer"_s), QStringList(4, store::unansweredText));
        QCOMPARE(pageColumn(bank, page.pageId, u"p_score"_s), (QStringList{u"0.5"_s, u"0.5"_s, u"1"_s, u"0.5"_s}));
        // No question starts done, right, marked or with any option ticked.
        QCOMPARE(bank.db().scalar(u"select count(*) from test_page where p_do_yn or p_real_yn or p_mask"
                                  " or p_a or p_b or p_c or p_d or p_e or p_f"_s).toInt(), 0);

        // A second exam in the same second is a page of its own.
        const exam::ExamPage again = exam::buildFixedExam(bank.db(), u"P1"_s, now);
        // The clash with the first page's id moves this one second on. The first page keeps its
        // four rows, so the earlier exam is not overwritten.
        QCOMPARE(again.pageId, u"20260314092654"_s);
        QCOMPARE(pageColumn(bank, page.pageId, u"p_id"_s).size(), 4);
    }

    void randomExamDrawsFromTheWholePool_data()
    {
        QTest::addColumn<int>("singles");
        QTest::addColumn<int>("multiples");
        QTest::addColumn<int>("judges");
        QTest::addColumn<QList<int>>("expected");
        // The rows show the caps at 60 single-choice, 40 multiple-choice and 60 true/false
        // questions: 200, 45 and 61 are cut to 60, 40 and 60. Counts under a cap are taken whole,
        // and a type with none gives none.
        QTest::newRow("above the limits") << 200 << 45 << 61 << QList<int>{60, 40, 60};
        QTest::newRow("below the limits") << 10 << 25 << 3 << QList<int>{10, 25, 3};
        QTest::newRow("no true/false") << 5 << 2 << 0 << QList<int>{5, 2, 0};
    }
    void randomExamDrawsFromTheWholePool()
    {
        QFETCH(int, singles);
        QFETCH(int, multiples);
        QFETCH(int, judges);
        QFETCH(QList<int>, expected);
        test::FixtureBank bank;
        fillCourse(bank, singles, multiples, judges);
        // A fixed seed makes the draw the same on every run, so a failure can be repeated.
        QRandomGenerator random(7);
        const exam::ExamPage page = exam::buildRandomExam(bank.db(), u"M1"_s, now, random);
        QCOMPARE(page.questions, expected[0] + expected[1] + expected[2]);

        const QStringList ids = pageColumn(bank, page.pageId, u"p_id"_s);
        // A set of the ids is as large as the list only if no question is drawn twice.
        QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), ids.size()); // each once
        // Neither the practice chapter's question nor the other course's question may be drawn.
        QVERIFY(!ids.contains(u"practice1"_s) && !ids.contains(u"other1"_s));
        // Types follow one another: singles, then multiples, then true/false.
        const platform::RowSet types =
            bank.db().query(u"select c.p_type from test_page d, ex_page_id c where c.p_id=d.p_id"
                            " and d.page_id=? order by d.rowid"_s,
                            {page.pageId});
        QStringList typeOrder;
        for (const QVariantList &row : types.rows())
            typeOrder.append(row.value(0).toString());
        QCOMPARE(typeOrder.join(QString()),
                 QString(expected[0], u'1') + QString(expected[1], u'2') + QString(expected[2], u'3'));
        // For the first row this is 60 × 0.5 + 40 × 1 + 60 × 0.5 = 100.
        QCOMPARE(page.fullScore, expected[0] * 0.5 + expected[1] * 1.0 + expected[2] * 0.5);
    }

    void randomExamReachesPastTheFirstRowsAndShuffles()
    {
        test::FixtureBank bank;
        fillCourse(bank, 200, 0, 0);
        QRandomGenerator random(2026);
        const exam::ExamPage page = exam::buildRandomExam(bank.db(), u"M1"_s, now, random);
        QList<int> numbers;
        for (const QString &id : pageColumn(bank, page.pageId, u"p_id"_s))
            numbers.append(id.mid(1).toInt());
        QCOMPARE(numbers.size(), 60);
        // Drawing 60 of 200 with a largest number above 60 shows the draw is not just the first 60
        // rows. An unsorted list shows the drawn questions are mixed, not left in table order.
        QVERIFY(*std::max_element(numbers.cbegin(), numbers.cend()) > 60);
        QVERIFY(!std::is_sorted(numbers.cbegin(), numbers.cend()));
    }

    void randomExamOfACourseWithoutPapersBuildsNothing()
    {
        test::FixtureBank bank;
        // The course has only a practice chapter and no paper, so the random build finds no
        // questions. It returns an empty page id and writes no rows at all.
        bank.addCourse(u"M1"_s, u"计算机基础"_s);
        bank.addChapter(u"C1"_s, u"第一章"_s, u"M1"_s);
        bank.addQuestion(u"C1"_s, u"practice1"_s, u"1"_s, u"A"_s, 0.5);
        QRandomGenerator random(1);
        const exam::ExamPage page = exam::buildRandomExam(bank.db(), u"M1"_s, now, random);
        QCOMPARE(page.questions, 0);
        QVERIFY(page.pageId.isEmpty());
        QCOMPARE(bank.db().scalar(u"select count(*) from test_page"_s).toInt(), 0);
    }

    void wholeScoresAndTexts()
    {
        // Halves round to the even neighbour: 72.5 goes to 72, 77.5 to 78 and 0.5 to 0. A value
        // that is not a half, such as 3.25, rounds to the nearest whole number.
        QCOMPARE(exam::roundHalfEven(72.5), 72);
        QCOMPARE(exam::roundHalfEven(77.5), 78);
        QCOMPARE(exam::roundHalfEven(0.5), 0);
        QCOMPARE(exam::roundHalfEven(3.25), 3);
        // The arguments are the question count, the score as text and the current question number.
        QCOMPARE(exam::progressText(160, u"72.5"_s, 1), u"(本次共计160题,共计72.5分,当前第1题)"_s);
    }

    void examMinutes_data()
    {
        QTest::addColumn<QString>("text");
        // Zero itself is refused, so value_or(0) can stand for every refusal without ambiguity.
        QTest::addColumn<int>("minutes"); // 0: refused
        QTest::newRow("preset") << u"120"_s << 120;
        QTest::newRow("one") << u"1"_s << 1;
        QTest::newRow("most") << u"600"_s << 600;
        // Blanks around the number are trimmed, while 601, negative values, fractions, words and
        // empty text are all refused.
        QTest::newRow("blanks") << u" 45 "_s << 45;
        QTest::newRow("zero") << u"0"_s << 0;
        QTest::newRow("too long") << u"601"_s << 0;
        QTest::newRow("negative") << u"-5"_s << 0;
        QTest::newRow("fraction") << u"1.5"_s << 0;
        QTest::newRow("words") << u"两小时"_s << 0;
        QTest::newRow("empty") << QString() << 0;
        // Text that starts with a number but carries more must be refused whole, not read as its
        // leading 1.
        QTest::newRow("a number, then a statement") << u"1'); delete from test_page; --"_s << 0;
        for (const test::HostileText &hostile : test::hostileTexts())
            QTest::newRow(qPrintable(u"hostile: "_s + QString::fromLatin1(hostile.name))) << hostile.text << 0;
    }
    void examMinutes()
    {
        QFETCH(QString, text);
        QFETCH(int, minutes);
        QCOMPARE(exam::examMinutes(text).value_or(0), minutes);
    }

    void answerCheckByType_data()
    {
        QTest::addColumn<QString>("pId");
        QTest::addColumn<QString>("ticks"); // letters ticked
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("shown");
        QTest::newRow("single right") << u"q1"_s << u"A"_s << u"A"_s << true << u"A"_s;
        QTest::newRow("single wrong") << u"q1"_s << u"C"_s << u"C"_s << false << u"C"_s;
        QTest::newRow("multiple right") << u"q2"_s << u"BD"_s << u"BD"_s << true << u"BD"_s;
        // A multiple-choice answer with an extra letter beyond the right BD counts as wrong, yet
        // it is stored as ticked.
        QTest::newRow("multiple part") << u"q2"_s << u"BDE"_s << u"BDE"_s << false << u"BDE"_s;
        // True/false answers are stored as letters but shown as 对 for A and 错 for B. On q3, B is
        // the right one.
        QTest::newRow("true/false B") << u"q3"_s << u"B"_s << u"B"_s << true << u"错"_s;
        QTest::newRow("true/false A") << u"q3"_s << u"A"_s << u"A"_s << false << u"对"_s;
    }
    void answerCheckByType()
    {
        QFETCH(QString, pId);
        QFETCH(QString, ticks);
        QFETCH(QString, stored);
        QFETCH(bool, right);
        QFETCH(QString, shown);
        test::FixtureBank bank;
        bank.fillChapter(u"123"_s, test::paper(u"P1"_s));
        const exam::ExamPage page = exam::buildFixedExam(bank.db(), u"P1"_s, now);
        exam::ExamSession session(bank.db());
        session.open(page.pageId);
        // Turns the question id into its row, for example q2 into row 1.
        session.moveTo(pId.mid(1).toInt() - 1);
        store::Ticks t{};
        for (const QChar letter : ticks)
            t[size_t(letter.unicode() - u'A')] = true;
        QCOMPARE(session.check(t), stored);
        const platform::RowSet row = bank.db().query(
            u"select p_answer, p_do_yn, p_real_yn, p_first_answer from test_page where p_id=?"_s, {pId});
        QCOMPARE(row.text(0), stored);
        QVERIFY(row.field(1).toBool());
        QCOMPARE(row.field(2).toBool(), right);
        // After a single answer, the first answer and the current answer are the same.
        QCOMPARE(row.text(3), stored); // the first answer
        QCOMPARE(session.question().learnerAnswer, shown);
        QCOMPARE(session.question().ticks, t);
        // Answering one of the three questions leaves two unanswered.
        QCOMPARE(session.unansweredCount(), 2);
    }

    // An exam keeps the first answer of each question, as practice does, so
    // a wrong-answer set built from its mistakes shows what was answered.
    void examAnswersKeepTheFirstAnswer()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"13"_s, test::paper(u"P1"_s));
        const exam::ExamPage page = exam::buildFixedExam(bank.db(), u"P1"_s, now);
        exam::ExamSession session(bank.db());
        session.open(page.pageId);
        // q1 is answered twice: C is kept as the first answer, while D becomes the answer.
        session.check({false, false, true, false, false, false}); // q1: C
        session.check({false, false, false, true, false, false}); // then D
        session.moveTo(1);
        session.check({true, false, false, false, false, false}); // q2: A (对)
        QCOMPARE(pageColumn(bank, page.pageId, u"p_first_answer"_s), (QStringList{u"C"_s, u"A"_s}));
        QCOMPARE(pageColumn(bank, page.pageId, u"p_answer"_s), (QStringList{u"D"_s, u"A"_s}));

        const practice::SetQuery wrong =
            practice::setQuery({practice::SpecialSet::WrongAnswers, u"M1"_s, practice::DateWindow::All, {}, now});
        // Both questions count as wrong: q1's D against the right A, and q2's A against the right
        // B.
        QCOMPARE(practice::computeSet(bank.db(), wrong).total, 2);
        const practice::SpecialPage set =
            practice::buildSpecialPage(bank.db(), wrong, practice::SpecialSet::WrongAnswers, 2, now.addSecs(60));
        QCOMPARE(pageColumn(bank, set.pageId, u"p_first_answer"_s), (QStringList{u"C"_s, u"A"_s}));

        // A retake starts the questions afresh: its first answer is the new first.
        exam::resetExamPage(bank.db(), page.pageId);
        session.open(page.pageId);
        session.check({false, true, false, false, false, false}); // q1: B
        session.check({true, false, false, false, false, false}); // then A
        // q2, not answered again, keeps the first answer of the first run.
        QCOMPARE(pageColumn(bank, page.pageId, u"p_first_answer"_s), (QStringList{u"B"_s, u"A"_s}));
    }

    void questionsShowAndKeepWhatIsRecorded()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"13"_s, test::paper(u"P1"_s));
        const exam::ExamPage page = exam::buildFixedExam(bank.db(), u"P1"_s, now);
        exam::ExamSession session(bank.db());
        session.open(page.pageId);
        // Two questions on the paper give two rows.
        QCOMPARE(session.rowCount(), 2);
        exam::ExamQuestion q = session.question();
        QCOMPARE(q.number, 1);
        QCOMPARE(q.typeName, u"单选题"_s);
        QCOMPARE(q.courseName, u"计算机基础"_s);
        QCOMPARE(q.paperName, u"试卷 P1"_s);
        QCOMPARE(q.optionShown, (std::array<bool, 6>{true, true, true, true, false, false}));
        QCOMPARE(q.explanation, u"解析 q1"_s);

        // No tick: nothing stored; an answer once given is not taken back.
        QVERIFY(session.check({}).isEmpty());
        QCOMPARE(session.unansweredCount(), 2);
        session.check({true, false, false, false, false, false});
        session.check({});
        QCOMPARE(bank.db().scalar(u"select p_answer from test_page where p_id='q1'"_s).toString(), u"A"_s);

        session.moveTo(1);
        q = session.question();
        QCOMPARE(q.typeName, u"判断题"_s);
        QCOMPARE(q.optionShown, (std::array<bool, 6>{true, true, false, false, false, false}));
        QVERIFY(!q.marked);
        session.mark();
        QVERIFY(session.question().marked);
        QVERIFY(bank.db().scalar(u"select p_mask from test_page where p_id='q2'"_s).toBool());
        // A move past the last row is ignored and the session stays on row 1.
        session.moveTo(5); // out of range: stays
        QCOMPARE(session.current(), 1);
        QVERIFY(session.onLast());
    }

    // A bank may leave the unused options of a true/false question empty
    // rather than "-": still only A and B show, and a C never counts.
    void trueFalseWithEmptyOptionsStaysTrueFalse()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"3"_s, test::paper(u"P1"_s));
        // The update blanks options C to F of every question in the bank, and this one is
        // true/false.
        bank.db().exec(u"update ex_page_id set p_c='', p_d='', p_e='', p_f=''"_s);
        const exam::ExamPage page = exam::buildFixedExam(bank.db(), u"P1"_s, now);
        exam::ExamSession session(bank.db());
        session.open(page.pageId);
        QCOMPARE(session.question().optionShown, (std::array<bool, 6>{true, true, false, false, false, false}));
        // The C tick is dropped because a true/false question only takes A or B, so only A is
        // stored.
        QCOMPARE(session.check({true, false, true, false, false, false}), u"A"_s);
        QCOMPARE(pageColumn(bank, page.pageId, u"p_answer"_s), QStringList{u"A"_s});
    }

    void countdown_data()
    {
        QTest::addColumn<int>("minutes");
        // The loop stops at 3600 ticks, so a countdown that has not ended by then is reported as
        // -1.
        QTest::addColumn<int>("ticksToTheEnd"); // -1: never within an hour
        QTest::newRow("one minute") << 1 << 60;
        QTest::newRow("two minutes") << 2 << 120;
        // A countdown of n minutes ends on tick n × 60. Zero ends on the first tick, and a
        // negative length never ends within the cap.
        QTest::newRow("zero") << 0 << 1;
        QTest::newRow("negative") << -1 << -1;
    }
    void countdown()
    {
        QFETCH(int, minutes);
        QFETCH(int, ticksToTheEnd);
        exam::ExamCountdown countdown{minutes};
        int ticks = 0;
        bool over = false;
        while (!over && ticks < 3600) {
            over = countdown.tick();
            ++ticks;
        }
        QCOMPARE(over ? ticks : -1, ticksToTheEnd);
        if (over)
            QCOMPARE(countdown.text(), u"0分钟"_s);
    }

    void submitQuestionText()
    {
        // With nothing unanswered only the question is asked. Otherwise the count and the YES/NO
        // choice are added.
        QCOMPARE(exam::submitQuestion(0), u"确定进行提交试卷吗?"_s);
        QCOMPARE(exam::submitQuestion(3),
                 u"确定进行提交试卷吗?\r\n\r\n还有:3未做!\r\n\r\n确定(YES)交卷,取消(NO)继续"_s);
    }

    void accuracyWithOneDecimal_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<double>("full");
        QTest::addColumn<QString>("text");
        QTest::newRow("77.5 of 100") << 77.5 << 100.0 << u"77.5%"_s;
        QTest::newRow("1 of 3") << 1.0 << 3.0 << u"33.3%"_s;
        // The rate is rounded to one decimal: 2 of 3 gives 66.7%. An empty page with 0 of 0 gives
        // 0.0% rather than a division by zero.
        QTest::newRow("2 of 3") << 2.0 << 3.0 << u"66.7%"_s;
        QTest::newRow("all") << 2.5 << 2.5 << u"100.0%"_s;
        QTest::newRow("nothing right") << 0.0 << 2.5 << u"0.0%"_s;
        QTest::newRow("empty page") << 0.0 << 0.0 << u"0.0%"_s;
    }
    void accuracyWithOneDecimal()
    {
        QFETCH(double, score);
        QFETCH(double, full);
        QFETCH(QString, text);
        QCOMPARE(exam::examAccuracyText(score, full), text);
    }

    void submissionWritesOneRowWithTheExactScore()
    {
        test::FixtureBank bank;
        // 3.5 points right of 5; one question unanswered.
        bank.addAnswer(u"P"_s, u"a"_s, u"A"_s, true, true, 1);
        bank.addAnswer(u"P"_s, u"b"_s, u"A"_s, true, true, 2.5);
        bank.addAnswer(u"P"_s, u"c"_s, u"B"_s, true, false, 1);
        bank.addAnswer(u"P"_s, u"d"_s, store::unansweredText, false, false, 0.5);
        store::Figures f = exam::submitPage(bank.db(), u"P"_s, u"12分5秒"_s, u"模拟考试"_s);
        QCOMPARE(f.done, 3);
        QCOMPARE(f.notDone, 1);
        QCOMPARE(f.right, 2);
        // Wrong counts 2 because the unanswered d is counted along with the wrong c.
        QCOMPARE(f.wrong, 2);
        QCOMPARE(f.score, 3.5);
        QCOMPARE(f.full, 5.0);
        QCOMPARE(bank.db().scalar(u"select p_score from page_total where page_id='P'"_s).toDouble(), 3.5);

        // Submitted again (a retake, a review): the one row takes the new figures.
        bank.db().exec(u"update test_page set p_real_yn=true, p_do_yn=true where p_id='d'"_s);
        f = exam::submitPage(bank.db(), u"P"_s, u"1小时2分5秒"_s, u"随机考试"_s);
        QCOMPARE(f.score, 4.0);
        const platform::RowSet rows =
            bank.db().query(u"select p_score, p_time, p_type, p_true, p_nothing from page_total"_s);
        QCOMPARE(rows.recordCount(), 1); // rewritten in place
        QCOMPARE(rows.field(0).toDouble(), 4.0);
        QCOMPARE(rows.text(1), u"1小时2分5秒"_s);
        QCOMPARE(rows.text(2), u"随机考试"_s);
        QCOMPARE(rows.text(3), u"3"_s);
        QCOMPARE(rows.text(4), u"0"_s);
    }

    void reviewsShowTheirRows_data()
    {
        QTest::addColumn<int>("review");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<bool>("answerPanel");
        QTest::addColumn<bool>("choice");
        // Each review names its badge image, whether the answer panel shows and whether the
        // options can be ticked. The IDs and scores follow from the default answeredPage.
        QTest::newRow("all answers") << int(exam::ExamReview::AllAnswers)
                                     << QStringList{u"q1"_s, u"q2"_s, u"q3"_s, u"q4"_s} << 2.0 << u"a_1.bmp"_s
                                     << true << false;
        QTest::newRow("right") << int(exam::ExamReview::RightAnswers) << QStringList{u"q1"_s} << 0.5
                               << QString() << true << true;
        QTest::newRow("wrong, unanswered too") << int(exam::ExamReview::WrongAnswers)
                                               << QStringList{u"q2"_s, u"q3"_s, u"q4"_s} << 1.5 << u"e_2.bmp"_s
                                               << true << true;
        QTest::newRow("unanswered") << int(exam::ExamReview::Unanswered) << QStringList{u"q3"_s, u"q4"_s} << 1.0
                                    << u"n_2.bmp"_s << false << true;
    }
    void reviewsShowTheirRows()
    {
        QFETCH(int, review);
        QFETCH(QStringList, ids);
        QFETCH(double, score);
        QFETCH(QString, badge);
        QFETCH(bool, answerPanel);
        QFETCH(bool, choice);
        test::FixtureBank bank;
        const QString page = answeredPage(bank);
        const exam::ExamReviewPlan plan = exam::prepareExamReview(bank.db(), exam::ExamReview(review), page);
        QVERIFY(plan.refusal.isEmpty());
        QCOMPARE(plan.questions, ids.size());
        QCOMPARE(plan.score, score);
        QCOMPARE(plan.badge, badge);
        QCOMPARE(plan.answerPanelShown, answerPanel);
        QCOMPARE(plan.choiceEnabled, choice);
        exam::ExamSession session(bank.db());
        // The plan's row condition limits the session to the rows of that review.
        session.open(page, plan.rowCondition);
        QStringList shown;
        for (int row = 0; row < session.rowCount(); ++row) {
            session.moveTo(row);
            // Drops the three characters 题, 目 and the space from each stem, leaving the question
            // id.
            shown.append(session.question().stem.mid(3)); // "题目 q1"
        }
        QCOMPARE(shown, ids);
    }

    void reviewRefusals_data()
    {
        QTest::addColumn<QString>("answers"); // per question: r right, w wrong, - unanswered
        QTest::addColumn<int>("review");
        QTest::addColumn<QString>("message");
        // With q1 wrong, the right-answer review has nothing to show; unanswered rows do not count
        // as right.
        QTest::newRow("all wrong") << u"ww--"_s << int(exam::ExamReview::RightAnswers)
                                   << u"对不起!....当前全是错误记录,请点击重新进行考试"_s;
        QTest::newRow("all right") << u"rrrr"_s << int(exam::ExamReview::WrongAnswers)
                                   << u"恭喜!....当前无错误记录,无需再次考试了"_s;
        QTest::newRow("all answered") << u"rwrw"_s << int(exam::ExamReview::Unanswered)
                                      << u"当前没有未做的记录....."_s;
    }
    void reviewRefusals()
    {
        QFETCH(QString, answers);
        QFETCH(int, review);
        QFETCH(QString, message);
        test::FixtureBank bank;
        const QString page = answeredPage(bank, answers);
        QCOMPARE(exam::prepareExamReview(bank.db(), exam::ExamReview(review), page).refusal, message);
        // No page yet: every review says so.
        QCOMPARE(exam::prepareExamReview(bank.db(), exam::ExamReview(review), QString()).refusal,
                 QString::fromUtf16(exam::noExamText));
    }

    void retakeResetsTheAnswersAndKeepsTheRest()
    {
        test::FixtureBank bank;
        const QString page = answeredPage(bank);
        // The page is submitted first, so a page_total row exists before the retake.
        exam::submitPage(bank.db(), page, u"1分"_s, u"模拟考试"_s);
        const exam::ExamReviewPlan plan = exam::prepareExamReview(bank.db(), exam::ExamReview::Retake, page);
        QCOMPARE(plan.questions, 4);
        QCOMPARE(plan.badge, u"s_1.bmp"_s);
        QVERIFY(!plan.answerPanelShown);
        // The retake resets answers, done flags and ticks, but leaves the mark on q3 in place.
        QCOMPARE(pageColumn(bank, page, u"p_answer"_s), QStringList(4, store::unansweredText));
        QCOMPARE(pageColumn(bank, page, u"p_do_yn"_s), QStringList(4, u"0"_s));
        QCOMPARE(pageColumn(bank, page, u"p_a"_s), QStringList(4, u"0"_s));
        QCOMPARE(pageColumn(bank, page, u"p_mask"_s), (QStringList{u"0"_s, u"0"_s, u"1"_s, u"0"_s}));
        QCOMPARE(bank.db().scalar(u"select count(*) from page_total"_s).toInt(), 1); // until the next 交卷

        // A reset that fails changes nothing.
        exam::ExamSession session(bank.db());
        session.open(page);
        session.check({true, false, false, false, false, false});
        // The trigger aborts any update of q4's row, so the reset fails partway. The check after
        // it shows that the update made to q1 is undone too.
        bank.db().exec(u"create trigger refuse before update on test_page when new.p_id='q4'"
                       " begin select raise(abort, 'no'); end"_s);
        QVERIFY_THROWS_EXCEPTION(platform::DbError, exam::resetExamPage(bank.db(), page));
        QCOMPARE(pageColumn(bank, page, u"p_answer"_s).first(), u"A"_s);
    }

    void aLargePageTitleAndAnUnansweredTrueFalseQuestion()
    {
        test::FixtureBank bank;
        // 60 single-choice, 40 multiple-choice and 60 true/false questions give 160 questions and
        // 30 + 40 + 30 = 100 points.
        bank.fillChapter(QString(60, u'1') + QString(40, u'2') + QString(60, u'3'), test::paper(u"P1"_s));
        const exam::ExamPage page = exam::buildFixedExam(bank.db(), u"P1"_s, now);
        const exam::ExamReviewPlan plan = exam::prepareExamReview(bank.db(), exam::ExamReview::AllAnswers, page.pageId);
        QCOMPARE(exam::progressText(plan.questions, store::scoreText(plan.score), 1),
                 u"(本次共计160题,共计100分,当前第1题)"_s);
        exam::ExamSession session(bank.db());
        session.open(page.pageId, plan.rowCondition);
        session.moveTo(159);
        QCOMPARE(session.question().typeName, u"判断题"_s);
        QCOMPARE(session.question().learnerAnswer, u"错"_s); // "您还未做.." read by the true/false rule
    }

    void calculator_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::newRow("sum") << u"12+3="_s << u"15"_s;
        // Keys are worked in the order pressed, not by operator precedence: 2 + 3 gives 5, and 5 ×
        // 4 gives 20.
        QTest::newRow("keyed order") << u"2+3*4="_s << u"20"_s;
        QTest::newRow("decimals") << u".5+.25="_s << u"0.75"_s;
        QTest::newRow("division") << u"7/2="_s << u"3.5"_s;
        // An operator pressed right after another one replaces it, so this becomes 7 − 2.
        QTest::newRow("operator replaced") << u"7+-2="_s << u"5"_s;
        // A result can be carried on: 42 from the first equals goes into + 1.
        QTest::newRow("chained equals result") << u"6*7=+1="_s << u"43"_s;
        QTest::newRow("by zero") << u"1/0="_s << u"不能除以零"_s;
        // A digit pressed after the division-by-zero message starts a new number.
        QTest::newRow("after the error") << u"1/0=5"_s << u"5"_s;
        QTest::newRow("backspace") << u"123\b"_s << u"12"_s;
        QTest::newRow("clear") << u"9+9C"_s << u"0"_s;
        // A second decimal point in the same number is ignored.
        QTest::newRow("one point only") << u"1..5"_s << u"1.5"_s;
    }
    void calculator()
    {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        exam::Calculator calc;
        for (const QChar key : keys)
            calc.press(key);
        QCOMPARE(calc.display(), display);
    }
};

CORVASSE_TEST_CLASS(ExamLogicTest)
#include "tst_exam.moc"
