#pragma once

#include <QDateTime>
#include <QString>

namespace corvasse::platform {
class Database;
}

namespace corvasse::store {

// The id of a new answer page, for every page builder: the local time now as
// "yyyymmddhhnnss"; only when a page already holds that very id (two builds
// within one second), the next free second after it. A page dated ahead (a
// clock that was once set wrong) takes no effect on the ids after it: they
// stay the times their pages were made, so the dated windows of the records
// (today, the last week) keep finding them.
//
// Call it inside the transaction that writes the page's rows, so that no
// other build can take the same id before they are written; outside a
// transaction it throws DbError.
QString newPageId(const platform::Database &db, const QDateTime &now);

} // namespace corvasse::store
