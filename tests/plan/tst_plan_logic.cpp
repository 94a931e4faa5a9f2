// The study plan's logic: the mastery grid and its texts, the order of a
// targeted practice, the due reviews and the wrong-answer book, the
// readiness estimate and the plan to the exam date.

#include "plan/mastery.h"
#include "plan/readiness.h"
#include "plan/study_plan.h"
#include "platform/database.h"
#include "store/bank.h"
#include "store/notes.h"
#include "store/page_records.h"
#include "store/problem_reports.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;
using namespace corvasse::plan;

namespace {

const QDate today(2026, 3, 14);

// A page of the given questions, each answered right (R) or wrong (W) or
// left (-) on the day, as the practice window records them.
void answerPage(const test::FixtureBank &bank, const QString &pageId, const QStringList &ids, const QString &marks,
                const QDate &day)
{
    for (int i = 0; i < ids.size(); ++i) {
        bank.addAnswer(pageId, ids[i], store::unansweredText, false, false, 0.5);
        if (marks[i] != u'-')
            store::recordAnswer(bank.db(), {pageId, ids[i], {}, marks[i] == u'R' ? u"A"_s : u"C"_s,
                                            marks[i] == u'R', day});
    }
}

} // namespace

class MasteryTest : public QObject
{
    Q_OBJECT

private slots:
    void gridCountsSeenRightAndDays()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"1113"_s);                                             // q1-q3 single, q4 true/false
        bank.fillChapter(u"11"_s, {u"C2"_s, u"第二章"_s, u"1"_s}, u"r"_s);      // never practised
        bank.fillChapter(u"2"_s, test::paper(u"P1"_s), u"p"_s);                 // a paper
        bank.addChapter(u"C3"_s, u"空章节"_s, u"M1"_s);
        answerPage(bank, u"20260310100000"_s, {u"q1"_s, u"q2"_s, u"q4"_s}, u"RWR"_s, today.addDays(-4));
        // q2 again later, right: its latest answer counts.
        answerPage(bank, u"20260312100000"_s, {u"q2"_s}, u"R"_s, today.addDays(-2));

        const QList<MasteryRow> grid = masteryGrid(bank.db(), u"M1"_s);
        QCOMPARE(grid.size(), 4);
        QCOMPARE(grid[0].chapterId, u"C1"_s);
        QCOMPARE(grid[1].chapterId, u"C2"_s);
        QCOMPARE(grid[2].chapterId, u"C3"_s);
        QCOMPARE(grid[3].chapterId, u"P1"_s); // papers after the chapters
        QVERIFY(grid[3].paper);

        const MasteryCell single = grid[0].types[0];
        QCOMPARE(single.total, 3);
        QCOMPARE(single.seen, 2);
        QCOMPARE(single.right, 2);
        QCOMPARE(cellText(single, today), u"2/3 · 100% · 2天前"_s);
        QCOMPARE(cellText(grid[0].types[2], today), u"1/1 · 100% · 4天前"_s);
        QCOMPARE(cellText(grid[0].all, today), u"3/4 · 100% · 2天前"_s);
        QCOMPARE(cellText(grid[1].all, today), u"未做 0/2"_s);
        QCOMPARE(cellText(grid[0].types[1], today), u"—"_s);
        QCOMPARE(grid[2].all.total, 0);
    }

    void cellTextsAndLevels_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("seen");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level");
        QTest::newRow("no questions") << 0 << 0 << 0 << -1 << u"—"_s << 0;
        QTest::newRow("none seen") << 40 << 0 << 0 << -1 << u"未做 0/40"_s << 1;
        QTest::newRow("weak") << 40 << 18 << 9 << 3 << u"18/40 · 50% · 3天前"_s << 2;
        QTest::newRow("fair, today") << 40 << 20 << 16 << 0 << u"20/40 · 80% · 今天"_s << 3;
        QTest::newRow("good, yesterday") << 40 << 40 << 34 << 1 << u"40/40 · 85% · 昨天"_s << 4;
    }
    void cellTextsAndLevels()
    {
        QFETCH(int, total);
        QFETCH(int, seen);
        QFETCH(int, right);
        QFETCH(int, daysAgo);
        MasteryCell cell{total, seen, right, {}};
        if (daysAgo >= 0)
            cell.lastDay = today.addDays(-daysAgo).toJulianDay();
        QTEST(cellText(cell, today), "text");
        QTEST(cellLevel(cell), "level");
    }

    void targetedPracticeTakesUnseenThenWrongThenTheRest()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"111113"_s);
        // q1 right long ago, q2 wrong, q3 right recently, q5 wrong; q4, q6 unseen.
        answerPage(bank, u"20260301100000"_s, {u"q1"_s}, u"R"_s, QDate(2026, 3, 1));
        answerPage(bank, u"20260305100000"_s, {u"q2"_s, u"q3"_s, u"q5"_s}, u"WRW"_s, QDate(2026, 3, 5));
        QCOMPARE(targetedQuestions(bank.db(), u"C1"_s, store::type::single, 10),
                 (QStringList{u"q4"_s, u"q2"_s, u"q5"_s, u"q1"_s, u"q3"_s}));
        QCOMPARE(targetedQuestions(bank.db(), u"C1"_s, store::type::single, 2), (QStringList{u"q4"_s, u"q2"_s}));
        QCOMPARE(targetedQuestions(bank.db(), u"C1"_s, QString(), 3), (QStringList{u"q4"_s, u"q6"_s, u"q2"_s}));
        QCOMPARE(courseTargetedQuestions(bank.db(), u"M1"_s, 2), (QStringList{u"q4"_s, u"q6"_s}));
    }

    void dueReviewsAndTheWrongAnswerBook()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"1111"_s);
        // q1 wrong on the 10th then right on the 11th and 12th: mastered,
        // due on the 15th. q2 wrong twice: due on the 13th. q3 right on the
        // 13th: due on the 14th. q4 wrong on the 13th: due on the 14th.
        answerPage(bank, u"20260310100000"_s, {u"q1"_s, u"q2"_s}, u"WW"_s, QDate(2026, 3, 10));
        answerPage(bank, u"20260311100000"_s, {u"q1"_s}, u"R"_s, QDate(2026, 3, 11));
        answerPage(bank, u"20260312100000"_s, {u"q1"_s, u"q2"_s}, u"RW"_s, QDate(2026, 3, 12));
        answerPage(bank, u"20260313100000"_s, {u"q3"_s, u"q4"_s}, u"RW"_s, QDate(2026, 3, 13));

        const qint64 day = today.toJulianDay();
        QCOMPARE(dueQuestions(bank.db(), u"M1"_s, day, 10), (QStringList{u"q2"_s, u"q3"_s, u"q4"_s}));
        QCOMPARE(dueCount(bank.db(), u"M1"_s, day), 3);
        QCOMPARE(dueCount(bank.db(), u"M1"_s, day + 1), 4);
        QCOMPARE(dueCount(bank.db(), u"M2"_s, day + 1), 0);

        store::setNote(bank.db(), u"q2"_s, u"看清题干里的“不”字"_s, QDateTime(today, QTime(8, 0)));
        const QList<WrongBookEntry> most = wrongBook(bank.db(), u"M1"_s, WrongBookOrder::MostMissed);
        QCOMPARE(most.size(), 2);
        QCOMPARE(most[0].note, u"看清题干里的“不”字"_s);
        QVERIFY(most[1].note.isEmpty());
        QCOMPARE(most[0].questionId, u"q2"_s);
        QCOMPARE(most[0].misses, 2);
        QCOMPARE(most[0].missDays, (QStringList{u"2026-03-12"_s, u"2026-03-10"_s}));
        QCOMPARE(most[1].questionId, u"q4"_s);
        const QList<WrongBookEntry> recent = wrongBook(bank.db(), u"M1"_s, WrongBookOrder::MostRecent);
        QCOMPARE(recent[0].questionId, u"q4"_s);
        QCOMPARE(recent[0].lastWrongDay, QDate(2026, 3, 13).toJulianDay());
    }

    // The printed book: a chapter, a course or every course, chapter by
    // chapter in the bank's order, each question with what it offers, the
    // answer it was last missed with, the right answer and the analysis.
    void wrongBookByScope_data()
    {
        QTest::addColumn<QString>("courseId");
        QTest::addColumn<QString>("chapterId");
        QTest::addColumn<QStringList>("questions");
        QTest::newRow("whole book") << QString() << QString() << QStringList{u"q1"_s, u"q3"_s, u"r2"_s, u"s1"_s};
        QTest::newRow("course") << u"M1"_s << QString() << QStringList{u"q1"_s, u"q3"_s, u"r2"_s};
        QTest::newRow("chapter") << u"M1"_s << u"C2"_s << QStringList{u"r2"_s};
        QTest::newRow("chapter without its course") << QString() << u"D1"_s << QStringList{u"s1"_s};
        QTest::newRow("chapter of another course") << u"M1"_s << u"D1"_s << QStringList();
    }
    void wrongBookByScope()
    {
        QFETCH(QString, courseId);
        QFETCH(QString, chapterId);
        QFETCH(QStringList, questions);
        test::FixtureBank bank;
        bank.fillChapter(u"113"_s);
        bank.fillChapter(u"12"_s, {u"C2"_s, u"第二章"_s, u"1"_s}, u"r"_s);
        bank.addCourse(u"M2"_s, u"英语"_s);
        bank.addChapter(u"D1"_s, u"语法"_s, u"M2"_s);
        bank.addQuestion(u"D1"_s, u"s1"_s, store::type::single, u"A"_s, 0.5);
        // Missed in another order than the bank's; q1 twice, last with "D".
        answerPage(bank, u"20260310100000"_s, {u"s1"_s, u"r2"_s, u"q3"_s, u"q1"_s}, u"WWWW"_s, QDate(2026, 3, 10));
        bank.addAnswer(u"20260312100000"_s, u"q1"_s, store::unansweredText, false, false, 0.5);
        store::recordAnswer(bank.db(), {u"20260312100000"_s, u"q1"_s, {}, u"D"_s, false, QDate(2026, 3, 12)});
        answerPage(bank, u"20260312110000"_s, {u"q2"_s, u"r1"_s}, u"RR"_s, QDate(2026, 3, 12));

        const QList<WrongBookEntry> book = wrongBook(bank.db(), WrongBookScope{courseId, chapterId}, WrongBookOrder::ByChapter);
        QStringList ids;
        for (const WrongBookEntry &e : book)
            ids.append(e.questionId);
        QCOMPARE(ids, questions);
        for (const WrongBookEntry &e : book) {
            if (e.questionId == u"q1"_s) {
                QCOMPARE(e.courseName, u"计算机基础"_s);
                QCOMPARE(e.chapterId, u"C1"_s);
                QCOMPARE(e.options, (QStringList{u"A. 选项A"_s, u"B. 选项B"_s, u"C. 选项C"_s, u"D. 选项D"_s}));
                QCOMPARE(e.lastAnswer, u"D"_s);
                QCOMPARE(e.rightAnswer, u"A"_s);
                QCOMPARE(e.analysis, u"解析 q1"_s);
                QCOMPARE(e.misses, 2);
                QCOMPARE(e.missDays, (QStringList{u"2026-03-12"_s, u"2026-03-10"_s}));
            }
            if (e.questionId == u"q3"_s) { // true/false: A and B only, answers as words
                QCOMPARE(e.options, (QStringList{u"A. 对"_s, u"B. 错"_s}));
                QCOMPARE(e.rightAnswer, u"错"_s);
            }
            if (e.questionId == u"s1"_s)
                QCOMPARE(e.courseName, u"英语"_s);
        }
    }

    // A question an update retired is gone from every figure; one the
    // learner left out of his statistics by a problem report too, but in
    // the readiness estimate it still takes its place in the exam, as a
    // question not seen.
    void retiredAndLeftOutQuestionsStayOutOfThePlan()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"1111"_s);
        bank.fillChapter(u"1"_s, {u"C2"_s, u"旧章节"_s, u"1"_s}, u"r"_s);
        answerPage(bank, u"20260310100000"_s, {u"q1"_s, u"q2"_s, u"q3"_s, u"r1"_s}, u"WWWW"_s, QDate(2026, 3, 10));
        store::addReport(bank.db(), {u"q2"_s, u"答案有误"_s, {}, {}, true}, QDateTime(today, QTime(8, 0)));
        store::addReport(bank.db(), {u"q4"_s, u"错别字"_s, {}, {}, false}, QDateTime(today, QTime(8, 0)));
        bank.db().exec(u"insert into bank_retired (kind, id, retired_at) values ('q', 'q3', '20260311000000'),"
                       " ('q', 'r1', '20260311000000'), ('c', 'C2', '20260311000000')"_s);

        const QList<MasteryRow> grid = masteryGrid(bank.db(), u"M1"_s);
        QCOMPARE(grid.size(), 1);
        QCOMPARE(grid[0].all.total, 2); // q1 and q4
        QCOMPARE(grid[0].all.seen, 1);
        const qint64 day = today.toJulianDay();
        QCOMPARE(dueQuestions(bank.db(), u"M1"_s, day, 10), QStringList{u"q1"_s});
        QCOMPARE(dueCount(bank.db(), u"M1"_s, day), 1);
        QCOMPARE(targetedQuestions(bank.db(), u"C1"_s, QString(), 10), (QStringList{u"q4"_s, u"q1"_s}));
        QCOMPARE(courseTargetedQuestions(bank.db(), u"M1"_s, 10), (QStringList{u"q4"_s, u"q1"_s}));
        const QList<WrongBookEntry> book = wrongBook(bank.db(), u"M1"_s, WrongBookOrder::MostMissed);
        QCOMPARE(book.size(), 1);
        QCOMPARE(book[0].questionId, u"q1"_s);
        const PlanInput in = planInput(bank.db(), u"M1"_s, today, 90);
        QCOMPARE(in.totalQuestions, 2);
        QCOMPARE(in.seen, 1);

        const ExamBlueprint blueprint = examBlueprint(bank.db(), u"M1"_s);
        QCOMPARE(blueprint.types[0].overall.questions, 3); // q1, q2, q4
        QCOMPARE(blueprint.types[0].overall.seen, 1);
        QCOMPARE(blueprint.types[0].count, 3);
    }

    void aListPageHoldsTheQuestionsInTheOrderGiven()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"1311"_s);
        const ListPage page =
            buildListPage(bank.db(), {u"q4"_s, u"q2"_s, u"gone"_s, u"q1"_s}, QDateTime(today, QTime(9, 0)));
        QCOMPARE(page.questions, 3);
        QCOMPARE(page.pageId, u"20260314090000"_s);
        // Grouped by type as the practice window shows them, in the order given within a type.
        QCOMPARE(test::columnValues(bank.db(), u"select c_p_id from tmp order by rowid"_s),
                 (QStringList{u"q4"_s, u"q1"_s, u"q2"_s}));
        QCOMPARE(bank.db().scalar(u"select count(*) from test_page where page_id=? and p_do_yn=0"_s, {page.pageId})
                     .toInt(),
                 3);
    }
};

