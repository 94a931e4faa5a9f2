// The wrong-answer book on paper: 500 questions from the bank to a PDF file
// (the book read from the bank, laid out with its title page, page numbers
// and the text layer made readable) beside the toolkit's own QTextDocument
// printing the same body to a PDF file without our layout. At most 1.5×.
//
//   corvasse_bench_paper

#include "bench_table.h"
#include "paper/paper_document.h"
#include "paper/wrong_book_paper.h"
#include "plan/mastery.h"
#include "platform/database.h"

#include <QDir>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextStream>

using namespace Qt::StringLiterals;
using namespace corvasse;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);

    // One course whose chapters are answered whole, all on one day: every
    // question missed once or more stays in the book.
    QTemporaryDir folder;
    const QString bank = QDir(folder.path()).filePath(u"sys.htm"_s);
    QProcess tool;
    tool.start(QString::fromUtf8(CORVASSE_BANK_TOOL),
               {u"synthetic"_s, bank, u"--courses"_s, u"1"_s, u"--chapters"_s, u"5"_s, u"--papers"_s, u"0"_s,
                u"--questions"_s, u"200"_s, u"--pages"_s, u"100"_s, u"--page-size"_s, u"200"_s});
    if (!tool.waitForFinished(600000) || tool.exitCode() != 0) {
        out << "the bank tool failed\n";
        return 1;
    }
    const platform::Database db = platform::Database::openReadOnly(bank);
    const plan::WrongBookScope scope{u"M0001"_s, {}};
    const int inBook = int(plan::wrongBook(db, scope, plan::WrongBookOrder::ByChapter).size());
    if (inBook < 500) {
        out << "the book holds " << inBook << " questions, not 500\n";
        return 1;
    }
    const QString ours = QDir(folder.path()).filePath(u"book.pdf"_s);
    const QString plain = QDir(folder.path()).filePath(u"plain.pdf"_s);
    auto book = [&] {
        const QList<plan::WrongBookEntry> entries = plan::wrongBook(db, scope, plan::WrongBookOrder::ByChapter).mid(0, 500);
        return paper::wrongBookPaper(entries, paper::wrongBookScopeName(db, scope), QDate(2026, 3, 1));
    };
    const paper::PaperDocument sample = book();

    int pages = 0;
    const double paperMs = bench::medianMs(
        [&] {
            const paper::PaperResult result = paper::writePdf(book(), ours);
            pages = result.pages;
        },
        {}, 5);
    const double plainMs = bench::medianMs(
        [&] {
            QTextDocument text;
            text.setDefaultStyleSheet(paper::styleSheet());
            text.setHtml(sample.bodyHtml);
            QPdfWriter writer(plain);
            writer.setPageLayout(paper::paperLayout());
            text.print(&writer);
        },
        {}, 5);
    out << "wrong-answer book: 500 questions, " << pages << " pages\n";
    bench::addRow(u"wrong-answer book, 500 questions to PDF"_s, paperMs, u"QTextDocument::print of its body"_s, plainMs,
                  1.5);
    return 0;
}
