#pragma once

#include "store/answer_layer.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

class QRandomGenerator;

namespace corvasse::platform {
class Database;
}

namespace corvasse::store {

// A uniformly random order of the record numbers 1..n, each exactly once.
QList<int> drawShuffleOrder(int n, QRandomGenerator &random);

// One answer the learner gave to a question of an answer page.
struct GivenAnswer
{
    QString pageId;
    QString questionId;
    std::array<bool, 6> ticks{}; // the options ticked, A..F
    QString answer;              // the stored form, as answerFromTicks makes it; not empty
    bool right = false;
    QDate day = QDate(); // the learner's day (the clock's date); invalid: the page's own day
    bool unsure = false; // right but not sure: scheduled as a wrong answer
    // Time spent on the page's questions since it was last written (the
    // window's stopwatch), added with the answer.
    QList<SpentTime> times = {};
};

// Writes an answer into its answer-sheet row (test_page): the ticks, the
// answer, the first answer while the row is still unanswered, answered and
// right. Every answer of the practice and exam windows is recorded here, in
// one transaction (joining the caller's), so that what the program keeps
// about an answer beside its row is written with it: the question's review
// schedule (store/review_schedule.h), its 没把握 flag and the time spent.
// One commit, so one sync of the bank's file, per answer.
void recordAnswer(const platform::Database &db, const GivenAnswer &given);

// The figures of an answer page, over its test_page rows.
struct Figures
{
    int done = 0;     // answered at least once
    int notDone = 0;  // never answered
    int right = 0;    // last answer right
    int wrong = 0;    // not right: wrong and unanswered together
    double score = 0; // sum of p_score of the right rows
    double full = 0;  // sum of p_score of all rows
};
Figures pageFigures(const platform::Database &db, const QString &pageId);

// Writes the page's one page_total row (made when missing, else rewritten).
void writeSummary(const platform::Database &db, const QString &pageId, const Figures &figures,
                  const QString &timeText, const QString &pageTitle);

// score / full as a whole percentage, halves to the even neighbour ("62%");
// "0.0%" when full is 0.
QString accuracyText(double score, double full);
// A score in its shortest decimal form, up to 15 significant digits.
QString scoreText(double score);

// The elapsed clock of the practice and exam windows.
struct ElapsedClock
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    void tick();
    QString text() const; // "%d小时%d分%d秒", "%d分%d秒" or "%d秒"
};

} // namespace corvasse::store