class ReadinessTest : public QObject
{
    Q_OBJECT

private slots:
    void projectionFromKnownAccuracies_data()
    {
        QTest::addColumn<int>("seen");
        QTest::addColumn<int>("right");
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("chance");
        QTest::addColumn<QString>("text");
        // An exam of 100 single-choice questions of 1 point drawn from 100,
        // pass line 60%.
        // All seen, 80 right: type rate (80 + 10 * 0.25) / 110 = 0.75, seen
        // questions (80 + 4 * 0.75) / 104 = 0.798077; sd sqrt(100 p (1 - p)).
        QTest::newRow("all seen, 80% right") << 100 << 80 << 79.8077 << 73.2045 << 86.4109 << 1.0
                                             << u"预计得分 80 分 (73-86),及格线 60 分,通过可能性约 99%"_s;
        QTest::newRow("near the pass line") << 100 << 62 << 61.8706 << 53.8813 << 69.86 << 0.6499
                                            << u"预计得分 62 分 (54-70),及格线 60 分,通过可能性约 65%"_s;
        // Half seen, all right: the seen ones (50 + 3.5) / 54, the unseen at
        // the type's rate 52.5 / 60 = 0.875.
        QTest::newRow("unseen count at the type's rate") << 50 << 50 << 93.287 << 89.1707 << 97.4033 << 1.0
                                                         << u"预计得分 93 分 (89-97),及格线 60 分,通过可能性约 99%"_s;
        // Two answers, one right: the type's rate (1 + 2.5) / 12 stays near guessing.
        QTest::newRow("few answers stay near guessing") << 2 << 1 << 29.3056 << 21.8186 << 36.7925 << 0.0
                                                        << u"预计得分 29 分 (22-37),及格线 60 分,通过可能性约 1%"_s;
    }
    void projectionFromKnownAccuracies()
    {
        QFETCH(int, seen);
        QFETCH(int, right);
        QFETCH(double, mean);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, chance);
        ExamBlueprint blueprint;
        blueprint.types[0].count = 100;
        blueprint.types[0].points = 1;
        blueprint.types[0].cells = {Tally{100, seen, right}};
        blueprint.types[0].overall = Tally{100, seen, right};
        const Projection p = project(blueprint, 60);
        QCOMPARE(p.fullMarks, 100.0);
        QCOMPARE(p.passLine, 60.0);
        QVERIFY(std::abs(p.mean - mean) < 0.001);
        QVERIFY(std::abs(p.low - low) < 0.001);
        QVERIFY(std::abs(p.high - high) < 0.001);
        QVERIFY(std::abs(p.passChance - chance) < 0.0001);
        QTEST(projectionText(p), "text");
    }

    void withoutAnswersItSaysWhatToDoFirst()
    {
        ExamBlueprint blueprint;
        blueprint.types[2] = {40, 0.5, {Tally{40, 0, 0}}, Tally{40, 0, 0}};
        const Projection p = project(blueprint, 60);
        QVERIFY(!p.hasAnswers);
        QCOMPARE(p.mean, 40 * 0.5 * 0.5); // guessing
        QCOMPARE(projectionText(p), QString::fromUtf16(noReadinessText));
    }

    void blueprintOfPapersOrOfTheRandomExam()
    {
        test::FixtureBank bank;
        bank.fillChapter(QString(70, u'1') + u"33"_s);              // chapters: 70 single, 2 true/false
        bank.fillChapter(u"11"_s, test::paper(u"P1"_s), u"a"_s);    // two papers: 2 and 4 single,
        bank.fillChapter(u"11112"_s, test::paper(u"P2"_s), u"b"_s); // one multiple
        answerPage(bank, u"20260310100000"_s, {u"a1"_s, u"q1"_s}, u"RW"_s, QDate(2026, 3, 10));

        const ExamBlueprint papers = examBlueprint(bank.db(), u"M1"_s);
        QVERIFY(papers.fromPapers);
        QCOMPARE(papers.types[0].count, 3); // (2 + 4) / 2
        QCOMPARE(papers.types[0].points, 0.5);
        QCOMPARE(papers.types[1].count, 1); // 1 / 2, rounded
        QCOMPARE(papers.types[2].count, 0);
        QCOMPARE(papers.types[0].cells.size(), 2);
        // The learner's accuracy for a type is over the whole course.
        QCOMPARE(papers.types[0].overall.seen, 2);
        QCOMPARE(papers.types[0].overall.right, 1);
        QCOMPARE(papers.fullMarks(), 3 * 0.5 + 1 * 1.0);

        bank.db().exec(u"delete from cap_id where m_type='2'"_s);
        const ExamBlueprint random = examBlueprint(bank.db(), u"M1"_s);
        QVERIFY(!random.fromPapers);
        QCOMPARE(random.types[0].count, 60); // the random exam's limit
        QCOMPARE(random.types[2].count, 2);  // all there are
    }
};

