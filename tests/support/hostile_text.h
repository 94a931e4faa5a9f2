#pragma once

#include "platform/database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace corvasse::test {

// Texts a learner may type or a file may carry that break code which pastes
// text into a statement, a pattern or a file name: quotes and comment marks,
// the LIKE wildcards, backslashes, a megabyte of text, a NUL character, emoji
// (surrogate pairs) and right-to-left marks.
struct HostileText
{
    const char *name;
    QString text;
};

inline QList<HostileText> hostileTexts()
{
    using namespace Qt::StringLiterals;
    return {
        {"single quotes", u"' or '1'='1"_s},
        {"double quotes and a comment", u"\"; drop table user_logon; --"_s},
        {"statement end", u"x'); delete from test_page; --"_s},
        {"percent", u"100%"_s},
        {"underscore", u"_"_s},
        {"wildcards mixed", u"%_%\\%"_s},
        {"backslashes", u"C:\\题库\\new\\"_s},
        {"one megabyte", QString(512 * 1024, u'题')},
        {"nul inside", u"前\0后"_s},
        {"emoji", u"😀 学习 👍🏽"_s},
        {"right-to-left marks", u"\u202Eabc\u200F\u202C"_s},
    };
}

// The statements that make the bank's tables, indexes and triggers, to show
// that text put through the program changed none of them.
inline QStringList schemaOf(const platform::Database &db)
{
    QStringList statements;
    const platform::RowSet rows = db.query(QStringLiteral("select type, name, sql from sqlite_master order by name"));
    for (const QVariantList &row : rows.rows())
        statements.append(row[0].toString() + u' ' + row[1].toString() + u' ' + row[2].toString());
    return statements;
}

} // namespace corvasse::test
