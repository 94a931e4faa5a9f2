#pragma once

#include <QList>
#include <QString>

#include <array>

namespace corvasse::platform {
class Database;
}

namespace corvasse::plan {

// What the learner's answers say about a group of questions: how many there
// are, how many he has seen, how many of those his latest answer got right.
struct Tally
{
    int questions = 0;
    int seen = 0;
    int right = 0;
};

// One type of the course's mock exam: how many questions of it an exam
// holds, the points of each, and the chapter-and-type cells of the
// questions it is drawn from.
struct ExamType
{
    int count = 0;
    double points = 0;
    QList<Tally> cells; // per chapter or paper: the pool's questions of the type
    Tally overall;      // every question of the type in the course: the learner's accuracy for it
};

// The mock exam of a course: its papers' types, counts and points (the mean
// paper, drawn from all of them), or without papers the random exam's
// blueprint (60/40/60) over the course's chapters.
struct ExamBlueprint
{
    std::array<ExamType, 3> types; // single, multiple, true/false
    bool fromPapers = false;
    double fullMarks() const;
};
ExamBlueprint examBlueprint(const platform::Database &db, const QString &courseId);

// The chance of a right guess per type: one of four options, one of the
// eleven sets of two or more of four, one of two.
inline constexpr std::array<double, 3> guessRates = {0.25, 1.0 / 11, 0.5};
// How many answers the guessing rate weighs as, in a type's accuracy; and
// the type's accuracy, in a chapter's.
inline constexpr double typePriorWeight = 10;
inline constexpr double cellPriorWeight = 4;

// The chance of a right answer to a question of the type: its cell's
// accuracy pulled toward the learner's accuracy for the type (for a
// question seen), or that accuracy (never seen); the type's accuracy is
// itself pulled toward the guessing rate while there are few answers.
double typeAccuracy(const Tally &overall, int typeIndex);
double cellAccuracy(const Tally &cell, double typeRate);

// The projected score of a mock exam, with a band that holds nine scores
// in ten, and the chance of reaching the pass line.
struct Projection
{
    double mean = 0;
    double low = 0;
    double high = 0;
    double fullMarks = 0;
    double passLine = 0;   // in half points: the lowest score that reaches the pass share
    double passChance = 0; // 0..1
    bool hasAnswers = false; // the learner has answered a question of the exam's types
};
Projection project(const ExamBlueprint &blueprint, double passPercent);

// "预计得分 72 分 (66-78),及格线 60 分,通过可能性约 85%"; what to do first
// when there is nothing to go on.
QString projectionText(const Projection &projection);
// The chance in whole per cent, never 0 or 100: an estimate is never sure.
int chancePercent(double chance);

inline constexpr char16_t noReadinessText[] =
    u"还没有做题记录,无法估计考试得分。先做几章练习或一次模拟考试,这里就会显示预计得分和通过的可能性。";

} // namespace corvasse::plan
