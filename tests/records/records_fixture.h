#pragma once

#include "support/fixture_bank.h"

#include <QString>

namespace corvasse::test {

// A page_total row with its counts as texts, as the scoring writes them.
inline void addTotal(const FixtureBank &bank, const QString &pageId, int right, int wrong,
                     int notDone, int done, const QString &kind = QStringLiteral("章节练习"),
                     double score = 0)
{
    bank.db().exec(QStringLiteral("insert into page_total values (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {pageId, QString::number(right), QString::number(wrong), QString::number(notDone),
                    QString::number(done), QStringLiteral("1分5秒"), kind, score});
}

// Course M1 "计算机基础" with chapter C1 "第一章" (questions q1, q2) and course
// M2 "数据库" with paper C2 "试卷一" (question q3).
inline void addCourses(const FixtureBank &bank)
{
    bank.addCourse(QStringLiteral("M1"), QStringLiteral("计算机基础"));
    bank.addChapter(QStringLiteral("C1"), QStringLiteral("第一章"), QStringLiteral("M1"));
    bank.addQuestion(QStringLiteral("C1"), QStringLiteral("q1"), QStringLiteral("1"), QStringLiteral("A"), 0.5);
    bank.addQuestion(QStringLiteral("C1"), QStringLiteral("q2"), QStringLiteral("1"), QStringLiteral("A"), 0.5);
    bank.addCourse(QStringLiteral("M2"), QStringLiteral("数据库"));
    bank.addChapter(QStringLiteral("C2"), QStringLiteral("试卷一"), QStringLiteral("M2"), QStringLiteral("2"));
    bank.addQuestion(QStringLiteral("C2"), QStringLiteral("q3"), QStringLiteral("3"), QStringLiteral("A"), 0.5);
}

} // namespace corvasse::test
