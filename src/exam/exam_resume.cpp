/*
 * Keeps an exam page's running clock in the exam_clock table, so that a page interrupted before
 * submission can be offered again and reopened with the time it had left. recordExamClock writes
 * the row while the exam runs. leaveExamPage flags the row so it stops being offered, and
 * dropExamClock deletes it. interruptedExams reads back the rows still worth offering.
 * resumeOpening turns one of them into the settings the exam window opens with, and resumeQuestion
 * words the offer for the learner.
 */
#include "exam/exam_resume.h"

#include "platform/database.h"
#include "store/page_records.h"

using namespace Qt::StringLiterals;

namespace corvasse::exam {

void recordExamClock(const platform::Database &db, const ExamClock &c)
{
    // left_yn is written as 0 on every record, so rewriting a page's clock always leaves a row
    // that can be offered again.
    db.exec(u"insert or replace into exam_clock (page_id, page_title, start_time, score_text,"
            " minutes_left, minute_ticks, elapsed, timed, font_size, left_yn)"
            " values (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"_s,
            {c.pageId, c.pageTitle, c.startTime, c.scoreText, c.minutesLeft, c.minuteTicks, c.elapsedSeconds,
             c.timed ? 1 : 0, c.fontSize});
}

void leaveExamPage(const platform::Database &db, const QString &pageId)
{
    // The row and its saved clock stay in the table, but interruptedExams skips them from now on.
    db.exec(u"update exam_clock set left_yn=1 where page_id=?"_s, {pageId});
}

void dropExamClock(const platform::Database &db, const QString &pageId)
{
    db.exec(u"delete from exam_clock where page_id=?"_s, {pageId});
}

QList<ExamClock> interruptedExams(const platform::Database &db)
{
    // A row is offered only when three things hold: it was not left, its page has no page_total
    // row (it was never submitted), and test_page still holds answer rows for it. Rows are ordered
    // by descending page_id.
    const platform::RowSet rows = db.query(
        u"select page_id, page_title, start_time, score_text, minutes_left, minute_ticks, elapsed,"
        " timed, font_size from exam_clock c where left_yn=0"
        " and not exists (select 1 from page_total p where p.page_id=c.page_id)"
        " and exists (select 1 from test_page t where t.page_id=c.page_id)"
        " order by page_id desc"_s);
    QList<ExamClock> clocks;
    for (const QVariantList &r : rows.rows()) {
        ExamClock c;
        c.pageId = r[0].toString();
        c.pageTitle = r[1].toString();
        c.startTime = r[2].toString();
        c.scoreText = r[3].toString();
        c.minutesLeft = r[4].toInt();
        c.minuteTicks = r[5].toInt();
        c.elapsedSeconds = r[6].toInt();
        // recordExamClock stores timed as 1 or 0, so any non-zero value reads back as true.
        c.timed = r[7].toInt() != 0;
        c.fontSize = r[8].toInt();
        clocks.append(c);
    }
    return clocks;
}

ExamOpening resumeOpening(const ExamClock &clock)
{
    ExamOpening opening;
    opening.pageId = clock.pageId;
    opening.pageTitle = clock.pageTitle;
    opening.startTime = clock.startTime;
    opening.scoreText = clock.scoreText;
    // minutes carries the time left, not the exam's full time, so the window's countdown continues
    // where the clock stopped.
    opening.minutes = clock.minutesLeft;
    opening.minuteTicks = clock.minuteTicks;
    opening.elapsedSeconds = clock.elapsedSeconds;
    opening.timed = clock.timed;
    opening.fontSize = clock.fontSize;
    opening.resumable = true;
    return opening;
}

QString resumeQuestion(const ExamClock &clock, int answered, int questions)
{
    QString text = u"上次的%1 (开考时间 %2) 没有交卷就中断了,已做 %3 题,共 %4 题。"_s.arg(
        clock.pageTitle, clock.startTime, QString::number(answered), QString::number(questions));
    // Only a timed clock adds the minutes-left line; an untimed one's minutesLeft is never shown.
    if (clock.timed)
        text += u"\n剩余时间 %1 分钟。"_s.arg(clock.minutesLeft);
    text += u"\n\n已做的答案都已保存。您可以继续考试,也可以现在交卷。"_s;
    return text;
}

} // namespace corvasse::exam
