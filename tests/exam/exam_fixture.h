#pragma once

#include "support/fixture_bank.h"

#include <QStringList>

namespace corvasse::test {

// A paper of course M1 whose questions, in table order, have the given types
// (p_id prefix + 1, 2, ...). Single choice is right with "A" (0.5 points),
// multiple choice with "BD" (1 point), true/false with "B" (0.5 points).
inline void fillPaper(const FixtureBank &bank, const QString &paperId, const QString &types,
                      const QString &prefix = QStringLiteral("q"))
{
    bank.addChapter(paperId, QStringLiteral("试卷 ") + paperId, QStringLiteral("M1"),
                    QStringLiteral("2"));
    for (int i = 0; i < types.size(); ++i) {
        const QString type = types.mid(i, 1);
        const QString answer = type == QStringLiteral("1")   ? QStringLiteral("A")
                               : type == QStringLiteral("2") ? QStringLiteral("BD")
                                                             : QStringLiteral("B");
        bank.addQuestion(paperId, prefix + QString::number(i + 1), type, answer,
                         type == QStringLiteral("2") ? 1.0 : 0.5);
    }
}

} // namespace corvasse::test
