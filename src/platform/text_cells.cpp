/*
 * Converts text to and from GBK and measures, cuts and pads texts by their GBK byte widths, one
 * byte being one display cell. takeWhile walks the text a character at a time with one
 * CodePageWidths encoder and stops at the first character its predicate refuses;
 * keepCharsStartingBefore and fitToCells differ only in that predicate, and padToCells builds on
 * fitToCells.
 */
#include "platform/text_cells.h"

#include <QStringDecoder>

namespace corvasse::platform {

QByteArray toGbk(const QString &text)
{
    QStringEncoder gbk("GBK");
    if (!gbk.isValid())
        return text.toUtf8();
    return gbk.encode(text);
}

QString fromGbk(const QByteArray &bytes)
{
    QStringDecoder gbk("GBK");
    if (!gbk.isValid())
        return QString::fromUtf8(bytes);
    return gbk.decode(bytes);
}

CodePageWidths::CodePageWidths(const char *codePage) : m_encoder(codePage) {}

int CodePageWidths::width(QStringView text)
{
    if (m_encoder.isValid())
        return int(QByteArray(m_encoder.encode(text)).size());
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A low surrogate right after a high one completes a pair already counted as 2, so one
        // emoji gives 2 bytes, not 4.
        if (text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())
            continue; // the pair counts once
        bytes += text[i].unicode() < 0x80 ? 1 : 2;
    }
    return bytes;
}

int gbkWidth(const QString &text)
{
    return CodePageWidths().width(text);
}

namespace {
// Calls keep(start, width) for each character (surrogate pairs together) until
// it returns false; gives the number of UTF-16 units kept.
template <typename Keep>
qsizetype takeWhile(const QString &text, Keep keep)
{
    CodePageWidths widths;
    qsizetype i = 0;
    int bytes = 0;
    while (i < text.size()) {
        // A high surrogate at the very end has no partner and is measured alone.
        const qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const int width = widths.width(QStringView(text).mid(i, len));
        if (!keep(bytes, width))
            break;
        bytes += width;
        i += len;
    }
    return i;
}
} // namespace

QString keepCharsStartingBefore(const QString &text, int n)
{
    // For "ab中c" and n=3, 中 starts at byte 2 < 3 and is kept, giving "ab中" (4 bytes); fitToCells
    // gives "ab", since 2+2 > 3.
    return text.left(takeWhile(text, [n](int start, int) { return start < n; }));
}

QString fitToCells(const QString &text, int n)
{
    return text.left(takeWhile(text, [n](int start, int width) { return start + width <= n; }));
}

QString padToCells(const QString &text, int n)
{
    const QString fitted = fitToCells(text, n);
    // For n >= 0 the fitted text is never wider than n, so the blank count is never negative.
    return fitted + QString(n - gbkWidth(fitted), u' ');
}

} // namespace corvasse::platform
