/*
 * Builds a bank file in a temporary folder from the real schema and adds builders that insert rows
 * with bound values through the connection the constructor opened. Two readers turn query results
 * into text for tests to compare.
 */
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
    // Binds four values with no column list, so they go into cap_id's columns in table order.
    db().exec(u"insert into cap_id values (?, ?, ?, ?)"_s, {cId, name, mId, kind});
}

void FixtureBank::addQuestion(const QString &cId, const QString &pId, const QString &type,
                              const QString &answer, double score, const QString &text) const
{
    // True/false questions put 对 and 错 in p_a and p_b and "-" in p_c and p_d, while choice
    // questions fill p_a to p_d; p_e and p_f always get "-".
    const bool judge = type == store::type::judge;
    db().exec(u"insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c, p_d,"
              " p_e, p_f, p_anwser, p_anwser_memo, p_score)"
              " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
              {cId, pId, type, text.isEmpty() ? QString(u"题目 "_s + pId) : text,
               judge ? u"对"_s : u"选项A"_s, judge ? u"错"_s : u"选项B"_s,
               judge ? u"-"_s : u"选项C"_s, judge ? u"-"_s : u"选项D"_s, u"-"_s, u"-"_s, answer,
               QString(u"解析 "_s + pId), score});
}

void FixtureBank::fillChapter(const QString &types, const Chapter &chapter, const QString &prefix) const
{
    // Inserts only when missing, so filling several chapters adds course M1 once.
    db().exec(u"insert into ma_id (m_id, m_name) select ?, ? where not exists (select 1 from ma_id where m_id=?)"_s,
              {u"M1"_s, u"计算机基础"_s, u"M1"_s});
    addChapter(chapter.id, chapter.name, u"M1"_s, chapter.kind);
    for (int i = 0; i < types.size(); ++i) {
        // Each character of types is one question's type: a three-character string gives questions
        // prefix+1 to prefix+3, in that order.
        const QString type = types.mid(i, 1);
        const QString answer = type == store::type::single     ? u"A"_s
                               : type == store::type::multiple ? u"BD"_s
                                                               : u"B"_s;
        addQuestion(chapter.id, prefix + QString::number(i + 1), type, answer,
                    type == store::type::multiple ? 1.0 : 0.5);
    }
}

void FixtureBank::addAnswer(const QString &pageId, const QString &pId, const QString &answer,
                            bool done, bool right, double score, bool starred) const
{
    // starred goes into p_ok_mask, and answer fills both p_answer and p_first_answer.
    db().exec(u"insert into test_page (page_id, p_id, p_answer, p_do_yn, p_real_yn, p_ok_mask,"
              " p_first_answer, p_score) values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
              {pageId, pId, answer, done, right, starred, answer, score});
}

QString tableDump(const platform::Database &db, const QStringList &tables)
{
    QStringList names = tables;
    // With no tables named, every table in sqlite_master is dumped, in name order.
    if (names.isEmpty())
        names = columnValues(db, u"select name from sqlite_master where type='table' order by name"_s);
    QString dump;
    for (const QString &table : std::as_const(names)) {
        dump += u"[" + table + u"]\n";
        // Rows come in rowid order, and NULL shows as <null>, which keeps it apart from an empty
        // text.
        for (const QVariantList &row : db.query(u"select * from "_s + table + u" order by rowid"_s).rows()) {
            QStringList cells;
            for (const QVariant &value : row)
                cells.append(value.isNull() ? u"<null>"_s : value.toString());
            dump += cells.join(u'|') + u'\n';
        }
    }
    return dump;
}

QStringList columnValues(const platform::Database &db, const QString &statement,
                         const platform::Params &params)
{
    QStringList values;
    const platform::RowSet rows = db.query(statement, params);
    for (const QVariantList &row : rows.rows())
        values.append(row.value(0).toString());
    return values;
}

} // namespace corvasse::test
