// The exam report, the progress report and the printable mock paper: what
// each holds, read from a fixture bank, and each put on paper and read back
// from its PDF as text.

#include "exam/exam_builder.h"
#include "paper/exam_report.h"
#include "paper/mock_paper.h"
#include "paper/progress_report.h"
#include "plan/mastery.h"
#include "records/curve.h"
#include "store/answer_layer.h"
#include "store/notes.h"
#include "store/page_records.h"
#include "support/fixture_bank.h"
#include "support/pdf_text.h"
#include "support/test_main.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

// Page id under which the fixture records its answers and summary; examReport must be given this
// same string to find them.
const QString examPage = u"20260314090000"_s;
// Print date handed to the report documents; their title pages are checked for it in
// year-month-day form.
const QDate printed(2026, 3, 15);

// Course M1 "计算机基础" with paper P1 "期中试卷" of four questions, sat as
// page examPage: x1 right (marked 没把握), x2 multiple choice answered BC
// for BD, x3 left unanswered, x4 answered C for A (没把握, with a note).
void examFixture(const test::FixtureBank &bank)
{
    bank.addCourse(u"M1"_s, u"计算机基础"_s);
    // Paper P1 belongs to course M1, which is how the report finds both the course name and the
    // paper name for the page.
    bank.addChapter(u"P1"_s, u"期中试卷"_s, u"M1"_s, u"2"_s);
    // Question scores 0.5, 1, 0.5 and 0.5 add up to the full score of 2.5 that the report is
    // expected to give.
    bank.addQuestion(u"P1"_s, u"x1"_s, u"1"_s, u"A"_s, 0.5, u"中央处理器的英文缩写是"_s);
    bank.addQuestion(u"P1"_s, u"x2"_s, u"2"_s, u"BD"_s, 1, u"下列属于输入设备的有"_s);
    bank.addQuestion(u"P1"_s, u"x3"_s, u"3"_s, u"B"_s, 0.5, u"内存断电后数据仍然保留"_s);
    bank.addQuestion(u"P1"_s, u"x4"_s, u"1"_s, u"A"_s, 0.5, u"一个字节由几位二进制数组成"_s);
    // The two flags are answered and right: x1 is answered and right, x2 and x4 are answered but
    // wrong, and x3 is neither. Only x1 earns its 0.5, which is why the expected score is 0.5.
    bank.addAnswer(examPage, u"x1"_s, u"A"_s, true, true, 0.5);
    bank.addAnswer(examPage, u"x2"_s, u"BC"_s, true, false, 1);
    bank.addAnswer(examPage, u"x3"_s, store::unansweredText, false, false, 0.5);
    bank.addAnswer(examPage, u"x4"_s, u"C"_s, true, false, 0.5);
    // Sets options B and C on x2's page row to match the given answer BC. Against the right answer
    // BD this should give per-option marks of B right, C wrong and D missed.
    bank.db().exec(u"update test_page set p_b=1, p_c=1 where p_id='x2'"_s);
    // Must run after the answers are added, because pageFigures reads them. Without this summary
    // the page has no report: aPageWithoutResultHasNoReport records answers only and gets found ==
    // false.
    store::writeSummary(bank.db(), examPage, store::pageFigures(bank.db(), examPage), u"12分5秒"_s,
                        u"模拟考试"_s);
    // Marks x1 and x4 as unsure. x1 is right but unsure, so it is counted as lucky (r.lucky == 1);
    // x4 is wrong and unsure, so its entry in the report is flagged unsure.
    store::writeConfidence(bank.db(), examPage, u"x1"_s, true);
    store::writeConfidence(bank.db(), examPage, u"x4"_s, true);
    // Times are in milliseconds. x4's 200000 ms is far above the others' 20000–30000 ms, which is
    // why the time review is expected to name 第4题.
    store::addQuestionTimes(bank.db(), examPage,
                            {{u"x1"_s, 20000, 1}, {u"x2"_s, 30000, 1}, {u"x3"_s, 25000, 1}, {u"x4"_s, 200000, 2}});
    // The note is attached to x4, the one wrong question that should print a note under its
    // analysis.
    store::setNote(bank.db(), u"x4"_s, u"八位一字节,记住!"_s, QDateTime(printed, QTime(8, 0)));
}

