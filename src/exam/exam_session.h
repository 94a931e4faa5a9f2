#pragma once

#include "platform/clock.h"
#include "platform/database.h"
#include "store/answer_layer.h"
#include "store/bank.h"

#include <QString>

#include <array>

namespace corvasse::exam {

// What the exam window shows of the current question.
struct ExamQuestion
{
    int number = 0; // row of the page, from 1
    QString id;     // p_id
    double points = 0; // p_score of the row
    QString type;
    QString typeName; // "单选题", "多选题", "判断题"
    QString stem;
    std::array<QString, 6> options;
    std::array<bool, 6> optionShown{}; // store::shownOptions
    store::Ticks ticks{};              // as recorded in the row
    bool done = false;
    bool marked = false;
    QString rightAnswer;   // display forms (true/false as 对/错)
    QString explanation;
    QString learnerAnswer;
    QString courseName;
    QString paperName;
};

// The rows of one exam answer page with their questions, held in memory in
// the order they were made, and the writes that answering and marking make
// to the page's test_page rows.
class ExamSession
{
public:
    // The clock gives the day of each answer to the review schedule; without
    // one, an answer counts on its page's day.
    explicit ExamSession(const platform::Database &db, const platform::Clock *clock = nullptr)
        : m_db(db), m_clock(clock)
    {
    }

    // Reads the page (or the rows of it that rowCondition, one of the
    // program's own conditions on test_page, selects) and stands on its
    // first row.
    void open(const QString &pageId, const QString &rowCondition = {});

    QString pageId() const { return m_pageId; }
    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int current() const { return m_current; } // 0-based
    bool onFirst() const { return m_current == 0; }
    bool onLast() const { return m_current >= rowCount() - 1; }
    void moveTo(int row);

    ExamQuestion question() const { return question(m_current); }
    ExamQuestion question(int row) const;

    // The answer check: the ticks' answer (by type) goes into the current
    // row with its correctness, the first answer kept (p_first_answer);
    // an empty tick set writes nothing, so an answer once given is never
    // taken back. Gives the answer string.
    // unsure is the learner's 没把握, kept with the answer; times (the
    // window's stopwatch) are added with it, in its transaction, or alone
    // when there is no answer.
    QString check(const store::Ticks &ticks, bool unsure = false, const QList<store::SpentTime> &times = {});
    // Marks the current question (a mark cannot be removed in an exam).
    void mark();

    // The rows of this window (the whole page, or a review's part of it)
    // not answered yet.
    int unansweredCount() const;
    // The points of the rows of this window answered so far, and of all.
    double pointsDone() const;
    double fullPoints() const;

private:
    const platform::Database &m_db;
    const platform::Clock *m_clock;
    QString m_pageId;
    QStringList m_columns;
    QList<QVariantList> m_rows;
    int m_current = 0;

    QVariant field(int row, const QString &name) const;
    void setField(int row, const QString &name, const QVariant &value);
};

} // namespace corvasse::exam
