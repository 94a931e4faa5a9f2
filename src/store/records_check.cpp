/*
 * Checks a bank's records in two stages: SQLite's integrity_check first, then, only on a sound
 * file, queries for page totals without answers, answers to questions no longer in ex_page_id, and
 * tmp rows of no answer. checkReport turns the result into a message for the learner, listing a
 * few examples of each finding.
 */
#include "store/records_check.h"

#include "platform/database.h"

using namespace Qt::StringLiterals;

namespace corvasse::store {

namespace {
// At most this many damage lines, page ids and orphan samples are shown; the counts stay complete.
constexpr int samples = 5;
}

RecordsCheck checkRecords(const platform::Database &db)
{
    RecordsCheck check;
    try {
        const platform::RowSet rows = db.query(u"pragma integrity_check"_s);
        for (const QVariantList &row : rows.rows()) {
            const QString line = row.value(0).toString();
            // integrity_check gives a single "ok" row for a sound file, otherwise one row per
            // problem.
            if (line != u"ok"_s)
                check.damage.append(line);
        }
    } catch (const platform::DbError &error) {
        // A file too damaged to be checked.
        check.damage.append(error.detail().section(u'\n', 0, 0));
    }
    if (check.damaged())
        return check; // the rows of a damaged file are not to be trusted

    const platform::RowSet empty = db.query(
        u"select page_id from page_total p where not exists"
        " (select 1 from test_page t where t.page_id=p.page_id) order by page_id"_s);
    for (const QVariantList &row : empty.rows())
        check.pagesWithoutRows.append(row.value(0).toString());

    const platform::RowSet orphans = db.query(
        u"select page_id, p_id from test_page t where not exists"
        " (select 1 from ex_page_id q where q.p_id=t.p_id) order by page_id, p_id"_s);
    // All orphan rows are counted, but only the first five, in page and question order, are kept
    // as samples.
    check.orphanAnswers = orphans.recordCount();
    for (const QVariantList &row : orphans.rows().mid(0, samples))
        check.orphanSamples.append(row.value(0).toString() + u'/' + row.value(1).toString());

    check.strayWorkRows = db.scalar(u"select count(*) from tmp w where not exists"
                                    " (select 1 from test_page t where t.page_id=w.page_id"
                                    " and t.p_id=w.d_p_id)"_s)
                              .toInt();
    return check;
}

QString checkReport(const RecordsCheck &check)
{
    if (check.ok())
        return u"检查完毕,学习记录完好,没有发现问题。"_s;
    QStringList lines{u"检查完毕,发现以下问题:"_s};
    if (check.damaged()) {
        lines.append(u"· 题库文件已损坏 (%1 处),其中的记录可能已经丢失或读不出来。"_s.arg(check.damage.size()));
        for (const QString &line : check.damage.mid(0, samples))
            lines.append(u"    "_s + line);
    }
    if (!check.pagesWithoutRows.isEmpty()) {
        lines.append(u"· %1 次练习或考试只剩成绩,没有答题记录: %2"_s.arg(check.pagesWithoutRows.size())
                         .arg(check.pagesWithoutRows.mid(0, samples).join(u", "_s) +
                              (check.pagesWithoutRows.size() > samples ? u" 等"_s : QString())));
    }
    if (check.orphanAnswers > 0) {
        lines.append(u"· %1 条答题记录对应的题目已不在题库中: %2"_s.arg(check.orphanAnswers)
                         .arg(check.orphanSamples.join(u", "_s) +
                              (check.orphanAnswers > samples ? u" 等"_s : QString())));
    }
    if (check.strayWorkRows > 0)
        lines.append(u"· 练习工作表中有 %1 行不属于任何一次练习。"_s.arg(check.strayWorkRows));
    return lines.join(u'\n');
}

} // namespace corvasse::store
