#include "exam/exam_builder.h"

#include "platform/database.h"
#include "store/bank.h"
#include "store/bank_update.h"
#include "store/page_ids.h"
#include "store/page_records.h"

#include <QHash>
#include <QRandomGenerator>

#include <algorithm>

#include <cmath>

using namespace Qt::StringLiterals;

namespace corvasse::exam {

namespace {

// Writes one test_page row per question id (with its points) under the new
// page id, in the order given, and sums the points.
ExamPage writePage(const platform::Database &db, const QDateTime &now,
                   const QList<QVariantList> &questions)
{
    ExamPage page;
    page.pageId = store::newPageId(db, now);
    QList<platform::Params> rows;
    rows.reserve(questions.size());
    for (const QVariantList &q : questions) {
        rows.append({page.pageId, q[0], store::unansweredText, store::unansweredText, q[1]});
        page.fullScore += q[1].toDouble();
    }
    db.execMany(u"insert into test_page (page_id, p_id, p_answer, p_first_answer, p_score)"
                " values (?, ?, ?, ?, ?)"_s,
                rows);
    page.questions = int(rows.size());
    return page;
}

} // namespace

QList<QVariantList> fixedPaperQuestions(const platform::Database &db, const QString &paperId)
{
    return db
        .query(u"select p_id, p_score from ex_page_id where c_id=?"_s +
                   store::drawableQuestion(u"p_id"_s) + u" order by p_type, rowid"_s,
               {paperId})
        .rows();
}

ExamPage buildFixedExam(const platform::Database &db, const QString &paperId, const QDateTime &now)
{
    ExamPage page;
    db.transaction([&] { page = writePage(db, now, fixedPaperQuestions(db, paperId)); });
    return page;
}

ExamPage buildRandomExam(const platform::Database &db, const QString &courseId,
                         const QDateTime &now, QRandomGenerator &random)
{
    ExamPage page;
    db.transaction([&] {
        QList<QVariantList> chosen;
        for (int t = 0; t < 3; ++t) {
            const platform::RowSet pool = db.query(
                u"select p_id, p_score from ex_page_id where c_id in(select c_id from cap_id"
                " where m_type='2' and m_id=?) and p_type=?"_s +
                    store::drawableQuestion(u"p_id"_s) + u" order by rowid"_s,
                {courseId, QString::number(t + 1)});
            // The first n of a random order of the whole pool: a uniform
            // sample, itself in random order.
            const QList<int> order = store::drawShuffleOrder(pool.recordCount(), random);
            const int n = qMin(pool.recordCount(), randomLimits[size_t(t)]);
            for (int i = 0; i < n; ++i)
                chosen.append(pool.rows()[order[i] - 1]);
        }
        if (!chosen.isEmpty())
            page = writePage(db, now, chosen);
    });
    return page;
}

QString drawModeName(DrawMode mode)
{
    switch (mode) {
    case DrawMode::UnseenFirst:
        return u"优先未做题"_s;
    case DrawMode::Weak:
        return u"侧重薄弱"_s;
    case DrawMode::Uniform:
        break;
    }
    return u"纯随机"_s;
}

DrawMode drawModeOf(int number)
{
    return DrawMode(number % drawModeCount);
}

int newDrawNumber(DrawMode mode, QRandomGenerator &random)
{
    // Every number of the range with the mode's remainder, equally likely.
    const int first = firstDrawNumber +
                      (int(mode) - firstDrawNumber % drawModeCount + drawModeCount) % drawModeCount;
    const int count = (lastDrawNumber - first) / drawModeCount + 1;
    return first + drawModeCount * int(random.bounded(count));
}

std::optional<int> parseDrawNumber(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const int number = t.toInt(&ok);
    if (!ok || t.size() != 4 || number < firstDrawNumber || number > lastDrawNumber)
        return std::nullopt;
    return number;
}

QString drawNumberText(int number)
{
    return u"试卷编号 %1"_s.arg(number);
}

QList<int> drawOrder(const QList<PoolQuestion> &pool, DrawMode mode, QRandomGenerator &random)
{
    const int n = int(pool.size());
    QList<int> order;
    order.reserve(n);
    switch (mode) {
    case DrawMode::Uniform:
        for (const int i : store::drawShuffleOrder(n, random))
            order.append(i - 1);
        break;
    case DrawMode::UnseenFirst: {
        // Each part in random order: the unseen, then the answered.
        QList<int> seen;
        for (const int i : store::drawShuffleOrder(n, random)) {
            if (!pool[i - 1].seen)
                order.append(i - 1);
            else
                seen.append(i - 1);
        }
        order.append(seen);
        break;
    }
    case DrawMode::Weak: {
        // The accuracy of each paper and type (the pool is of one type): the
        // share of its answered questions whose latest answer was right,
        // smoothed so that a paper never answered counts as half right.
        QHash<qint64, std::pair<int, int>> papers;
        for (const PoolQuestion &q : pool) {
            auto &[seen, right] = papers[q.paper];
            seen += q.seen ? 1 : 0;
            right += q.lastRight ? 1 : 0;
        }
        // Weighted sampling without replacement: the largest keys u^(1/w)
        // win, u uniform in (0, 1], compared as their logarithms ln(u)/w
        // (the same order). The weight runs from 0.25 (always right) to 1.25
        // (always wrong), so a weak paper comes up about five times as often
        // as a mastered one.
        QHash<qint64, double> inverseWeights;
        for (auto it = papers.cbegin(); it != papers.cend(); ++it) {
            const auto [seen, right] = it.value();
            const double accuracy = (right + 1.0) / (seen + 2.0);
            inverseWeights.insert(it.key(), 1.0 / (0.25 + (1.0 - accuracy)));
        }
        QList<std::pair<double, int>> keys;
        keys.reserve(n);
        for (int i = 0; i < n; ++i) {
            const double u = 1.0 - random.generateDouble(); // (0, 1]
            keys.append({std::log(u) * inverseWeights.value(pool[i].paper), i});
        }
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto &a, const auto &b) { return a.first > b.first; });
        for (const auto &key : keys)
            order.append(key.second);
        break;
    }
    }
    return order;
}

