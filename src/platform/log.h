#pragma once

#include <QString>

namespace corvasse::platform {

// The program's log. What the user is told only briefly (an error's detail:
// the engine's text, the statement) is written here in full: each entry a
// line stamped with the local time, further lines of the text indented. It
// goes to stderr and, once a file is set, is appended to that file too.

// Sets the log file, once at start-up (beside the bank); empty: stderr only.
void setLogFile(const QString &path);
QString logFile();

// Writes one entry. Never throws: a log that cannot be written is skipped.
void logError(const QString &text);

} // namespace corvasse::platform