// Writes the document as a PDF and gives its pages as text.
QStringList pdfPagesOf(const paper::PaperDocument &doc, int *pagesWritten = nullptr)
{
    // The folder is removed when this function returns, so the PDF has to be read before then, in
    // the return statement.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"doc.pdf"_s);
    const paper::PaperResult result = paper::writePdf(doc, path);
    // qFail records the failure but does not leave this helper; the pages are still read, and the
    // calling test sees whatever text they hold.
    if (!result.ok)
        QTest::qFail(qPrintable(u"writePdf failed: "_s + result.error), __FILE__, __LINE__);
    // The count is optional; callers that pass null only get the pages.
    if (pagesWritten)
        *pagesWritten = result.pages;

    return test::pdfPages(path);
}

// Joins the ids with spaces so that an order of questions compares as one string, e.g. "f2 f4 f3
// f1".
QString idsOf(const QList<paper::PaperQuestion> &questions)
{
    QStringList ids;
    for (const paper::PaperQuestion &q : questions)
        ids.append(q.id);
    return ids.join(u' ');
}

} // namespace

class ExamReportTest : public QObject
{
    Q_OBJECT

private slots:
    // Figures traced from the fixture: 1 right (x1), score 0.5 of a full 2.5.
    void holdsTheWrongQuestionsAndFigures()
    {
        test::FixtureBank bank;
        examFixture(bank);
        const paper::ExamReport r = paper::examReport(bank.db(), examPage);
        QVERIFY(r.found);
        QCOMPARE(r.course, u"计算机基础"_s);
        QCOMPARE(r.paper, u"期中试卷"_s);
        QCOMPARE(r.kind, u"模拟考试"_s);
        QCOMPARE(r.elapsed, u"12分5秒"_s);
        QCOMPARE(r.figures.right, 1);
        QCOMPARE(r.figures.score, 0.5);
        QCOMPARE(r.figures.full, 2.5);
        QCOMPARE(r.lucky, 1); // x1: right, but not sure

        // Per type, in type order: two single-choice questions (one right),
        // one multiple choice answered wrong, one true/false not answered.
        QCOMPARE(r.perType.size(), 3);
        // Type "1" holds x1 and x4: two questions, one right, score 0.5 from x1, full 0.5 + 0.5 =
        // 1.0.
        QCOMPARE(r.perType[0].type, u"1"_s);
        QCOMPARE(r.perType[0].questions, 2);
        QCOMPARE(r.perType[0].right, 1);
        QCOMPARE(r.perType[0].score, 0.5);
        QCOMPARE(r.perType[0].full, 1.0);
        // Type "2" is x2 alone, answered but wrong. Type "3" is x3, never answered, so its done
        // count is 0.
        QCOMPARE(r.perType[1].done, 1);
        QCOMPARE(r.perType[1].right, 0);
        QCOMPARE(r.perType[2].done, 0);

        // The questions not answered right, in the page's order.
        QCOMPARE(r.wrong.size(), 3);
        // The numbers are positions on the page. x1 (number 1) was answered right, so the list
        // starts at 2.
        QCOMPARE(r.wrong[0].number, 2);
        QCOMPARE(r.wrong[1].number, 3);
        QCOMPARE(r.wrong[2].number, 4);
        const paper::ReportQuestion &multiple = r.wrong[0];
        QCOMPARE(multiple.given, u"BC"_s);
        QCOMPARE(multiple.right, u"BD"_s);
        // Marks are indexed A to D. A was neither given nor right, B was given and right, C was
        // given but not right, and D was right but not given.
        QCOMPARE(multiple.marks[0], store::OptionMark::None);
        QCOMPARE(multiple.marks[1], store::OptionMark::Right);
        QCOMPARE(multiple.marks[2], store::OptionMark::Wrong);
        QCOMPARE(multiple.marks[3], store::OptionMark::Missed);
        const paper::ReportQuestion &unanswered = r.wrong[1];
        QVERIFY(!unanswered.answered);
        QCOMPARE(unanswered.right, u"错"_s); // a true/false answer as the windows show it
        QVERIFY(!unanswered.shown[2]);       // 对 and 错 only
        const paper::ReportQuestion &noted = r.wrong[2];
        QCOMPARE(noted.note, u"八位一字节,记住!"_s);
        QVERIFY(noted.unsure);
        // The same 200000 ms recorded for x4 by addQuestionTimes.
        QCOMPARE(noted.ms, 200000);
        QCOMPARE(noted.analysis, u"解析 x4"_s);
        // The time review names the slow question.
        QVERIFY(!r.timeLines.isEmpty());
        // Joined so the check does not depend on which line of the review names the question.
        QVERIFY(r.timeLines.join(u'\n').contains(u"第4题"_s));
    }

