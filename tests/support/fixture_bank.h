#pragma once

#include "platform/database.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace corvasse::test {

// A chapter of practice (kind "1") or an exam paper (kind "2").
struct Chapter
{
    QString id;
    QString name;
    QString kind;
};
inline Chapter firstChapter()
{
    return {QStringLiteral("C1"), QStringLiteral("第一章"), QStringLiteral("1")};
}
// Paper id named "试卷 " + id.
inline Chapter paper(const QString &id)
{
    return {id, QStringLiteral("试卷 ") + id, QStringLiteral("2")};
}

// A small bank in a temporary folder, made from the real schema; removed
// with the object. The builders add rows with bound values.
class FixtureBank
{
public:
    FixtureBank();

    const platform::Database &db() const { return *m_db; }
    QString folder() const { return m_dir.path(); }
    QString path() const { return m_path; }

    void addCourse(const QString &mId, const QString &name) const;
    void addChapter(const QString &cId, const QString &name, const QString &mId,
                    const QString &kind = QStringLiteral("1")) const;
    // A question whose options are "选项A".."选项D" (single and multiple) or
    // "对"/"错" (true/false); text defaults to "题目 " + pId.
    void addQuestion(const QString &cId, const QString &pId, const QString &type,
                     const QString &answer, double score, const QString &text = {}) const;
    // Course M1 "计算机基础" (made when missing) and in it the chapter, whose
    // questions, in table order, have the types given as digits (p_id prefix
    // + 1, 2, ...). Single choice is right with "A" (0.5 points), multiple
    // choice with "BD" (1 point), true/false with "B" (0.5 points).
    void fillChapter(const QString &types, const Chapter &chapter = firstChapter(),
                     const QString &prefix = QStringLiteral("q")) const;
    // An answer-sheet row as the learner left it.
    void addAnswer(const QString &pageId, const QString &pId, const QString &answer, bool done,
                   bool right, double score, bool starred = false) const;

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<platform::Database> m_db;
};

// Every row of the tables named (every table of db when none is named), in
// table order, as text: two dumps are equal when the tables hold the same
// rows in the same order.
QString tableDump(const platform::Database &db, const QStringList &tables = {});

// The first column of each row a statement gives, as texts.
QStringList columnValues(const platform::Database &db, const QString &statement,
                         const platform::Params &params = {});

} // namespace corvasse::test
