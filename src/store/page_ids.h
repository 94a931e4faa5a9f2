#pragma once

#include <QDateTime>
#include <QString>

namespace corvasse::platform {
class Database;
}

namespace corvasse::store {

// The id of a new answer page, for every page builder: the local time now as
// "yyyymmddhhnnss", or, when a page already holds that id or a later one (two
// builds within one second, a clock set back), the second after the latest
// of them. So every page has an id of its own, and ids keep sorting in the
// order the pages were made. Only ids of that form count.
//
// Call it inside the transaction that writes the page's rows, so that no
// other build can take the same id before they are written; outside a
// transaction it throws DbError.
QString newPageId(const platform::Database &db, const QDateTime &now);

} // namespace corvasse::store
