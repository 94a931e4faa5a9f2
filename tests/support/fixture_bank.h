#pragma once

#include "platform/database.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace corvasse::test {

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
    // An answer-sheet row as the learner left it.
    void addAnswer(const QString &pageId, const QString &pId, const QString &answer, bool done,
                   bool right, double score, bool starred = false) const;

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<platform::Database> m_db;
};

} // namespace corvasse::test
