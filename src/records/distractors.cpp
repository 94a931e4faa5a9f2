/*
 * Finds options that were picked wrongly again and again, using one query. The query is a union of
 * six per-letter subqueries over answered rows of single- and multiple-choice questions. Each
 * subquery keeps a question when at least atLeast answers hold the letter and its key does not.
 * The result is joined to its course and chapter, and each row becomes a RepeatedDistractor.
 */
#include "records/distractors.h"

#include "platform/database.h"
#include "store/bank.h"
#include "store/problem_reports.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace corvasse::records {

QList<RepeatedDistractor> repeatedDistractors(const platform::Database &db, int atLeast)
{
    // Per option letter: the answers that hold it where the key does not.
    QStringList parts;
    platform::Params params;
    // One subquery and one bound atLeast per letter, so params holds six values in the order of
    // the ? placeholders.
    for (const QChar letter : u"ABCDEF"_s) {
        // Both texts are upper-cased before instr, so a lowercase letter in an answer still
        // counts.
        parts.append(u"select t.p_id, '%1' as opt, count(*) as n from test_page t join ex_page_id c on c.p_id=t.p_id"
                     " where t.p_do_yn=1 and c.p_type in ('1','2') and instr(upper(t.p_answer),'%1')>0"
                     " and instr(upper(c.p_anwser),'%1')=0 and %2 group by t.p_id having count(*)>=?"_s.arg(
                         letter, store::countedCondition(u"t.p_id"_s)));
        params.append(atLeast);
    }
    // The case picks the option text column of each row's letter; any other letter reads p_f.
    const platform::RowSet rows = db.query(
        u"select d.p_id, d.opt, d.n, a.m_name, b.c_name, c.p_type, c.p_subject_name,"
        " case d.opt when 'A' then c.p_a when 'B' then c.p_b when 'C' then c.p_c when 'D' then c.p_d"
        " when 'E' then c.p_e else c.p_f end"
        " from ("_s + parts.join(u" union all "_s) +
            u") d join ex_page_id c on c.p_id=d.p_id join cap_id b on b.c_id=c.c_id join ma_id a on a.m_id=b.m_id"
            " order by d.n desc, a.rowid, b.rowid, c.rowid, d.opt"_s,
        params);
    QList<RepeatedDistractor> found;
    // Columns are reordered into the struct's fields, and the option is the first character of
    // opt.
    for (const QVariantList &row : rows.rows())
        found.append({row[0].toString(), row[3].toString(), row[4].toString(), store::typeName(row[5].toString()),
                      row[6].toString(), row[1].toString().at(0), row[7].toString(), row[2].toInt()});
    return found;
}

} // namespace corvasse::records