    void newestExamPage_data()
    {
        // Each row is an id and a kind separated by one space; newestExamPage should return the
        // newest exam id, or an empty string.
        QTest::addColumn<QStringList>("pages"); // "id kind", in any order
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList{} << QString();
        // A practice page alone is not an exam, so nothing is found.
        QTest::newRow("practice only") << QStringList{u"20260301080000 章节练习"_s} << QString();
        // The practice page has the newest id but is skipped; of the two exam kinds, the later id
        // wins.
        QTest::newRow("newest exam, not the newest page")
            << QStringList{u"20260301080000 模拟考试"_s, u"20260302080000 随机考试"_s, u"20260303080000 章节练习"_s}
            << u"20260302080000"_s;
        QTest::newRow("a retake counts") << QStringList{u"20260301080000 随机考试"_s, u"20260305080000 重新考试"_s}
                                         << u"20260305080000"_s;
    }
    void newestExamPage()
    {
        QFETCH(QStringList, pages);
        QFETCH(QString, expected);
        test::FixtureBank bank;
        for (const QString &page : pages) {
            const QStringList parts = page.split(u' ');
            // Only page_total rows are written, so the kind column alone decides which pages count
            // as exams.
            bank.db().exec(u"insert into page_total (page_id, p_type) values (?, ?)"_s, {parts[0], parts[1]});
        }
        QCOMPARE(paper::newestExamPage(bank.db()), expected);
    }

    void aPageWithoutResultHasNoReport()
    {
        test::FixtureBank bank;
        examFixture(bank);
        // A page with an answer but no writeSummary call, which makes it an unfinished page.
        bank.addAnswer(u"20260320100000"_s, u"x1"_s, store::unansweredText, false, false, 0.5);
        // An id with no rows at all also gives found == false rather than an empty report.
        QVERIFY(!paper::examReport(bank.db(), u"20260320100000"_s).found);
        QVERIFY(!paper::examReport(bank.db(), u"20990101000000"_s).found);
    }