namespace {

// The questions at the given rows of ex_page_id as {p_id, p_score}, in the
// order given.
QList<QVariantList> questionsAtRows(const platform::Database &db, const QList<qint64> &rows)
{
    platform::Params params;
    params.reserve(rows.size());
    for (const qint64 row : rows)
        params.append(row);
    const platform::RowSet found =
        db.queryIn(u"select rowid, p_id, p_score from ex_page_id where rowid in (%1)"_s, params);
    QHash<qint64, QVariantList> byRow;
    for (const QVariantList &row : found.rows())
        byRow.insert(row[0].toLongLong(), {row[1], row[2]});
    QList<QVariantList> questions;
    questions.reserve(rows.size());
    for (const qint64 row : rows)
        questions.append(byRow.value(row));
    return questions;
}

} // namespace

QList<QVariantList> drawnQuestions(const platform::Database &db, const QString &courseId,
                                   int drawNumber)
{
    const DrawMode mode = drawModeOf(drawNumber);
    QRandomGenerator random(static_cast<quint32>(drawNumber));
    // Only numbers cross from the engine for each question of a pool: its
    // row, its paper's row and what the review schedule (which every
    // recorded answer keeps up to date) says of it, one look by its key
    // whatever the length of the history: 0 never answered, 1 answered, 2
    // answered and its latest answer right. The ids and points of the few
    // questions drawn are read afterwards.
    QString history = u"0"_s;
    QString schedule;
    if (mode != DrawMode::Uniform) {
        schedule = u" left join review_schedule s on s.p_id=c.p_id"_s;
        history = mode == DrawMode::UnseenFirst ? u"s.p_id is not null"_s
                                                : u"coalesce(s.last_right + 1, 0)"_s;
    }
    const QString statement = u"select c.rowid, b.rowid, "_s + history +
                              u" from cap_id b join ex_page_id c on c.c_id=b.c_id"_s + schedule +
                              u" where b.m_type='2' and b.m_id=? and c.p_type=?"_s +
                              store::drawableQuestion(u"c.p_id"_s) + u" order by c.rowid"_s;
    QList<qint64> drawn;
    for (int t = 0; t < 3; ++t) {
        const platform::RowSet rows = db.query(statement, {courseId, QString::number(t + 1)});
        QList<PoolQuestion> pool;
        pool.reserve(rows.recordCount());
        for (const QVariantList &row : rows.rows()) {
            const int seen = row[2].toInt();
            pool.append({row[0].toLongLong(), row[1].toLongLong(), seen > 0, seen == 2});
        }
        const int n = qMin(int(pool.size()), randomLimits[size_t(t)]);
        const QList<int> order = drawOrder(pool, mode, random);
        // The questions taken, themselves in random order.
        const QList<int> shuffled = store::drawShuffleOrder(n, random);
        for (int i = 0; i < n; ++i)
            drawn.append(pool[order[shuffled[i] - 1]].row);
    }
    return questionsAtRows(db, drawn);
}

ExamPage buildRandomExam(const platform::Database &db, const QString &courseId,
                         const QDateTime &now, int drawNumber)
{
    ExamPage page;
    db.transaction([&] {
        const QList<QVariantList> chosen = drawnQuestions(db, courseId, drawNumber);
        if (!chosen.isEmpty())
            page = writePage(db, now, chosen);
    });
    return page;
}

qint64 roundHalfEven(double value)
{
    // nearbyint rounds halves to the even neighbour in the default mode.
    return qint64(std::nearbyint(value));
}

QString progressText(int questions, const QString &scoreText, int current)
{
    return u"(本次共计%1题,共计%2分,当前第%3题)"_s.arg(questions).arg(scoreText).arg(current);
}

} // namespace corvasse::exam
