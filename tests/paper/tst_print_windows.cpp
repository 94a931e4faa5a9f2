// 打印 in the windows: the exam report of the results box, the paper chosen
// and a random draw of the exam panel, the progress report of 学习进阶,
// each in the print preview and printed from there to a PDF file.

#include "exam/exam_builder.h"
#include "exam/exam_panel.h"
#include "exam/exam_scoring.h"
#include "platform/database.h"
#include "store/bank.h"
#include "store/page_records.h"
#include "support/main_window.h"
#include "support/pdf_text.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

// Paper P1 of 计算机基础 (f1 f4 single choice, f2 multiple, f3 true/false) and
// an exam of it: f1 right, f2 answered AB, f3 and f4 not answered.
struct Road : test::MainWindow
{
    Road()
    {
        app.bank.fillChapter(u"1231"_s, test::paper(u"P1"_s), u"f"_s);
        app.bank.addAnswer(page, u"f1"_s, u"A"_s, true, true, 0.5);
        app.bank.addAnswer(page, u"f4"_s, store::unansweredText, false, false, 0.5);
        app.bank.addAnswer(page, u"f2"_s, u"AB"_s, true, false, 1);
        app.bank.addAnswer(page, u"f3"_s, store::unansweredText, false, false, 0.5);
        store::writeSummary(app.bank.db(), page, store::pageFigures(app.bank.db(), page), u"5分"_s, u"模拟考试"_s);
        showWindow(QSize(1024, 768));
    }

    // The preview the last 打印 opened, printed to a PDF file: its pages
    // without blanks.
    QStringList printed(QWidget *owner, const QString &title)
    {
        auto *preview = owner->findChild<QPrintPreviewDialog *>(u"printPreview"_s);
        if (!preview || !preview->isVisible()) {
            QTest::qFail("no print preview", __FILE__, __LINE__);
            return {};
        }
        if (preview->windowTitle() != u"打印预览 - "_s + title)
            QTest::qFail(qPrintable(preview->windowTitle()), __FILE__, __LINE__);
        const QString file = m_dir.filePath(u"printed.pdf"_s);
        QFile::remove(file);
        preview->printer()->setOutputFileName(file);
        preview->findChild<QPrintPreviewWidget *>()->print();
        preview->close();
        test::flushDeletes();
        QStringList pages = test::pdfPages(file);
        for (QString &p : pages)
            p.remove(QRegularExpression(u"\\s+"_s));
        return pages;
    }

    exam::ExamPanel *examPanel() const { return window->findChild<exam::ExamPanel *>(); }

    const QString page = u"20260314090000"_s;
    QTemporaryDir m_dir;
};

} // namespace

class PrintWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void resultsBoxPrintsTheExamReport()
    {
        Road road;
        road.click(u"SpeedButton4"_s);
        exam::ExamResult result;
        result.pageId = road.page;
        result.pageTitle = u"模拟考试"_s;
        road.examPanel()->showResults(result);
        QCOMPARE(road.find<QToolButton>(u"ButtonPrintExamReport"_s)->text(), u"打印"_s);
        road.click(u"ButtonPrintExamReport"_s);
        const QStringList pages = road.printed(road.examPanel(), u"考试成绩报告"_s);
        QVERIFY(pages.size() >= 2);
        QCOMPARE(test::firstOutOfOrder(pages[0], {u"考试成绩报告"_s, u"计算机基础"_s, u"试卷P1"_s}), -1);
        QCOMPARE(test::firstOutOfOrder(pages.mid(1).join(QString()),
                                       {u"错题与解析(共3题)"_s, u"第2题题目f4"_s, u"未作答"_s, u"第3题题目f2"_s,
                                        u"您的答案:AB"_s, u"正确答案:BD"_s, u"第4题题目f3"_s}),
                 -1);
    }

    void examPanelPrintsThePaperChosen()
    {
        Road road;
        road.click(u"SpeedButton4"_s);
        auto *print = road.find<QToolButton>(u"ButtonPrintPaper"_s);
        QVERIFY(!print->isEnabled()); // no paper chosen yet
        road.click(u"tP1"_s);
        QVERIFY(print->isEnabled());
        const QString before = test::tableDump(road.app.bank.db());
        road.click(u"ButtonPrintPaper"_s);
        const QStringList pages = road.printed(road.examPanel(), u"计算机基础 · 试卷 P1"_s);
        QCOMPARE(pages.size(), 3);
        QCOMPARE(test::firstOutOfOrder(pages[0], {u"考试时间120分钟"_s, u"1.题目f1"_s, u"2.题目f4"_s,
                                                  u"3.题目f2"_s, u"4.题目f3"_s}),
                 -1);
        QVERIFY(pages[1].startsWith(u"答题卡"_s));
        QVERIFY(pages[2].startsWith(u"答案与解析"_s));
        QCOMPARE(test::tableDump(road.app.bank.db()), before);
    }

    void examPanelPrintsARandomDraw()
    {
        Road road;
        road.click(u"SpeedButton4"_s);
        // A new draw: its number stays in the field, for 随机考试 to sit it.
        road.click(u"ButtonPrintRandomPaper"_s);
        const QString number = road.find<QLineEdit>(u"EditDrawNumber"_s)->text();
        QVERIFY(exam::parseDrawNumber(number));
        QVERIFY(road.printed(road.examPanel(), u"计算机基础 · 随机试卷"_s)
                    .join(QString())
                    .contains(u"试卷编号"_s + number));
        // A number typed in draws that paper; nothing is written.
        const QString before = test::tableDump(road.app.bank.db());
        road.find<QLineEdit>(u"EditDrawNumber"_s)->setText(u"1002"_s);
        road.click(u"ButtonPrintRandomPaper"_s);
        QVERIFY(road.printed(road.examPanel(), u"计算机基础 · 随机试卷"_s)[0].contains(u"试卷编号1002"_s));
        QCOMPARE(test::tableDump(road.app.bank.db()), before);
        // A number that is none is refused, and nothing opens.
        road.find<QLineEdit>(u"EditDrawNumber"_s)->setText(u"12"_s);
        road.click(u"ButtonPrintRandomPaper"_s);
        QCOMPARE(road.app.messages.shown.last().text, QString::fromUtf16(exam::badDrawNumberText));
        QVERIFY(!road.examPanel()->findChild<QPrintPreviewDialog *>(u"printPreview"_s));
    }

    void recordsPanelPrintsTheProgressReport()
    {
        Road road;
        road.click(u"SpeedButton9"_s);
        QWidget *panel = road.find<QWidget>(u"Panel8"_s);
        road.click(u"SpeedButton_print"_s);
        const QStringList pages = road.printed(panel, u"学习进度报告"_s);
        QVERIFY(pages.size() >= 2);
        QCOMPARE(test::firstOutOfOrder(pages.mid(1).join(QString()),
                                       {u"学习曲线"_s, u"共1次"_s, u"计算机基础"_s, u"考试准备"_s, u"掌握情况"_s,
                                        u"试卷P1(试卷)"_s}),
                 -1);
    }
};

CORVASSE_TEST_CLASS(PrintWindowsTest)

#include "tst_print_windows.moc"
