// The bank tool's pdf command for the exam report, the progress report and
// the mock paper, read back from the PDFs as text.

#include "bank_tool_run.h"
#include "store/answer_layer.h"
#include "store/bank.h"
#include "store/notes.h"
#include "store/page_records.h"
#include "support/fixture_bank.h"
#include "support/pdf_text.h"
#include "support/test_main.h"

#include <QDate>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

// 计算机基础 with chapter 第一章 (q1 single, q2 true/false) and paper 期末试卷
// (e1 single, e2 multiple); two exams of the paper, the newer one with e2
// answered wrong and noted; and a chapter practice after them.
void fill(const test::FixtureBank &bank)
{
    // The second call adds the paper: id P1, named 期末试卷, with question ids starting at e. The
    // paper rows look it up by either the id or the name, and the refused rows use P1.
    bank.fillChapter(u"13"_s);
    bank.fillChapter(u"12"_s, {u"P1"_s, u"期末试卷"_s, u"2"_s}, u"e"_s);
    // There are two exam pages of the paper. On the older one e2 is answered BD and counted right.
    // On the newer one e2 is answered AB and counted wrong. e1 is right on both.
    for (const auto &[page, right] :
         {std::pair{u"20260301090000"_s, true}, std::pair{u"20260305090000"_s, false}}) {
        bank.addAnswer(page, u"e1"_s, u"A"_s, true, true, 0.5);
        bank.addAnswer(page, u"e2"_s, right ? u"BD"_s : u"AB"_s, true, right, 1);
        // Writing the summary with the page's own figures closes the page. The 模拟考试 label here and
        // the 章节练习 label on the practice let the exam command pass over the practice, which is
        // newer (20260306), and pick 20260305 as the newest exam.
        store::writeSummary(bank.db(), page, store::pageFigures(bank.db(), page), u"3分"_s,
                            u"模拟考试"_s);
    }
    // The note on e2 is expected under the wrong e2 in the newest exam report.
    store::setNote(bank.db(), u"e2"_s, u"注意多选题要选全"_s,
                   QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    // The practice is the third page, so the progress report counts 共3次: two exams and one
    // practice.
    const QString practice = u"20260306090000"_s;
    store::recordAnswer(bank.db(),
                        {practice, u"q1"_s, {true}, u"A"_s, true, QDate(2026, 3, 6), false});
    bank.addAnswer(practice, u"q2"_s, u"A"_s, true, false, 0.5);
    store::writeSummary(bank.db(), practice, store::pageFigures(bank.db(), practice), u"1分"_s,
                        u"章节练习"_s);
}

} // namespace