class StudyPlanTest : public QObject
{
    Q_OBJECT

private slots:
    void quotasAndPace_data()
    {
        QTest::addColumn<int>("examIn");    // days from today
        QTest::addColumn<int>("startedAgo"); // days since the plan was set
        QTest::addColumn<int>("startSeen");
        QTest::addColumn<int>("seen");      // of 400 questions
        QTest::addColumn<int>("due");
        QTest::addColumn<int>("mocksDone");
        QTest::addColumn<int>("newPerDay");
        QTest::addColumn<int>("reviewsPerDay");
        QTest::addColumn<QList<int>>("mockDays"); // days from today
        QTest::addColumn<QString>("pace");
        // 42 days, two of them mock exams: 400 questions over 40 days.
        QTest::newRow("set today") << 42 << 0 << 0 << 0 << 0 << 0 << 10 << 30 << QList<int>{32, 39}
                                   << u"进度正好符合计划"_s;
        // Set 5 days ago for 42 days: 50 questions expected, 15 seen.
        QTest::newRow("behind") << 37 << 5 << 0 << 15 << 4 << 0 << 11 << 33 << QList<int>{27, 34}
                                << u"落后计划 35 题"_s;
        QTest::newRow("ahead") << 37 << 5 << 0 << 80 << 40 << 0 << 10 << 40 << QList<int>{27, 34}
                               << u"领先计划 30 题"_s;
        // Inside the last two weeks: the mock exams spread over the days left.
        QTest::newRow("five days left") << 5 << 0 << 100 << 100 << 0 << 0 << 100 << 300 << QList<int>{1, 3}
                                        << u"进度正好符合计划"_s;
        QTest::newRow("one mock exam taken") << 20 << 0 << 0 << 0 << 0 << 1 << 22 << 66 << QList<int>{17}
                                             << u"进度正好符合计划"_s;
        QTest::newRow("mock exam today") << 10 << 0 << 400 << 400 << 7 << 0 << 0 << 7 << QList<int>{0, 7}
                                         << u"进度正好符合计划"_s;
    }
    void quotasAndPace()
    {
        QFETCH(int, examIn);
        QFETCH(int, startedAgo);
        QFETCH(int, startSeen);
        QFETCH(int, seen);
        QFETCH(int, due);
        QFETCH(int, mocksDone);
        QFETCH(QList<int>, mockDays);
        PlanInput in;
        in.today = today;
        in.goal.examDay = today.addDays(examIn);
        in.goal.startDay = today.addDays(-startedAgo);
        in.goal.startSeen = startSeen;
        in.totalQuestions = 400;
        in.seen = seen;
        in.dueToday = due;
        in.mocksDone = mocksDone;
        const Plan plan = makePlan(in);
        QCOMPARE(plan.status, Plan::Status::Planned);
        QCOMPARE(plan.daysLeft, examIn);
        QTEST(plan.newPerDay, "newPerDay");
        QTEST(plan.reviewsPerDay, "reviewsPerDay");
        QList<QDate> days;
        for (int d : mockDays)
            days.append(today.addDays(d));
        QCOMPARE(plan.mockDays, days);
        QTEST(paceText(plan.behind), "pace");
        QCOMPARE(plan.todayNew, qMin(plan.newPerDay, 400 - seen));
        QCOMPARE(plan.todayReviews, due);
        QCOMPARE(plan.todayMock, mockDays.contains(0));
    }

