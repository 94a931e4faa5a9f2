#pragma once

#include <QString>

#include <functional>

namespace corvasse::platform {
class Database;
}

namespace corvasse::practice {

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

// The practice window's elapsed clock.
struct ElapsedClock
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    void tick();
    QString text() const; // "%d小时%d分%d秒", "%d分%d秒" or "%d秒"
};

// The per-question countdown: the label's number, restarted to
// switchSeconds by every move.
struct Countdown
{
    int remaining = 0;
    int switchSeconds = 0;
    bool beeps = false; // the beep setting is "1"

    // One second: at 0 it moves on through moveNext (unless on the last
    // question) and restarts, then counts down one. Gives whether to beep.
    bool tick(bool onLastQuestion, const std::function<void()> &moveNext);
    void restart() { remaining = switchSeconds; }
};

} // namespace corvasse::practice
