#pragma once

#include "store/page_records.h"

#include <QList>
#include <QString>

#include <utility>

namespace corvasse::exam {

// The exam countdown in whole minutes: 60 ticks of a second make a minute.
struct ExamCountdown
{
    int minutesLeft = 0;
    int minuteTicks = 0;

    // One second; true when the time is up (the count has reached 0). A
    // count that starts below 0 never reaches it.
    bool tick();
    QString text() const; // "N分钟"
};

// The first question of a manual submission, with the unanswered count when
// there is one.
QString submitQuestion(int unanswered);
inline constexpr char16_t submitAgainText[] = u"再次确定进行提交试卷吗?";
inline constexpr char16_t forcedText[] = u"交卷时间到，程序强制交卷！";
// 取消 (or closing the window) in a running exam.
inline constexpr char16_t leaveExamText[] =
    u"确定不交卷就离开这场考试吗?\n\n已做的答案会保留,但这场考试以后不能继续,也不计成绩。";
// A new start while an exam runs.
inline constexpr char16_t keepExamText[] = u"当前考试尚未交卷。保存当前答案并离开这场考试吗?以后可以继续考试。";

// A question the learner may want to see again before 交卷: not answered,
// marked, or both. text(): "第3题 未做", "第7题 已标记", "第2题 未做 已标记".
struct PendingQuestion
{
    int row = 0; // of the window's rows, from 0
    bool unanswered = false;
    bool marked = false;
    QString text() const;
};
// The rows not answered or marked, in the window's order.
QList<PendingQuestion> pendingQuestions(const QList<std::pair<bool, bool>> &doneAndMarked);

// score / full as a percentage with one decimal ("77.5%"); "0.0%" when full is 0.
QString examAccuracyText(double score, double full);

// What a submission hands to the exam panel's results box.
struct ExamResult
{
    QString pageId;
    QString pageTitle;
    bool forced = false;
    bool random = false; // a random exam (the page title says 随机考试)
    QString courseName;
    QString paperName;
    int questions = 0;
    QString elapsed;
    QString startTime;
    store::Figures figures;
};

// Scores the page and writes its one page_total row (rewritten in place on a
// later submission). By hand or at time-out alike, the score stored is the
// exact sum of the right answers' points, so the same answers always record
// the same score. Gives the figures as stored.
store::Figures submitPage(const platform::Database &db, const QString &pageId,
                          const QString &elapsed, const QString &pageTitle);

} // namespace corvasse::exam
