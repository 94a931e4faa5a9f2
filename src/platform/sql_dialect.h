#pragma once

#include <QString>
#include <QStringList>

namespace corvasse::platform {

// Turns a statement written in the question bank's original dialect into
// SQLite, in one place:
// - "select top N ..." becomes "select ... limit N", also inside a sub-select
//   or an "insert into ... select top N";
// - the words true and false outside quoted texts become 1 and 0;
// - a derived table "from (select k.* ...)" that the outer select reads as k
//   gets the alias k, which SQLite needs.
// Everything else ("like" with "%", quoted texts) is the same in both.
// Throws DbError when a "top" is not followed by a whole number.
QString toSqlite(const QString &statement);

// Splits a script of statements ended by ";" into single statements, keeping
// semicolons inside quoted texts and inside a trigger's body (up to its
// "end"), and dropping "--" comment lines.
QStringList splitScript(const QString &script);

} // namespace corvasse::platform
