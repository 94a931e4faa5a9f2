#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace corvasse::platform {
class Database;
}

namespace corvasse::store {

// One question of a page with the time spent on it.
struct TimedQuestion
{
    int number = 0;  // on the page, from 1
    QString type;    // "1", "2", "3"
    double points = 0;
    bool done = false;
    bool right = false;
    qint64 ms = 0;   // 0 when never measured
};
// The page's questions in its order, with their times.
QList<TimedQuestion> pageQuestionTimes(const platform::Database &db, const QString &pageId);

// How the time of a page was spent.
struct TimeReview
{
    qint64 medianMs = 0;       // of the questions measured
    QList<TimedQuestion> slow; // over twice the median
    qint64 wrongMs = 0;        // on answers given wrong
    int wrongCount = 0;
    struct TypeTime
    {
        QString type;
        int count = 0;        // questions measured
        qint64 averageMs = 0;
        qint64 budgetMs = -1; // an even share of the exam's time per point; -1: no budget
    };
    QList<TypeTime> perType; // the types measured, in type order
    bool measured = false;   // any time at all
};
// totalMs: the whole time of a timed exam, shared out evenly per point for
// the budget; 0 for none (a practice, an untimed exam).
TimeReview reviewTimes(const QList<TimedQuestion> &questions, qint64 totalMs);

// The review as lines: "用时较长(超过中位数两倍): 第3题 2分10秒, ...",
// "答错题目用时: 4分30秒 (3题)", "单选题 平均 45秒 (计划 54秒); ...".
QStringList timeReviewLines(const TimeReview &review);
// A time as the windows write it: "1小时2分5秒", "2分10秒", "45秒".
QString durationText(qint64 ms);

} // namespace corvasse::store
