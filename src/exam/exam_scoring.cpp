/*
 * Scores and wraps up an exam page. It holds the minute countdown, the list of questions to
 * revisit before submitting, the confirmation and accuracy texts, and the submission itself.
 * submitPage computes the page's figures, writes its page_total summary and drops its exam_clock
 * row in one transaction. A submitted page is therefore never left offered for resumption.
 */
#include "exam/exam_scoring.h"

#include "exam/exam_resume.h"
#include "platform/database.h"

using namespace Qt::StringLiterals;

namespace corvasse::exam {

bool ExamCountdown::tick()
{
    // The 60th tick takes one minute off and restarts the seconds. For example, 1 minute with 59
    // ticks goes to 0 and 0 on the next tick, which returns true.
    if (++minuteTicks == 60) {
        --minutesLeft;
        minuteTicks = 0;
    }
    return minutesLeft == 0;
}

QString ExamCountdown::text() const
{
    return QString::number(minutesLeft) + u"分钟"_s;
}

QString PendingQuestion::text() const
{
    QString t = u"第%1题"_s.arg(row + 1);
    if (unanswered)
        t += u" 未做"_s;
    if (marked)
        t += u" 已标记"_s;
    return t;
}

QList<PendingQuestion> pendingQuestions(const QList<std::pair<bool, bool>> &doneAndMarked)
{
    QList<PendingQuestion> pending;
    for (int row = 0; row < doneAndMarked.size(); ++row) {
        const auto [done, marked] = doneAndMarked[row];
        // A row is pending when it is unanswered, marked, or both; an answered but marked row
        // appears with unanswered set to false.
        if (!done || marked)
            pending.append({row, !done, marked});
    }
    return pending;
}

QString submitQuestion(int unanswered)
{
    const QString question = u"确定进行提交试卷吗?"_s;
    if (unanswered == 0)
        return question;
    return question + u"\r\n\r\n还有:"_s + QString::number(unanswered) + u"未做!\r\n\r\n"_s +
           u"确定(YES)交卷,取消(NO)继续"_s;
}

QString examAccuracyText(double score, double full)
{
    // This guards the division; a page with no points reads as 0.0% rather than dividing by zero.
    if (full == 0)
        return u"0.0%"_s;
    // score * 100 is exact for half points; the quotient is then rounded once.
    return QString::number(score * 100 / full, 'f', 1) + u'%';
}

store::Figures submitPage(const platform::Database &db, const QString &pageId,
                          const QString &elapsed, const QString &pageTitle)
{
    store::Figures figures;
    db.transaction([&] {
        figures = store::pageFigures(db, pageId);
        store::writeSummary(db, pageId, figures, elapsed, pageTitle);
        // The clock row goes in the same transaction as the summary, so a page is never both
        // scored and still offered for resumption.
        dropExamClock(db, pageId);
    });
    return figures;
}

} // namespace corvasse::exam
