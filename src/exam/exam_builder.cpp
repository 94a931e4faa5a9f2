#include "exam/exam_builder.h"

#include "platform/database.h"
#include "store/bank.h"
#include "store/bank_update.h"
#include "store/page_ids.h"
#include "store/page_records.h"

#include <QRandomGenerator>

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

ExamPage buildFixedExam(const platform::Database &db, const QString &paperId, const QDateTime &now)
{
    ExamPage page;
    db.transaction([&] {
        const platform::RowSet questions = db.query(
            u"select p_id, p_score from ex_page_id where c_id=?"_s + store::drawableQuestion(u"p_id"_s) +
                u" order by p_type, rowid"_s,
            {paperId});
        page = writePage(db, now, questions.rows());
    });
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
                " where m_type='2' and m_id=?) and p_type=?"_s + store::drawableQuestion(u"p_id"_s) +
                    u" order by rowid"_s,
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
