#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace corvasse::platform {
class Database;
}

namespace corvasse::exam {

// What an exam page was given at its start (table exam_plan): its whole
// time with the extra time, the extra-time factor as set, and the number of
// a random exam's draw (0 for a fixed paper).
struct ExamPlan
{
    int totalSeconds = 0;
    QString extraTime = QStringLiteral("1");
    int drawNumber = 0;
};
void recordExamPlan(const platform::Database &db, const QString &pageId, const ExamPlan &plan);
// The plan of a page; a page started before plans were kept has none.
std::optional<ExamPlan> examPlan(const platform::Database &db, const QString &pageId);

// The minutes a candidate granted extra time has: the exam's minutes times
// the factor (1, 1.25 or 1.5), rounded up to whole minutes, as the countdown
// counts them. A factor below 1 is taken as 1.
int grantedMinutes(int minutes, double factor);

// The seconds left on the countdown: minutesLeft whole minutes, of which
// minuteTicks seconds of the current one have gone.
inline int secondsLeft(int minutesLeft, int minuteTicks)
{
    return minutesLeft * 60 - minuteTicks;
}

// How far ahead of or behind an even budget per point the learner is: the
// exam's seconds shared out over its points, the points answered so far
// against the time taken. "比计划快 3 分钟", "比计划慢 2 分钟", or
// "与计划持平" within a minute either way; empty when there are no points.
QString paceText(int totalSeconds, int elapsedSeconds, double pointsDone, double fullPoints);

// The warnings of a timed exam at 10, 5 and 1 minutes left, each given once:
// when the time left comes down to a warning's mark. One that was already
// passed when the count began (a continued exam with 7 minutes left has no
// 10-minute warning) is not given.
class TimeWarnings
{
public:
    explicit TimeWarnings(int secondsLeftAtStart) : m_last(secondsLeftAtStart) {}
    // The countdown reached secondsLeft: the minutes of the warning due now,
    // if any.
    std::optional<int> reached(int secondsLeft);

    static constexpr int marks[] = {10, 5, 1};

private:
    int m_last;
};

// "注意:考试时间还剩 10 分钟。"
QString warningText(int minutes);

} // namespace corvasse::exam
