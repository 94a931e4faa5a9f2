/*
 * Records the learner's answers on an answer page and sums the page up. recordAnswer writes a
 * test_page row together with its schedule, confidence flag and times, pageFigures counts the
 * page's rows, and writeSummary stores those figures as page_total. The text helpers and
 * ElapsedClock format what the windows show.
 */
#include "store/page_records.h"

#include "platform/database.h"
#include "store/review_schedule.h"
#include "store/answer_layer.h"

#include <QRandomGenerator>

#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace corvasse::store {

QList<int> drawShuffleOrder(int n, QRandomGenerator &random)
{
    QList<int> order(n);
    // Numbers start at 1, as the records do: n = 3 gives 1, 2, 3 before the swaps.
    std::iota(order.begin(), order.end(), 1);
    // Fisher-Yates: every permutation equally likely.
    for (int i = n - 1; i > 0; --i)
        std::swap(order[i], order[random.bounded(i + 1)]);
    return order;
}

void recordAnswer(const platform::Database &db, const GivenAnswer &given)
{
    const auto &t = given.ticks;
    db.transaction([&] {
        // p_first_answer takes the answer only while p_do_yn is still false, since the case reads
        // the row's old value although the same update sets it true; later answers leave it
        // unchanged.
        db.exec(u"update test_page set p_a=?, p_b=?, p_c=?, p_d=?, p_e=?, p_f=?, p_answer=?,"
                " p_first_answer=case when p_do_yn=false then ? else p_first_answer end,"
                " p_do_yn=true, p_real_yn=? where page_id=? and p_id=?"_s,
                {t[0], t[1], t[2], t[3], t[4], t[5], given.answer, given.answer, given.right,
                 given.pageId, given.questionId});
        // An invalid day falls back to the page's day; if that too is invalid no schedule is
        // written, yet the row, the flag and the times still are.
        const QDate day = given.day.isValid() ? given.day : pageDay(given.pageId);
        if (day.isValid())
            scheduleAnswer(db, given.questionId, {given.pageId, given.answer, given.right, given.unsure, day});
        writeConfidence(db, given.pageId, given.questionId, given.unsure);
        addQuestionTimes(db, given.pageId, given.times);
    });
}

Figures pageFigures(const platform::Database &db, const QString &pageId)
{
    auto value = [&](const QString &statement) {
        return db.scalar(statement + u"page_id=?"_s, {pageId});
    };
    Figures f;
    f.done = value(u"select count(page_id) from test_page where p_do_yn=true and "_s).toInt();
    f.notDone = value(u"select count(page_id) from test_page where p_do_yn=false and "_s).toInt();
    f.right = value(u"select count(page_id) from test_page where p_real_yn=true and "_s).toInt();
    f.score = value(u"select sum(p_score) from test_page where p_real_yn=true and "_s).toDouble();
    f.full = value(u"select sum(p_score) from test_page where "_s).toDouble();
    f.wrong = value(u"select count(page_id) from test_page where p_real_yn=false and "_s).toInt();
    return f;
}

void writeSummary(const platform::Database &db, const QString &pageId, const Figures &figures,
                  const QString &timeText, const QString &pageTitle)
{
    // One parameter list serves both statements, so its order must match both placeholder lists.
    const platform::Params values = {QString::number(figures.right), QString::number(figures.wrong),
                                     QString::number(figures.notDone), QString::number(figures.done),
                                     timeText, pageTitle, figures.score, pageId};
    db.transaction([&] {
        const int changed = db.exec(u"update page_total set p_true=?, p_false=?, p_nothing=?,"
                                    " p_doing=?, p_time=?, p_type=?, p_score=? where page_id=?"_s,
                                    values);
        // No row changed means the page has no page_total row yet.
        if (changed == 0)
            db.exec(u"insert into page_total (p_true, p_false, p_nothing, p_doing, p_time, p_type,"
                    " p_score, page_id) values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    values);
    });
}

QString accuracyText(double score, double full)
{
    if (full == 0)
        return u"0.0%"_s;
    // Scores are sums of half points, so score * 100 is exact and a quotient
    // that is a half is exactly a half; dividing first (score / full * 100)
    // lands just beside it (11.5 / 20 * 100 = 57.49999...). nearbyint rounds
    // halves to the even neighbour in the default mode.
    return QString::number(qint64(std::nearbyint(score * 100 / full))) + u'%';
}

QString scoreText(double score)
{
    return QString::number(score, 'g', 15);
}

void ElapsedClock::tick()
{
    if (++seconds == 60) {
        seconds = 0;
        if (++minutes == 60) {
            minutes = 0;
            ++hours;
        }
    }
}

QString ElapsedClock::text() const
{
    // Leading zero units are dropped and inner ones kept: 1 hour 0 minutes 7 seconds still shows
    // its zero minutes.
    if (hours != 0)
        return u"%1小时%2分%3秒"_s.arg(hours).arg(minutes).arg(seconds);
    if (minutes != 0)
        return u"%1分%2秒"_s.arg(minutes).arg(seconds);
    return u"%1秒"_s.arg(seconds);
}

} // namespace corvasse::store
