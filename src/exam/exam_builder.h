#pragma once

#include "shell/settings.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

class QRandomGenerator;

namespace corvasse::platform {
class Database;
}

namespace corvasse::exam {

// A random exam takes at most this many questions of each type (single
// choice, multiple choice, true/false).
inline constexpr std::array<int, 3> randomLimits = {60, 40, 60};

// A new exam answer page.
struct ExamPage
{
    QString pageId;
    int questions = 0;
    double fullScore = 0; // the sum of the questions' points
};

// A fixed-paper exam: every question of the paper, grouped by type, within a
// type in table order. One transaction; the page gets an id of its own.
ExamPage buildFixedExam(const platform::Database &db, const QString &paperId, const QDateTime &now);

// A random exam over every exam paper of a course: for each type a uniformly
// random sample of at most its limit, each question once, in random order;
// the types follow one another (single, multiple, true/false). One
// transaction. A course without exam questions gets no page (questions 0,
// no id).
ExamPage buildRandomExam(const platform::Database &db, const QString &courseId,
                         const QDateTime &now, QRandomGenerator &random);

// A whole number, halves to the even neighbour (72.5 gives 72).
qint64 roundHalfEven(double value);

// The exam window's progress line: "(本次共计N题,共计S分,当前第k题)".
QString progressText(int questions, const QString &scoreText, int current);

// The duration typed into the exam panel: whole minutes from 1 to 600, as
// the e_time_total setting takes them.
using shell::examMinutes;
inline constexpr char16_t badMinutesText[] = u"考试时间必须是1到600之间的整数分钟,请重新设置....";
inline constexpr char16_t badSettingMinutesText[] =
    u"main.ini 中的考试时间 e_time_total 必须是1到600之间的整数分钟,无法开始考试....";
inline constexpr char16_t noRandomQuestionsText[] = u"当前课程没有考试题目,无法进行随机考试....";

} // namespace corvasse::exam
