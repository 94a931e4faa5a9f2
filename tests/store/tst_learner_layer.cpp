// The learner's own layer kept by question id: notes and problem reports
// outlive a new text of the question and a re-import; the option marks of a
// multiple-choice question; the export of the reports for the publisher.

#include "platform/database.h"
#include "store/bank_io.h"
#include "store/bank_package.h"
#include "store/bank_update.h"
#include "store/notes.h"
#include "store/option_marks.h"
#include "store/problem_reports.h"
#include "support/files.h"
#include "support/fixture_bank.h"
#include "support/hostile_text.h"
#include "support/test_main.h"
#include "support/update_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

const QDateTime noon(QDate(2026, 3, 14), QTime(12, 0));

// The reports of a CSV export as rows of cells, quotes undone by a reading
// that knows no more than RFC 4180.
QList<QStringList> csvRows(const QByteArray &bytes)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    // The export starts with the three bytes of a UTF-8 byte order mark (the test checks for
    // them), so those bytes are dropped before the text is decoded.
    const QString text = QString::fromUtf8(bytes.mid(3));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote character; the second one is
            // skipped so it cannot close the cell.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += c;
                ++i;
            } else if (c == u'"') {
                // A single quote ends the quoted part but not the cell: anything after it, up to
                // the next comma or CRLF, is still added to the same cell.
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            // An opening quote is not kept in the cell; it only switches on quoted reading, in
            // which commas and line breaks are ordinary text.
            quoted = true;
        } else if (c == u',') {
            // A comma outside quotes ends the cell; an empty cell between two commas comes out as
            // an empty string.
            row.append(cell);
            cell.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row.append(cell);
            rows.append(row);
            row.clear();
            cell.clear();
            ++i;
        } else {
            cell += c;
        }
    }
    // A last row not ended by CRLF is never appended, nor is its unfinished cell. The row counts
    // below therefore also prove that every exported row, the last one included, ends in CRLF.
    return rows;
}

} // namespace

