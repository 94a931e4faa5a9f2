#pragma once

#include "platform/database.h"
#include "practice/practice_opening.h"

#include <QDateTime>
#include <QString>

namespace corvasse::practice {

// A review of an ended practice page, as its results box opens it.
struct PracticeReview
{
    QString refusal;      // the message when the review finds nothing; then nothing opens
    QString viewQuery;    // the window's view of tmp, with its values
    platform::Params viewParams;
    int questions = 0;    // the rows the window shows
};

// Prepares the review of a page in the given mode (any mode but Chapter):
// the check of its answer-sheet rows and the view the window reads. 重新练习
// (PracticeAgain) first resets the page in one transaction.
PracticeReview prepareReview(const platform::Database &db, PracticeMode mode, const QString &pageId);

// How the practice window opens a prepared review of the page a results box
// shows: its mode, page and title, the countdown setting, the start time.
PracticeOpening reviewOpening(PracticeMode mode, const PracticeResult &shown, const PracticeReview &review,
                              const QString &countdownText, const QDateTime &now);

// The reset of 重新练习, one transaction: every answer-sheet row of the page
// back to unanswered (marks, stars, the first answer and the points kept),
// the ticks of its tmp rows cleared; a page no longer in tmp is copied in
// again (in place of what tmp held), freshly reset.
void resetPracticePage(const platform::Database &db, const QString &pageId);

inline constexpr char16_t noPageText[] = u"当前还没有可以查看的练习记录,请先进行练习....";

} // namespace corvasse::practice
