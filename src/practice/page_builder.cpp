/*
 * Checks the count boxes and builds chapter practice pages. Inside one transaction,
 * buildChapterPage gets a new page id, clears tmp and tmp_id, collects up to N question ids per
 * type into tmp_id, writes one test_page row per id, and then copies the joined page into tmp.
 * copyPageToTmp inserts rows ordered by type and then by test_page rowid, so tmp's rowids follow
 * that order and pageViewQuery reads a shuffled page back in its drawn order within each type.
 */
#include "practice/page_builder.h"

#include "platform/database.h"
#include "store/bank.h"
#include "store/bank_update.h"
#include "store/page_ids.h"
#include "store/page_records.h"

#include <QRandomGenerator>


using namespace Qt::StringLiterals;

namespace corvasse::practice {

QString pageViewQuery()
{
    // Within a type, the order the answer-sheet rows were made in.
    return u"select * from tmp where page_id=? order by p_type, rowid"_s;
}

namespace {
// The counts as numbers; -1 for a text that is not a whole number >= 0.
std::array<int, 3> countsOf(const std::array<QString, 3> &texts)
{
    std::array<int, 3> counts{};
    for (size_t t = 0; t < 3; ++t) {
        bool ok = false;
        const int n = texts[t].trimmed().toInt(&ok);
        // Surrounding blanks are ignored, so " 5 " gives 5, while "-3" or "abc" gives -1.
        counts[t] = ok && n >= 0 ? n : -1;
    }
    return counts;
}
} // namespace

BuildResult::Status checkCounts(const std::array<QString, 3> &texts, int *badBox)
{
    const std::array<int, 3> counts = countsOf(texts);
    // Only the first bad box is reported: for {"2","x","-1"}, badBox is 1.
    for (int t = 0; t < 3; ++t) {
        if (counts[size_t(t)] < 0) {
            if (badBox)
                *badBox = t;
            return BuildResult::Status::NotANumber;
        }
    }
    // "00" is as empty as "0": a page without questions is refused as well.
    if (counts[0] + counts[1] + counts[2] == 0)
        return BuildResult::Status::AllZero;
    return BuildResult::Status::Built;
}

BuildResult buildChapterPage(const platform::Database &db, const BuildRequest &request,
                             QRandomGenerator &random)
{
    BuildResult result;
    result.status = checkCounts(request.counts, &result.badBox);
    if (result.status != BuildResult::Status::Built)
        return result;
    // checkCounts has passed, so every count here is 0 or more.
    const std::array<int, 3> counts = countsOf(request.counts);

    db.transaction([&] {
        result.pageId = store::newPageId(db, request.now);
        // Both scratch tables are emptied, so tmp_id holds only this page's ids and tmp holds only
        // this page's rows.
        db.exec(u"delete from tmp"_s);
        db.exec(u"delete from tmp_id"_s);
        for (int t = 0; t < 3; ++t) {
            // A zero count issues no query for that type.
            if (counts[t] == 0)
                continue;
            // The first rows of the type in the table's own order.
            db.exec(u"insert into tmp_id select top %1 p_id,p_score  from ex_page_id "
                    " where p_type=? and c_id=?"_s.arg(counts[t]) + store::drawableQuestion(u"p_id"_s) +
                        u" order by rowid"_s,
                    {QString::number(t + 1), request.chapterId});
        }
        const platform::RowSet ids = db.query(u"select * from tmp_id "_s);
        const int n = ids.recordCount();
        // shuffleOrder holds 1-based positions, hence the -1 below: the order {3,1,2} writes
        // ids[2], ids[0], ids[1].
        if (request.shuffle)
            result.shuffleOrder = store::drawShuffleOrder(n, random);

        QList<platform::Params> rows;
        rows.reserve(n);
        for (int i = 0; i < n; ++i) {
            const QVariantList &id = ids.rows()[request.shuffle ? result.shuffleOrder[i] - 1 : i];
            // Both answer columns start as unansweredText, and the score is taken from tmp_id's
            // second column.
            rows.append({result.pageId, id[0], store::unansweredText, store::unansweredText, id[1]});
        }
        db.execMany(u"insert into test_page (page_id, p_id, p_answer, p_first_answer, p_score)"
                    " values (?, ?, ?, ?, ?)"_s,
                    rows);
        copyPageToTmp(db, result.pageId);
        // This counts the rows actually drawn, which is fewer than the requested total when a type
        // has fewer drawable questions in the chapter.
        result.questions = n;
    });
    return result;
}

void copyPageToTmp(const platform::Database &db, const QString &pageId)
{
    db.exec(u"insert into tmp select * from ma_id a,cap_id b,ex_page_id c,test_page d"
            " where a.m_id=b.m_id and b.c_id=c.c_id and c.p_id=d.p_id and d.page_id=?"
            " order by c.p_type, d.rowid"_s,
            {pageId});
}

} // namespace corvasse::practice
