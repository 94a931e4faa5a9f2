/*
 * Stores a course's study goal and turns it, with counts from the bank, into a day-by-day plan.
 * planInput gathers the goal, the course's question and seen counts, today's due reviews and the
 * mock exams finished in the two weeks before the exam; makePlan is pure arithmetic over that
 * input, and planLines renders its result. Dates are kept as Julian day numbers, with 0 for a date
 * not set. planCourse picks the course shown first.
 */
#include "plan/study_plan.h"

#include "plan/mastery.h"
#include "platform/database.h"
#include "store/bank_update.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace corvasse::plan {

namespace {
QDate dayOf(qint64 julian)
{
    // Zero or less reads back as an invalid date, so an unset date survives the round trip through
    // julianOf.
    return julian > 0 ? QDate::fromJulianDay(julian) : QDate();
}
qint64 julianOf(const QDate &day)
{
    return day.isValid() ? day.toJulianDay() : 0;
}
int ceilDiv(int a, int b)
{
    // Rounds up, e.g. 10 over 3 gives 4; a divisor of zero or less returns a unchanged.
    return b <= 0 ? a : (a + b - 1) / b;
}
} // namespace

Goal readGoal(const platform::Database &db, const QString &courseId)
{
    Goal goal;
    const platform::RowSet rows = db.query(
        u"select pass_percent, exam_day, minutes_per_day, start_day, start_seen from study_goal where m_id=?"_s,
        {courseId});
    // Without a stored row the Goal defaults stand: 60%, 60 minutes a day, no exam date.
    if (rows.isEmpty())
        return goal;
    const QVariantList &row = rows.rows().first();
    goal.passPercent = row[0].toDouble();
    goal.examDay = dayOf(row[1].toLongLong());
    goal.minutesPerDay = row[2].toInt();
    goal.startDay = dayOf(row[3].toLongLong());
    goal.startSeen = row[4].toInt();
    return goal;
}

void writeGoal(const platform::Database &db, const QString &courseId, const Goal &goal)
{
    db.transaction([&] {
        db.exec(u"insert or replace into study_goal (m_id, pass_percent, exam_day, minutes_per_day, start_day,"
                " start_seen) values (?, ?, ?, ?, ?, ?)"_s,
                {courseId, goal.passPercent, julianOf(goal.examDay), goal.minutesPerDay, julianOf(goal.startDay),
                 goal.startSeen});
    });
}

Plan makePlan(const PlanInput &in)
{
    Plan plan;
    const QDate exam = in.goal.examDay;
    if (!exam.isValid())
        return plan;
    // Today counted, exam day not: today the 1st and exam the 4th give 3.
    plan.daysLeft = int(in.today.daysTo(exam));
    // An exam today or earlier yields Past with the other fields left at zero.
    if (plan.daysLeft <= 0) {
        plan.status = Plan::Status::Past;
        return plan;
    }
    plan.status = Plan::Status::Planned;

    // The mock exams still wanted: ten and three days before the exam, or
    // when the first of those has passed, spread over the days left.
    const int needed = qMax(0, mocksWanted - in.mocksDone);
    // Both mocks still to take and ten days before not yet passed: e.g. exam on the 30th, today
    // the 15th, mocks on the 20th and the 27th.
    if (needed == mocksWanted && exam.addDays(-10) >= in.today) {
        plan.mockDays = {exam.addDays(-10), exam.addDays(-3)};
    } else if (needed == 1 && exam.addDays(-3) >= in.today) {
        plan.mockDays = {exam.addDays(-3)};
    } else {
        // Spread evenly: two needed and 9 days left give today+3 and today+6; none needed leaves
        // the list empty.
        for (int i = 0; i < needed; ++i)
            plan.mockDays.append(in.today.addDays(plan.daysLeft * (i + 1) / (needed + 1)));
    }
    QList<QDate> mockDates = plan.mockDays;
    // The dates are ascending, so std::unique drops repeats: with 1 day left, two spread mocks
    // both land today and count as one day taken from learning, while mockDays keeps both.
    mockDates.erase(std::unique(mockDates.begin(), mockDates.end()), mockDates.end());

    const int unseen = qMax(0, in.totalQuestions - in.seen);
    // At least one learning day, even when the mocks fill every day left.
    const int learnDays = qMax(1, plan.daysLeft - int(mockDates.size()));
    plan.newPerDay = ceilDiv(unseen, learnDays);
    // E.g. 200 unseen over 20 days: 10 new, at least 30 reviews, 10×1.5 + 30×1.0 = 45 minutes.
    plan.reviewsPerDay = qMax(in.dueToday, 3 * plan.newPerDay);
    plan.minutesNeeded = int(std::ceil(plan.newPerDay * minutesPerNew + plan.reviewsPerDay * minutesPerReview));

    // The pace since the plan was set: a steady share of the questions
    // unseen then for each day gone.
    const QDate start = in.goal.startDay.isValid() ? in.goal.startDay : in.today;
    const int startUnseen = qMax(0, in.totalQuestions - in.goal.startSeen);
    // The days from the start to the exam, less the two mock days, at least 1.
    const int startDays = qMax(1, int(start.daysTo(exam)) - mocksWanted);
    // Days gone are held to 0..startDays, so a start in the future or a date past the exam cannot
    // push the pace outside the plan.
    const int gone = qBound(0, int(start.daysTo(in.today)), startDays);
    // E.g. 500 questions, 100 seen at start, 40 days, 10 gone: 100 + 400×10/40 = 200 expected;
    // with 170 seen, behind is 30. The product is taken in qint64.
    const int expected = in.goal.startSeen + int(qint64(startUnseen) * gone / startDays);
    plan.behind = expected - in.seen;

    plan.todayNew = qMin(plan.newPerDay, unseen);
    plan.todayReviews = in.dueToday;
    plan.todayMock = plan.mockDays.contains(in.today);
    return plan;
}

