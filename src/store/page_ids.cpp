#include "store/page_ids.h"

#include "platform/database.h"
#include "store/bank.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace corvasse::store {

namespace {
// The moment an id stands for, as plain calendar arithmetic (no time zone, so
// a daylight-saving change cannot make a second vanish or repeat); invalid
// for a text not of the id's form.
QDateTime idTime(const QString &id)
{
    if (id.size() != 14)
        return {};
    const QDate date = QDate::fromString(id.left(8), u"yyyyMMdd"_s);
    const QTime time = QTime::fromString(id.mid(8), u"HHmmss"_s);
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, QTimeZone::utc());
}
} // namespace

QString newPageId(const platform::Database &db, const QDateTime &now)
{
    if (!db.inTransaction())
        throw platform::DbError::notSaved(
            u"新答卷编号须在写入答卷的事务中选定"_s);
    const QString candidate = pageId(now);
    // Only ids from now on can be in the way: normally none, so the page_id
    // indexes make this a short read.
    const platform::RowSet taken =
        db.query(u"select page_id from test_page where page_id>=?"
                 " union select page_id from page_total where page_id>=?"
                 " order by 1 desc"_s,
                 {candidate, candidate});
    for (const QVariantList &row : taken.rows()) {
        const QDateTime latest = idTime(row[0].toString());
        if (latest.isValid())
            return latest.addSecs(1).toString(u"yyyyMMddHHmmss"_s);
    }
    return candidate;
}

} // namespace corvasse::store