class LearnerLayerTest : public QObject
{
    Q_OBJECT

private slots:
    void noteIsKeptChangedAndRemoved()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"12"_s);
        // A question without a note reads as an empty string, not as an error.
        QCOMPARE(store::noteOf(bank.db(), u"q1"_s), QString());
        store::setNote(bank.db(), u"q1"_s, u"先看题干中的“不”字"_s, noon);
        store::setNote(bank.db(), u"q2"_s, u"BD 两项"_s, noon);
        QCOMPARE(store::noteOf(bank.db(), u"q1"_s), u"先看题干中的“不”字"_s);
        // Setting a note again replaces the text and also the changed time, which comes from the
        // caller's time argument and not from the clock.
        store::setNote(bank.db(), u"q1"_s, u"改过的笔记"_s, noon.addDays(1));
        QCOMPARE(store::noteOf(bank.db(), u"q1"_s), u"改过的笔记"_s);
        // The changed time is stored as text to the second, so a day after the fixed noon reads as
        // the next day's noon.
        QCOMPARE(bank.db().scalar(u"select changed from question_note where p_id='q1'"_s).toString(),
                 u"2026-03-15 12:00:00"_s);
        // Only ids that have a note appear in the hash: q9 has none and is absent rather than
        // mapped to an empty string.
        QCOMPARE(store::notesOf(bank.db(), {u"q1"_s, u"q2"_s, u"q9"_s}),
                 (QHash<QString, QString>{{u"q1"_s, u"改过的笔记"_s}, {u"q2"_s, u"BD 两项"_s}}));
        // Blanks only: the note goes.
        store::setNote(bank.db(), u"q1"_s, u" \n\t "_s, noon);
        // A note of only spaces, newlines and tabs deletes its row instead of storing the blanks,
        // so the question counts as having no note.
        QCOMPARE(bank.db().scalar(u"select count(*) from question_note where p_id='q1'"_s).toInt(), 0);
        QCOMPARE(store::notesOf(bank.db(), {u"q1"_s}), (QHash<QString, QString>{}));
    }

    // A note written, changed or removed and a report made count as changes
    // of the learner's records, so that the automatic backup copies them.
    void notesAndReportsCountAsChangesOfTheRecords()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"1"_s);
        // The counter is only compared before and after each step, so each check needs only that
        // it grows, not by how much.
        const auto changes = [&bank] { return bank.db().scalar(u"select n from records_changes"_s).toInt(); };
        int before = changes();
        store::setNote(bank.db(), u"q1"_s, u"笔记"_s, noon);
        QVERIFY(changes() > before);
        before = changes();
        store::setNote(bank.db(), u"q1"_s, u"改过"_s, noon);
        QVERIFY(changes() > before);
        before = changes();
        // Removing a note with an empty text is also a change of the records, the same as writing
        // one.
        store::setNote(bank.db(), u"q1"_s, QString(), noon);
        QVERIFY(changes() > before);
        before = changes();
        // The fields are question id, reason, text, bank date and whether the question is left out
        // of the statistics; the report time is the separate argument.
        store::addReport(bank.db(), {u"q1"_s, u"其他"_s, {}, {}, false}, noon);
        QVERIFY(changes() > before);
    }

    void hostileNotesAreKeptAsTyped_data()
    {
        // One row per text from test::hostileTexts, under that text's own name.
        QTest::addColumn<QString>("text");
        for (const test::HostileText &h : test::hostileTexts())
            QTest::newRow(h.name) << h.text;
    }

    void hostileNotesAreKeptAsTyped()
    {
        QFETCH(QString, text);
        test::FixtureBank bank;
        bank.fillChapter(u"1"_s);
        // The schema is taken before the note is written and compared after it: the note must be
        // stored as data, read back character for character, and leave the tables as they were.
        const QStringList schema = test::schemaOf(bank.db());
        store::setNote(bank.db(), u"q1"_s, text, noon);
        QCOMPARE(store::noteOf(bank.db(), u"q1"_s), text);
        QCOMPARE(test::schemaOf(bank.db()), schema);
    }

    // The learner's layer is kept by the question's id: a new text of the
    // question (as a bank update writes it) and a re-import of the questions
    // keep the notes and reports on it.
    void notesAndReportsOutliveNewTextsAndReimports()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"12"_s);
        store::setNote(bank.db(), u"q2"_s, u"多选题要看全"_s, noon);
        store::addReport(bank.db(), {u"q2"_s, u"答案有误"_s, u"应为 BC"_s, u"2026-01-01"_s, true}, noon);

        // Publisher columns of q2 are rewritten directly. The note and the report, kept by p_id,
        // must not follow the text.
        bank.db().exec(u"update ex_page_id set p_subject_name='新的题干', p_anwser='BC', p_anwser_memo='旧解析'"
                       " where p_id='q2'"_s);
        QCOMPARE(store::noteOf(bank.db(), u"q2"_s), u"多选题要看全"_s);
        QCOMPARE(store::reportCount(bank.db(), u"q2"_s), 1);

        // The bank's questions written out and read in again, once as they
        // are and once with a corrected analysis: updated in place, same ids.
        const QByteArray exported = store::exportQuestions(bank.db(), store::FileFormat::Csv);
        // A copy of the export that differs only in q2's analysis, the one row that carries it.
        QByteArray changed = exported;
        changed.replace("旧解析", "新解析");
        // The unchanged export goes in first, then the changed one. Only q2's row differs, so
        // exactly one question is updated and no new one appears under another id.
        store::importQuestions(bank.db(), store::parseQuestionFile(exported, u"q.csv"_s).records);
        const store::ParsedFile parsed = store::parseQuestionFile(changed, u"q.csv"_s);
        QVERIFY(parsed.problems.isEmpty());
        QCOMPARE(store::importQuestions(bank.db(), parsed.records).questionsUpdated, 1);
        QCOMPARE(bank.db().scalar(u"select p_anwser_memo from ex_page_id where p_id='q2'"_s).toString(), u"新解析"_s);
        QCOMPARE(store::noteOf(bank.db(), u"q2"_s), u"多选题要看全"_s);
        QCOMPARE(store::reportCount(bank.db(), u"q2"_s), 1);
        // A question file with the publisher's ids updates the question in place.
        const store::ParsedFile withId = store::parseQuestionFile(
            "id,course,chapter,type,stem,a,b,c,d,answer\nq2,计算机基础,第一章,多选,第三版题干,甲,乙,丙,丁,BD\n",
            u"q.csv"_s);
        QVERIFY(withId.problems.isEmpty());
        store::importQuestions(bank.db(), withId.records);
        QCOMPARE(bank.db().scalar(u"select p_subject_name from ex_page_id where p_id='q2'"_s).toString(),
                 u"第三版题干"_s);
        QCOMPARE(store::noteOf(bank.db(), u"q2"_s), u"多选题要看全"_s);
        // The course's note list then shows the one note under the new stem, because the stem is
        // read from the question at the time of the call.
        QCOMPARE(store::courseNotes(bank.db(), u"M1"_s).size(), 1);
        QCOMPARE(store::courseNotes(bank.db(), u"M1"_s).first().stem, u"第三版题干"_s);
        QCOMPARE(store::reportCount(bank.db(), u"q2"_s), 1);
    }

    // A bank update replaces the publisher's tables: a note and a report on
    // a question it changes, and on one it retires, stay as they were.
    void notesAndReportsOutliveABankUpdate()
    {
        QTemporaryDir dir;
        test::FixtureBank master;
        // The master bank, filled as the newer version, is written as a package whose file name
        // comes from its bank date, and that package is applied to an older bank.
        test::update::fillVersionTwo(master);
        const QString package = dir.path() + u"/"_s + store::packageFileName(u"2026-02-01"_s);
        store::writePackage(master.path(), package, u"2026-02-01"_s);
        test::FixtureBank bank;
        test::update::fillVersionOne(bank);
        test::update::addHistory(bank);
        // e2 is a question the package retires, so this note must survive its question leaving the
        // bank.
        store::setNote(bank.db(), u"q1"_s, u"第一版就有的笔记"_s, noon);
        store::setNote(bank.db(), u"e2"_s, u"退役题的笔记"_s, noon);
        store::addReport(bank.db(), {u"q1"_s, u"答案有误"_s, u"第一版答案"_s, u"2026-01-01"_s, true}, noon);
        // A full dump of both tables is taken before the update; after it the dump must match
        // exactly, not just still contain the two notes.
        const QString notes = test::tableDump(bank.db(), {u"question_note"_s, u"question_report"_s});

        store::applyPackage(bank.db(), package, noon.addDays(1));
        QCOMPARE(bank.db().scalar(u"select p_subject_name from ex_page_id where p_id='q1'"_s).toString(),
                 test::update::changedStem);
        QCOMPARE(test::tableDump(bank.db(), {u"question_note"_s, u"question_report"_s}), notes);
        QCOMPARE(store::noteOf(bank.db(), u"q1"_s), u"第一版就有的笔记"_s);
    }

    void notesOfACourseInQuestionOrder()
    {
        test::FixtureBank bank;
        // Chapter questions q1 to q3, then a paper question p1, both in course M1; x1 belongs to
        // another course.
        bank.fillChapter(u"123"_s);
        bank.fillChapter(u"1"_s, test::paper(u"P1"_s), u"p"_s);
        bank.addCourse(u"M2"_s, u"另一门"_s);
        bank.addChapter(u"C9"_s, u"别的章"_s, u"M2"_s);
        bank.addQuestion(u"C9"_s, u"x1"_s, u"1"_s, u"A"_s, 1);
        // Notes are written out of question order and include x1 from the other course, so the
        // order and the filter both come from courseNotes.
        for (const QString &id : {u"p1"_s, u"q3"_s, u"x1"_s, u"q1"_s})
            store::setNote(bank.db(), id, u"笔记 "_s + id, noon);
        QStringList ids;
        for (const store::NoteEntry &note : store::courseNotes(bank.db(), u"M1"_s))
            ids.append(note.pId);
        // Chapter questions come before the paper's, each in question order, and x1 is left out.
        QCOMPARE(ids, (QStringList{u"q1"_s, u"q3"_s, u"p1"_s}));
        const store::NoteEntry first = store::courseNotes(bank.db(), u"M1"_s).first();
        QCOMPARE(first.chapterName, u"第一章"_s);
        QCOMPARE(first.typeName, u"单选题"_s);
        QCOMPARE(first.note, u"笔记 q1"_s);
        // The changed time is shown to the minute, though it is stored to the second.
        QCOMPARE(first.changed, u"2026-03-14 12:00"_s);
    }

    void optionMarks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("picked");
        // Example "missed and wrong": answer ACE, picked CD. A is in the answer but not picked
        // (M), B is in neither (.), C is in both (R), D is picked but wrong (W), E is missed (M),
        // F is in neither (.).
        QTest::addColumn<QString>("marks"); // per option A-F: R 选对, M 漏选, W 错选, . none
        QTest::newRow("all right") << u"BD"_s << u"BD"_s << u".R.R.."_s;
        QTest::newRow("one missed") << u"BD"_s << u"B"_s << u".R.M.."_s;
        QTest::newRow("one wrong") << u"BD"_s << u"ABD"_s << u"WR.R.."_s;
        QTest::newRow("missed and wrong") << u"ACE"_s << u"CD"_s << u"M.RWM."_s;
        QTest::newRow("all wrong") << u"AB"_s << u"CDEF"_s << u"MMWWWW"_s;
        QTest::newRow("F counts") << u"AF"_s << u"F"_s << u"M....R"_s;
        // With nothing picked no option is marked, not even the answer's options as missed.
        QTest::newRow("nothing picked marks nothing") << u"BD"_s << u""_s << u"......"_s;
    }

    void optionMarks()
    {
        QFETCH(QString, answer);
        QFETCH(QString, picked);
        QFETCH(QString, marks);
        // All six ticks start false; only the picked letters are set.
        store::Ticks ticks{};
        for (const QChar letter : picked)
            ticks[size_t(letter.unicode() - u'A')] = true;
        QString found;
        for (const store::OptionMark mark : store::optionMarks(answer, ticks)) {
            const QString text = store::optionMarkText(mark);
            // The marks are compared by their shown Chinese text; any other text, such as no mark,
            // becomes a dot.
            found += text == u"选对"_s ? u'R' : text == u"漏选"_s ? u'M' : text == u"错选"_s ? u'W' : u'.';
        }
        QCOMPARE(found, marks);
    }

    void reportsExportForThePublisher()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"12"_s);
        // The stem is made to read as a spreadsheet formula, to show how the CSV export treats a
        // cell that begins with an equals sign.
        bank.db().exec(u"update ex_page_id set p_subject_name='=HYPERLINK(\"http://x\")' where p_id='q1'"_s);
        // The text starts with a minus sign and holds a newline and a comma, so the one cell needs
        // both quoting and the formula guard.
        store::addReport(bank.db(), {u"q1"_s, u"题目有歧义"_s, u"-1 分?\n第二行, 有逗号"_s, u"2026-01-01"_s, false},
                         noon);
        // A reason outside the known list and a text starting with @.
        store::addReport(bank.db(), {u"q2"_s, u"不在列表中"_s, u"@cmd"_s, u"2026-01-01"_s, true}, noon.addSecs(60));
        // A report on a question the bank no longer holds keeps its id.
        store::addReport(bank.db(), {u"gone"_s, u"内容过时"_s, u"+1"_s, u"2025-12-01"_s, false}, noon.addSecs(120));

        // The CSV export must begin with the UTF-8 byte order mark, which csvRows then drops.
        const QByteArray csv = store::exportReports(bank.db(), store::FileFormat::Csv);
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> rows = csvRows(csv);
        // One header row plus one row per report, including the report on a question that is gone.
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], (QStringList{u"题目编号"_s, u"课程"_s, u"章节或试卷"_s, u"题型"_s, u"题干"_s, u"题库答案"_s,
                                       u"问题"_s, u"说明"_s, u"题库日期"_s, u"报告时间"_s}));
        // Cells starting with =, -, @ or + get a leading apostrophe. The quoted text keeps its
        // newline and comma in a single cell.
        QCOMPARE(rows[1], (QStringList{u"q1"_s, u"计算机基础"_s, u"第一章"_s, u"单选题"_s,
                                       u"'=HYPERLINK(\"http://x\")"_s, u"A"_s, u"题目有歧义"_s,
                                       u"'-1 分?\n第二行, 有逗号"_s, u"2026-01-01"_s, u"2026-03-14 12:00:00"_s}));
        // The unknown reason is exported as 其他.
        QCOMPARE(rows[2][6], u"其他"_s);
        QCOMPARE(rows[2][7], u"'@cmd"_s);
        // For the missing question the id is kept but the course cell is empty, since nothing in
        // the bank can be joined to it.
        QCOMPARE(rows[3].mid(0, 2), (QStringList{u"gone"_s, QString()}));
        QCOMPARE(rows[3][7], u"'+1"_s);

        const QJsonArray items =
            QJsonDocument::fromJson(store::exportReports(bank.db(), store::FileFormat::Json))[u"reports"_s].toArray();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0][u"id"_s].toString(), u"q1"_s);
        // JSON is not a spreadsheet: texts as they are.
        QCOMPARE(items[0][u"stem"_s].toString(), u"=HYPERLINK(\"http://x\")"_s);
        // The unknown reason is mapped to 其他 in JSON as well; only the apostrophe guard is
        // CSV-only.
        QCOMPARE(items[1][u"reason"_s].toString(), u"其他"_s);
        QCOMPARE(items[2][u"bank_date"_s].toString(), u"2025-12-01"_s);
    }

    // Only the questions of a report marked 不计入我的统计 are left out.
    void countedConditionLeavesOutExcludedQuestions()
    {
        test::FixtureBank bank;
        // Four questions q1 to q4, all in one chapter.
        bank.fillChapter(u"1111"_s);
        store::addReport(bank.db(), {u"q1"_s, u"答案有误"_s, {}, {}, true}, noon);
        store::addReport(bank.db(), {u"q2"_s, u"错别字"_s, {}, {}, false}, noon);
        store::addReport(bank.db(), {u"q3"_s, u"错别字"_s, {}, {}, false}, noon);
        store::addReport(bank.db(), {u"q3"_s, u"答案有误"_s, {}, {}, true}, noon);
        // countedCondition gives an SQL fragment on the column expression passed in. q1 is out
        // because of its excluding report. q3 is out too: one excluding report is enough, even
        // beside one that does not exclude. q2 has only a non-excluding report and stays in, as
        // does q4, which has no report.
        QCOMPARE(test::columnValues(bank.db(), u"select c.p_id from ex_page_id c where "_s +
                                                   store::countedCondition(u"c.p_id"_s) + u" order by c.p_id"_s),
                 (QStringList{u"q2"_s, u"q4"_s}));
    }
};

CORVASSE_TEST_CLASS(LearnerLayerTest)
#include "tst_learner_layer.moc"
