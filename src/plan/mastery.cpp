/*
 * Computes the study plan's figures from the question bank and the review schedule. These are the
 * per-course mastery grid with its cells' text and levels, the question lists for targeted and due
 * practice, the wrong-answer book, and a practice page built from a question list. Every query
 * appends plannedQuestion, so the same set of questions is counted everywhere. Grid rows come from
 * one grouped query folded into MasteryCells with add, and buildListPage writes the answer sheet
 * and tmp inside one transaction.
 */
#include "plan/mastery.h"

#include "platform/database.h"
#include "practice/page_builder.h"
#include "store/bank.h"
#include "store/bank_update.h"
#include "store/notes.h"
#include "store/page_ids.h"
#include "store/problem_reports.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace corvasse::plan {

void MasteryCell::add(const MasteryCell &other)
{
    total += other.total;
    seen += other.seen;
    right += other.right;
    // The later of the two days is kept, and a cell without a day takes the other's; an other
    // without a day leaves lastDay as it was.
    if (other.lastDay && (!lastDay || *other.lastDay > *lastDay))
        lastDay = other.lastDay;
}

std::optional<int> MasteryCell::accuracy() const
{
    if (seen == 0)
        return std::nullopt;
    // Rounded to the nearest per cent: 5 right of 6 seen gives 83.33 and so 83.
    return int(std::lround(100.0 * right / seen));
}

namespace {
int typeIndex(const QString &type)
{
    if (type == store::type::single)
        return 0;
    if (type == store::type::multiple)
        return 1;
    if (type == store::type::judge)
        return 2;
    // Any other type gives -1, and masteryGrid then counts it only in the row's total.
    return -1;
}
} // namespace

QString plannedQuestion(const QString &column)
{
    return store::drawableQuestion(column) + u" and "_s + store::countedCondition(column);
}

QList<MasteryRow> masteryGrid(const platform::Database &db, const QString &courseId)
{
    // One pass over the course's questions, each looked up in the schedule
    // by its key; chapters without questions still get their row.
    const platform::RowSet rows = db.query(
        u"select b.c_id, b.c_name, b.m_type, c.p_type, count(c.p_id), count(s.p_id),"
        " coalesce(sum(s.last_right), 0), max(s.last_day)"
        " from cap_id b left join ex_page_id c on c.c_id=b.c_id"_s +
            plannedQuestion(u"c.p_id"_s) +
            u" left join review_schedule s on s.p_id=c.p_id where b.m_id=?"_s + store::drawableChapter(u"b.c_id"_s) +
            u" group by b.c_id, c.p_type order by b.m_type, min(b.rowid)"_s,
        {courseId});
    QList<MasteryRow> grid;
    // Each group is one chapter and type, and the ordering keeps a chapter's groups adjacent, so a
    // new MasteryRow starts whenever the chapter id changes.
    for (const QVariantList &row : rows.rows()) {
        const QString chapter = row[0].toString();
        if (grid.isEmpty() || grid.last().chapterId != chapter) {
            MasteryRow r;
            r.chapterId = chapter;
            r.name = row[1].toString();
            r.paper = row[2].toString() == store::kind::paper;
            grid.append(r);
        }
        const int t = typeIndex(row[3].toString());
        MasteryCell cell;
        cell.total = row[4].toInt();
        cell.seen = row[5].toInt();
        cell.right = row[6].toInt();
        // max(s.last_day) is null when no question of the group is in the schedule, which leaves
        // lastDay empty.
        if (!row[7].isNull())
            cell.lastDay = row[7].toLongLong();
        // A chapter without questions comes through the left join as one row with a null type and
        // zero counts, so it still gets a row of empty cells.
        if (t >= 0)
            grid.last().types[size_t(t)].add(cell);
        grid.last().all.add(cell);
    }
    return grid;
}

QString cellText(const MasteryCell &cell, const QDate &today, const QString &beforeDays)
{
    // Checked in order: no questions, none seen, then counts with accuracy; accuracy() has a value
    // by then because seen is above zero.
    if (cell.total == 0)
        return u"—"_s;
    const QString counts = u"%1/%2"_s.arg(cell.seen).arg(cell.total);
    if (cell.seen == 0)
        return u"未做 "_s + counts;
    QString text = counts + u" · "_s + QString::number(*cell.accuracy()) + u'%';
    if (cell.lastDay) {
        // Days since last practice, with a day in the future also reading 今天; today at Julian day
        // 2460010 and lastDay 2460007 give 3天前.
        const qint64 days = today.toJulianDay() - *cell.lastDay;
        text += beforeDays + (days <= 0 ? u"今天"_s : days == 1 ? u"昨天"_s : u"%1天前"_s.arg(days));
    }
    return text;
}

