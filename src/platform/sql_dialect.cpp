#include "platform/sql_dialect.h"

#include "platform/database.h"

#include <QList>
#include <QRegularExpression>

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

// The last word of text before position end, skipping blanks.
QStringView wordBefore(QStringView text, qsizetype end)
{
    while (end > 0 && text[end - 1].isSpace())
        --end;
    qsizetype start = end;
    while (start > 0 && isWordChar(text[start - 1]))
        --start;
    return text.mid(start, end - start);
}

// For a derived table "from (select k.* from ... k ...)": the k whose columns
// the sub-select passes on, or empty. The original dialect lets the outer
// select name those columns "k.p_id" without giving the table an alias;
// SQLite needs the alias.
QString derivedAlias(QStringView text, qsizetype open, QStringView before)
{
    if (before.compare(u"from", Qt::CaseInsensitive) != 0)
        return {};
    qsizetype i = skipSpaces(text, open + 1);
    if (wordAt(text, i).compare(u"select", Qt::CaseInsensitive) != 0)
        return {};
    i = skipSpaces(text, i + 6);
    if (wordAt(text, i).compare(u"top", Qt::CaseInsensitive) == 0) {
        i = skipSpaces(text, i + 3);
        i = skipSpaces(text, i + wordAt(text, i).size());
    }
    const QStringView alias = wordAt(text, i);
    i += alias.size();
    if (alias.isEmpty() || text.mid(i, 2) != u".*")
        return {};
    return alias.toString();
}

// Whether the word after a closing parenthesis leaves the derived table
// without an alias of its own.
bool endsWithoutAlias(QStringView next)
{
    static const char16_t *const clauses[] = {u"where", u"order", u"group", u"having", u"union",
                                              u"limit", u"join",  u"inner", u"left",   u"on"};
    if (next.isEmpty())
        return true;
    for (const char16_t *clause : clauses) {
        if (next.compare(QStringView(clause), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

QString toSqlite(const QString &statement)
{
    const QStringView in(statement);
    QString out;
    out.reserve(statement.size() + 16);

    // One entry per open parenthesis level (index 0 is the whole statement):
    // the limit to append when that level closes and the alias a derived
    // table needs, or empty.
    struct Level
    {
        QString limit;
        QString alias;
    };
    QList<Level> levels{Level()};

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
            levels.append({QString(), derivedAlias(in, i, wordBefore(out, out.size()))});
            out += c;
            ++i;
            continue;
        }
        if (c == u')') {
            QString alias;
            if (levels.size() > 1) {
                const Level level = levels.takeLast();
                if (!level.limit.isEmpty())
                    out += u" limit "_s + level.limit;
                alias = level.alias;
            }
            out += c;
            ++i;
            if (!alias.isEmpty() && endsWithoutAlias(wordAt(in, skipSpaces(in, i))))
                out += u" as "_s + alias;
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
                        throw DbError::notSaved(u"\"top\" needs a whole number: "_s + statement);
                    levels.last().limit = QString::number(n);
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

    const QString limit = levels.first().limit;
    if (!limit.isEmpty()) {
        // The limit goes after everything but a closing semicolon and blanks.
        qsizetype end = out.size();
        while (end > 0 && (out[end - 1].isSpace() || out[end - 1] == u';'))
            --end;
        out.insert(end, u" limit "_s + limit);
    }
    return out;
}

namespace {

// Whether a ";" after statement (so far, outside quotes) ends a statement of
// a trigger's body rather than the trigger itself, which ends with "end".
bool insideTriggerBody(const QString &statement)
{
    static const QRegularExpression trigger(u"^create\\s+(temp\\s+|temporary\\s+)?trigger\\b"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression end(u"\\bend\\s*$"_s, QRegularExpression::CaseInsensitiveOption);
    const QString text = statement.trimmed();
    return trigger.match(text).hasMatch() && !end.match(text).hasMatch();
}

} // namespace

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
        if (c == u';' && !insideTriggerBody(current)) {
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