    void readsBackFromItsPdf()
    {
        test::FixtureBank bank;
        examFixture(bank);
        // The print date goes only to the title page, which is checked for it below.
        const QStringList pages = pdfPagesOf(paper::examReportDocument(paper::examReport(bank.db(), examPage), printed));
        QVERIFY(pages.size() >= 2);
        // The title page: what the report is of, and when it was printed.
        QCOMPARE(test::firstOutOfOrder(pages[0], {u"考试成绩报告"_s, u"计算机基础"_s, u"期中试卷"_s,
                                                  u"2026-03-15"_s}),
                 -1);
        // Body pages are joined so that order checks run across page breaks.
        const QString body = pages.mid(1).join(u'\n');
        QCOMPARE(test::firstOutOfOrder(body, {u"成绩"_s, u"12分5秒"_s, u"各题型得分"_s, u"单选题"_s, u"多选题"_s,
                                              u"判断题"_s, u"用时分析"_s, u"错题与解析"_s}),
                 -1);
        // Each wrong question with its answers, analysis and note, in order.
        QCOMPARE(test::firstOutOfOrder(body, {u"第2题"_s, u"下列属于输入设备的有"_s, u"选对"_s, u"错选"_s, u"漏选"_s,
                                              u"您的答案: BC"_s, u"正确答案: BD"_s, u"解析 x2"_s,
                                              u"第3题"_s, u"内存断电后数据仍然保留"_s, u"未作答"_s, u"正确答案: 错"_s,
                                              u"第4题"_s, u"一个字节由几位二进制数组成"_s, u"没把握"_s,
                                              u"您的答案: C"_s, u"正确答案: A"_s, u"解析 x4"_s,
                                              u"八位一字节,记住!"_s}),
                 -1);
        // The question answered right is not among them.
        QVERIFY(!body.contains(u"中央处理器的英文缩写是"_s));
        // Spaces are removed before the footer check because the extracted footer may contain
        // spaces. The title page is not numbered, so a single body page reads 第1页/共1页.
        QVERIFY(QString(body).remove(u' ').contains(u"第1页/共1页"_s));
    }
};

class MockPaperTest : public QObject
{
    Q_OBJECT

private slots:
    void fixedPaperInTheExamsOrder()
    {
        test::FixtureBank bank;
        // Table order 3 1 2 1: the exam (and the paper) takes the types in turn.
        test::Chapter paper = test::paper(u"P1"_s);
        // With prefix f, ids follow table order: f1 is type 3, f2 type 1, f3 type 2, f4 type 1.
        // Taking the types in turn gives f2 f4 f3 f1.
        bank.fillChapter(u"3121"_s, paper, u"f"_s);
        // 90 is the exam time in minutes; the answer-key test passes 0, which leaves out the time
        // line.
        const paper::MockPaper mock = paper::fixedMockPaper(bank.db(), u"P1"_s, 90);
        QCOMPARE(idsOf(mock.questions), u"f2 f4 f3 f1"_s);
        QCOMPARE(mock.course, u"计算机基础"_s);
        QCOMPARE(mock.name, u"试卷 P1"_s);
        QCOMPARE(mock.fullScore(), 2.5);
        // questions[3] is f1, the true/false question, so its answer prints as 错.
        QCOMPARE(mock.questions[3].answer, u"错"_s);
    }

