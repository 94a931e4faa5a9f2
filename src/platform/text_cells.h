#pragma once

#include <QByteArray>
#include <QString>

namespace corvasse::platform {

// Widths of texts as the Chinese system code page (GBK) counts them: an ASCII
// character is one byte (one cell), a Chinese character two.
QByteArray toGbk(const QString &text);
int gbkWidth(const QString &text);

// The leading characters of text that start within its first n bytes: a
// double-byte character that starts at byte n-1 is kept whole, so the result
// may be n+1 bytes wide, and no character is ever split.
QString keepCharsStartingBefore(const QString &text, int n);

// The leading characters of text that fit whole into n cells; a character
// that would straddle the last cell is dropped.
QString fitToCells(const QString &text, int n);

// text followed by blanks up to exactly n cells (text wider than n is cut
// first with fitToCells).
QString padToCells(const QString &text, int n);

} // namespace corvasse::platform
