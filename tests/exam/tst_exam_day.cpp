// What the program keeps beside the answers (confidence, time per question)
// and the logic of exam day: the stopwatch, the pace line, the time
// warnings and extra time.

#include "exam/exam_builder.h"
#include "exam/exam_session.h"
#include "exam/exam_timing.h"
#include "store/answer_layer.h"
#include "store/page_records.h"
#include "store/review_schedule.h"
#include "support/fake_clock.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"

#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

const QDateTime start(QDate(2026, 3, 14), QTime(9, 0, 0));

// Course M1 with two exam papers of 50 single-choice questions each: P1
// (w1-w50) always answered wrong, P2 (s1-s50) answered right, but s41-s50
// never answered.
void historyCourse(const test::FixtureBank &bank)
{
    bank.addCourse(u"M1"_s, u"计算机基础"_s);
    bank.addChapter(u"P1"_s, u"薄弱试卷"_s, u"M1"_s, u"2"_s);
    bank.addChapter(u"P2"_s, u"熟练试卷"_s, u"M1"_s, u"2"_s);
    for (int i = 1; i <= 50; ++i) {
        bank.addQuestion(u"P1"_s, u"w%1"_s.arg(i), u"1"_s, u"A"_s, 0.5);
        bank.addQuestion(u"P2"_s, u"s%1"_s.arg(i), u"1"_s, u"A"_s, 0.5);
    }
    for (int i = 1; i <= 50; ++i) {
        bank.addAnswer(u"20250101000000"_s, u"w%1"_s.arg(i), u"B"_s, true, false, 0.5);
        if (i <= 40)
            bank.addAnswer(u"20250101000000"_s, u"s%1"_s.arg(i), u"A"_s, true, true, 0.5);
    }
    // The review schedule the program keeps with these answers.
    store::fillScheduleFromRecords(bank.db());
}

// The question ids of a random exam drawn by its number, in the page's order.
QStringList drawn(const test::FixtureBank &bank, int number)
{
    static int second = 0;
    const exam::ExamPage page = exam::buildRandomExam(bank.db(), u"M1"_s, start.addSecs(++second), number);
    return test::columnValues(bank.db(), u"select p_id from test_page where page_id=? order by rowid"_s,
                              {page.pageId});
}

} // namespace