PlanInput planInput(const platform::Database &db, const QString &courseId, const QDate &today, int mockMinutes)
{
    PlanInput in;
    in.today = today;
    in.goal = readGoal(db, courseId);
    in.mockMinutes = mockMinutes;
    // count(s.p_id) counts only questions with a schedule row, the ones seen.
    const platform::RowSet counts = db.query(
        u"select count(c.p_id), count(s.p_id) from cap_id b join ex_page_id c on c.c_id=b.c_id"
        " left join review_schedule s on s.p_id=c.p_id where b.m_id=?"_s +
            store::drawableChapter(u"b.c_id"_s) + plannedQuestion(u"c.p_id"_s),
        {courseId});
    if (!counts.isEmpty()) {
        in.totalQuestions = counts.rows().first()[0].toInt();
        in.seen = counts.rows().first()[1].toInt();
    }
    in.dueToday = dueCount(db, courseId, today.toJulianDay());
    if (in.goal.examDay.isValid()) {
        // Mock exams of the course finished in the two weeks before the exam.
        const QString from = in.goal.examDay.addDays(-14).toString(u"yyyyMMdd"_s);
        const QString to = in.goal.examDay.toString(u"yyyyMMdd"_s);
        // The exists clause keeps only pages that hold a question of this course.
        in.mocksDone = db.scalar(u"select count(*) from page_total t where t.p_type in ('模拟考试', '随机考试')"
                                 " and t.page_id>=? and t.page_id<? and exists (select 1 from test_page d"
                                 " join ex_page_id c on c.p_id=d.p_id join cap_id b on b.c_id=c.c_id"
                                 " where d.page_id=t.page_id and b.m_id=?)"_s,
                                 {from, to, courseId})
                           .toInt();
    }
    return in;
}

QString planCourse(const platform::Database &db, const QDate &today)
{
    // The nearest exam strictly after today; a course with the same day is chosen by its rowid.
    const QVariant nearest = db.scalar(u"select g.m_id from study_goal g join ma_id a on a.m_id=g.m_id"
                                       " where g.exam_day>? order by g.exam_day, a.rowid limit 1"_s,
                                       {today.toJulianDay()});
    if (nearest.isValid())
        return nearest.toString();
    // Without any goal the first course; with no course scalar returns an invalid QVariant and the
    // result is empty.
    return db.scalar(u"select m_id from ma_id order by rowid limit 1"_s).toString();
}

QString paceText(int behind)
{
    if (behind > 0)
        return u"落后计划 %1 题"_s.arg(behind);
    if (behind < 0)
        return u"领先计划 %1 题"_s.arg(-behind);
    return u"进度正好符合计划"_s;
}

QStringList planLines(const Plan &plan, const PlanInput &in)
{
    if (plan.status == Plan::Status::NoDate)
        return {QString::fromUtf16(noExamDateText)};
    if (plan.status == Plan::Status::Past)
        return {QString::fromUtf16(pastExamDateText)};
    QStringList lines;
    lines << u"距离考试还有 %1 天(%2),已做过 %3/%4 题。"_s.arg(plan.daysLeft)
                 .arg(in.goal.examDay.toString(u"yyyy-MM-dd"_s))
                 .arg(in.seen)
                 .arg(in.totalQuestions);
    QString daily = u"每天新做 %1 题,复习约 %2 题,约需 %3 分钟"_s.arg(plan.newPerDay)
                        .arg(plan.reviewsPerDay)
                        .arg(plan.minutesNeeded);
    // The daily need is compared with the goal's minutes a day and the learner told to add time
    // when it is more.
    if (plan.minutesNeeded > in.goal.minutesPerDay)
        daily += u"(超过每天 %1 分钟,请增加学习时间)"_s.arg(in.goal.minutesPerDay);
    lines << daily + u'。';
    // In a Planned plan the list is empty only when no mock was needed.
    if (plan.mockDays.isEmpty()) {
        lines << u"最后两周的模拟考试已完成。"_s;
    } else {
        QStringList days;
        for (const QDate &d : plan.mockDays)
            days << d.toString(u"MM-dd"_s);
        lines << u"模拟考试(每次约 %1 分钟):%2。"_s.arg(in.mockMinutes).arg(days.join(u"、"_s));
    }
    lines << paceText(plan.behind) + u'。';
    return lines;
}

} // namespace corvasse::plan