    void withoutADateOrAfterItThePlanSaysSo()
    {
        PlanInput in;
        in.today = today;
        QCOMPARE(makePlan(in).status, Plan::Status::NoDate);
        QCOMPARE(planLines(makePlan(in), in), QStringList{QString::fromUtf16(noExamDateText)});
        in.goal.examDay = today;
        QCOMPARE(makePlan(in).status, Plan::Status::Past);
    }

    void planFromTheBank()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"1111"_s);
        bank.fillChapter(u"11"_s, test::paper(u"P1"_s), u"a"_s);
        answerPage(bank, u"20260313100000"_s, {u"q1"_s, u"q2"_s}, u"RW"_s, QDate(2026, 3, 13));
        // A mock exam within two weeks of the exam, and one before them.
        for (const QString &page : {u"20260310100000"_s, u"20260301100000"_s}) {
            bank.addAnswer(page, u"a1"_s, u"A"_s, true, true, 0.5);
            bank.db().exec(u"insert into page_total (page_id, p_type) values (?, '模拟考试')"_s, {page});
        }
        Goal goal;
        goal.examDay = QDate(2026, 3, 20);
        goal.passPercent = 70;
        writeGoal(bank.db(), u"M1"_s, goal);
        QCOMPARE(readGoal(bank.db(), u"M1"_s).passPercent, 70.0);
        QCOMPARE(readGoal(bank.db(), u"M2"_s).passPercent, 60.0); // the default

        const PlanInput in = planInput(bank.db(), u"M1"_s, today, 90);
        QCOMPARE(in.totalQuestions, 6);
        QCOMPARE(in.seen, 2); // the answers recorded: q1 and q2
        QCOMPARE(in.dueToday, 2);
        QCOMPARE(in.mocksDone, 1);
        QCOMPARE(planCourse(bank.db(), today), u"M1"_s);
    }
};

CORVASSE_TEST_CLASS(MasteryTest)
CORVASSE_TEST_CLASS(ReadinessTest)
CORVASSE_TEST_CLASS(StudyPlanTest)
#include "tst_plan_logic.moc"
