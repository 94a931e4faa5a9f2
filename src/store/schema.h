#pragma once

#include <QString>
#include <QStringList>

namespace corvasse::platform {
class Database;
}

namespace corvasse::store {

// The whole schema of a bank (every table, key and index) as one SQL text.
// The program never runs it; the bank tool and the test fixtures do.
QString schemaSql();

// The tables every bank holds, in the order the schema makes them.
QStringList tableNames();

// The tables of the program's own that came after the first banks: a bank
// without them is still ours (the check passes over them when missing).
QStringList addedTableNames();
// The indexes that came after the first banks (the schema check does not
// look at indexes: a bank without them is still ours).
QStringList addedIndexNames();
// The triggers that came after the first banks: they keep the count of rows
// added to and changed in the records (records_changes).
QStringList addedTriggerNames();
// Makes the added tables, indexes and triggers that db lacks; a bank that has
// them all is left as it is.
void addMissingTables(const platform::Database &db);

// What keeps db from being a bank of ours, one text per table: a table of the
// schema that is missing, or whose columns are not exactly the schema's in
// the schema's order (tables are read and filled by position). Tables of its
// own are allowed, and so is the lack of an added table. Empty when db is a
// bank of ours.
QStringList schemaMismatches(const platform::Database &db);

} // namespace corvasse::store