    void randomPaperIsTheDrawOfItsNumber_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("纯随机") << 1002;  // remainder 0
        QTest::newRow("优先未做题") << 1000; // remainder 1
        QTest::newRow("侧重薄弱") << 1001;  // remainder 2
    }
    // Two papers of ten questions each give a pool of 20, all of which the draw is expected to
    // take.
    void randomPaperIsTheDrawOfItsNumber()
    {
        QFETCH(int, number);
        test::FixtureBank bank;
        bank.fillChapter(u"1111122233"_s, test::paper(u"P1"_s), u"a"_s);
        bank.fillChapter(u"1111222333"_s, test::paper(u"P2"_s), u"b"_s);
        // One answered question in each paper, so the pool holds both done and undone questions
        // for the draw modes to tell apart.
        bank.addAnswer(u"20260101080000"_s, u"a1"_s, u"B"_s, true, false, 0.5);
        bank.addAnswer(u"20260101080000"_s, u"b2"_s, u"A"_s, true, true, 0.5);
        // A dump of every table before the draw, compared after it to show that randomMockPaper
        // writes nothing.
        const QString before = test::tableDump(bank.db());
        const paper::MockPaper mock = paper::randomMockPaper(bank.db(), u"M1"_s, number, 120);
        // Reading the draw writes nothing: no page waits to be continued.
        QCOMPARE(test::tableDump(bank.db()), before);
        QCOMPARE(mock.drawNumber, number);
        QCOMPARE(mock.questions.size(), 20);
        // The same questions in the same order as the exam of that number.
        const exam::ExamPage page =
            exam::buildRandomExam(bank.db(), u"M1"_s, QDateTime(printed, QTime(9, 0)), number);
        QCOMPARE(idsOf(mock.questions),
                 test::columnValues(bank.db(), u"select p_id from test_page where page_id=? order by rowid"_s,
                                    {page.pageId})
                     .join(u' '));
    }

    void partsOf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("parts");
        // The text is a comma list; items are trimmed and may come in any order.
        QTest::newRow("all") << u"questions,sheet,key"_s << int(paper::AllParts);
        QTest::newRow("any order, blanks") << u"key, questions"_s << int(paper::KeyPart | paper::QuestionPart);
        QTest::newRow("one") << u"sheet"_s << int(paper::SheetPart);
        // One unknown name makes the whole result 0, even though "questions" alone would be valid.
        QTest::newRow("unknown") << u"questions,answers"_s << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void partsOf()
    {
        QFETCH(QString, text);
        QFETCH(int, parts);
        QCOMPARE(paper::paperPartsOf(text), parts);
    }

    void eachPartOnPagesOfItsOwn()
    {
        test::FixtureBank bank;
        // "1123" gives f1 and f2 as type 1, f3 as type 2 and f4 as type 3, so they print as
        // questions 1 to 4 in that order.
        bank.fillChapter(u"1123"_s, test::paper(u"P1"_s), u"f"_s);
        // Markup characters in a question print as they stand.
        bank.db().exec(u"update ex_page_id set p_subject_name='下列哪一项是<b>操作系统</b> & 软件' where p_id='f1'"_s);
        const paper::MockPaper mock = paper::fixedMockPaper(bank.db(), u"P1"_s, 90);
        const QStringList pages = pdfPagesOf(paper::mockPaperDocument(mock, paper::AllParts));
        QCOMPARE(pages.size(), 3); // a short paper: one page a part
        // The question paper: its head, then the questions by type, no answers.
        QCOMPARE(test::firstOutOfOrder(pages[0], {u"计算机基础 · 试卷 P1"_s, u"共 4 题,满分 2.5 分"_s,
                                                  u"考试时间 90 分钟"_s, u"一、单选题"_s, u"1. 下列哪一项是<b>操作系统</b> & 软件"_s,
                                                  u"A. 选项A"_s, u"D. 选项D"_s, u"2. 题目 f2"_s, u"二、多选题"_s,
                                                  u"3. 题目 f3"_s, u"三、判断题"_s, u"4. 题目 f4"_s, u"A. 对"_s,
                                                  u"B. 错"_s}),
                 -1);
        // The question paper must not leak answers.
        QVERIFY(!pages[0].contains(u"答案"_s));
        // The answer sheet: boxes per question, 对/错 for true/false.
        QCOMPARE(test::firstOutOfOrder(pages[1], {u"答题卡"_s, u"1. [A] [B] [C] [D]"_s, u"3. [A] [B] [C] [D]"_s,
                                                  u"4. [对] [错]"_s}),
                 -1);
        // The answer sheet has boxes only, no question text.
        QVERIFY(!pages[1].contains(u"下列哪一项是"_s));
        // The key: the answers at a glance, then each with its analysis.
        for (const QString &answer : {u"1. A"_s, u"2. A"_s, u"3. BD"_s, u"4. 错"_s})
            QVERIFY2(pages[2].contains(answer), qPrintable(answer));
        QCOMPARE(test::firstOutOfOrder(pages[2], {u"答案与解析"_s, u"1. 【答案】A"_s, u"解析 f1"_s, u"2. 【答案】A"_s,
                                                  u"解析 f2"_s, u"3. 【答案】BD"_s, u"解析 f3"_s, u"4. 【答案】错"_s,
                                                  u"解析 f4"_s}),
                 -1);
    }

    void aLongPaperKeepsItsPartsApart()
    {
        test::FixtureBank bank;
        QString types;
        // 180 questions, 60 of each type.
        for (int i = 0; i < 60; ++i)
            types += u"123"_s;
        bank.fillChapter(types, test::paper(u"P1"_s), u"g"_s);
        // Draw number 1002 with a 120-minute limit.
        const paper::MockPaper mock = paper::randomMockPaper(bank.db(), u"M1"_s, 1002, 120);
        QCOMPARE(mock.questions.size(), 160); // the blueprint: 60 + 40 + 60
        int written = 0;
        const QStringList pages = pdfPagesOf(paper::mockPaperDocument(mock, paper::AllParts), &written);
        QCOMPARE(pages.size(), written);
        QVERIFY2(pages.size() > 6, qPrintable(QString::number(pages.size())));
        // Each index is the first page carrying that part's heading, or -1 if none does.
        int sheet = -1, key = -1;
        for (int i = 0; i < pages.size(); ++i) {
            if (sheet < 0 && pages[i].contains(u"答题卡"_s))
                sheet = i;
            if (key < 0 && pages[i].contains(u"答案与解析"_s))
                key = i;
        }
        // sheet > 0 puts the question paper first; key > sheet puts the key after the sheet.
        QVERIFY(sheet > 0);
        QVERIFY(key > sheet);
        // The last question ends the question paper before the sheet's page,
        // and the key begins after the sheet's last box.
        QVERIFY(pages.mid(0, sheet).join(u'\n').contains(u"160. 题目"_s));
        // The sheet's pages, from sheet up to key, end with the last question's true/false boxes.
        QVERIFY(pages.mid(sheet, key - sheet).join(u'\n').contains(u"160. [对] [错]"_s));
        // The key's pages carry no sheet boxes, so no part spills into another.
        QVERIFY(!pages.mid(key).join(u'\n').contains(u"[对]"_s));
        // Numbering runs over the whole document, so the last page's total equals the number of
        // pages read back.
        QVERIFY(QString(pages.last()).remove(u' ').contains(u"第%1页/共%1页"_s.arg(pages.size())));
    }

    void onlyThePartsAskedFor()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"12"_s, test::paper(u"P1"_s), u"f"_s);
        // Time 0, so the paper states no exam time.
        const paper::MockPaper mock = paper::fixedMockPaper(bank.db(), u"P1"_s, 0);
        const QString key = pdfPagesOf(paper::mockPaperDocument(mock, paper::KeyPart)).join(u'\n');
        QVERIFY(key.contains(u"答案与解析"_s));
        QVERIFY(!key.contains(u"答题卡"_s));
        QVERIFY(!key.contains(u"考试时间"_s)); // no time given, none said
    }
};