int cellLevel(const MasteryCell &cell)
{
    if (cell.total == 0)
        return 0;
    if (cell.seen == 0)
        return 1;
    const int accuracy = *cell.accuracy();
    // Accuracy 59 gives 2, 60 to 84 give 3, and 85 and above give 4.
    return accuracy < 60 ? 2 : accuracy < 85 ? 3 : 4;
}

QString levelName(int level)
{
    switch (level) {
    case 1:
        return u"未开始"_s;
    case 2:
        return u"薄弱"_s;
    case 3:
        return u"一般"_s;
    case 4:
        return u"良好"_s;
    default:
        return u"无题"_s;
    }
}

namespace {

// Unseen first, then latest answer wrong, then the rest, each the longest
// unpractised first, then in table order.
const QString targetOrder =
    u" order by case when s.p_id is null then 0 when s.last_right=0 then 1 else 2 end,"
    " s.last_day, c.rowid limit ?"_s;

} // namespace

QStringList targetedQuestions(const platform::Database &db, const QString &chapterId, const QString &type,
                              int count)
{
    QString statement = u"select c.p_id from ex_page_id c left join review_schedule s on s.p_id=c.p_id"
                        " where c.c_id=?"_s +
                        plannedQuestion(u"c.p_id"_s);
    platform::Params params = {chapterId};
    // An empty type adds no type condition, so every type of the chapter is drawn.
    if (!type.isEmpty()) {
        statement += u" and c.p_type=?"_s;
        params.append(type);
    }
    // The limit is bound last to match the final ? in targetOrder; a negative count becomes 0 and
    // so returns no ids.
    params.append(qMax(0, count));
    QStringList ids;
    for (const QVariantList &row : db.query(statement + targetOrder, params).rows())
        ids.append(row[0].toString());
    return ids;
}

QStringList courseTargetedQuestions(const platform::Database &db, const QString &courseId, int count)
{
    QStringList ids;
    const platform::RowSet rows = db.query(
        u"select c.p_id from cap_id b join ex_page_id c on c.c_id=b.c_id"
        " left join review_schedule s on s.p_id=c.p_id where b.m_id=?"_s + plannedQuestion(u"c.p_id"_s) +
            targetOrder,
        {courseId, qMax(0, count)});
    for (const QVariantList &row : rows.rows())
        ids.append(row[0].toString());
    return ids;
}

QStringList dueQuestions(const platform::Database &db, const QString &courseId, qint64 today, int count)
{
    QStringList ids;
    const platform::RowSet rows = db.query(
        u"select s.p_id from review_schedule s join ex_page_id c on c.p_id=s.p_id"
        " join cap_id b on b.c_id=c.c_id where s.due_day<=? and b.m_id=?"_s +
            plannedQuestion(u"c.p_id"_s) + u" order by s.due_day, c.rowid limit ?"_s,
        {today, courseId, qMax(0, count)});
    for (const QVariantList &row : rows.rows())
        ids.append(row[0].toString());
    return ids;
}

int dueCount(const platform::Database &db, const QString &courseId, qint64 today)
{
    return db.scalar(u"select count(*) from review_schedule s join ex_page_id c on c.p_id=s.p_id"
                     " join cap_id b on b.c_id=c.c_id where s.due_day<=? and b.m_id=?"_s +
                         plannedQuestion(u"c.p_id"_s),
                     {today, courseId})
        .toInt();
}

