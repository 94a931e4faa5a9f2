/*
 * Reads the catalog for the selection screens: the courses, the chapters or papers of a course,
 * and a chapter's question counts by type. Every query appends a drawable* condition from
 * bank_update, so rows retired by an update never appear. It also formats a chapter's button
 * caption and the suffix shown after a count.
 */
#include "store/catalog.h"

#include "platform/database.h"
#include "platform/text_cells.h"
#include "store/bank_update.h"

using namespace Qt::StringLiterals;

namespace corvasse::store {

QList<Course> loadCourses(const platform::Database &db)
{
    QList<Course> courses;
    // "where 1=1" gives the appended " and not exists …" a clause to join. Columns 0 and 1 are
    // read by position, so the id must come first and the name second.
    const platform::RowSet rows = db.query(u"select * from ma_id where 1=1"_s + drawableCourse(u"m_id"_s));
    for (const QVariantList &row : rows.rows())
        courses.append({row.value(0).toString(), row.value(1).toString()});
    return courses;
}

QList<Chapter> loadChapters(const platform::Database &db, const QString &courseId,
                            const QString &kind)
{
    QList<Chapter> chapters;
    // Ordering by rowid keeps the publisher's order, with rows merged by updates coming after.
    const platform::RowSet rows =
        db.query(u"select * from cap_id where m_id=? and m_type=?"_s + drawableChapter(u"c_id"_s) + u" order by rowid"_s,
                 {courseId, kind});
    for (const QVariantList &row : rows.rows())
        chapters.append({row.value(0).toString(), row.value(1).toString()});
    return chapters;
}

QString chapterCaption(const QString &name)
{
    // The name is trimmed first, so leading blanks do not use up the cut.
    return platform::padToCells(platform::keepCharsStartingBefore(name.trimmed(), 28), 32);
}

ChapterCounts countChapter(const platform::Database &db, const QString &chapterId,
                           const QString &kind)
{
    ChapterCounts counts;
    const platform::RowSet chapter =
        db.query(u"select * from cap_id where m_type=? and c_id=?"_s, {kind, chapterId});
    // An unknown chapter leaves the name empty, but its counts are still taken.
    if (!chapter.isEmpty())
        counts.name = chapter.text(1);
    auto count = [&](const QString &typeClause) {
        // p_type is compared as text; total counts every type, so it can exceed the sum of the
        // three typed counts.
        return db.scalar(u"select count(p_id) from ex_page_id where c_id=?"_s + typeClause + drawableQuestion(u"p_id"_s),
                         {chapterId})
            .toInt();
    };
    counts.total = count(QString());
    counts.single = count(u" and p_type='1'"_s);
    counts.multiple = count(u" and p_type='2'"_s);
    counts.judge = count(u" and p_type='3'"_s);
    return counts;
}

QString countSuffix(int total, const QString &scoreText)
{
    // A total of zero or below gives only "题".
    return total > 0 ? u"题,每题"_s + scoreText : u"题"_s;
}

} // namespace corvasse::store
