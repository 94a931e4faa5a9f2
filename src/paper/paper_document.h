#pragma once

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QPagedPaintDevice;

namespace corvasse::paper {
QPageLayout paperLayout();
}

// Documents on paper: the wrong-answer book, reports and mock papers, laid
// out once for a PDF file and for a printer alike.
namespace corvasse::paper {

// A document to put on paper: a title page (optional) and a body of HTML in
// the subset QTextDocument reads, with the pictures the body names by URL
// (<img src="curve.png">).
//
// The body is set in a CJK serif at 10.5 points; the paper's style sheet
// (styleSheet()) gives it these classes beside h1-h3, p and table:
//   .question  a question's text (bold sans)     .options   its options
//   .mine      the learner's answer              .right     the right answer
//   .analysis  the analysis                      .note      the learner's note
//   .meta      small grey lines (chapter, type, how often missed)
//   table.grid a table with ruled cells
struct PaperDocument
{
    QString title;          // on the title page and as the PDF's title
    QStringList titleLines; // under the title on the title page: course, learner, date ...
    bool titlePage = true;
    QString bodyHtml;
    QList<std::pair<QString, QImage>> images; // name used in bodyHtml -> picture
};

// progress(pagesDone, pagesInAll); returning false cancels (the file is then
// not left behind).
using PaperProgress = std::function<bool(int, int)>;

struct PaperResult
{
    bool ok = false;
    int pages = 0; // pages put on paper, the title page included
    QString error; // what went wrong, in words for the learner
};

// A4, the program's margins, the CJK font embedded, "第 N 页 / 共 M 页" at the
// foot of each page but the title page (N and M count the body's pages).
// Written under a temporary name, renamed into place: path is the old file
// or the whole new one, never a part. layout: another page than paperLayout()
// (the one a printer dialog chose).
PaperResult writePdf(const PaperDocument &doc, const QString &path, const PaperProgress &progress = {},
                     const QPageLayout &layout = paperLayout());
// The same layout onto any paged device (a printer from the preview), in
// the device's own page size and margins.
PaperResult paintDocument(const PaperDocument &doc, QPagedPaintDevice &device, const PaperProgress &progress = {});

// Escapes text for the body (HTML special characters, line breaks as <br>).
QString htmlText(const QString &plain);

// The page of every document: A4 upright with the program's margins.
QPageLayout paperLayout();
// The style sheet of the body (the classes above).
QString styleSheet();

// What a cancelled document says.
inline constexpr char16_t cancelledText[] = u"已取消";

} // namespace corvasse::paper