class ProgressReportTest : public QObject
{
    Q_OBJECT

private slots:
    // The course may be given by name or id; an empty string asks for every course, and an unknown
    // one gives no courses.
    void coursesAsAskedFor_data()
    {
        QTest::addColumn<QString>("course");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("every course") << QString() << QStringList{u"计算机基础"_s, u"数据库"_s};
        QTest::newRow("by name") << u"数据库"_s << QStringList{u"数据库"_s};
        QTest::newRow("by id") << u"M1"_s << QStringList{u"计算机基础"_s};
        QTest::newRow("unknown") << u"化学"_s << QStringList{};
    }
    void coursesAsAskedFor()
    {
        QFETCH(QString, course);
        QFETCH(QStringList, names);
        test::FixtureBank bank;
        // The default chapter fill puts course M1 (计算机基础) in the bank; M2 is added with no
        // chapters.
        bank.fillChapter(u"1123"_s);
        bank.addCourse(u"M2"_s, u"数据库"_s);
        const paper::ProgressReport r = paper::progressReport(bank.db(), printed, course);
        QStringList got;
        for (const paper::CourseProgress &c : r.courses)
            got.append(c.name);
        QCOMPARE(got, names);
        if (names.contains(u"计算机基础"_s))
            QCOMPARE(r.courses[0].grid.size(), plan::masteryGrid(bank.db(), u"M1"_s).size());
    }

