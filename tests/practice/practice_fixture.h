#pragma once

#include "support/fixture_bank.h"

#include <QStringList>

namespace corvasse::test {

// Course M1 "计算机基础", chapter C1 "第一章" whose questions, in table order,
// have the given types (p_id "q1", "q2", ...). Single choice is right with
// "A", multiple choice with "BD", true/false with "B".
inline void fillChapter(const FixtureBank &bank, const QString &types)
{
    bank.addCourse(QStringLiteral("M1"), QStringLiteral("计算机基础"));
    bank.addChapter(QStringLiteral("C1"), QStringLiteral("第一章"), QStringLiteral("M1"));
    for (int i = 0; i < types.size(); ++i) {
        const QString type = types.mid(i, 1);
        const QString answer = type == QStringLiteral("1")   ? QStringLiteral("A")
                               : type == QStringLiteral("2") ? QStringLiteral("BD")
                                                             : QStringLiteral("B");
        bank.addQuestion(QStringLiteral("C1"), QStringLiteral("q%1").arg(i + 1), type, answer,
                         type == QStringLiteral("2") ? 1.0 : 0.5);
    }
}

inline QStringList columnValues(const platform::Database &db, const QString &statement,
                                const platform::Params &params = {})
{
    QStringList values;
    const platform::RowSet rows = db.query(statement, params);
    for (const QVariantList &row : rows.rows())
        values.append(row.value(0).toString());
    return values;
}

} // namespace corvasse::test
