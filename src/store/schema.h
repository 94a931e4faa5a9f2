#pragma once

#include <QString>
#include <QStringList>

namespace corvasse::store {

// The whole schema of a bank (every table, key and index) as one SQL text.
// The program never runs it; the bank tool and the test fixtures do.
QString schemaSql();

// The tables every bank holds, in the order the schema makes them.
QStringList tableNames();

} // namespace corvasse::store
