#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

namespace corvasse::test {

// The standard output of a PDF tool (pdftotext, pdffonts, pdfimages, pdfinfo);
// a tool that fails fails the running test.
inline QString pdfTool(const QString &tool, const QStringList &args)
{
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        QTest::qFail(qPrintable(tool + QStringLiteral(" failed: ") + process.errorString() +
                                QStringLiteral(" ") +
                                QString::fromUtf8(process.readAllStandardError())),
                     __FILE__, __LINE__);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page of a PDF as pdftotext reads it, in reading order.
inline QStringList pdfPages(const QString &path)
{
    QStringList pages =
        pdfTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")})
            .split(u'\f');
    // pdftotext ends every page with a form feed, the last one too.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The text without its blanks and line breaks: pdftotext places spaces
// between glyphs as their positions suggest, not as the text had them.
inline QString squeezed(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s+")));
    return text;
}

// The text of the body pages (all but the title page), squeezed and joined.
// Each must end with its footer "第 N 页 / 共 M 页", counted over the body
// pages; one that does not fails the running test.
inline QString bodyText(const QStringList &pages)
{
    const qsizetype bodyPages = pages.size() - 1;
    QString all;
    for (qsizetype i = 1; i < pages.size(); ++i) {
        const QString page = squeezed(pages[i]);
        const QString footer = QStringLiteral("第%1页/共%2页").arg(i).arg(bodyPages);
        if (!page.endsWith(footer)) {
            QTest::qFail(qPrintable(QStringLiteral("page %1 does not end with %2: ...%3")
                                        .arg(QString::number(i), footer, page.right(40))),
                         __FILE__, __LINE__);
            return {};
        }
        all += page;
    }
    return all;
}

// Where the texts stand in text, each after the one before; -1 for the
// first that does not (then the order is wrong or a text is missing).
inline int firstOutOfOrder(const QString &text, const QStringList &texts)
{
    qsizetype from = 0;
    for (int i = 0; i < texts.size(); ++i) {
        const qsizetype at = text.indexOf(texts[i], from);
        if (at < 0)
            return i;
        from = at + texts[i].size();
    }
    return -1;
}

} // namespace corvasse::test
