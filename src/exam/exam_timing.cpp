/*
 * Stores the plan an exam page started with and computes the figures a running timed exam shows.
 * These are the minutes granted under extra time, the pace measured against an even budget per
 * point, and the one-time warnings as the time left falls past 10, 5 and 1 minutes.
 */
#include "exam/exam_timing.h"

#include "platform/database.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace corvasse::exam {

void recordExamPlan(const platform::Database &db, const QString &pageId, const ExamPlan &plan)
{
    db.exec(u"insert or replace into exam_plan (page_id, total_seconds, extra_time, draw_number)"
            " values (?, ?, ?, ?)"_s,
            {pageId, plan.totalSeconds, plan.extraTime, plan.drawNumber});
}

std::optional<ExamPlan> examPlan(const platform::Database &db, const QString &pageId)
{
    const platform::RowSet rows =
        db.query(u"select total_seconds, extra_time, draw_number from exam_plan where page_id=?"_s, {pageId});
    if (rows.isEmpty())
        return std::nullopt;
    // extra_time is read back as text, as it was set.
    return ExamPlan{rows.field(0).toInt(), rows.text(1), rows.field(2).toInt()};
}

int grantedMinutes(int minutes, double factor)
{
    // Quarters and halves of whole minutes are exact in a double.
    return int(std::ceil(minutes * qMax(1.0, factor)));
}

QString paceText(int totalSeconds, int elapsedSeconds, double pointsDone, double fullPoints)
{
    if (fullPoints <= 0 || totalSeconds <= 0)
        return {};
    // For example, a 3600-second exam with 30 of 100 points done plans 1080 seconds. With 900
    // seconds elapsed, the learner is 180 seconds ahead, which reads as 3 minutes faster.
    const double planned = totalSeconds * pointsDone / fullPoints;
    const double ahead = planned - elapsedSeconds;
    // Whole minutes, towards nothing: under a minute is on plan.
    const int minutes = int(std::abs(ahead) / 60);
    if (minutes == 0)
        return u"与计划持平"_s;
    return (ahead > 0 ? u"比计划快 %1 分钟"_s : u"比计划慢 %1 分钟"_s).arg(minutes);
}

std::optional<int> TimeWarnings::reached(int secondsLeft)
{
    std::optional<int> due;
    for (const int mark : marks) {
        // A mark is due when the previous count was above it and the new one is at or below it.
        // For example, going from 301 to 240 seconds makes mark 5 due. A jump from 700 to 50
        // seconds crosses 10, 5 and 1, and since the marks descend, due ends as 1.
        if (m_last > mark * 60 && secondsLeft <= mark * 60)
            due = mark; // the smallest mark passed, should a tick jump several
    }
    // Because the last count is updated on every call, each mark fires at most once while the
    // count only falls.
    m_last = secondsLeft;
    return due;
}

QString warningText(int minutes)
{
    return u"注意:考试时间还剩 %1 分钟。"_s.arg(minutes);
}

} // namespace corvasse::exam
