#include "support/fixture_bank.h"

#include "store/bank.h"
#include "store/schema.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace corvasse::test {

FixtureBank::FixtureBank()
{
    QDir(m_dir.path()).mkpath(u"data"_s);
    m_path = store::bankPath(m_dir.path());
    m_db = std::make_unique<platform::Database>(platform::Database::create(m_path));
    m_db->execScript(store::schemaSql());
}

void FixtureBank::addCourse(const QString &mId, const QString &name) const
{
    db().exec(u"insert into ma_id (m_id, m_name) values (?, ?)"_s, {mId, name});
}

void FixtureBank::addChapter(const QString &cId, const QString &name, const QString &mId,
                             const QString &kind) const
{
    db().exec(u"insert into cap_id values (?, ?, ?, ?)"_s, {cId, name, mId, kind});
}

void FixtureBank::addQuestion(const QString &cId, const QString &pId, const QString &type,
                              const QString &answer, double score, const QString &text) const
{
    const bool judge = type == store::type::judge;
    db().exec(u"insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d,"
              " p_e, p_f, p_anwser, p_anwser_memo, p_score)"
              " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
              {cId, pId, type, text.isEmpty() ? QString(u"题目 "_s + pId) : text,
               judge ? u"对"_s : u"选项A"_s, judge ? u"错"_s : u"选项B"_s,
               judge ? u"-"_s : u"选项C"_s, judge ? u"-"_s : u"选项D"_s, u"-"_s, u"-"_s, answer,
               QString(u"解析 "_s + pId), score});
}

void FixtureBank::addAnswer(const QString &pageId, const QString &pId, const QString &answer,
                            bool done, bool right, double score, bool starred) const
{
    db().exec(u"insert into test_page (page_id, p_id, p_answer, p_do_yn, p_real_yn, p_ok_mask,"
              " p_first_answer, p_score) values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
              {pageId, pId, answer, done, right, starred, answer, score});
}

} // namespace corvasse::test
