/*
 * Makes the exam report, progress report and mock paper documents. Each function first checks
 * request.args and the course and chapter options, and throws platform::Error for a request it
 * cannot serve. It then reads the bank through the paper and exam functions and returns a
 * PaperDocument. documentKinds pairs the functions with their command-line names for pdfKinds.
 */
#include "pdf_docs.h"

#include "exam/exam_builder.h"
#include "paper/exam_report.h"
#include "paper/mock_paper.h"
#include "paper/progress_report.h"
#include "platform/database.h"
#include "platform/error.h"
#include "records/learning_curve.h"

#include <QFont>

using namespace Qt::StringLiterals;

namespace corvasse::tools {

namespace {

paper::PaperDocument examDocument(const platform::Database &db, const PdfRequest &request)
{
    if (request.args.size() > 1)
        throw platform::Error(u"pdf exam takes one exam page id at most"_s);
    // With no argument the newest exam page is used; an empty id from it means the bank holds no
    // exam.
    const QString pageId = request.args.isEmpty() ? paper::newestExamPage(db) : request.args[0];
    if (pageId.isEmpty())
        throw platform::Error(u"the bank holds no exam with a result"_s);
    const paper::ExamReport report = paper::examReport(db, pageId);
    if (!report.found)
        throw platform::Error(u"no exam page %1 with a result in the bank"_s.arg(pageId));
    return paper::examReportDocument(report, request.today);
}

paper::PaperDocument progressDocument(const platform::Database &db, const PdfRequest &request)
{
    if (!request.args.isEmpty())
        throw platform::Error(u"pdf progress takes no argument but --course"_s);
    const QString courseId = courseIdOf(db, request.course);
    const paper::ProgressReport report = paper::progressReport(db, request.today, courseId);
    // Drawn as the program's charts module draws it.
    QFont titleFont(u"Noto Sans CJK SC"_s);
    titleFont.setPointSize(11);
    // With no curve points the document gets a null image; otherwise the curve is drawn at 640 by
    // 300.
    const QImage curve = report.curve.isEmpty()
                             ? QImage()
                             : records::LearningCurve::picture(report.curve, report.passPercent, QSize(640, 300),
                                                               titleFont);
    return paper::progressReportDocument(report, curve);
}

paper::PaperDocument paperDocument(const platform::Database &db, const PdfRequest &request)
{
    const QString courseId = courseIdOf(db, request.course);
    if (courseId.isEmpty())
        throw platform::Error(u"pdf paper needs --course NAME"_s);
    std::optional<int> number;
    int parts = 0;
    // Each argument is tried first as a paper number, then as parts, and each is taken only once.
    // For "1234 questions,sheet" the number is 1234 and the parts are questions and sheet. A
    // second number such as 5678 fails the number test because a number is already set; unless it
    // also reads as parts, the command throws.
    for (const QString &arg : request.args) {
        if (const std::optional<int> n = exam::parseDrawNumber(arg); n && !number) {
            number = n;
        } else if (const int p = paper::paperPartsOf(arg); p && !parts) {
            parts = p;
        } else {
            throw platform::Error(u"pdf paper: \"%1\" is neither a paper number (1000-9999) nor parts"
                                  " (questions,sheet,key)"_s.arg(arg));
        }
    }
    const QString paperId = chapterIdOf(db, courseId, request.chapter);
    // Exactly one source is accepted: a number alone draws a random paper, --chapter alone takes
    // that fixed paper, and both or neither throws.
    if (number.has_value() == !paperId.isEmpty())
        throw platform::Error(u"pdf paper needs either --chapter PAPER or a paper number"_s);
    const paper::MockPaper mock = number ? paper::randomMockPaper(db, courseId, *number, 0)
                                         : paper::fixedMockPaper(db, paperId, 0);
    if (mock.questions.isEmpty())
        throw platform::Error(u"that paper has no questions"_s);
    // Parts left at 0 print every part.
    return paper::mockPaperDocument(mock, parts ? parts : paper::AllParts);
}

} // namespace

QList<PdfKind> documentKinds()
{
    return {{u"exam", examDocument}, {u"progress", progressDocument}, {u"paper", paperDocument}};
}

} // namespace corvasse::tools
