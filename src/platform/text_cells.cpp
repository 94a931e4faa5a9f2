#include "platform/text_cells.h"

#include <QStringEncoder>

namespace corvasse::platform {

QByteArray toGbk(const QString &text)
{
    QStringEncoder gbk("GBK");
    return gbk.encode(text);
}

int gbkWidth(const QString &text)
{
    return int(toGbk(text).size());
}

namespace {
// Calls keep(start, width) for each character (surrogate pairs together) until
// it returns false; gives the number of UTF-16 units kept.
template <typename Keep>
qsizetype takeWhile(const QString &text, Keep keep)
{
    qsizetype i = 0;
    int bytes = 0;
    while (i < text.size()) {
        const qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const int width = gbkWidth(text.mid(i, len));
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
    return text.left(takeWhile(text, [n](int start, int) { return start < n; }));
}

QString fitToCells(const QString &text, int n)
{
    return text.left(takeWhile(text, [n](int start, int width) { return start + width <= n; }));
}

QString padToCells(const QString &text, int n)
{
    const QString fitted = fitToCells(text, n);
    return fitted + QString(n - gbkWidth(fitted), u' ');
}

} // namespace corvasse::platform