class ExamDayTest : public QObject
{
    Q_OBJECT

private slots:
    // The 没把握 flag goes with the answer, in the answer's own write, and a
    // later answer of the same question rewrites it; 蒙对 counts the right
    // answers among the unsure ones only.
    void confidenceIsRecordedWithTheAnswer()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"1113"_s, test::paper(u"P1"_s));
        const exam::ExamPage page = exam::buildFixedExam(bank.db(), u"P1"_s, start);
        const auto answer = [&](const QString &id, const QString &given, bool right, bool unsure) {
            store::GivenAnswer a{page.pageId, id, {}, given, right};
            a.unsure = unsure;
            store::recordAnswer(bank.db(), a);
        };
        answer(u"q1"_s, u"A"_s, true, true);   // right by luck
        answer(u"q2"_s, u"B"_s, false, true);  // wrong and unsure
        answer(u"q3"_s, u"A"_s, true, false);  // right and sure
        QCOMPARE(store::unsureQuestions(bank.db(), page.pageId), (QSet<QString>{u"q1"_s, u"q2"_s}));
        QCOMPARE(store::luckyCount(bank.db(), page.pageId), 1);
        // Sure the second time: no longer luck.
        answer(u"q1"_s, u"A"_s, true, false);
        QCOMPARE(store::luckyCount(bank.db(), page.pageId), 0);
        QCOMPARE(store::unsureQuestions(bank.db(), page.pageId), (QSet<QString>{u"q2"_s}));
        // Toggled on an answered question: written at once.
        store::writeConfidence(bank.db(), page.pageId, u"q3"_s, true);
        QCOMPARE(store::luckyCount(bank.db(), page.pageId), 1);

        const store::ConfidenceFigures f = store::confidenceFigures(bank.db());
        QCOMPARE(f.sureAnswered, 1);
        QCOMPARE(f.sureRight, 1);
        QCOMPARE(f.unsureAnswered, 2);
        QCOMPARE(f.unsureRight, 1);
        QCOMPARE(store::confidenceText(f), u"有把握时正确率 100% (1/1),没把握时正确率 50% (1/2)"_s);
        QCOMPARE(store::confidenceText({}), u"有把握时正确率 无,没把握时正确率 无"_s);
    }

    // Visits and the window's focus, as instants, give the time of each
    // question: only while it is on screen and the window is active, summed
    // over its visits; take() hands over what was measured since the last.
    void stopwatchSumsVisitsWhileActive_data()
    {
        QTest::addColumn<QStringList>("steps"); // "show q1 @0", "active 0 @5", "take @9"
        QTest::addColumn<QString>("expected");  // "q1=5000/1 q2=..." summed over every take
        QTest::newRow("one visit") << QStringList{u"show q1 @0"_s, u"take @12"_s} << u"q1=12000/1"_s;
        QTest::newRow("two visits summed")
            << QStringList{u"show q1 @0"_s, u"show q2 @10"_s, u"show q1 @15"_s, u"take @20"_s}
            << u"q1=15000/2 q2=5000/1"_s;
        QTest::newRow("window inactive does not count")
            << QStringList{u"show q1 @0"_s, u"active 0 @4"_s, u"active 1 @64"_s, u"take @70"_s}
            << u"q1=10000/1"_s;
        QTest::newRow("a move while inactive")
            << QStringList{u"show q1 @0"_s, u"active 0 @3"_s, u"show q2 @50"_s, u"active 1 @60"_s,
                           u"take @61"_s}
            << u"q1=3000/1 q2=1000/1"_s;
        QTest::newRow("the same question again is one visit")
            << QStringList{u"show q1 @0"_s, u"show q1 @5"_s, u"take @6"_s} << u"q1=6000/1"_s;
        QTest::newRow("takes split the time, not the visits")
            << QStringList{u"show q1 @0"_s, u"take @5"_s, u"take @8"_s, u"show q2 @9"_s, u"take @10"_s}
            << u"q1=9000/1 q2=1000/1"_s;
        QTest::newRow("stopped counts nothing more")
            << QStringList{u"show q1 @0"_s, u"stop @7"_s, u"take @100"_s} << u"q1=7000/1"_s;
        QTest::newRow("a clock set back counts nothing")
            << QStringList{u"show q1 @10"_s, u"take @4"_s} << u"q1=0/1"_s;
        // "lost": taken for a write that failed and given back.
        QTest::newRow("times of a failed write go with the next")
            << QStringList{u"show q1 @0"_s, u"lost @5"_s, u"show q2 @8"_s, u"lost @9"_s, u"take @10"_s}
            << u"q1=8000/1 q2=2000/1"_s;
    }
    void stopwatchSumsVisitsWhileActive()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        store::QuestionStopwatch watch;
        QMap<QString, store::SpentTime> sums;
        for (const QString &step : steps) {
            const QStringList parts = step.split(u' ');
            const QDateTime at = start.addSecs(parts.last().mid(1).toInt());
            if (parts[0] == u"show"_s)
                watch.show(parts[1], at);
            else if (parts[0] == u"active"_s)
                watch.setActive(parts[1] == u"1"_s, at);
            else if (parts[0] == u"stop"_s)
                watch.stop(at);
            else if (parts[0] == u"lost"_s)
                watch.giveBack(watch.take(at));
            else
                for (const store::SpentTime &t : watch.take(at)) {
                    sums[t.questionId].ms += t.ms;
                    sums[t.questionId].visits += t.visits;
                }
        }
        QStringList got;
        for (auto it = sums.cbegin(); it != sums.cend(); ++it)
            got.append(u"%1=%2/%3"_s.arg(it.key()).arg(it->ms).arg(it->visits));
        QCOMPARE(got.join(u' '), expected);
    }

    // An answer is written whole with its review schedule, its 没把握 and the
    // time spent, or not at all: a refused time write leaves no answer.
    void answerIsWrittenWholeWithItsLayer()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"1113"_s, test::paper(u"P1"_s));
        const exam::ExamPage page = exam::buildFixedExam(bank.db(), u"P1"_s, start);
        store::GivenAnswer given{page.pageId, u"q1"_s, {}, u"A"_s, true};
        given.unsure = true;
        given.times = {{u"q1"_s, 4200, 1}};
        const auto written = [&] {
            return bank.db()
                .query(u"select (select count(*) from test_page where page_id=? and p_do_yn=1),"
                       " (select count(*) from review_schedule),"
                       " (select count(*) from answer_confidence where unsure=1),"
                       " (select total(spent_ms) from question_time)"_s,
                       {page.pageId})
                .rows()
                .first();
        };
        bank.db().exec(u"create trigger refuse_time before insert on question_time"
                       " begin select raise(abort, 'refused'); end"_s);
        QVERIFY_THROWS_EXCEPTION(platform::DbError, store::recordAnswer(bank.db(), given));
        QCOMPARE(written(), (QVariantList{0, 0, 0, 0.0}));
        bank.db().exec(u"drop trigger refuse_time"_s);
        store::recordAnswer(bank.db(), given);
        QCOMPARE(written(), (QVariantList{1, 1, 1, 4200.0}));
    }

    // Times written at each leaving add up per question.
    void questionTimesAddUp()
    {
        test::FixtureBank bank;
        store::addQuestionTimes(bank.db(), u"p1"_s, {{u"q1"_s, 4000, 1}, {u"q2"_s, 1500, 1}});
        store::addQuestionTimes(bank.db(), u"p1"_s, {{u"q1"_s, 2500, 1}});
        store::addQuestionTimes(bank.db(), u"p2"_s, {{u"q1"_s, 100, 1}});
        const QHash<QString, store::SpentTime> times = store::questionTimes(bank.db(), u"p1"_s);
        QCOMPARE(times.size(), 2);
        QCOMPARE(times[u"q1"_s].ms, 6500);
        QCOMPARE(times[u"q1"_s].visits, 2);
        QCOMPARE(times[u"q2"_s].ms, 1500);
    }

    void paceLine_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<double>("done");
        QTest::addColumn<double>("full");
        QTest::addColumn<QString>("text");
        // 100 points in 100 minutes: a point a minute.
        QTest::newRow("ahead") << 6000 << 20 * 60 << 23.0 << 100.0 << u"比计划快 3 分钟"_s;
        QTest::newRow("behind") << 6000 << 22 * 60 << 20.0 << 100.0 << u"比计划慢 2 分钟"_s;
        QTest::newRow("under a minute either way") << 6000 << 20 * 60 + 59 << 20.0 << 100.0 << u"与计划持平"_s;
        QTest::newRow("nothing answered yet") << 6000 << 30 << 0.0 << 100.0 << u"与计划持平"_s;
        QTest::newRow("half points count half") << 3600 << 0 << 0.5 << 1.0 << u"比计划快 30 分钟"_s;
        QTest::newRow("extra time widens the budget") << 7500 << 20 * 60 << 20.0 << 100.0 << u"比计划快 5 分钟"_s;
        QTest::newRow("no points") << 6000 << 60 << 0.0 << 0.0 << QString();
    }
    void paceLine()
    {
        QFETCH(int, total);
        QFETCH(int, elapsed);
        QFETCH(double, done);
        QFETCH(double, full);
        QFETCH(QString, text);
        QCOMPARE(exam::paceText(total, elapsed, done, full), text);
    }

    // A countdown from the start given, one tick a second: each warning once,
    // at its second.
    void warningsAtTheirSecondsOnce_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("ticks"); // already counted in the current minute
        QTest::addColumn<QString>("expected"); // "mark@seconds left" as given
        QTest::newRow("a long exam") << 120 << 0 << u"10@600 5@300 1@60"_s;
        QTest::newRow("ten minutes: no warning at the start") << 10 << 0 << u"5@300 1@60"_s;
        QTest::newRow("continued with 7 left") << 7 << 20 << u"5@300 1@60"_s;
        QTest::newRow("one minute") << 1 << 0 << QString();
    }
    void warningsAtTheirSecondsOnce()
    {
        QFETCH(int, minutes);
        QFETCH(int, ticks);
        QFETCH(QString, expected);
        exam::TimeWarnings warnings(exam::secondsLeft(minutes, ticks));
        QStringList given;
        int left = exam::secondsLeft(minutes, ticks);
        while (left > 0) {
            --left;
            if (const std::optional<int> due = warnings.reached(left))
                given.append(u"%1@%2"_s.arg(*due).arg(left));
        }
        // Going on past the end (or a tick repeated) gives nothing again.
        QVERIFY(!warnings.reached(0));
        QCOMPARE(given.join(u' '), expected);
        QCOMPARE(exam::warningText(5), u"注意:考试时间还剩 5 分钟。"_s);
    }

    // The number carries its way of drawing and seeds the draw: the same
    // number gives the same paper; every new number has the mode asked for.
    void drawNumbersCarryTheirMode()
    {
        QRandomGenerator random(7);
        for (int mode = 0; mode < exam::drawModeCount; ++mode) {
            for (int i = 0; i < 200; ++i) {
                const int number = exam::newDrawNumber(exam::DrawMode(mode), random);
                QVERIFY(number >= exam::firstDrawNumber && number <= exam::lastDrawNumber);
                QCOMPARE(int(exam::drawModeOf(number)), mode);
            }
        }
        QCOMPARE(exam::parseDrawNumber(u" 4821 "_s), std::optional<int>(4821));
        for (const QString &bad : {u"999"_s, u"10000"_s, u"48a1"_s, u""_s, u"-482"_s, u"0482"_s})
            QVERIFY2(!exam::parseDrawNumber(bad), qPrintable(bad));
        QCOMPARE(exam::drawNumberText(4821), u"试卷编号 4821"_s);
    }

    void theSameNumberDrawsTheSamePaper_data()
    {
        QTest::addColumn<int>("mode");
        for (int mode = 0; mode < exam::drawModeCount; ++mode)
            QTest::addRow("%s", qPrintable(exam::drawModeName(exam::DrawMode(mode)))) << mode;
    }
    void theSameNumberDrawsTheSamePaper()
    {
        QFETCH(int, mode);
        test::FixtureBank bank;
        historyCourse(bank);
        QRandomGenerator random(11);
        const int number = exam::newDrawNumber(exam::DrawMode(mode), random);
        const QStringList first = drawn(bank, number);
        QCOMPARE(first.size(), 60); // the blueprint: 60 of the 100 single-choice questions
        QCOMPARE(QSet<QString>(first.begin(), first.end()).size(), 60);
        QCOMPARE(drawn(bank, number), first); // the order too
        // Another number of the same way draws another paper.
        QVERIFY(drawn(bank, number + 3) != first);
    }

    // 优先未做题: every question never answered comes before any answered one.
    void unseenQuestionsComeFirst()
    {
        QList<exam::PoolQuestion> pool;
        for (int i = 0; i < 10; ++i)
            pool.append({i, 1, i % 3 != 0, true});
        for (const quint32 seed : {3u, 4u, 5u}) {
            QRandomGenerator random(seed);
            const QList<int> order = exam::drawOrder(pool, exam::DrawMode::UnseenFirst, random);
            QCOMPARE(QSet<int>(order.begin(), order.end()).size(), 10);
            for (int k = 0; k < 4; ++k)
                QVERIFY(!pool[order[k]].seen);
            for (int k = 4; k < 10; ++k)
                QVERIFY(pool[order[k]].seen);
        }
        // On a page: the ten never answered (s41-s50) are always among the 60.
        test::FixtureBank bank;
        historyCourse(bank);
        for (const int number : {1000, 1003, 1006}) {
            QCOMPARE(int(exam::drawModeOf(number)), int(exam::DrawMode::UnseenFirst));
            const QStringList ids = drawn(bank, number);
            for (int i = 41; i <= 50; ++i)
                QVERIFY2(ids.contains(u"s%1"_s.arg(i)), qPrintable(u"s%1 not drawn by %2"_s.arg(i).arg(number)));
        }
    }

    // 侧重薄弱: over many draws the weak paper gives far more questions than
    // the mastered one; 纯随机 about as many of each.
    void weakPapersComeUpMoreOften_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        // 60 of 100, half of them weak: 30 on average when uniform.
        QTest::newRow("纯随机") << int(exam::DrawMode::Uniform) << 25.0 << 35.0;
        QTest::newRow("侧重薄弱") << int(exam::DrawMode::Weak) << 42.0 << 50.0;
    }
    void weakPapersComeUpMoreOften()
    {
        QFETCH(int, mode);
        QFETCH(double, least);
        QFETCH(double, most);
        test::FixtureBank bank;
        historyCourse(bank);
        const int draws = 20;
        double fromWeak = 0;
        for (int k = 0; k < draws; ++k) {
            const int number = 2001 + 3 * k + mode; // 2001 % 3 == 0
            QCOMPARE(int(exam::drawModeOf(number)), mode);
            const QStringList ids = drawn(bank, number);
            fromWeak += double(std::count_if(ids.begin(), ids.end(), [](const QString &id) { return id.startsWith(u'w'); }));
        }
        const double average = fromWeak / draws;
        QVERIFY2(average >= least && average <= most, qPrintable(QString::number(average)));
    }

    void extraTime_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("granted");
        QTest::newRow("none") << 120 << 1.0 << 120;
        QTest::newRow("a quarter") << 120 << 1.25 << 150;
        QTest::newRow("a half") << 120 << 1.5 << 180;
        QTest::newRow("rounded up to a whole minute") << 45 << 1.25 << 57;
        QTest::newRow("below one is one") << 30 << 0.5 << 30;
    }
    void extraTime()
    {
        QFETCH(int, minutes);
        QFETCH(double, factor);
        QFETCH(int, granted);
        QCOMPARE(exam::grantedMinutes(minutes, factor), granted);
    }
};

CORVASSE_TEST_CLASS(ExamDayTest)
#include "tst_exam_day.moc"
