/*
 * Holds one exam answer page in memory and writes the learner's answers and marks back to the
 * database. open reads the page's test_page rows, left-joined to the bank question, its paper and
 * its course, into a column-name list plus a list of value rows. field and setField address those
 * values by column name, and question builds the view of one row. check and mark write to the
 * database first and then update the held row to match, so counts and points computed from memory
 * follow what was stored. moveTo sets the current row that check and mark act on.
 */
#include "exam/exam_session.h"

#include "store/page_records.h"

using namespace Qt::StringLiterals;

namespace corvasse::exam {

namespace {
// These are parallel arrays: index i names the page row's tick column and the bank option's
// aliased text column for the same option.
const char16_t *const rowTicks[] = {u"p_a", u"p_b", u"p_c", u"p_d", u"p_e", u"p_f"};
const char16_t *const optionTexts[] = {u"c_p_a", u"c_p_b", u"c_p_c", u"c_p_d", u"c_p_e", u"c_p_f"};
} // namespace

void ExamSession::open(const QString &pageId, const QString &rowCondition)
{
    // The condition is prefixed with "d." so that it applies to the page table. For example,
    // "p_do_yn=false" becomes " and d.p_do_yn=false".
    const QString subset = rowCondition.isEmpty() ? QString() : u" and d."_s + rowCondition;
    // A row whose question has left the bank still shows, empty.
    const platform::RowSet rows = m_db.query(
        u"select d.p_id, d.p_a, d.p_b, d.p_c, d.p_d, d.p_e, d.p_f, d.p_answer, d.p_do_yn, d.p_mask,"
        " c.p_type, c.p_subject_name, c.p_a as c_p_a, c.p_b as c_p_b, c.p_c as c_p_c,"
        " c.p_d as c_p_d, c.p_e as c_p_e, c.p_f as c_p_f, c.p_anwser, c.p_anwser_memo,"
        " b.c_name, a.m_name, d.p_score as d_p_score"
        " from test_page d left join ex_page_id c on c.p_id=d.p_id"
        " left join cap_id b on b.c_id=c.c_id left join ma_id a on a.m_id=b.m_id"
        " where d.page_id=?"_s + subset + u" order by d.rowid"_s,
        {pageId});
    // All held state is replaced and the session stands on row 0. A page with no matching rows
    // leaves rowCount at 0.
    m_pageId = pageId;
    m_columns = rows.columns();
    m_rows = rows.rows();
    m_current = 0;
}

void ExamSession::moveTo(int row)
{
    // An out-of-range row is ignored and the current row is kept.
    if (row >= 0 && row < rowCount())
        m_current = row;
}

QVariant ExamSession::field(int row, const QString &name) const
{
    // Columns are found by name. The bank's option and score columns are aliased (c_p_a…,
    // d_p_score) because both tables use names such as p_a.
    const qsizetype column = m_columns.indexOf(name);
    if (column < 0)
        throw platform::DbError::notSaved(u"答卷缺少字段 "_s + name);
    // QList::value yields a default QVariant for a row out of range, so reading past the end gives
    // an empty value rather than failing.
    return m_rows.value(row).value(column);
}

void ExamSession::setField(int row, const QString &name, const QVariant &value)
{
    const qsizetype column = m_columns.indexOf(name);
    if (column < 0)
        throw platform::DbError::notSaved(u"答卷缺少字段 "_s + name);
    // operator[] requires row to be in range; the callers pass m_current, and they only do so when
    // the session is not empty.
    m_rows[row][column] = value;
}

ExamQuestion ExamSession::question(int row) const
{
    ExamQuestion q;
    // An out-of-range row gives the default question, whose number is 0.
    if (row < 0 || row >= rowCount())
        return q;
    q.number = row + 1;
    q.id = field(row, u"p_id"_s).toString();
    q.points = field(row, u"d_p_score"_s).toDouble();
    q.type = field(row, u"p_type"_s).toString();
    q.typeName = store::typeName(q.type);
    q.stem = field(row, u"p_subject_name"_s).toString();
    for (size_t i = 0; i < 6; ++i) {
        q.options[i] = field(row, QString::fromUtf16(optionTexts[i])).toString();
        q.ticks[i] = field(row, QString::fromUtf16(rowTicks[i])).toBool();
    }
    q.optionShown = store::shownOptions(q.type, q.options);
    q.done = field(row, u"p_do_yn"_s).toBool();
    q.marked = field(row, u"p_mask"_s).toBool();
    q.rightAnswer = store::displayAnswer(q.type, field(row, u"p_anwser"_s).toString());
    q.explanation = field(row, u"p_anwser_memo"_s).toString();
    q.learnerAnswer = store::displayAnswer(q.type, field(row, u"p_answer"_s).toString());
    q.courseName = field(row, u"m_name"_s).toString();
    q.paperName = field(row, u"c_name"_s).toString();
    return q;
}

QString ExamSession::check(const store::Ticks &ticks, bool unsure, const QList<store::SpentTime> &times)
{
    if (isEmpty())
        return {};
    // The answer string is derived from the ticks according to the question type; no tick at all
    // yields an empty string.
    const QString answer = store::answerFromTicks(field(m_current, u"p_type"_s).toString(), ticks);
    // With no ticks, only the stopwatch times are stored and the row is untouched, so an earlier
    // answer stays in place.
    if (answer.isEmpty()) {
        store::addQuestionTimes(m_db, m_pageId, times);
        return {};
    }
    // Correctness is an exact string comparison against the bank's p_anwser column.
    const bool right = answer == field(m_current, u"p_anwser"_s).toString();
    store::GivenAnswer given{m_pageId, field(m_current, u"p_id"_s).toString(), ticks, answer, right,
                             m_clock ? m_clock->now().date() : QDate()};
    given.unsure = unsure;
    given.times = times;
    store::recordAnswer(m_db, given);
    // The held row is changed only after recordAnswer returns, copying the ticks, the answer and
    // the done flag that were just stored.
    for (size_t i = 0; i < 6; ++i)
        setField(m_current, QString::fromUtf16(rowTicks[i]), ticks[i]);
    setField(m_current, u"p_answer"_s, answer);
    setField(m_current, u"p_do_yn"_s, true);
    return answer;
}

void ExamSession::mark()
{
    if (isEmpty())
        return;
    // The database is written first and the held row second, so a failed update leaves memory
    // unmarked.
    m_db.exec(u"update test_page set p_mask=true where page_id=? and p_id=?"_s,
              {m_pageId, field(m_current, u"p_id"_s)});
    setField(m_current, u"p_mask"_s, true);
}

int ExamSession::unansweredCount() const
{
    // The rows held are kept as written, so they count what the bank holds.
    int count = 0;
    for (int row = 0; row < rowCount(); ++row) {
        if (!field(row, u"p_do_yn"_s).toBool())
            ++count;
    }
    return count;
}

double ExamSession::pointsDone() const
{
    double points = 0;
    for (int row = 0; row < rowCount(); ++row) {
        // Each answered row's points count whether or not the answer was right.
        if (field(row, u"p_do_yn"_s).toBool())
            points += field(row, u"d_p_score"_s).toDouble();
    }
    return points;
}

double ExamSession::fullPoints() const
{
    double points = 0;
    for (int row = 0; row < rowCount(); ++row)
        points += field(row, u"d_p_score"_s).toDouble();
    return points;
}

} // namespace corvasse::exam