QList<WrongBookEntry> wrongBook(const platform::Database &db, const WrongBookScope &scope, WrongBookOrder order)
{
    QString sort;
    // Whichever sort is chosen is followed by c.rowid, so questions tied on it keep table order.
    switch (order) {
    case WrongBookOrder::MostMissed:
        sort = u"s.misses desc, s.last_wrong_day desc"_s;
        break;
    case WrongBookOrder::MostRecent:
        sort = u"s.last_wrong_day desc, s.misses desc"_s;
        break;
    case WrongBookOrder::ByChapter:
        sort = u"a.rowid, b.rowid"_s;
        break;
    }
    // A question is in the book once it has been missed and while it has fewer than two right days
    // in the schedule.
    QString where = u"s.misses>0 and s.right_days<2"_s;
    platform::Params params;
    // Chapter and course filters are appended in the same order as their ? placeholders; with both
    // empty the book spans every course.
    if (!scope.chapterId.isEmpty()) {
        where += u" and b.c_id=?"_s;
        params.append(scope.chapterId);
    }
    if (!scope.courseId.isEmpty()) {
        where += u" and b.m_id=?"_s;
        params.append(scope.courseId);
    }
    const platform::RowSet rows = db.query(
        u"select s.p_id, c.p_subject_name, b.c_name, c.p_type, s.misses, s.last_wrong_day,"
        " a.m_id, a.m_name, b.c_id, c.p_a, c.p_b, c.p_c, c.p_d, c.p_e, c.p_f, c.p_anwser, c.p_anwser_memo"
        " from review_schedule s join ex_page_id c on c.p_id=s.p_id join cap_id b on b.c_id=c.c_id"
        " join ma_id a on a.m_id=b.m_id where "_s +
            where + plannedQuestion(u"c.p_id"_s) + u" order by "_s + sort + u", c.rowid"_s,
        params);
    QList<WrongBookEntry> book;
    for (const QVariantList &row : rows.rows()) {
        WrongBookEntry e;
        e.questionId = row[0].toString();
        e.text = row[1].toString();
        e.chapterName = row[2].toString();
        e.type = row[3].toString();
        e.misses = row[4].toInt();
        e.lastWrongDay = row[5].toLongLong();
        e.courseId = row[6].toString();
        e.courseName = row[7].toString();
        e.chapterId = row[8].toString();
        std::array<QString, 6> texts;
        for (int i = 0; i < 6; ++i)
            texts[size_t(i)] = row[9 + i].toString();
        // Options the type does not show are dropped, and letters follow the column, so a shown
        // option keeps its own letter A to F.
        const std::array<bool, 6> shown = store::shownOptions(e.type, texts);
        for (int i = 0; i < 6; ++i) {
            if (shown[size_t(i)])
                e.options.append(QChar(u'A' + i) + u". "_s + texts[size_t(i)]);
        }
        e.rightAnswer = store::displayAnswer(e.type, row[15].toString());
        e.analysis = row[16].toString();
        // When it was missed, by the days of its wrong answer rows' pages;
        // the newest of them holds the answer it was last missed with.
        for (const QVariantList &page :
             db.query(u"select page_id, p_answer from test_page where p_id=? and p_do_yn=1 and p_real_yn=0"
                      " order by page_id desc"_s,
                      {e.questionId})
                 .rows()) {
            // Pages come newest first, so only the first row sets lastAnswer.
            if (e.missDays.isEmpty())
                e.lastAnswer = store::displayAnswer(e.type, page[1].toString());
            // Only the first ten characters of the page's date text are kept, and a day missed on
            // two pages is listed once.
            const QString day = store::pageDateText(page[0].toString()).left(10);
            if (!e.missDays.contains(day))
                e.missDays.append(day);
        }
        book.append(e);
    }
    QStringList ids;
    for (const WrongBookEntry &e : book)
        ids.append(e.questionId);
    // Notes are fetched in one call for all ids once the loop is done; an entry without a note
    // gets an empty string.
    const QHash<QString, QString> notes = store::notesOf(db, ids);
    for (WrongBookEntry &e : book)
        e.note = notes.value(e.questionId);
    return book;
}

ListPage buildListPage(const platform::Database &db, const QStringList &questionIds, const QDateTime &now)
{
    ListPage page;
    db.transaction([&] {
        page.pageId = store::newPageId(db, now);
        // tmp is emptied first, so it holds only this page's rows once copyPageToTmp has run.
        db.exec(u"delete from tmp"_s);
        QList<platform::Params> rows;
        rows.reserve(questionIds.size());
        // Each row binds the page id, the unanswered text for both answer columns, and the
        // question id; the score is taken from the bank's row.
        for (const QString &id : questionIds)
            rows.append({page.pageId, store::unansweredText, store::unansweredText, id});
        // A question that left the bank meanwhile gets no row.
        db.execMany(u"insert into test_page (page_id, p_id, p_answer, p_first_answer, p_score)"
                    " select ?, p_id, ?, ?, p_score from ex_page_id where p_id=?"_s,
                    rows);
        practice::copyPageToTmp(db, page.pageId);
        // Counted from test_page rather than from questionIds, so a question no longer in the bank
        // is not counted: 5 ids of which one was removed give 4.
        page.questions = db.scalar(u"select count(*) from test_page where page_id=?"_s, {page.pageId}).toInt();
    });
    return page;
}

} // namespace corvasse::plan
