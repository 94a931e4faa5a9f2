#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace corvasse::platform {
class Database;
}

namespace corvasse::store {

// What the program keeps beside the answers of a page, in tables of its own
// keyed by the page and the question: the learner's confidence (没把握) and
// the time spent on each question.

// The 没把握 flag of a question of a page (made when missing). recordAnswer
// writes it with every answer; the windows write it at once when it is
// toggled on a question already answered.
void writeConfidence(const platform::Database &db, const QString &pageId, const QString &questionId,
                     bool unsure);
// The questions of a page marked 没把握.
QSet<QString> unsureQuestions(const platform::Database &db, const QString &pageId);
// Right answers marked 没把握: right by luck.
int luckyCount(const platform::Database &db, const QString &pageId);

// Accuracy of every answered question of every page, by the learner's
// confidence (a question without a flag counts as sure).
struct ConfidenceFigures
{
    int sureAnswered = 0;
    int sureRight = 0;
    int unsureAnswered = 0;
    int unsureRight = 0;
};
ConfidenceFigures confidenceFigures(const platform::Database &db);
// Differs whenever confidenceFigures() may (an answer or a flag written,
// the records cleared), and costs next to nothing: the figures scan every
// answer, so a window keeps them while this stays the same.
QString answersVersion(const platform::Database &db);
// "有把握时正确率 85% (40/47),没把握时正确率 40% (4/10)"; a side without
// answers reads "无".
QString confidenceText(const ConfidenceFigures &figures);

// Time spent on one question during one visit or more.
struct SpentTime
{
    QString questionId;
    qint64 ms = 0;
    int visits = 0;
};
// Adds the times to the page's rows (made when missing), in one transaction.
void addQuestionTimes(const platform::Database &db, const QString &pageId, const QList<SpentTime> &times);
// The time of each question of the page, by question id.
QHash<QString, SpentTime> questionTimes(const platform::Database &db, const QString &pageId);

// Measures the time each question is on screen while its window is active,
// summed over its visits, from the instants the window passes in. The
// window calls show() when a question comes up, setActive() when it gains or
// loses the focus of the desktop, and take() when the times are to be
// written (leaving a question, saving the page): take() gives what was
// measured since the last take() and goes on measuring the question shown.
class QuestionStopwatch
{
public:
    void show(const QString &questionId, const QDateTime &now);
    void setActive(bool active, const QDateTime &now);
    // Nothing is on screen any more (the window ends).
    void stop(const QDateTime &now);
    QList<SpentTime> take(const QDateTime &now);
    // Times taken that could not be written: they go with the next take().
    void giveBack(const QList<SpentTime> &times);
    QString shown() const { return m_shown; }

private:
    void settle(const QDateTime &now);
    QString m_shown;
    bool m_active = true;
    QDateTime m_since; // valid while a question is measured
    QList<SpentTime> m_pending;
    SpentTime &pending(const QString &questionId);
};

} // namespace corvasse::store
