#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringView>

namespace corvasse::platform {

// Texts in the Chinese system code page (GBK). Where Qt offers no such code
// page (built without ICU), both directions fall back to UTF-8, so that what
// the program writes it reads back and ASCII texts are the same bytes.
QByteArray toGbk(const QString &text);
QString fromGbk(const QByteArray &bytes);

// Byte widths of texts as the code page counts them: an ASCII character is
// one byte (one cell), a Chinese character two. One encoder serves a whole
// run of measurements. Without the code page, a character below U+0080
// counts one byte and any other two, which is what GBK gives for every
// character it encodes.
class CodePageWidths
{
public:
    explicit CodePageWidths(const char *codePage = "GBK");
    bool hasCodePage() const { return m_encoder.isValid(); }
    int width(QStringView text);

private:
    QStringEncoder m_encoder;
};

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
