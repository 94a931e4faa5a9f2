/*
 * Reads and writes the confidence flags and per-question times, stored in answer_confidence and
 * question_time by page and question id. Figures are joined to test_page, whose p_do_yn and
 * p_real_yn mark questions answered and right. QuestionStopwatch sums on-screen time in memory:
 * show, setActive, stop and take first settle the running span into m_pending before anything
 * changes. take hands the pending times out for addQuestionTimes, and giveBack merges times that
 * could not be written into the next take.
 */
#include "store/answer_layer.h"

#include "platform/database.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace corvasse::store {

void writeConfidence(const platform::Database &db, const QString &pageId, const QString &questionId,
                     bool unsure)
{
    // An upsert. The where clause leaves an existing row untouched when its flag already has this
    // value.
    db.exec(u"insert into answer_confidence (page_id, p_id, unsure) values (?, ?, ?)"
            " on conflict (p_id, page_id) do update set unsure=excluded.unsure"
            " where unsure<>excluded.unsure"_s,
            {pageId, questionId, unsure});
}

QSet<QString> unsureQuestions(const platform::Database &db, const QString &pageId)
{
    QSet<QString> ids;
    for (const QVariantList &row :
         db.query(u"select p_id from answer_confidence where page_id=? and unsure=1"_s, {pageId}).rows())
        ids.insert(row[0].toString());
    return ids;
}

int luckyCount(const platform::Database &db, const QString &pageId)
{
    // Counts flags marked unsure whose question in test_page is both answered and right.
    return db.scalar(u"select count(*) from answer_confidence c join test_page d"
                     " on d.page_id=c.page_id and d.p_id=c.p_id"
                     " where c.page_id=? and c.unsure=1 and d.p_do_yn=1 and d.p_real_yn=1"_s,
                     {pageId})
        .toInt();
}

ConfidenceFigures confidenceFigures(const platform::Database &db)
{
    // Every answer from the index of the answered rows; the unsure ones from
    // their own (few) flags; the sure ones are the rest.
    const platform::RowSet all =
        db.query(u"select count(*), total(p_real_yn) from test_page where p_do_yn=1"_s);
    // The flags first (cross join keeps that order): left to itself the
    // planner walks every answered row and looks each one up in the flags.
    const platform::RowSet unsure = db.query(
        u"select count(*), total(d.p_real_yn) from answer_confidence c cross join test_page d"
        " on d.p_id=c.p_id and d.page_id=c.page_id where c.unsure=1 and d.p_do_yn=1"_s);
    ConfidenceFigures f;
    f.unsureAnswered = unsure.field(0).toInt();
    f.unsureRight = int(unsure.field(1).toDouble());
    // Example: 57 answered with 44 right overall, and 10 unsure with 4 right, gives 47 sure
    // answers with 40 right.
    f.sureAnswered = all.field(0).toInt() - f.unsureAnswered;
    f.sureRight = int(all.field(1).toDouble()) - f.unsureRight;
    return f;
}

QString answersVersion(const platform::Database &db)
{
    // Every write of an answer or a flag counts in records_changes; the only
    // deletions (clearing the records) take the highest row ids with them.
    const platform::RowSet rows = db.query(u"select (select n from records_changes),"
                                           " (select max(rowid) from test_page),"
                                           " (select max(rowid) from answer_confidence)"_s);
    QStringList parts;
    // With no row, value(0) gives an empty list and the result is an empty string. A null max on
    // an empty table adds an empty part between the separators.
    for (const QVariant &value : rows.rows().value(0))
        parts.append(value.toString());
    return parts.join(u'|');
}

QString confidenceText(const ConfidenceFigures &f)
{
    const auto side = [](int right, int answered) {
        // A side with no answers reads 无, which also keeps the division below from running with
        // zero.
        if (answered == 0)
            return u"无"_s;
        // Example: 40 right of 47 gives qRound(85.1) = 85, so the text is "85% (40/47)".
        return u"%1% (%2/%3)"_s.arg(qRound(100.0 * right / answered)).arg(right).arg(answered);
    };
    return u"有把握时正确率 %1,没把握时正确率 %2"_s.arg(side(f.sureRight, f.sureAnswered),
                                                       side(f.unsureRight, f.unsureAnswered));
}

