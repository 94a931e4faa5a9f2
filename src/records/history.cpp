#include "records/history.h"

#include "platform/database.h"
#include "store/page_records.h"

using namespace Qt::StringLiterals;

namespace corvasse::records {

namespace {

// A count as the history stores it (a text), as a number; null or not a
// number counts as 0.
int countOf(const QVariant &value)
{
    return value.toString().trimmed().toInt();
}

bool isPageId(const QString &id)
{
    if (id.size() != 14)
        return false;
    for (const QChar c : id) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

} // namespace

History History::open(const platform::Database &db)
{
    History history;
    const platform::RowSet rows =
        db.query(u"select count(*), max(page_id) from page_total"_s);
    history.m_count = rows.field(0).toInt();
    history.m_newest = rows.field(1).toString();
    return history;
}

QList<HistoryRow> History::read(const platform::Database &db, int first, int count) const
{
    QList<HistoryRow> list;
    if (count <= 0 || first >= m_count || first < 0)
        return list;
    // The primary key on page_id walks the rows newest first; the bound keeps
    // pages added since the opening from shifting the row numbers.
    const platform::RowSet rows = db.query(
        u"select page_id, p_true, p_false, p_nothing, p_doing, p_time, p_score, p_type"
        " from page_total where page_id<=? order by page_id DESC limit ? offset ?"_s,
        {m_newest, qMin(count, m_count - first), first});
    list.reserve(rows.recordCount());
    for (const QVariantList &r : rows.rows())
        list.append({r[0].toString(), r[1], r[2], r[3], r[4], r[5], r[6], r[7]});
    return list;
}

QString pageDateText(const QString &pageId)
{
    if (!isPageId(pageId))
        return pageId;
    return pageId.mid(2, 2) + u'-' + pageId.mid(4, 2) + u'-' + pageId.mid(6, 2) + u' '
           + pageId.mid(8, 2) + u':' + pageId.mid(10, 2);
}

QString accuracyText(const QVariant &right, const QVariant &wrong)
{
    if (right.isNull())
        return {};
    const int t = countOf(right);
    const int all = t + countOf(wrong);
    if (all == 0)
        return u"未完成"_s;
    // Whole numbers throughout: 29 of 100 is 29%, where 29.0 / 100 * 100
    // lands just below 29.
    return QString::number(qint64(t) * 100 / all) + u'%';
}

QString scoreText(const QVariant &score)
{
    if (score.isNull())
        return {};
    bool number = false;
    const double value = score.toDouble(&number);
    return number ? store::scoreText(value) : score.toString();
}

QList<QPointF> curvePoints(const platform::Database &db)
{
    // The accuracy is worked out by the engine, so a long history comes back
    // as one number a row. Counts are stored as texts; the arithmetic reads
    // them as numbers, a null or a text that is no number as 0.
    const platform::RowSet rows = db.query(
        u"select case when coalesce(p_nothing+0, 0) + coalesce(p_doing+0, 0) = 0 then 0"
        " else coalesce(p_true+0, 0) * 100.0 / (coalesce(p_nothing+0, 0) + coalesce(p_doing+0, 0)) end"
        " from page_total order by page_id DESC"_s);
    QList<QPointF> points;
    points.reserve(rows.recordCount());
    int n = 0;
    for (const QVariantList &r : rows.rows())
        points.append(QPointF(++n, r[0].toDouble()));
    return points;
}

PagePlace pagePlace(const platform::Database &db, const QString &pageId)
{
    const platform::RowSet rows =
        db.query(u"select top 1 a.m_name,b.c_name from ma_id a,cap_id b,ex_page_id c,test_page d"
                 " where a.m_id=b.m_id and b.c_id=c.c_id and c.p_id=d.p_id and d.page_id=?"_s,
                 {pageId});
    if (rows.isEmpty())
        return {};
    return {rows.text(0), rows.text(1), true};
}

void clearRecords(const platform::Database &db)
{
    db.transaction([&] {
        db.exec(u"delete from page_total"_s);
        db.exec(u"delete from test_page"_s);
        // What the program keeps beside the answers goes with them.
        db.exec(u"delete from review_schedule"_s);
        db.exec(u"delete from answer_confidence"_s);
        db.exec(u"delete from question_time"_s);
        db.exec(u"delete from exam_plan"_s);
    });
}

} // namespace corvasse::records
