/*
 * Turns the panel's choice of special set into one SQL statement with its bound values, then uses
 * that statement twice: computeSet fills tmp_id with the set's question ids and counts them by
 * type, and buildSpecialPage runs it afresh to write a new answer page into test_page and tmp.
 * Every statement from setQuery keeps, for each question of the course, the test_page row with the
 * greatest page_id among the rows that pass the set's filter. The other functions give the panel
 * its fixed texts, date labels and messages.
 */
#include "practice/special_sets.h"

#include "practice/page_builder.h"
#include "store/bank.h"
#include "store/bank_update.h"
#include "store/notes.h"
#include "store/page_ids.h"

using namespace Qt::StringLiterals;

namespace corvasse::practice {

SetTexts setTexts(SpecialSet set)
{
    // There is no default branch: a value outside the three enumerators falls through to the empty
    // texts below.
    switch (set) {
    case SpecialSet::WrongAnswers:
        return {u"错题复习"_s, u"错题类复习"_s, u"错题练习:"_s,
                u"提供了所有已练习过和模拟考试中曾出错误类试题,"_s, u"0题"_s};
    case SpecialSet::Search:
        return {u"搜索练习"_s, u"搜索类练习"_s, u"搜索练习:"_s,
                u"提供了所有已练习题及模拟试卷中包含用户选择内容的试题,"_s, u"0 题"_s};
    case SpecialSet::Starred:
        return {u"精华题目"_s, u"精华类练习"_s, u"精华练习:"_s, u"提供了所有已练习中曾标记精华类试题,"_s,
                u"0 题"_s};
    }
    return {};
}

WindowLabels windowLabels(const QDateTime &now)
{
    const QString format = u"yyyy-MM-dd"_s;
    // The labels show now's date and the dates 7 and 30 days before it, the same first days that
    // boundsOf uses for the week and month windows.
    return {now.toString(format), u"(从"_s + now.addDays(-7).toString(format) + u"到今天)"_s,
            u"(从"_s + now.addDays(-30).toString(format) + u"到今天)"_s};
}

QString containsPattern(const QString &text)
{
    QString escaped = text;
    // Backslashes are doubled first; done after the other two, the backslashes just put before %
    // and _ would be doubled as well. For example a_b% becomes %a\_b\%%, which the statements read
    // with escape '\'.
    escaped.replace(u'\\', u"\\\\"_s).replace(u'%', u"\\%"_s).replace(u'_', u"\\_"_s);
    return u'%' + escaped + u'%';
}

bool isBlankSearch(const QString &text)
{
    // Only leading and trailing whitespace is looked at here; containsPattern still gets the text
    // untrimmed.
    return text.trimmed().isEmpty();
}

namespace {

// The page ids of a period, as bounds on the text (page ids sort as their
// times do). Today: every id that starts with today's "yyyymmdd", that is,
// above that eight-digit text and below tomorrow's. A week or a month: ids
// strictly later than 00:00:00 of the day 7 or 30 days ago, so a page made at
// that very second is outside.
struct PageIdBounds
{
    QString after;  // empty: no lower bound
    QString before; // empty: no upper bound
};

PageIdBounds boundsOf(DateWindow window, const QDateTime &now)
{
    const QString day = u"yyyyMMdd"_s;
    switch (window) {
    case DateWindow::Today:
        return {now.toString(day), now.addDays(1).toString(day)};
    case DateWindow::Week:
        return {now.addDays(-7).toString(day) + u"000000"_s, QString()};
    case DateWindow::Month:
        return {now.addDays(-30).toString(day) + u"000000"_s, QString()};
    // All leaves both bounds empty, so setQuery adds no page_id condition.
    case DateWindow::All:
        break;
    }
    return {};
}

// The latest-attempt row per question of the course among the test_page rows
// that pass filter: the row of the greatest page_id (the newest page).
// Having a row at all is implied, as the maximum is taken over test_page.
QString latestRows(const QString &filter, const QString &questionCondition)
{
    // filter goes before the p_id condition, so it is empty or ends in "and "; questionCondition
    // follows the chapter join and starts with " and". The ? of cc.m_id therefore comes after any
    // ? of filter and before those of questionCondition, and params must follow that order.
    return u"select k.* from test_page k, (select p_id,max(page_id) as p from test_page where "_s + filter +
           u"p_id in (select bb.p_id from ex_page_id bb,cap_id cc where bb.c_id=cc.c_id and cc.m_id=?"_s +
           questionCondition + store::drawableQuestion(u"bb.p_id"_s) +
           u") group by p_id) as pp where k.p_id=pp.p_id and k.page_id=pp.p order by k.p_id"_s;
}

} // namespace

SetQuery setQuery(const SetRequest &request)
{
    SetQuery query;
    switch (request.set) {
    case SpecialSet::WrongAnswers: {
        // The filter works before the maximum is taken, so the row kept is the newest wrong
        // attempt in the window, even when a newer row of the same question does not pass the
        // filter.
        QString filter = u"p_do_yn=true and p_real_yn=false and "_s;
        const PageIdBounds bounds = boundsOf(request.window, request.now);
        if (!bounds.after.isEmpty()) {
            filter += u"page_id>? and "_s;
            query.params.append(bounds.after);
        }
        if (!bounds.before.isEmpty()) {
            filter += u"page_id<? and "_s;
            query.params.append(bounds.before);
        }
        query.statement = latestRows(filter, QString());
        // The course id goes after the page_id bounds because its ? follows filter in latestRows.
        query.params.append(request.courseId);
        break;
    }
    case SpecialSet::Search:
        // Search has no period: rows of every page count. With notes searched, the same pattern is
        // bound a second time for the note condition.
        if (request.searchNotes) {
            query.statement = latestRows(QString(), u" and (bb.p_subject_name like ? escape '\\' or "_s +
                                                        store::noteMatchCondition(u"bb.p_id"_s) + u')');
            query.params = {request.courseId, containsPattern(request.searchText),
                            containsPattern(request.searchText)};
        } else {
            query.statement = latestRows(QString(), u" and bb.p_subject_name like ? escape '\\'"_s);
            query.params = {request.courseId, containsPattern(request.searchText)};
        }
        break;
    case SpecialSet::Starred:
        // As with wrong answers, this is the newest starred row of each question, not a test of
        // whether its newest row is starred.
        query.statement = latestRows(u"p_ok_mask=true and "_s, QString());
        query.params = {request.courseId};
        break;
    }
    return query;
}

SetQuery notedQuestionsQuery(const QString &courseId)
{
    // Constant columns take the place of p_first_answer, p_mask and p_ok_mask, so buildSpecialPage
    // finds every field it reads by name although these rows come from no test_page row.
    return {u"select c.p_id, c.p_score, '' as p_first_answer, 0 as p_mask, 0 as p_ok_mask"
            " from question_note n join ex_page_id c on c.p_id=n.p_id join cap_id b on b.c_id=c.c_id"
            " where b.m_id=? order by b.rowid, c.rowid"_s,
            {courseId}};
}

SetCounts computeSet(const platform::Database &db, const SetQuery &query)
{
    SetCounts counts;
    // The set's statement is wrapped as subquery k, so only its p_id and p_score columns reach
    // tmp_id.
    db.transaction([&] {
        db.exec(u"delete from tmp_id"_s);
        db.exec(u"insert into tmp_id select k.p_id,k.p_score from ("_s + query.statement + u')', query.params);
        const platform::RowSet types = db.query(
            u"select b.p_type, count(a.p_id) from tmp_id a,ex_page_id b where a.p_id=b.p_id group by b.p_type"_s);
        for (const QVariantList &row : types.rows()) {
            const QString type = row[0].toString();
            const int n = row[1].toInt();
            if (type == store::type::single)
                counts.byType[0] = n;
            else if (type == store::type::multiple)
                counts.byType[1] = n;
            else if (type == store::type::judge)
                counts.byType[2] = n;
        }
        // total counts every row of tmp_id, while a type outside the three fills no byType slot,
        // so total can exceed the sum of byType.
        counts.total = db.scalar(u"select count(*) from tmp_id"_s).toInt();
    });
    return counts;
}

StartNumber startNumber(int count, int asked)
{
    // Examples: count 20 and asked 25 give {1, true}; asked 0 gives {1, false}; asked 20 is kept,
    // as only a count smaller than asked is corrected.
    if (count < asked)
        return {1, true};
    return {asked < 1 ? 1 : asked, false};
}

SpecialPage buildSpecialPage(const platform::Database &db, const SetQuery &query, SpecialSet set,
                             int count, const QDateTime &now)
{
    SpecialPage page;
    const bool carry = set != SpecialSet::Search;
    db.transaction([&] {
        page.pageId = store::newPageId(db, now);
        db.exec(u"delete from tmp"_s);
        const platform::RowSet rows = db.query(query.statement, query.params);
        // count is clamped to the rows the statement returns now: 50 asked of 30 rows gives 30,
        // and a negative count gives 0.
        const int take = qBound(0, count, rows.recordCount());
        // Columns are found by name, so any statement passed here must yield p_id, p_first_answer,
        // p_score, p_mask and p_ok_mask.
        const int pId = rows.fieldIndex(u"p_id"_s);
        const int firstAnswer = rows.fieldIndex(u"p_first_answer"_s);
        const int score = rows.fieldIndex(u"p_score"_s);
        const int mask = rows.fieldIndex(u"p_mask"_s);
        const int star = rows.fieldIndex(u"p_ok_mask"_s);
        QList<platform::Params> values;
        values.reserve(take);
        for (int i = 0; i < take; ++i) {
            const QVariantList &row = rows.rows()[i];
            values.append({page.pageId, row[pId], store::unansweredText,
                           carry ? row[firstAnswer] : QVariant(store::unansweredText), row[score],
                           carry ? row[mask].toBool() : false, carry ? row[star].toBool() : false});
        }
        db.execMany(u"insert into test_page (page_id, p_id, p_answer, p_first_answer, p_score, p_mask,"
                    " p_ok_mask) values (?, ?, ?, ?, ?, ?, ?)"_s,
                    values);
        copyPageToTmp(db, page.pageId);
        page.questions = take;
    });
    return page;
}

QString noResultText(const QString &searchText)
{
    return u"按当前搜索内容:["_s + searchText + u"],结果为零,请重新输入...."_s;
}

QString startCorrectedText(const QString &startText)
{
    return u"您重新设置的题型,最后题目数不能从:"_s + startText + u"开始,程序自动从第1题开始..."_s;
}

QString searchHeading(const QString &searchText)
{
    return u"搜索包含【"_s + searchText + u"】的练习题及模拟试卷题"_s;
}

QString typeCountLabel(int count, const QString &scoreText)
{
    return QString::number(count) + u"  题,每题"_s + scoreText;
}

} // namespace corvasse::practice
