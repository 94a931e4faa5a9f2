// The bank tool's pdf command: the wrong-answer book of a chapter, a course
// or the whole bank, read back from the PDF as text.

#include "bank_tool_run.h"
#include "store/bank.h"
#include "store/notes.h"
#include "store/page_records.h"
#include "support/files.h"
#include "support/fixture_bank.h"
#include "support/pdf_text.h"
#include "support/test_main.h"

#include <QDate>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

// Stores a wrong answer to pId on pageId, dated day. The page entry is written with
// store::unansweredText, then the answer record with the given answer. The book shows that answer
// as 我的答案.
void missed(const test::FixtureBank &bank, const QString &pageId, const QString &pId,
            const QString &answer, const QDate &day)
{
    bank.addAnswer(pageId, pId, store::unansweredText, false, false, 0.5);
    store::recordAnswer(bank.db(), {pageId, pId, {}, answer, false, day});
}

// Two courses: 计算机基础 with 第一章 (q1 single, q2 true/false) and 第二章
// (r1 single), 英语 with 语法 (s1, its text with markup characters). Missed
// in another order than the bank's; q1 carries a note.
void fillBook(const test::FixtureBank &bank)
{
    bank.fillChapter(u"13"_s);
    // This adds chapter 第二章 (id C2) to the same course, with question ids starting at r.
    bank.fillChapter(u"1"_s, {u"C2"_s, u"第二章"_s, u"1"_s}, u"r"_s);
    bank.addCourse(u"M2"_s, u"英语"_s);
    bank.addChapter(u"D1"_s, u"语法"_s, u"M2"_s);
    // s1's text holds markup characters, which the book must print as plain text.
    bank.addQuestion(u"D1"_s, u"s1"_s, store::type::single, u"A"_s, 0.5,
                     u"时态 <i>选择</i> & 比较"_s);
    // The misses are dated in the order s1, r1, q2, q1. The book still lists them by course,
    // chapter and question, as the bank holds them, not by date.
    missed(bank, u"20260301100000"_s, u"s1"_s, u"B"_s, QDate(2026, 3, 1));
    missed(bank, u"20260302100000"_s, u"r1"_s, u"C"_s, QDate(2026, 3, 2));
    missed(bank, u"20260303100000"_s, u"q2"_s, u"A"_s, QDate(2026, 3, 3));
    missed(bank, u"20260304100000"_s, u"q1"_s, u"B"_s, QDate(2026, 3, 4));
    // q1 is missed twice. The last answer is D, and the book shows 出错2次 with the dates newest
    // first: 2026-03-05,2026-03-04.
    missed(bank, u"20260305100000"_s, u"q1"_s, u"D"_s, QDate(2026, 3, 5));
    store::setNote(bank.db(), u"q1"_s, u"别把“运算器”和“控制器”弄混"_s,
                   QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
}

// This is q1 as expected after blanks are removed: number 1, the latest answer D, its analysis,
// the note and both miss dates.
const QString q1 = u"1.【单选题】题目q1A.选项AB.选项BC.选项CD.选项D我的答案:D正确答案:A解析:解析q1"
                   "我的笔记:别把“运算器”和“控制器”弄混出错2次·2026-03-05,2026-03-04"_s;
// The number is left off here because each row prefixes q2 with its own number. The true/false
// options print as 对 and 错.
const QString q2 = u"【判断题】题目q2A.对B.错我的答案:对正确答案:错解析:解析q2出错1次·2026-03-03"_s;
const QString r1 = u"【单选题】题目r1A.选项AB.选项BC.选项CD.选项D我的答案:C正确答案:A"_s;
// The markup stays as literal characters after squeezing.
const QString s1 = u"【单选题】时态<i>选择</i>&比较"_s; // plain text, as the windows show it

} // namespace

class PdfToolTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void wrongAnswers_data()
    {
        // These options are placed before the pdf command.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("titlePage");
        QTest::addColumn<QStringList>("body"); // in this order
        QTest::addColumn<QStringList>("absent");
        // The whole book counts questions, not misses: s1, r1, q2 and q1 make 4, though there are
        // 5 misses. Numbering runs on across courses.
        QTest::newRow("whole book")
            << QStringList() << QStringList{u"错题本"_s, u"全部课程"_s, u"共4题"_s}
            << QStringList{u"计算机基础"_s, u"第一章"_s, q1,        u"2."_s + q2, u"第二章"_s,
                           u"3."_s + r1,    u"英语"_s,   u"语法"_s, u"4."_s + s1}
            << QStringList();
        // A course given by name keeps only its 3 questions. English and s1 must not appear.
        QTest::newRow("course by name")
            << QStringList{u"--course"_s, u"计算机基础"_s}
            << QStringList{u"计算机基础"_s, u"共3题"_s}
            << QStringList{u"第一章"_s, q1, u"2."_s + q2, u"第二章"_s, u"3."_s + r1}
            << QStringList{s1, u"英语"_s};
        // A chapter is looked up within the course given by id M1. Numbering restarts, so r1 is
        // number 1.
        QTest::newRow("chapter of a course")
            << QStringList{u"--course"_s, u"M1"_s, u"--chapter"_s, u"第二章"_s}
            << QStringList{u"计算机基础·第二章"_s, u"共1题"_s} << QStringList{u"1."_s + r1}
            << QStringList{u"题目q1"_s, s1};
    }
    void wrongAnswers()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, titlePage);
        QFETCH(QStringList, body);
        QFETCH(QStringList, absent);
        test::FixtureBank bank;
        fillBook(bank);
        const QString out = test::fileOfRow(m_dir.path(), u".pdf"_s);
        const auto [status, output] =
            // Options before the command, as the parser takes them too.
            test::bankTool(QStringList{u"--bank"_s, bank.path()} + options +
                           QStringList{u"pdf"_s, u"wrong-answers"_s, u"--out"_s, out});
        QVERIFY2(status == 0, qPrintable(output));
        const QStringList pages = test::pdfPages(out);
        // Page 0 is the title page, so at least one body page must follow.
        QVERIFY(pages.size() >= 2);
        // The title page ends with today's date in ISO form.
        QCOMPARE(test::firstOutOfOrder(
                     test::squeezed(pages[0]),
                     titlePage +
                         QStringList{u"打印日期:"_s + QDate::currentDate().toString(Qt::ISODate)}),
                 -1);
        const QString text = test::squeezed(pages.mid(1).join(QString()));
        QCOMPARE(test::firstOutOfOrder(text, body), -1);
        for (const QString &gone : absent)
            QVERIFY2(!text.contains(gone), qPrintable(gone));
    }

    // A book of 500 questions: every one once, in order, on numbered pages.
    void longBook()
    {
        test::FixtureBank bank;
        bank.addCourse(u"M1"_s, u"计算机基础"_s);
        bank.addChapter(u"C1"_s, u"第一章"_s, u"M1"_s);
        // All 500 questions and misses are written inside one transaction.
        bank.db().transaction([&] {
            for (int i = 1; i <= 500; ++i) {
                const QString id = u"p%1"_s.arg(i);
                bank.addQuestion(u"C1"_s, id, store::type::single, u"A"_s, 0.5,
                                 u"长题%1号"_s.arg(i));
                // Every miss is on the same page and day, so the order comes only from the bank.
                missed(bank, u"20260301100000"_s, id, u"B"_s, QDate(2026, 3, 1));
            }
        });
        const QString out = m_dir.filePath(u"long.pdf"_s);
        const auto [status, output] = test::bankTool(
            {u"pdf"_s, u"wrong-answers"_s, u"--bank"_s, bank.path(), u"--out"_s, out});
        QVERIFY2(status == 0, qPrintable(output));
        const QStringList pages = test::pdfPages(out);
        // The tool's reported page count includes the title page.
        QVERIFY2(output.contains(u"(%1 pages)"_s.arg(pages.size())), qPrintable(output));
        // The title page is subtracted. With 500 questions the bounds allow 62 to 166 body pages.
        const int bodyPages = int(pages.size()) - 1;
        // Nine lines a question (the question, four options, the answers, the
        // analysis, how often missed): about five questions a page.
        QVERIFY2(bodyPages >= 500 / 8 && bodyPages <= 500 / 3,
                 qPrintable(QString::number(bodyPages)));
        const QString all = test::bodyText(pages);
        // bodyText can record a failure without returning, so stop before the 500-entry
        // comparisons run on bad text.
        if (QTest::currentTestFailed())
            return;
        QStringList questions;
        for (int i = 1; i <= 500; ++i)
            questions << u"%1.【单选题】长题%1号"_s.arg(i);
        QCOMPARE(test::firstOutOfOrder(all, questions), -1);
        // Exactly 500 correct-answer lines means no question was dropped or repeated across page
        // breaks.
        QCOMPARE(all.count(u"正确答案:A"_s), 500);
    }

    void refused_data()
    {
        QTest::addColumn<QStringList>("arguments"); // BANK and OUT stand for the fixture's
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        // Command-line errors exit with 2, and the message names the kind that is valid.
        QTest::newRow("unknown kind")
            << QStringList{u"pdf"_s, u"everything"_s, u"--bank"_s, u"BANK"_s, u"--out"_s, u"OUT"_s}
            << 2 << u"wrong-answers"_s;
        QTest::newRow("no --out") << QStringList{u"pdf"_s, u"wrong-answers"_s, u"--bank"_s,
                                                 u"BANK"_s}
                                  << 2 << u"--out"_s;
        QTest::newRow("unknown course")
            << QStringList{u"pdf"_s,   u"wrong-answers"_s, u"--bank"_s,   u"BANK"_s,
                           u"--out"_s, u"OUT"_s,           u"--course"_s, u"天文"_s}
            << 1 << u"天文"_s;
        // 第一章 exists, but only under 计算机基础, so asking for it under 英语 is refused with exit 1.
        QTest::newRow("chapter of another course")
            << QStringList{u"pdf"_s, u"wrong-answers"_s, u"--bank"_s, u"BANK"_s,      u"--out"_s,
                           u"OUT"_s, u"--course"_s,      u"英语"_s,   u"--chapter"_s, u"第一章"_s}
            << 1 << u"第一章"_s;
        // TEXT becomes a plain text file, which the tool refuses as not a bank.
        QTest::newRow("not a bank") << QStringList{u"pdf"_s,  u"wrong-answers"_s, u"--bank"_s,
                                                   u"TEXT"_s, u"--out"_s,         u"OUT"_s}
                                    << 1 << u"不是题库"_s;
    }
    void refused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, says);
        test::FixtureBank bank;
        fillBook(bank);
        const QString out = m_dir.filePath(u"refused.pdf"_s);
        const QString text = m_dir.filePath(u"notes.txt"_s);
        test::writeFile(text, "not a bank");
        // The placeholders are swapped for this fixture's paths before the run.
        arguments.replaceInStrings(u"BANK"_s, bank.path());
        arguments.replaceInStrings(u"OUT"_s, out);
        arguments.replaceInStrings(u"TEXT"_s, text);
        const auto [exit, output] = test::bankTool(arguments);
        QCOMPARE(exit, status);
        QVERIFY2(output.contains(says), qPrintable(output));
        QVERIFY(!QFileInfo::exists(out));
    }
};

CORVASSE_TEST_CLASS(PdfToolTest)

#include "tst_pdf_tool.moc"
