#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace corvasse::platform {
class Database;
}

namespace corvasse::store {

// The review schedule of one question (a row of review_schedule): what the
// learner's answers to it come to. Days are Julian day numbers.
struct Schedule
{
    qint64 firstDay = 0;
    qint64 lastDay = 0;
    QString lastPage;
    QString lastAnswer;
    bool lastRight = false;
    int answers = 0;
    int misses = 0; // pages on which it was answered wrong
    QString lastWrongPage;
    std::optional<qint64> lastWrongDay;
    std::optional<qint64> resetDay; // of the last wrong or unsure answer
    std::optional<qint64> lastRightDay;
    int rightDays = 0; // days right after the last wrong answer (not on its day)
    int step = 0;      // right answers in a row that moved it on, 0..5
    qint64 dueDay = 0;

    // Answered wrong at least once and not yet right on two days since.
    bool inWrongBook() const { return misses > 0 && rightDays < 2; }
    bool mastered() const { return misses > 0 && rightDays >= 2; }
};

// One answer as the schedule takes it.
struct ScheduledAnswer
{
    QString pageId;
    QString answer;
    bool right = false;
    bool unsure = false; // right but not sure: scheduled as a wrong answer
    QDate day;
};

// The gap in days before a question is due again after `step` right answers
// in a row (1, 3, 7, 14, 30; 30 from the fifth on).
int reviewGap(int step);

// The schedule after one more answer (none: the question's first answer).
// A wrong or unsure answer makes the question due the next day; a right one
// moves it on one step, once a day, and not on the day of a wrong or unsure
// answer (it stays due the next day). The same answer saved again on the
// same page (an exam saves at every move) changes nothing.
Schedule nextSchedule(const std::optional<Schedule> &before, const ScheduledAnswer &answer);

// The schedule row of a question, if it has one.
std::optional<Schedule> readSchedule(const platform::Database &db, const QString &questionId);
// Writes the question's row (made or replaced).
void writeSchedule(const platform::Database &db, const QString &questionId, const Schedule &schedule);

// Folds one answer into the question's row, in the caller's transaction.
void scheduleAnswer(const platform::Database &db, const QString &questionId, const ScheduledAnswer &answer);

// Fills review_schedule from the answer rows of the bank, every answered
// row one answer on the day of its page, pages in the order they were
// made. For a bank whose records came before the schedule; one transaction.
void fillScheduleFromRecords(const platform::Database &db);

// The pass line of the learner's study goal (per cent of full marks) for the
// course of the newest finished page, 60 when none is set.
double newestCoursePassPercent(const platform::Database &db);

// The day of an answer page, from its id ("yyyymmddhhnnss"); invalid when
// the id is not of that form.
QDate pageDay(const QString &pageId);

} // namespace corvasse::store
