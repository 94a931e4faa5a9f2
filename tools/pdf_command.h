#pragma once

#include "paper/paper_document.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace corvasse::platform {
class Database;
}

namespace corvasse::tools {

// corvasse-bank pdf KIND [ARG...] --bank BANK --out FILE.pdf [--course NAME] [--chapter NAME]
struct PdfRequest
{
    QString kind;
    QStringList args; // what follows the kind on the command line
    QString bankPath;
    QString out;
    QString course;  // a course's name or id; empty: none chosen
    QString chapter; // a chapter's (or paper's) name or id; empty: none chosen
    QDate today;
};

// A kind of document the command writes: its name on the command line and
// how it is made from the bank (only read). make throws platform::Error for
// a request it cannot serve (an unknown course, a missing argument).
struct PdfKind
{
    const char16_t *name;
    std::function<paper::PaperDocument(const platform::Database &, const PdfRequest &)> make;
};
const QList<PdfKind> &pdfKinds();

// The course's id from its name or id, the chapter's id from its name or id
// (within the course when one is given); empty when none was asked for.
// Throws platform::Error when none or more than one matches.
QString courseIdOf(const platform::Database &db, const QString &course);
QString chapterIdOf(const platform::Database &db, const QString &courseId, const QString &chapter);

// Writes the document of the request's kind to request.out, the pages'
// progress on the standard error when it is a terminal. The exit status:
// 0 written, 1 not (the reason on the standard error), 2 an unknown kind.
int pdfCommand(const PdfRequest &request);

} // namespace corvasse::tools
