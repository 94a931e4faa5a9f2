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

// The log file is turned over when an entry would take it past 1 MB: it
// becomes <file>.1 (that one <file>.2), so three files at most are kept.
inline constexpr qint64 logFileLimit = 1 << 20;
inline constexpr int logFilesKept = 3;
// An entry longer than this is cut short (a server's answer, a statement
// with a megabyte of text), saying how long it was.
inline constexpr qsizetype logEntryLimit = 4000;

// Writes one entry. Never throws: a log that cannot be written is skipped.
void logError(const QString &text);

// A value from outside (a server's answer, a downloaded line) as the log
// shows it: at most max characters, with how long it was when cut.
QString logValue(const QString &value, qsizetype max = 200);

} // namespace corvasse::platform
