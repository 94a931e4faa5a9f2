/*
 * Turns the time spent on one answer page into a review. pageQuestionTimes reads each question
 * with its type, points, state and recorded time. reviewTimes derives from these the median, the
 * slow questions, the time on wrong answers, and per-type averages and budgets. timeReviewLines
 * renders the review as text, using durationText for every time.
 */
#include "store/time_review.h"

#include "platform/database.h"
#include "store/bank.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace corvasse::store {

QList<TimedQuestion> pageQuestionTimes(const platform::Database &db, const QString &pageId)
{
    // The left joins keep questions that have no type or no recorded time, and coalesce turns a
    // missing time into 0, which is later read as unmeasured.
    const platform::RowSet rows = db.query(
        u"select c.p_type, d.p_score, d.p_do_yn, d.p_real_yn, coalesce(t.spent_ms, 0)"
        " from test_page d left join ex_page_id c on c.p_id=d.p_id"
        " left join question_time t on t.page_id=d.page_id and t.p_id=d.p_id"
        " where d.page_id=? order by d.rowid"_s,
        {pageId});
    QList<TimedQuestion> questions;
    int number = 0;
    for (const QVariantList &row : rows.rows())
        questions.append({++number, row[0].toString(), row[1].toDouble(), row[2].toBool(), row[3].toBool(),
                          row[4].toLongLong()});
    return questions;
}

TimeReview reviewTimes(const QList<TimedQuestion> &questions, qint64 totalMs)
{
    TimeReview review;
    QList<qint64> times;
    double fullPoints = 0;
    for (const TimedQuestion &q : questions) {
        // Full points include the unmeasured questions, so each type's budget is its share of the
        // whole page.
        fullPoints += q.points;
        if (q.ms > 0)
            times.append(q.ms);
        if (q.done && !q.right) {
            review.wrongMs += q.ms;
            ++review.wrongCount;
        }
    }
    review.measured = !times.isEmpty();
    if (!review.measured)
        return review;
    std::sort(times.begin(), times.end());
    const qsizetype half = times.size() / 2;
    // The median is taken over measured times only. With 10, 20, 30 and 40 seconds, half is 2 and
    // the median is 25; with three times it is the middle one.
    review.medianMs = times.size() % 2 ? times[half] : (times[half - 1] + times[half]) / 2;
    for (const TimedQuestion &q : questions) {
        if (q.ms > 2 * review.medianMs)
            review.slow.append(q);
    }
    // Only types 1 to 3 are reported, and a type with no measured question is left out.
    for (const QString &type : {u"1"_s, u"2"_s, u"3"_s}) {
        TimeReview::TypeTime t{type};
        qint64 sum = 0;
        double points = 0;
        for (const TimedQuestion &q : questions) {
            if (q.type != type || q.ms <= 0)
                continue;
            ++t.count;
            sum += q.ms;
            points += q.points;
        }
        if (t.count == 0)
            continue;
        t.averageMs = sum / t.count;
        if (totalMs > 0 && fullPoints > 0)
            t.budgetMs = qint64(totalMs * points / fullPoints / t.count);
        review.perType.append(t);
    }
    return review;
}

QString durationText(qint64 ms)
{
    // Rounds to the nearest second: 1499 ms shows as 1秒 and 1500 ms as 2秒, while 3725000 ms gives
    // 1小时2分5秒.
    const qint64 seconds = (ms + 500) / 1000;
    const qint64 h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    if (h != 0)
        return u"%1小时%2分%3秒"_s.arg(h).arg(m).arg(s);
    if (m != 0)
        return u"%1分%2秒"_s.arg(m).arg(s);
    return u"%1秒"_s.arg(s);
}

QStringList timeReviewLines(const TimeReview &review)
{
    // A page with no measured time gets this single line instead of the usual three.
    if (!review.measured)
        return {u"没有记录用时"_s};
    QStringList lines;
    QStringList slow;
    for (const TimedQuestion &q : review.slow)
        slow.append(u"第%1题 %2"_s.arg(q.number).arg(durationText(q.ms)));
    lines.append(u"用时较长(超过中位数 %1 的两倍): %2"_s.arg(durationText(review.medianMs),
                                                            slow.isEmpty() ? u"无"_s : slow.join(u", "_s)));
    lines.append(u"答错题目用时: %1 (%2题)"_s.arg(durationText(review.wrongMs)).arg(review.wrongCount));
    QStringList types;
    for (const TimeReview::TypeTime &t : review.perType) {
        QString text = u"%1 平均 %2"_s.arg(typeName(t.type), durationText(t.averageMs));
        if (t.budgetMs >= 0)
            text += u" (计划 %1)"_s.arg(durationText(t.budgetMs));
        types.append(text);
    }
    lines.append(types.join(u"; "_s));
    return lines;
}

} // namespace corvasse::store
