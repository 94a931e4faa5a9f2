#include "platform/sql_dialect.h"

#include "platform/database.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace corvasse::platform {
namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The word that starts at i (letters, digits, underscore), or empty.
QStringView wordAt(QStringView text, qsizetype i)
{
    qsizetype end = i;
    while (end < text.size() && isWordChar(text[end]))
        ++end;
    return text.mid(i, end - i);
}

qsizetype skipSpaces(QStringView text, qsizetype i)
{
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i;
}

} // namespace

QString toSqlite(const QString &statement)
{
    const QStringView in(statement);
    QString out;
    out.reserve(statement.size() + 16);

    // One entry per open parenthesis level (index 0 is the whole statement):
    // the limit to append when that level closes, or empty.
    QList<QString> pendingLimit{QString()};

    qsizetype i = 0;
    while (i < in.size()) {
        const QChar c = in[i];
        if (c == u'\'' || c == u'"') {
            // Quoted text (a doubled quote stays inside it): copied unchanged.
            qsizetype j = i + 1;
            while (j < in.size()) {
                if (in[j] == c) {
                    if (j + 1 < in.size() && in[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out += in.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        if (c == u'(') {
            pendingLimit.append(QString());
            out += c;
            ++i;
            continue;
        }
        if (c == u')') {
            if (pendingLimit.size() > 1) {
                const QString limit = pendingLimit.takeLast();
                if (!limit.isEmpty())
                    out += u" limit "_s + limit;
            }
            out += c;
            ++i;
            continue;
        }
        if (isWordChar(c) && (i == 0 || !isWordChar(in[i - 1]))) {
            const QStringView word = wordAt(in, i);
            if (word.compare(u"true", Qt::CaseInsensitive) == 0) {
                out += u'1';
                i += word.size();
                continue;
            }
            if (word.compare(u"false", Qt::CaseInsensitive) == 0) {
                out += u'0';
                i += word.size();
                continue;
            }
            if (word.compare(u"select", Qt::CaseInsensitive) == 0) {
                const qsizetype afterSelect = i + word.size();
                const qsizetype topStart = skipSpaces(in, afterSelect);
                if (topStart > afterSelect &&
                    wordAt(in, topStart).compare(u"top", Qt::CaseInsensitive) == 0) {
                    const qsizetype countStart = skipSpaces(in, topStart + 3);
                    const QStringView count = wordAt(in, countStart);
                    bool ok = false;
                    const qlonglong n = count.toLongLong(&ok);
                    if (!ok || n < 0 || countStart == topStart + 3)
                        throw DbError(u"\"top\" needs a whole number: "_s + statement);
                    pendingLimit.last() = QString::number(n);
                    out += word;
                    i = countStart + count.size();
                    continue;
                }
            }
            out += word;
            i += word.size();
            continue;
        }
        out += c;
        ++i;
    }

    const QString limit = pendingLimit.first();
    if (!limit.isEmpty()) {
        // The limit goes after everything but a closing semicolon and blanks.
        qsizetype end = out.size();
        while (end > 0 && (out[end - 1].isSpace() || out[end - 1] == u';'))
            --end;
        out.insert(end, u" limit "_s + limit);
    }
    return out;
}

QStringList splitScript(const QString &script)
{
    QStringList statements;
    QString current;
    QChar quote;
    qsizetype i = 0;
    while (i < script.size()) {
        const QChar c = script[i];
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
            ++i;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            current += c;
            ++i;
            continue;
        }
        if (c == u'-' && i + 1 < script.size() && script[i + 1] == u'-') {
            while (i < script.size() && script[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u';') {
            if (!current.trimmed().isEmpty())
                statements.append(current.trimmed());
            current.clear();
            ++i;
            continue;
        }
        current += c;
        ++i;
    }
    if (!current.trimmed().isEmpty())
        statements.append(current.trimmed());
    return statements;
}

} // namespace corvasse::platform
