#pragma once

#include "exam/exam_opening.h"

#include <QList>
#include <QString>

namespace corvasse::platform {
class Database;
}

namespace corvasse::exam {

// The clock of an exam page as its window records it while the exam runs
// (table exam_clock), so that a page whose window ended without 交卷 or
// 取消 can be continued with the time it had left.
struct ExamClock
{
    QString pageId;
    QString pageTitle;
    QString startTime;
    QString scoreText;
    int minutesLeft = 0;
    int minuteTicks = 0;
    int elapsedSeconds = 0;
    bool timed = true;
    int fontSize = 12;
};

// Writes (or rewrites) the page's clock.
void recordExamClock(const platform::Database &db, const ExamClock &clock);
// The learner left the page with 取消: it is not offered again.
void leaveExamPage(const platform::Database &db, const QString &pageId);
// The page is submitted: its clock goes.
void dropExamClock(const platform::Database &db, const QString &pageId);

// Exam pages that ended without a result and were not left by the learner,
// newest first: a clock, answer rows, no page_total row.
QList<ExamClock> interruptedExams(const platform::Database &db);

// How the exam window opens to continue the page where its clock stopped.
ExamOpening resumeOpening(const ExamClock &clock);

// The offer, in words, and the three answers to it.
QString resumeQuestion(const ExamClock &clock, int answered, int questions);
enum class ResumeChoice { Continue, SubmitNow, Leave };

} // namespace corvasse::exam
