/*
 * Keeps each question's review schedule. nextSchedule folds one answer into a Schedule without
 * touching the database, and the other functions map that struct to a review_schedule row by
 * column position through the shared columns list. scheduleAnswer reads a row, folds the answer in
 * and writes it back, and fillScheduleFromRecords replays the answered pages of the records
 * through the same fold. The columns list, scheduleOf's indexes and valuesOf's order must change
 * together.
 */
#include "store/review_schedule.h"

#include "platform/database.h"

#include <array>

using namespace Qt::StringLiterals;

namespace corvasse::store {

int reviewGap(int step)
{
    static constexpr std::array<int, 5> gaps = {1, 3, 7, 14, 30};
    // The step is clamped to 1..5 first, so step 0 gets the 1-day gap and step 7 the 30-day one.
    return gaps[size_t(qBound(1, step, 5) - 1)];
}

Schedule nextSchedule(const std::optional<Schedule> &before, const ScheduledAnswer &answer)
{
    const qint64 day = answer.day.toJulianDay();
    if (before && before->lastPage == answer.pageId && before->lastAnswer == answer.answer)
        return *before;
    Schedule s = before.value_or(Schedule{});
    if (!before)
        s.firstDay = day;
    s.lastDay = day;
    s.lastAnswer = answer.answer;
    s.lastRight = answer.right;
    ++s.answers;
    if (!answer.right) {
        // One page's question counts once among the misses, however often
        // its answer is changed to another wrong one.
        if (s.lastWrongPage != answer.pageId || s.misses == 0)
            ++s.misses;
        s.lastWrongPage = answer.pageId;
        s.lastWrongDay = day;
        s.rightDays = 0;
    }
    if (!answer.right || answer.unsure) {
        s.resetDay = day;
        s.step = 0;
        s.dueDay = day + 1;
    } else if (s.resetDay != day && s.lastRightDay != day) {
        s.step = qMin(s.step + 1, 5);
        s.dueDay = day + reviewGap(s.step);
        s.lastRightDay = day;
        if (s.misses > 0)
            ++s.rightDays;
    }
    s.lastPage = answer.pageId;
    return s;
}

namespace {

const QString columns = u"first_day, last_day, last_page, last_answer, last_right, answers, misses,"
                        " last_wrong_page, last_wrong_day, reset_day, last_right_day, right_days, step,"
                        " due_day"_s;

std::optional<qint64> optionalDay(const QVariant &value)
{
    // A SQL NULL in the row means a day that was never set.
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong();
}

QVariant dayValue(const std::optional<qint64> &day)
{
    // An empty day becomes a null QVariant that still carries the LongLong type.
    return day ? QVariant(*day) : QVariant(QMetaType(QMetaType::LongLong));
}

Schedule scheduleOf(const QVariantList &row)
{
    Schedule s;
    s.firstDay = row[0].toLongLong();
    s.lastDay = row[1].toLongLong();
    s.lastPage = row[2].toString();
    s.lastAnswer = row[3].toString();
    s.lastRight = row[4].toBool();
    s.answers = row[5].toInt();
    s.misses = row[6].toInt();
    s.lastWrongPage = row[7].toString();
    s.lastWrongDay = optionalDay(row[8]);
    s.resetDay = optionalDay(row[9]);
    s.lastRightDay = optionalDay(row[10]);
    s.rightDays = row[11].toInt();
    s.step = row[12].toInt();
    s.dueDay = row[13].toLongLong();
    return s;
}

platform::Params valuesOf(const QString &questionId, const Schedule &s)
{
    return {questionId,      s.firstDay,        s.lastDay, s.lastPage,          s.lastAnswer,
            s.lastRight,     s.answers,         s.misses,  s.lastWrongPage,     dayValue(s.lastWrongDay),
            dayValue(s.resetDay), dayValue(s.lastRightDay), s.rightDays, s.step, s.dueDay};
}

// Fifteen placeholders: p_id, then the fourteen columns in valuesOf's order.
const QString insertStatement = u"insert or replace into review_schedule (p_id, "_s + columns +
                                u") values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;

} // namespace

std::optional<Schedule> readSchedule(const platform::Database &db, const QString &questionId)
{
    const platform::RowSet rows =
        db.query(u"select "_s + columns + u" from review_schedule where p_id=?"_s, {questionId});
    if (rows.isEmpty())
        return std::nullopt;
    return scheduleOf(rows.rows().first());
}

void writeSchedule(const platform::Database &db, const QString &questionId, const Schedule &schedule)
{
    db.exec(insertStatement, valuesOf(questionId, schedule));
}

void scheduleAnswer(const platform::Database &db, const QString &questionId, const ScheduledAnswer &answer)
{
    const std::optional<Schedule> before = readSchedule(db, questionId);
    const Schedule after = nextSchedule(before, answer);
    // The write is skipped only when nextSchedule handed back the row unchanged, since every
    // answer it counts raises answers.
    if (!before || after.lastPage != before->lastPage || after.answers != before->answers)
        writeSchedule(db, questionId, after);
}

double newestCoursePassPercent(const platform::Database &db)
{
    const QVariant percent = db.scalar(
        u"select g.pass_percent from study_goal g where g.m_id=(select b.m_id from test_page d"
        " join ex_page_id c on c.p_id=d.p_id join cap_id b on b.c_id=c.c_id"
        " where d.page_id=(select max(page_id) from page_total) limit 1)"_s);
    // When no course is found for the newest page, the value is invalid and the pass line falls
    // back to 60 per cent.
    return percent.isValid() ? percent.toDouble() : 60;
}

QDate pageDay(const QString &pageId)
{
    // The first eight characters are read as year, month and day; an id that is shorter or not
    // numeric gives an invalid date.
    return QDate::fromString(pageId.left(8), u"yyyyMMdd"_s);
}

void fillScheduleFromRecords(const platform::Database &db)
{
    db.transaction([&] {
        // Every answered row, a question's pages in the order they were made.
        const platform::RowSet rows = db.query(
            u"select p_id, page_id, p_answer, p_real_yn from test_page where p_do_yn=true"
            " order by p_id, page_id"_s);
        QList<platform::Params> values;
        QString question;
        std::optional<Schedule> schedule;
        const auto flush = [&] {
            if (schedule)
                values.append(valuesOf(question, *schedule));
        };
        for (const QVariantList &row : rows.rows()) {
            const QString id = row[0].toString();
            const QDate day = pageDay(row[1].toString());
            // Rows whose page id holds no date are dropped before the grouping, so they never
            // start or end a question.
            if (!day.isValid())
                continue;
            // Rows come sorted by question, so a new id means the previous question's schedule is
            // complete and can be queued.
            if (id != question) {
                flush();
                question = id;
                schedule.reset();
            }
            // The records hold no sureness, so every replayed answer counts as sure.
            schedule = nextSchedule(schedule, {row[1].toString(), row[2].toString(), row[3].toBool(), false, day});
        }
        // The last question has no later id to flush it, so it is flushed here.
        flush();
        db.execMany(insertStatement, values);
    });
}

} // namespace corvasse::store
