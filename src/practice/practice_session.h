#pragma once

#include "platform/clock.h"
#include "platform/database.h"
#include "store/answer_layer.h"
#include "store/bank.h"

#include <QString>

#include <array>

namespace corvasse::practice {

using store::Ticks;

// "N 题" per type, or "没有该题型" when the type is absent.
QString typeCountText(int count);

// Everything the practice window shows for the current question.
struct QuestionView
{
    int number = 0;       // row number in the view, from 1
    int numberInType = 0; // position among the view's rows of the same type, from 1
    QString type;
    QString typeName;
    QString courseName;
    QString chapterName;
    QString question;
    std::array<QString, 6> options;
    std::array<bool, 6> optionShown{}; // store::shownOptions
    Ticks ticks{};
    bool marked = false;
    bool starred = false;
    QString rightAnswer;  // display forms (true/false as 对/错)
    QString explanation;
    QString lastAnswer;   // of the answer-sheet row
    QString firstAnswer;
};

// One practice window's questions: the rows of its view of tmp, held in
// memory, and the writes that answering and marking make to tmp and to the
// answer sheet test_page.
class PracticeSession
{
public:
    // The clock gives the day of each answer to the review schedule; without
    // one, an answer counts on its page's day.
    explicit PracticeSession(const platform::Database &db, const platform::Clock *clock = nullptr)
        : m_db(db), m_clock(clock)
    {
    }

    // Reads the view (a statement on tmp with its values) and stands on its
    // first row.
    void open(const QString &viewQuery, const platform::Params &params = {});

    int rowCount() const { return m_rows.recordCount(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int current() const { return m_current; } // 0-based
    bool onFirst() const { return m_current == 0; }
    bool onLast() const { return m_current >= rowCount() - 1; }
    void moveTo(int row);
    QString pageId() const;

    // The current question as shown. Also copies the row's mark and star
    // into its answer-sheet row, as every display does.
    QuestionView display();

    // Types counted over the whole of tmp (not only the view).
    std::array<int, 3> typeCounts() const;

    // The answer check: records the ticks in the view's row; a non-empty
    // answer also goes into the answer-sheet row with its correctness (the
    // first answer kept). Gives the answer string.
    // unsure is the learner's 没把握, kept with the answer; times (the
    // window's stopwatch) are added in the same transaction, answer or not.
    QString check(const Ticks &ticks, bool unsure = false, const QList<store::SpentTime> &times = {});

    void setMarked(bool marked);
    void setStarred(bool starred);

    // For the question chooser: per view row its type name and flags; an
    // invalid value for a row out of range. A name the view has no column
    // of throws DbError.
    QVariant field(int row, const QString &name) const;

private:
    int column(const QString &name) const; // throws DbError when absent
    QVariant field(const QString &name) const { return field(m_current, name); }
    void setField(const QString &name, const QVariant &value);
    void writeFlags(const QString &column, const QString &viewColumn, bool on);

    const platform::Database &m_db;
    const platform::Clock *m_clock;
    platform::RowSet m_rows;
    QList<QVariantList> m_values; // the rows, kept up to date with the writes
    int m_current = 0;
};

} // namespace corvasse::practice