// Each row builds a fresh fixture bank, runs the tool's pdf command and reads the written file
// back as text.
class PdfDocumentsToolTest : public QObject
{
    Q_OBJECT

private:
    // m_dir holds every row's output and is removed with the test object.
    QTemporaryDir m_dir;

private slots:
    void written_data()
    {
        QTest::addColumn<QStringList>("arguments"); // after the kind
        QTest::addColumn<QStringList>("texts");     // in this order, blanks left out
        QTest::addColumn<QStringList>("absent");
        // e1 is right on that page, so its question text must not appear. Only the wrong e2 is
        // listed, with both answers and its note.
        QTest::newRow("newest exam")
            << QStringList{u"exam"_s}
            << QStringList{u"考试成绩报告"_s, u"期末试卷"_s,    u"2026-03-0509:00"_s, u"第2题"_s,
                           u"您的答案:AB"_s,  u"正确答案:BD"_s, u"注意多选题要选全"_s}
            << QStringList{u"题目e1"_s};
        // The older exam has no wrong answers, so the list says 0 questions and no answer line is
        // printed at all.
        QTest::newRow("exam by page") << QStringList{u"exam"_s, u"20260301090000"_s}
                                      << QStringList{u"2026-03-0109:00"_s, u"错题与解析(共0题)"_s}
                                      << QStringList{u"您的答案"_s};
        // The absent text checks that no page is reported as unfinished, since all three pages
        // have summaries.
        QTest::newRow("progress of a course")
            << QStringList{u"progress"_s, u"--course"_s, u"计算机基础"_s}
            << QStringList{u"学习进度报告"_s, u"学习曲线"_s, u"共3次"_s,  u"计算机基础"_s,
                           u"考试准备"_s,     u"掌握情况"_s, u"第一章"_s, u"期末试卷(试卷)"_s}
            << QStringList{u"还没有完成的练习或考试"_s};
        // A fixed paper is chosen by course id and paper name. It carries questions, answer sheet
        // and key, but no draw number.
        QTest::newRow("fixed paper, all parts")
            << QStringList{u"paper"_s, u"--course"_s, u"M1"_s, u"--chapter"_s, u"期末试卷"_s}
            << QStringList{u"计算机基础·期末试卷"_s, u"1.题目e1"_s,     u"2.题目e2"_s, u"答题卡"_s,
                           u"答案与解析"_s,          u"2.【答案】BD"_s, u"解析e2"_s}
            << QStringList{u"试卷编号"_s};
        // A numbered draw with only the key part prints its number and answers, and leaves out the
        // answer sheet and the name field.
        QTest::newRow("the key of a draw")
            << QStringList{u"paper"_s, u"--course"_s, u"计算机基础"_s, u"1002"_s, u"key"_s}
            << QStringList{u"答案与解析"_s, u"试卷编号1002"_s, u"【答案】"_s}
            << QStringList{u"答题卡"_s, u"姓名"_s};
    }
    void written()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, absent);
        test::FixtureBank bank;
        fill(bank);
        const QString out = test::fileOfRow(m_dir.path(), u".pdf"_s);
        // The kind must follow pdf directly. The rest of the row goes after --bank and --out, so
        // the row's own options come last.
        const auto [status, output] = test::bankTool(
            QStringList{u"pdf"_s} + arguments.mid(0, 1) +
            QStringList{u"--bank"_s, bank.path(), u"--out"_s, out} + arguments.mid(1));
        QVERIFY2(status == 0, qPrintable(output));
        // All pages are joined and blanks removed, which is why the expected date and time read
        // 2026-03-0509:00 with no space.
        const QString text = test::squeezed(test::pdfPages(out).join(QString()));
        // A result of -1 means every expected text was found in the listed order.
        QCOMPARE(test::firstOutOfOrder(text, texts), -1);
        for (const QString &gone : absent)
            QVERIFY2(!text.contains(gone), qPrintable(gone));
        // The curve of the progress report is drawn into the file.
        if (arguments[0] == u"progress"_s)
            QCOMPARE(test::pdfTool(u"pdfimages"_s, {u"-list"_s, out})
                         .split(u'\n', Qt::SkipEmptyParts)
                         .size(),
                     3);
    }

    void refused_data()
    {
        QTest::addColumn<QStringList>("arguments"); // after the kind
        QTest::addColumn<QString>("says");
        // A page id with no page in the bank is named back in the message.
        QTest::newRow("no exam page")
            << QStringList{u"exam"_s, u"20990101000000"_s} << u"20990101000000"_s;
        // The exam report takes at most one page id.
        QTest::newRow("two pages")
            << QStringList{u"exam"_s, u"20260301090000"_s, u"20260305090000"_s}
            << u"one exam page"_s;
        // Paper needs --course even when a draw number is given.
        QTest::newRow("paper without course")
            << QStringList{u"paper"_s, u"1002"_s} << u"--course"_s;
        // Paper needs exactly one of --chapter or a draw number. This row gives neither, the next
        // row gives both, and both get the same message.
        QTest::newRow("paper, neither paper nor number")
            << QStringList{u"paper"_s, u"--course"_s, u"M1"_s} << u"either --chapter"_s;
        QTest::newRow("paper, both")
            << QStringList{u"paper"_s, u"--course"_s, u"M1"_s, u"--chapter"_s, u"P1"_s, u"1002"_s}
            << u"either --chapter"_s;
        // The unknown part name is echoed in the message.
        QTest::newRow("paper, unknown part")
            << QStringList{u"paper"_s, u"--course"_s, u"M1"_s, u"1002"_s, u"answers"_s}
            << u"answers"_s;
    }
    void refused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        test::FixtureBank bank;
        fill(bank);
        const QString out = m_dir.filePath(u"refused.pdf"_s);
        const auto [status, output] = test::bankTool(
            QStringList{u"pdf"_s} + arguments.mid(0, 1) +
            QStringList{u"--bank"_s, bank.path(), u"--out"_s, out} + arguments.mid(1));
        // These refusals come after parsing and exit with 1.
        QCOMPARE(status, 1);
        QVERIFY2(output.contains(says), qPrintable(output));
        QVERIFY(!QFileInfo::exists(out));
    }
};

CORVASSE_TEST_CLASS(PdfDocumentsToolTest)

#include "tst_pdf_docs_tool.moc"
