#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QVariant>

namespace corvasse::platform {
class Database;
}

namespace corvasse::records {

// One finished answer page as the history lists it: its page_total row, the
// values as stored (the counts are texts, any of them may be null).
struct HistoryRow
{
    QString pageId;
    QVariant right;   // p_true
    QVariant wrong;   // p_false: every question not answered right
    QVariant notDone; // p_nothing
    QVariant done;    // p_doing
    QVariant time;    // p_time
    QVariant score;   // p_score
    QVariant kind;    // p_type, the kind label of the page
};

// The history as it stood when it was opened, newest page first. Rows are
// read a block at a time, so a long history costs only the rows looked at;
// pages finished after the opening stay out of it until it is opened again.
class History
{
public:
    History() = default; // empty, before the first opening
    static History open(const platform::Database &db);

    int count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    // Up to count rows from row first on (row 0 is the newest page).
    QList<HistoryRow> read(const platform::Database &db, int first, int count) const;

private:
    QString m_newest; // the newest page_id at the opening
    int m_count = 0;
};

// The date of a page as the history shows it: "yy-mm-dd hh:nn" from its
// id "yyyymmddhhnnss"; an id not of that form is shown as it is.
QString pageDateText(const QString &pageId);

// The accuracy column: the whole per cent of right answers among all
// questions of the page (right + wrong), fraction dropped ("66%"), or
// "未完成" for a page of no questions; empty when right is null.
QString accuracyText(const QVariant &right, const QVariant &wrong);

// The score column: the stored score in its shortest decimal form, as the
// results boxes show it (three 0.1-point answers sum to 0.3, not
// 0.30000000000000004); empty when null, and a text that is no number as
// it is stored.
QString scoreText(const QVariant &score);

// The learning curve of every finished page from one query: point 1 is the
// newest page, point n the oldest; x ascending. A point is the right answers
// in per cent of all questions of its page (not done + done), fraction kept;
// a page of no questions is at 0.
QList<QPointF> curvePoints(const platform::Database &db);

// The course and chapter of a page: those of its first question.
struct PagePlace
{
    QString course;  // m_name
    QString chapter; // c_name
    bool found = false;
};
PagePlace pagePlace(const platform::Database &db, const QString &pageId);

// Removes every record of the learner, all page_total and test_page rows
// and the review schedule made from them, in one transaction: the tables are
// emptied together or none is touched. The
// question bank and the working tables stay as they are.
void clearRecords(const platform::Database &db);

} // namespace corvasse::records
