#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace corvasse::platform {
class Database;
}

namespace corvasse::plan {

// The learner's goal for a course (a row of study_goal, or its defaults).
struct Goal
{
    double passPercent = 60; // of full marks
    QDate examDay;           // invalid: not set
    int minutesPerDay = 60;
    QDate startDay;          // when the plan was set
    int startSeen = 0;       // questions seen then
};
Goal readGoal(const platform::Database &db, const QString &courseId);
void writeGoal(const platform::Database &db, const QString &courseId, const Goal &goal);

// What the plan is computed from.
struct PlanInput
{
    QDate today;
    Goal goal;
    int totalQuestions = 0; // of the course
    int seen = 0;           // of them, answered at least once
    int dueToday = 0;       // reviews due today (or before)
    int mocksDone = 0;      // mock exams of the course taken in the last two weeks before the exam
    int mockMinutes = 120;  // one mock exam (e_time_total)
};

// The minutes a new question and a review take, in the plan's reckoning.
inline constexpr double minutesPerNew = 1.5;
inline constexpr double minutesPerReview = 1.0;
// Mock exams wanted in the last two weeks before the exam.
inline constexpr int mocksWanted = 2;

struct Plan
{
    enum class Status { NoDate, Past, Planned };
    Status status = Status::NoDate;
    int daysLeft = 0;      // from today to the exam day, today counted, the exam day not
    int newPerDay = 0;     // new questions a day to see the whole course in time
    int reviewsPerDay = 0; // reviews a day, about
    QList<QDate> mockDays; // the mock exams still to take, in the last two weeks
    int behind = 0;        // questions behind the plan (negative: ahead)
    int minutesNeeded = 0; // a day, for the new questions and reviews
    // Today
    int todayNew = 0;
    int todayReviews = 0;
    bool todayMock = false;
};

// The plan: the course's unseen questions spread over the days left but the
// mock-exam days, the reviews a day (due today, or about three per new
// question of a day: it comes back after 1, 3 and 7 days), two mock exams in
// the last two weeks (ten and three days before the exam, or spread over
// the days left), and how far the learner is from a steady pace since the
// day the plan was set.
Plan makePlan(const PlanInput &input);

// The plan of a course from the bank: its counts, the reviews due and the
// mock exams taken, with the goal stored for it.
PlanInput planInput(const platform::Database &db, const QString &courseId, const QDate &today, int mockMinutes);

// The course the plan shows first: the one whose exam date is the nearest
// still to come, else the first course; empty without courses.
QString planCourse(const platform::Database &db, const QDate &today);

// "落后计划 35 题", "领先计划 12 题" or "进度正好符合计划".
QString paceText(int behind);
// The lines of the plan as the panel shows them.
QStringList planLines(const Plan &plan, const PlanInput &input);

inline constexpr char16_t noExamDateText[] = u"还没有设置考试日期。设置考试日期和每天的学习时间,这里就会给出每天的学习计划。";
inline constexpr char16_t pastExamDateText[] = u"考试日期已过,请重新设置考试日期。";

} // namespace corvasse::plan
