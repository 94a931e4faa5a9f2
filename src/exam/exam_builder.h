#pragma once

#include "shell/settings.h"

#include <QDateTime>
#include <QList>
#include <QVariant>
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
// The questions such an exam takes, as (p_id, p_score) rows in its order;
// nothing is written (a printed paper reads them too).
QList<QVariantList> fixedPaperQuestions(const platform::Database &db, const QString &paperId);

// A random exam over every exam paper of a course: for each type a uniformly
// random sample of at most its limit, each question once, in random order;
// the types follow one another (single, multiple, true/false). One
// transaction. A course without exam questions gets no page (questions 0,
// no id).
ExamPage buildRandomExam(const platform::Database &db, const QString &courseId,
                         const QDateTime &now, QRandomGenerator &random);

// How a random exam draws its questions from the pools of the course; the
// blueprint (the per-type limits) stays the same.
enum class DrawMode {
    Uniform = 0,     // 纯随机: a uniformly random sample
    UnseenFirst = 1, // 优先未做题: questions never answered first, then the others
    Weak = 2,        // 侧重薄弱: weighted toward papers and types of low accuracy
};
inline constexpr int drawModeCount = 3;
QString drawModeName(DrawMode mode);

// Every random exam has a number of four digits (试卷编号) that seeds its draw
// and carries its way of drawing (the number's remainder by 3), so that the
// number alone draws the same paper again: always for 纯随机, and while the
// learner's answers stay the same for the two ways that read them.
inline constexpr int firstDrawNumber = 1000;
inline constexpr int lastDrawNumber = 9999;
DrawMode drawModeOf(int number);
// A new number of that way of drawing.
int newDrawNumber(DrawMode mode, QRandomGenerator &random);
// A number typed in: four digits, blanks around allowed.
std::optional<int> parseDrawNumber(const QString &text);
// "试卷编号 4821"
QString drawNumberText(int number);

// A random exam drawn by its number (see above); the page is as
// buildRandomExam makes it.
ExamPage buildRandomExam(const platform::Database &db, const QString &courseId, const QDateTime &now,
                         int drawNumber);
// The questions that draw takes, as (p_id, p_score) rows in the page's
// order, without writing a page: the same number gives the same questions
// as long as the pools and (for the ways that read them) the answers stay.
QList<QVariantList> drawnQuestions(const platform::Database &db, const QString &courseId, int drawNumber);

// One question of a pool: its row in ex_page_id, its paper's row in cap_id,
// and what the learner's answers say of it (its row of the review schedule).
struct PoolQuestion
{
    qint64 row = 0;
    qint64 paper = 0;
    bool seen = false;      // answered at least once, on any page
    bool lastRight = false; // its latest answer was right
};
// The order of a draw over a pool: the first min(n, limit) entries are taken
// (indexes into pool). Uniform and UnseenFirst shuffle; Weak samples without
// replacement with weights from the accuracy of each question's paper (the
// share of its answered questions whose latest answer was right, as the
// mastery grid counts it).
QList<int> drawOrder(const QList<PoolQuestion> &pool, DrawMode mode, QRandomGenerator &random);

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
inline constexpr char16_t badDrawNumberText[] = u"试卷编号是1000到9999之间的四位数字,请重新输入....";
inline constexpr char16_t noRandomQuestionsText[] = u"当前课程没有考试题目,无法进行随机考试....";

} // namespace corvasse::exam
