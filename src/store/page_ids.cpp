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
    const auto taken = [&](const QString &id) {
        const QVariant found = db.scalar(u"select exists(select 1 from test_page where page_id=?)"
                                         " or exists(select 1 from page_total where page_id=?)"_s,
                                         {id, id});
        return found.toBool();
    };
    // Normally the first id is free: one short look through the page_id
    // indexes.
    QString id = pageId(now);
    for (QDateTime at = idTime(id); at.isValid() && taken(id);) {
        at = at.addSecs(1);
        id = at.toString(u"yyyyMMddHHmmss"_s);
    }
    return id;
}

} // namespace corvasse::store