void addQuestionTimes(const platform::Database &db, const QString &pageId, const QList<SpentTime> &times)
{
    // Nothing to write, so no transaction is opened.
    if (times.isEmpty())
        return;
    QList<platform::Params> rows;
    rows.reserve(times.size());
    for (const SpentTime &t : times)
        rows.append({pageId, t.questionId, t.ms, t.visits});
    db.transaction([&] {
        // A question already in the table gets this time and these visits added to its stored
        // sums.
        db.execMany(u"insert into question_time (page_id, p_id, spent_ms, visits) values (?, ?, ?, ?)"
                    " on conflict (page_id, p_id) do update set spent_ms=spent_ms+excluded.spent_ms,"
                    " visits=visits+excluded.visits"_s,
                    rows);
    });
}

QHash<QString, SpentTime> questionTimes(const platform::Database &db, const QString &pageId)
{
    QHash<QString, SpentTime> times;
    for (const QVariantList &row :
         db.query(u"select p_id, spent_ms, visits from question_time where page_id=?"_s, {pageId}).rows())
        times.insert(row[0].toString(), {row[0].toString(), row[1].toLongLong(), row[2].toInt()});
    return times;
}

// --- QuestionStopwatch ---------------------------------------------------------

SpentTime &QuestionStopwatch::pending(const QString &questionId)
{
    // Linear search by question id. The returned reference stays valid only until m_pending next
    // grows.
    for (SpentTime &t : m_pending) {
        if (t.questionId == questionId)
            return t;
    }
    m_pending.append({questionId, 0, 0});
    return m_pending.last();
}

void QuestionStopwatch::settle(const QDateTime &now)
{
    // Nothing is counted with no question shown, while the window is inactive, or with no valid
    // start instant.
    if (m_shown.isEmpty() || !m_active || !m_since.isValid())
        return;
    // A clock set back counts nothing rather than a negative time.
    pending(m_shown).ms += qMax<qint64>(0, m_since.msecsTo(now));
    // Moving the start to now means the next settle counts only from here, so no span is counted
    // twice.
    m_since = now;
}

void QuestionStopwatch::show(const QString &questionId, const QDateTime &now)
{
    // Showing the shown question again adds no visit and leaves the running span alone.
    if (questionId == m_shown && !m_shown.isEmpty())
        return; // the same question again: one visit
    settle(now);
    // The previous question's span is settled before m_shown changes, so the time goes to the
    // question that was on screen.
    m_shown = questionId;
    if (m_shown.isEmpty())
        return;
    ++pending(m_shown).visits;
    m_since = now;
}

void QuestionStopwatch::setActive(bool active, const QDateTime &now)
{
    if (active == m_active)
        return;
    settle(now);
    m_active = active;
    // Restarting at now drops the inactive time. Example: 10 s active, 30 s inactive and 5 s
    // active again count 15 s.
    m_since = now;
}

void QuestionStopwatch::stop(const QDateTime &now)
{
    settle(now);
    m_shown.clear();
    // An invalid start makes settle count nothing until show sets one.
    m_since = {};
}

QList<SpentTime> QuestionStopwatch::take(const QDateTime &now)
{
    settle(now);
    QList<SpentTime> taken;
    for (const SpentTime &t : std::as_const(m_pending)) {
        // After a take, settle can add a fresh entry for the still-shown question with no time and
        // no visits; such entries are dropped.
        if (t.ms > 0 || t.visits > 0)
            taken.append(t);
    }
    // m_shown and m_since are kept, so the shown question goes on being measured. Its later time
    // carries no visits, since visits are counted only in show.
    m_pending.clear();
    return taken;
}

void QuestionStopwatch::giveBack(const QList<SpentTime> &times)
{
    for (const SpentTime &t : times) {
        // Merged by question id with anything measured since the take.
        SpentTime &kept = pending(t.questionId);
        kept.ms += t.ms;
        kept.visits += t.visits;
    }
}

} // namespace corvasse::store