    void readsBackWithItsCurve()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"1123"_s);
        // A second chapter of two questions that is never answered, expected to show 未做 0/2.
        bank.fillChapter(u"11"_s, {u"C2"_s, u"第二章"_s, u"1"_s}, u"s"_s);
        // Two pages of chapter one: the first half right, the second all right.
        for (const auto &[page, right] : {std::pair{u"20260310080000"_s, false}, std::pair{u"20260311080000"_s, true}}) {
            for (const QString &q : {u"q1"_s, u"q2"_s})
                store::recordAnswer(bank.db(), {page, q, {true}, u"A"_s, right || q == u"q1"_s, QDate(), false});
            // One summary per page, so the report counts 2 pages and its curve has 2 points.
            store::writeSummary(bank.db(), page, store::pageFigures(bank.db(), page), u"1分"_s, u"章节练习"_s);
        }
        const paper::ProgressReport r = paper::progressReport(bank.db(), printed);
        QCOMPARE(r.pages, 2);
        QCOMPARE(r.curve.size(), 2);
        // The curve picture is drawn separately and passed into the document together with the
        // pass percentage.
        const QImage curve = records::curvePicture(r.curve, r.passPercent);
        QVERIFY(!curve.isNull());
        QTemporaryDir dir;
        const QString path = dir.filePath(u"progress.pdf"_s);
        QVERIFY(paper::writePdf(paper::progressReportDocument(r, curve), path).ok);
        const QStringList pages = test::pdfPages(path);
        QCOMPARE(test::firstOutOfOrder(pages[0], {u"学习进度报告"_s, u"计算机基础"_s, u"2026-03-15"_s}), -1);
        const QString body = pages.mid(1).join(u'\n');
        QCOMPARE(test::firstOutOfOrder(body, {u"学习曲线"_s, u"共 2 次"_s, u"计算机基础"_s, u"考试准备"_s,
                                              u"预计得分"_s, u"掌握情况"_s, u"章节/试卷"_s, u"第一章"_s, u"2/4"_s,
                                              u"第二章"_s, u"未做 0/2"_s}),
                 -1);
        // The curve is in the file as a picture.
        const QStringList images = test::pdfTool(u"pdfimages"_s, {u"-list"_s, path}).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(images.size(), 3); // two heading lines, then one picture
    }

    // With no finished pages the curve is empty. A null image is then passed, and the document
    // carries no pictures.
    void noPagesNoCurve()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"12"_s);
        const paper::ProgressReport r = paper::progressReport(bank.db(), printed);
        QVERIFY(r.curve.isEmpty());
        const paper::PaperDocument doc = paper::progressReportDocument(r, QImage());
        QVERIFY(doc.images.isEmpty());
        const QString body = pdfPagesOf(doc).mid(1).join(u'\n');
        QVERIFY(body.contains(u"还没有完成的练习或考试"_s));
        // Only the first 12 characters are compared, so a long message wrapped onto another line
        // still matches.
        QVERIFY(body.contains(QString::fromUtf16(plan::noReadinessText).left(12)));
    }
};

// Registers each of the three classes with the shared test runner.
CORVASSE_TEST_CLASS(ExamReportTest)
CORVASSE_TEST_CLASS(MockPaperTest)
CORVASSE_TEST_CLASS(ProgressReportTest)

#include "tst_paper_docs.moc"
