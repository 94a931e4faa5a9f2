/*
 * Runs the pdf command and holds the table of document kinds it can write. pdfCommand looks up the
 * request's kind by name in pdfKinds, opens the bank read-only just while that kind's make
 * function builds the document, then closes it and hands the document to writePdf. courseIdOf and
 * chapterIdOf turn a name or id given on the command line into a single id, through onlyOne.
 * Errors thrown by make or by the lookups are not caught here; they pass to the caller.
 */
#include "pdf_command.h"
#include "pdf_docs.h"

#include "paper/wrong_book_paper.h"
#include "plan/mastery.h"
#include "platform/database.h"
#include "platform/error.h"

#include <QTextStream>

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace corvasse::tools {

namespace {

// The wrong-answer book of a chapter, a course or the whole bank.
paper::PaperDocument wrongAnswers(const platform::Database &db, const PdfRequest &request)
{
    plan::WrongBookScope scope;
    // An empty --course and --chapter leave both ids empty; a chapter is looked up within the
    // course when one is given.
    scope.courseId = courseIdOf(db, request.course);
    scope.chapterId = chapterIdOf(db, scope.courseId, request.chapter);
    return paper::wrongBookPaper(plan::wrongBook(db, scope, plan::WrongBookOrder::ByChapter),
                                 paper::wrongBookScopeName(db, scope), request.today);
}

QString onlyOne(const platform::RowSet &rows, const QString &what, const QString &asked)
{
    // Zero rows and several rows are both refused, so the caller never picks a match at random.
    if (rows.rows().isEmpty())
        throw platform::Error(u"no %1 \"%2\" in the bank"_s.arg(what, asked));
    if (rows.rows().size() > 1)
        throw platform::Error(u"more than one %1 is called \"%2\": give its id"_s.arg(what, asked));
    // The id is the first column of the only row.
    return rows.rows()[0][0].toString();
}

} // namespace

const QList<PdfKind> &pdfKinds()
{
    // Built once on first use; wrong-answers comes first, then the kinds of documentKinds, and the
    // error listing of kind names follows this order.
    static const QList<PdfKind> kinds = QList<PdfKind>{
        {u"wrong-answers", wrongAnswers},
    } + documentKinds();
    return kinds;
}

QString courseIdOf(const platform::Database &db, const QString &course)
{
    if (course.isEmpty())
        return {};
    // The union drops a duplicate row. A course found by both its id and its name counts once, but
    // course X with id "A" and course Y named "A" give two rows and the error.
    return onlyOne(db.query(u"select m_id from ma_id where m_id=? union select m_id from ma_id where m_name=?"_s,
                            {course, course}),
                   u"course"_s, course);
}

QString chapterIdOf(const platform::Database &db, const QString &courseId, const QString &chapter)
{
    if (chapter.isEmpty())
        return {};
    // With a course id the query becomes "(c_id=? or c_name=?) and m_id=?", and the parentheses
    // keep the course filter on both matches.
    const QString within = courseId.isEmpty() ? QString() : u" and m_id=?"_s;
    platform::Params params{chapter, chapter};
    if (!courseId.isEmpty())
        params.append(courseId);
    return onlyOne(db.query(u"select c_id from cap_id where (c_id=? or c_name=?)"_s + within, params), u"chapter"_s,
                   chapter);
}

int pdfCommand(const PdfRequest &request)
{
    QTextStream err(stderr);
    const PdfKind *kind = nullptr;
    QStringList names;
    // Collects every name for the error message while it looks for the match.
    for (const PdfKind &k : pdfKinds()) {
        names.append(QString::fromUtf16(k.name));
        if (request.kind == QString::fromUtf16(k.name))
            kind = &k;
    }
    if (!kind) {
        err << "corvasse-bank: pdf needs a kind: " << names.join(u", "_s) << Qt::endl;
        return 2;
    }
    if (request.out.isEmpty()) {
        err << "corvasse-bank: pdf needs --out FILE.pdf" << Qt::endl;
        return 2;
    }
    paper::PaperDocument doc;
    {
        const platform::Database db = platform::Database::openReadOnly(request.bankPath);
        doc = kind->make(db, request);
    }
    // Progress is shown only on a terminal; "\r" rewrites the same line for each page, so a
    // redirected log gets no progress lines.
    const bool terminal = isatty(fileno(stderr));
    const paper::PaperResult result = paper::writePdf(doc, request.out, [&](int done, int all) {
        if (terminal)
            err << "\rpage " << done << " of " << all << Qt::flush;
        return true;
    });
    // Ends the progress line so the next message starts on a fresh line.
    if (terminal)
        err << Qt::endl;
    if (!result.ok) {
        err << "corvasse-bank: " << result.error << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << "wrote " << request.out << " (" << result.pages << " pages)" << Qt::endl;
    return 0;
}

} // namespace corvasse::tools
