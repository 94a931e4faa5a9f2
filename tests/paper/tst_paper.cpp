#include "paper/paper_document.h"
#include "paper/print_preview.h"
#include "support/fake_message_boxes.h"
#include "support/files.h"
#include "support/pdf_text.h"
#include "support/test_main.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;
using namespace corvasse;
using namespace corvasse::paper;

namespace {

// A body of count numbered questions, each with its answer and a note.
QString questionsHtml(int count)
{
    QString html;
    for (int i = 1; i <= count; ++i)
        html +=
            u"<p class=\"question\">%1. 第%1题:计算机的中央处理器由运算器和控制器组成。</p>"
            "<p class=\"right\">正确答案:A</p><p class=\"note\">笔记%1:记住这一条。</p>"_s.arg(i);
    return html;
}

} // namespace

class TestPaper : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void htmlText_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("html");
        QTest::newRow("special characters")
            << u"a<b && c>\"d\""_s << u"a&lt;b &amp;&amp; c&gt;&quot;d&quot;"_s;
        QTest::newRow("line breaks of every kind")
            << u"一\n二\r\n三\r四"_s << u"一<br>二<br>三<br>四"_s;
        QTest::newRow("markup stays text") << u"<img src=x>"_s << u"&lt;img src=x&gt;"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void htmlText()
    {
        QFETCH(QString, plain);
        QFETCH(QString, html);
        QCOMPARE(paper::htmlText(plain), html);
    }

    // The title page, then the body in order, Chinese intact, numbered pages.
    void titlePageAndBody()
    {
        PaperDocument doc;
        doc.title = u"错题本 计算机基础"_s;
        doc.titleLines = {u"课程:计算机基础"_s, u"打印日期:2026-03-01"_s};
        // Digits among Latin letters, in the body and in a heading, come
        // out as digits too.
        doc.bodyHtml = u"<h1>第一章 概述</h1>"_s + questionsHtml(3) + u"<p>"_s +
                       paper::htmlText(u"a<b & 中文"_s) +
                       u"</p><p class=\"options\">A. 11001</p><h2>CPU 2.5 GHz</h2>"_s;
        const QString file = path(u"book.pdf"_s);
        const PaperResult result = writePdf(doc, file);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.pages, 2);

        const QStringList pages = test::pdfPages(file);
        QCOMPARE(pages.size(), 2);
        const QString title = test::squeezed(pages[0]);
        QCOMPARE(test::firstOutOfOrder(title, {u"错题本计算机基础"_s, u"课程:计算机基础"_s,
                                               u"打印日期:2026-03-01"_s}),
                 -1);
        QVERIFY2(!title.contains(u"页"_s), qPrintable(title)); // no page number on the title page
        const QString body = test::squeezed(pages[1]);
        QCOMPARE(test::firstOutOfOrder(
                     body, {u"第一章概述"_s, u"1.第1题:计算机的中央处理器由运算器和控制器组成。"_s,
                            u"正确答案:A"_s, u"笔记1:记住这一条。"_s, u"2.第2题"_s, u"笔记2"_s,
                            u"3.第3题"_s, u"笔记3"_s, u"a<b&中文"_s, u"A.11001"_s, u"CPU2.5GHz"_s,
                            u"第1页/共1页"_s}),
                 -1);
        // The PDF names its title; its pages are A4.
        const QString info = test::pdfTool(u"pdfinfo"_s, {file});
        QVERIFY2(info.contains(u"错题本 计算机基础"_s), qPrintable(info));
        QVERIFY2(info.contains(u"(A4)"_s), qPrintable(info));
    }

    // The CJK face goes into the file, so the PDF reads the same without it.
    void fontsEmbedded()
    {
        PaperDocument doc;
        doc.title = u"字体"_s;
        doc.bodyHtml = u"<p>中文 Latin 123</p>"_s;
        const QString file = path(u"fonts.pdf"_s);
        QVERIFY(writePdf(doc, file).ok);
        const QStringList lines =
            test::pdfTool(u"pdffonts"_s, {file}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!lines.isEmpty());
        bool cjk = false;
        for (const QString &line : lines) {
            // name type encoding emb sub uni object ID
            const QStringList columns = line.simplified().split(u' ');
            QVERIFY2(columns.size() >= 5, qPrintable(line));
            QCOMPARE(columns[columns.size() - 5], u"yes"_s); // emb
            cjk = cjk || line.contains(u"CJK"_s);
        }
        QVERIFY2(cjk, qPrintable(lines.join(u'\n')));
    }

    // A long body runs over many pages, each numbered of the whole, with
    // nothing lost or repeated at the page breaks.
    void longBody()
    {
        PaperDocument doc;
        doc.title = u"长文档"_s;
        doc.bodyHtml = questionsHtml(400);
        QList<std::pair<int, int>> reported;
        const QString file = path(u"long.pdf"_s);
        const PaperResult result = writePdf(doc, file, [&](int done, int all) {
            reported.append({done, all});
            return true;
        });
        QVERIFY2(result.ok, qPrintable(result.error));
        const QStringList pages = test::pdfPages(file);
        QCOMPARE(pages.size(), result.pages);
        const int bodyPages = result.pages - 1;
        QVERIFY2(bodyPages > 10, qPrintable(QString::number(bodyPages)));
        QCOMPARE(reported.size(), result.pages);
        for (int i = 0; i < reported.size(); ++i)
            QCOMPARE(reported[i], std::make_pair(i + 1, result.pages));
        const QString all = test::bodyText(pages);
        if (QTest::currentTestFailed())
            return;
        QStringList expected;
        for (int i = 1; i <= 400; ++i)
            expected << u"%1.第%1题"_s.arg(i) << u"笔记%1:"_s.arg(i);
        QCOMPARE(test::firstOutOfOrder(all, expected), -1);
        QCOMPARE(all.count(u"笔记"_s), 400);

        // Every word within the margins (left and right 20 mm, top 18 mm,
        // bottom 15 mm of 210 x 297 mm, in points), none cut at the edges.
        const QString boxes = test::pdfTool(u"pdftotext"_s, {u"-bbox"_s, file, u"-"_s});
        static const QRegularExpression word(
            u"<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"_s);
        const double mm = 72 / 25.4;
        int words = 0;
        for (auto m = word.globalMatch(boxes); m.hasNext(); ++words) {
            const QRegularExpressionMatch box = m.next();
            const QRectF r(QPointF(box.captured(1).toDouble(), box.captured(2).toDouble()),
                           QPointF(box.captured(3).toDouble(), box.captured(4).toDouble()));
            QVERIFY2(r.left() >= 20 * mm - 0.5 && r.right() <= 190 * mm + 0.5 &&
                         r.top() >= 18 * mm - 0.5 && r.bottom() <= 282 * mm + 0.5,
                     qPrintable(box.captured(0)));
        }
        QVERIFY(words > 400);
    }

    void withoutTitlePage()
    {
        PaperDocument doc;
        doc.title = u"答题卡"_s;
        doc.titlePage = false;
        doc.bodyHtml = u"<h1>答题卡</h1>"_s;
        const QString file = path(u"sheet.pdf"_s);
        const PaperResult result = writePdf(doc, file);
        QVERIFY(result.ok);
        QCOMPARE(result.pages, 1);
        const QStringList pages = test::pdfPages(file);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(test::firstOutOfOrder(test::squeezed(pages[0]), {u"答题卡"_s, u"第1页/共1页"_s}),
                 -1);
    }

    // The pictures the body names are drawn from the document's images.
    void images()
    {
        QImage curve(400, 200, QImage::Format_RGB32);
        curve.fill(Qt::white);
        QPainter(&curve).drawLine(0, 200, 400, 0);
        PaperDocument doc;
        doc.title = u"学习曲线"_s;
        doc.bodyHtml = u"<p>曲线</p><img src=\"curve.png\" width=\"300\">"_s;
        doc.images = {{u"curve.png"_s, curve}};
        const QString file = path(u"curve.pdf"_s);
        QVERIFY(writePdf(doc, file).ok);
        const QStringList listed =
            test::pdfTool(u"pdfimages"_s, {u"-list"_s, file}).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(listed.size(), 3); // two heading lines, one picture
        QVERIFY2(listed[2].simplified().contains(u" 400 200 "_s), qPrintable(listed[2]));
    }

    // Cancelled, or not writable: no file left behind, an old one untouched.
    void cancelledOrRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("cancelAt"); // page whose progress cancels; 0 none
        QTest::addColumn<bool>("oldFile");
        QTest::newRow("cancelled on the title page") << u"c1.pdf"_s << 1 << false;
        QTest::newRow("cancelled in the body") << u"c2.pdf"_s << 3 << false;
        QTest::newRow("cancelled over an old file") << u"c3.pdf"_s << 2 << true;
        QTest::newRow("folder not writable") << u"blocked/c4.pdf"_s << 0 << false;
    }
    void cancelledOrRefused()
    {
        QFETCH(QString, name);
        QFETCH(int, cancelAt);
        QFETCH(bool, oldFile);
        const QString file = path(name);
        if (oldFile)
            test::writeFile(file, "old");
        if (cancelAt == 0)
            test::blockFolder(QFileInfo(file).absolutePath());
        PaperDocument doc;
        doc.title = u"取消"_s;
        doc.bodyHtml = questionsHtml(100);
        const PaperResult result =
            writePdf(doc, file, [&](int done, int) { return done != cancelAt; });
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        if (cancelAt > 0)
            QCOMPARE(result.error, QString::fromUtf16(cancelledText));
        if (oldFile)
            QCOMPARE(test::readFile(file), QByteArray("old"));
        else
            QVERIFY(!QFileInfo::exists(file));
        // Nothing half-written beside it either.
        const QStringList left = QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files);
        for (const QString &entry : left)
            QVERIFY2(!entry.startsWith(QFileInfo(file).fileName() + u'.'), qPrintable(entry));
    }

    // The preview shows the same pages, on the printer the learner prints on.
    void preview()
    {
        QWidget owner;
        owner.resize(300, 200);
        owner.show();
        PaperDocument doc;
        doc.title = u"预览"_s;
        doc.bodyHtml = questionsHtml(120);
        test::FakeMessageBoxes messages;
        showPrintPreview(&owner, doc, messages);
        auto *dialog = owner.findChild<QPrintPreviewDialog *>(u"printPreview"_s);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), u"打印预览 - 预览"_s);
        auto *view = dialog->findChild<QPrintPreviewWidget *>();
        QVERIFY(view);
        const PaperResult onFile = writePdf(doc, path(u"preview.pdf"_s));
        QVERIFY(onFile.ok);
        QCOMPARE(view->pageCount(), onFile.pages);
        // Printed to a PDF file from the preview: the same pages, the text
        // layer as readable as the program's own files.
        const QString printed = path(u"printed.pdf"_s);
        dialog->printer()->setOutputFileName(printed);
        view->print();
        const QStringList pages = test::pdfPages(printed);
        QCOMPARE(pages.size(), onFile.pages);
        QCOMPARE(test::firstOutOfOrder(
                     test::squeezed(pages.last()),
                     {u"120.第120题"_s, u"笔记120"_s, u"第%1页/共%1页"_s.arg(onFile.pages - 1)}),
                 -1);
        QVERIFY(messages.shown.isEmpty());
        // A file that cannot be written is said, not only logged.
        dialog->printer()->setOutputFileName(path(u"no-such-folder/printed.pdf"_s));
        view->print();
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.startsWith(u"PDF 文件没有保存"_s));
        QVERIFY(!QFileInfo::exists(path(u"no-such-folder/printed.pdf"_s)));
        dialog->close();
        test::flushDeletes();
        QVERIFY(!owner.findChild<QPrintPreviewDialog *>());
    }
};

CORVASSE_TEST_CLASS(TestPaper)

#include "tst_paper.moc"
