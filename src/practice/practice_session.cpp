/*
 * Holds one practice window's rows of tmp in memory and moves a cursor over them. open runs the
 * view query once and copies its rows into m_values, and setField keeps that copy in step with
 * each later write, so reads never query again. display builds the current row's view and copies
 * its mark and star into the answer-sheet row. check and the mark and star setters each write tmp
 * and test_page in one transaction, then patch the row in memory. Column names are looked up on
 * the row set, and an unknown one throws.
 */
#include "practice/practice_session.h"

#include "store/bank.h"
#include "store/page_records.h"

using namespace Qt::StringLiterals;

namespace corvasse::practice {

namespace {
// Column names of the six tick flags in tmp, paired by index with optionTexts below and with Ticks
// positions 0-5.
const char16_t *const viewTicks[] = {u"d_p_a", u"d_p_b", u"d_p_c", u"d_p_d", u"d_p_e", u"d_p_f"};
const char16_t *const optionTexts[] = {u"c_p_a", u"c_p_b", u"c_p_c", u"c_p_d", u"c_p_e", u"c_p_f"};
} // namespace

// For example, 12 gives "12 题" and 0 gives the absent-type text.
QString typeCountText(int count)
{
    return count == 0 ? u"没有该题型"_s : QString::number(count) + u" 题"_s;
}

void PracticeSession::open(const QString &viewQuery, const platform::Params &params)
{
    // Each open replaces both the row set and its in-memory copy and puts the cursor back on row
    // 0.
    m_rows = m_db.query(viewQuery, params);
    m_values = m_rows.rows();
    m_current = 0;
}

void PracticeSession::moveTo(int row)
{
    // Rows outside 0..rowCount()-1 are ignored and the cursor stays where it was.
    if (row >= 0 && row < rowCount())
        m_current = row;
}

int PracticeSession::column(const QString &name) const
{
    const int index = m_rows.fieldIndex(name);
    // An absent column throws instead of giving an invalid value; only an out-of-range row gives
    // an empty QVariant.
    if (index < 0)
        throw platform::DbError::notSaved(u"字段 %1 不存在"_s.arg(name));
    return index;
}

QVariant PracticeSession::field(int row, const QString &name) const
{
    const int index = column(name);
    if (row < 0 || row >= m_values.size())
        return {};
    return m_values[row][index];
}

void PracticeSession::setField(const QString &name, const QVariant &value)
{
    // Changes only the in-memory copy of the current row; each caller does the database write
    // itself.
    m_values[m_current][column(name)] = value;
}

QString PracticeSession::pageId() const
{
    return field(u"page_id"_s).toString();
}

std::array<int, 3> PracticeSession::typeCounts() const
{
    std::array<int, 3> counts{};
    // p_type holds the text "1" to "3", so type index t is queried as t+1; the count covers all of
    // tmp, not only this view.
    for (int t = 0; t < 3; ++t)
        counts[size_t(t)] = m_db.scalar(u"select count(m_type) from tmp where p_type=?"_s,
                                        {QString::number(t + 1)})
                                .toInt();
    return counts;
}

QuestionView PracticeSession::display()
{
    QuestionView v;
    if (isEmpty())
        return v;
    v.number = m_current + 1;
    v.type = field(u"p_type"_s).toString();
    v.typeName = store::typeName(v.type);
    // Counts rows up to and including the current one that share its type: with types 1,1,2,1 and
    // the cursor on row 3, numberInType is 3.
    for (int row = 0; row <= m_current; ++row) {
        if (field(row, u"p_type"_s).toString() == v.type)
            ++v.numberInType;
    }
    v.courseName = field(u"m_name"_s).toString();
    v.chapterName = field(u"c_name"_s).toString();
    v.question = field(u"p_subject_name"_s).toString();
    for (int i = 0; i < 6; ++i) {
        v.options[size_t(i)] = field(QString::fromUtf16(optionTexts[i])).toString();
        v.ticks[size_t(i)] = field(QString::fromUtf16(viewTicks[i])).toBool();
    }
    v.optionShown = store::shownOptions(v.type, v.options);
    v.marked = field(u"d_p_mask"_s).toBool();
    v.starred = field(u"d_p_ok_mask"_s).toBool();
    v.rightAnswer = store::displayAnswer(v.type, field(u"p_anwser"_s).toString());
    v.explanation = field(u"p_anwser_memo"_s).toString();

    // The answer-sheet row: its answers are shown, and the row's mark and
    // star are copied into it. A missing row is neither made nor written.
    const platform::Params key = {pageId(), field(u"c_p_id"_s)};
    const platform::RowSet sheet =
        m_db.query(u"select * from test_page where page_id=? and p_id=?"_s, key);
    if (!sheet.isEmpty()) {
        v.lastAnswer = store::displayAnswer(v.type, sheet.text(u"p_answer"_s));
        v.firstAnswer = store::displayAnswer(v.type, sheet.text(u"p_first_answer"_s));
        // The update runs only when a flag differs, so displaying a row that already matches
        // writes nothing.
        if (sheet.field(u"p_mask"_s).toBool() != v.marked ||
            sheet.field(u"p_ok_mask"_s).toBool() != v.starred)
            m_db.exec(u"update test_page set p_mask=?, p_ok_mask=? where page_id=? and p_id=?"_s,
                      {v.marked, v.starred, key[0], key[1]});
    }
    return v;
}

QString PracticeSession::check(const Ticks &ticks, bool unsure, const QList<store::SpentTime> &times)
{
    if (isEmpty())
        return {};
    const QString answer = store::answerFromTicks(field(u"p_type"_s).toString(), ticks);
    const QString id = field(u"c_p_id"_s).toString();
    const QString page = pageId();
    m_db.transaction([&] {
        // A row stays done once done: an empty answer after a real one keeps p_do_yn true.
        const bool done = !answer.isEmpty() || field(u"p_do_yn"_s).toBool();
        m_db.exec(u"update tmp set d_p_a=?, d_p_b=?, d_p_c=?, d_p_d=?, d_p_e=?, d_p_f=?, p_do_yn=?"
                  " where page_id=? and c_p_id=?"_s,
                  {ticks[0], ticks[1], ticks[2], ticks[3], ticks[4], ticks[5], done, page, id});
        // With no answer only the spent times are stored; the answer sheet and its correctness are
        // left as they were.
        if (answer.isEmpty()) {
            store::addQuestionTimes(m_db, page, times);
            return;
        }
        // Correctness is an exact string match against p_anwser.
        const bool right = answer == field(u"p_anwser"_s).toString();
        // Without a clock the date passed on is a null QDate.
        store::GivenAnswer given{page, id, ticks, answer, right, m_clock ? m_clock->now().date() : QDate()};
        given.unsure = unsure;
        given.times = times;
        store::recordAnswer(m_db, given);
    });
    // The row in memory is patched only after the transaction call returns, copying what the tmp
    // update wrote.
    for (int i = 0; i < 6; ++i)
        setField(QString::fromUtf16(viewTicks[i]), ticks[size_t(i)]);
    if (!answer.isEmpty())
        setField(u"p_do_yn"_s, true);
    return answer;
}

void PracticeSession::writeFlags(const QString &column, const QString &viewColumn, bool on)
{
    if (isEmpty())
        return;
    m_db.transaction([&] {
        // SQL cannot bind a column name, so it goes into the statement text; only the two fixed
        // names from setMarked and setStarred reach here.
        m_db.exec(u"update tmp set %1=? where page_id=? and c_p_id=?"_s.arg(viewColumn),
                  {on, pageId(), field(u"c_p_id"_s)});
        m_db.exec(u"update test_page set %1=? where page_id=? and p_id=?"_s.arg(column),
                  {on, pageId(), field(u"c_p_id"_s)});
    });
    setField(viewColumn, on);
}

void PracticeSession::setMarked(bool marked)
{
    writeFlags(u"p_mask"_s, u"d_p_mask"_s, marked);
}

void PracticeSession::setStarred(bool starred)
{
    writeFlags(u"p_ok_mask"_s, u"d_p_ok_mask"_s, starred);
}

} // namespace corvasse::practice
