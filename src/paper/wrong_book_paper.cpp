/*
 * Builds the printed wrong-answer book: a scope name for its title page from the course and
 * chapter tables, and a PaperDocument whose body lists each entry as HTML paragraphs in the style
 * sheet's classes. Entries are numbered across the whole book and get course and chapter headings
 * where these change, so the order they come in decides the headings.
 */
#include "paper/wrong_book_paper.h"

#include "platform/database.h"
#include "store/bank.h"

using namespace Qt::StringLiterals;

namespace corvasse::paper {

QString wrongBookScopeName(const platform::Database &db, const plan::WrongBookScope &scope)
{
    if (scope.courseId.isEmpty() && scope.chapterId.isEmpty())
        return u"全部课程"_s;
    QString course = scope.courseId;
    if (!course.isEmpty())
        course = db.scalar(u"select m_name from ma_id where m_id=?"_s, {scope.courseId}).toString();
    if (scope.chapterId.isEmpty())
        return course;
    // The course name comes from the join itself, so the looked-up course name is used only when
    // the chapter id has no row.
    const platform::RowSet chapter =
        db.query(u"select a.m_name, b.c_name from cap_id b join ma_id a on a.m_id=b.m_id where b.c_id=?"_s,
                 {scope.chapterId});
    if (chapter.rows().isEmpty())
        return course;
    return chapter.rows()[0][0].toString() + u" · "_s + chapter.rows()[0][1].toString();
}

PaperDocument wrongBookPaper(const QList<plan::WrongBookEntry> &book, const QString &scopeName, const QDate &printed)
{
    PaperDocument doc;
    doc.title = u"错题本"_s;
    doc.titleLines = {scopeName, u"共 %1 题"_s.arg(book.size()),
                      u"打印日期:"_s + printed.toString(u"yyyy-MM-dd"_s)};
    QString html;
    // About 600 characters are reserved per entry up front, so a book of 200 entries reserves
    // 120000.
    html.reserve(book.size() * 600);
    if (book.isEmpty())
        html = u"<p>"_s + QString::fromUtf16(emptyWrongBookText) + u"</p>"_s;
    QString course, chapter;
    int number = 0;
    for (const plan::WrongBookEntry &e : book) {
        // A heading wherever the course or the chapter changes.
        if (e.courseId != course || number == 0) {
            course = e.courseId;
            // Clearing the chapter makes each new course print its first chapter heading, even if
            // that chapter id equals the previous one.
            chapter.clear();
            html += u"<h1>"_s + htmlText(e.courseName) + u"</h1>"_s;
        }
        if (e.chapterId != chapter) {
            chapter = e.chapterId;
            html += u"<h2>"_s + htmlText(e.chapterName) + u"</h2>"_s;
        }
        ++number;
        html += u"<p class=\"question\">%1. 【%2】"_s.arg(number).arg(store::typeName(e.type)) + htmlText(e.text) +
                u"</p>"_s;
        if (!e.options.isEmpty()) {
            QStringList options;
            for (const QString &option : e.options)
                options.append(htmlText(option));
            html += u"<p class=\"options\">"_s + options.join(u"<br>"_s) + u"</p>"_s;
        }
        html += u"<p><span class=\"mine\">我的答案:"_s + htmlText(e.lastAnswer) +
                u"</span>&nbsp;&nbsp;&nbsp;&nbsp;<span class=\"right\">正确答案:"_s + htmlText(e.rightAnswer) +
                u"</span></p>"_s;
        if (!e.analysis.trimmed().isEmpty())
            html += u"<p class=\"analysis\">解析:"_s + htmlText(e.analysis) + u"</p>"_s;
        if (!e.note.trimmed().isEmpty())
            html += u"<p class=\"note\">我的笔记:"_s + htmlText(e.note) + u"</p>"_s;
        html += u"<p class=\"meta\">出错 %1 次"_s.arg(e.misses);
        if (!e.missDays.isEmpty())
            html += u" · "_s + htmlText(e.missDays.join(u", "_s));
        html += u"</p>"_s;
    }
    doc.bodyHtml = html;
    return doc;
}

} // namespace corvasse::paper
