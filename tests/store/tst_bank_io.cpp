// Question files in and out: the format's checks, encodings, updating in
// place, the round trip, failures and hostile texts.

#include "platform/database.h"
#include "platform/text_cells.h"
#include "store/bank.h"
#include "store/bank_io.h"
#include "support/fixture_bank.h"
#include "support/hostile_text.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

const QByteArray header = "course,chapter,kind,type,stem,a,b,c,d,e,f,answer,explanation,score\n";

store::ParsedFile parseCsv(const QByteArray &rows)
{
    return store::parseQuestionFile(header + rows, u"questions.csv"_s);
}

int count(const test::FixtureBank &bank, const QString &statement)
{
    return bank.db().scalar(statement).toInt();
}

} // namespace

class BankIoTest : public QObject
{
    Q_OBJECT

private slots:
    void badRowsAreReportedWithTheirLine_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("reason");
        QTest::newRow("type") << QByteArray("课程,一,练习,填空,题干,甲,乙,,,,,A,,0.5") << u"未知的题型: 填空"_s;
        QTest::newRow("kind") << QByteArray("课程,一,复习,单选,题干,甲,乙,,,,,A,,0.5") << u"未知的类别: 复习"_s;
        QTest::newRow("no stem") << QByteArray("课程,一,练习,单选, ,甲,乙,,,,,A,,0.5") << u"缺少题干"_s;
        QTest::newRow("no course") << QByteArray(",一,练习,单选,题干,甲,乙,,,,,A,,0.5") << u"缺少课程名称"_s;
        QTest::newRow("answer not an option") << QByteArray("课程,一,练习,单选,题干,甲,乙,,,,,C,,0.5")
                                              << u"答案 C 不在选项中"_s;
        QTest::newRow("answer not a letter") << QByteArray("课程,一,练习,多选,题干,甲,乙,,,,,AZ,,1")
                                             << u"答案 AZ 不是A-F的字母"_s;
        QTest::newRow("two answers for one") << QByteArray("课程,一,练习,单选,题干,甲,乙,,,,,AB,,0.5")
                                             << u"单选题和判断题只能有一个答案"_s;
        QTest::newRow("true/false with C") << QByteArray("课程,一,练习,判断,题干,对,错,也许,,,,A,,0.5")
                                           << u"判断题不能有C-F选项"_s;
        QTest::newRow("score") << QByteArray("课程,一,练习,单选,题干,甲,乙,,,,,A,,半分") << u"分值不是数字: 半分"_s;
        QTest::newRow("too long") << QByteArray("课程,") + QString(51, u'章').toUtf8() +
                                         QByteArray(",练习,单选,题干,甲,乙,,,,,A,,0.5")
                                  << u"章节或试卷名称超过50个字"_s;
    }
    void badRowsAreReportedWithTheirLine()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, reason);
        const store::ParsedFile parsed = parseCsv("课程,一,练习,单选,好的题,甲,乙,,,,,A,,0.5\n" + row + '\n');
        QVERIFY(parsed.error.isEmpty());
        QCOMPARE(parsed.records.size(), 1);
        QCOMPARE(parsed.problems.size(), 1);
        QCOMPARE(parsed.problems[0].line, 3);
        QCOMPARE(parsed.problems[0].reason, reason);
    }

    void missingColumnsOrAnEmptyFile()
    {
        QVERIFY(store::parseQuestionFile("course,chapter,stem\n", u"q.csv"_s).error.contains(u"type"_s));
        QVERIFY(!store::parseQuestionFile("", u"q.csv"_s).error.isEmpty());
        QVERIFY(!store::parseQuestionFile("{not json", u"q.json"_s).error.isEmpty());
    }

    void encodingsAndSeparatorsGiveTheSameQuestions()
    {
        const QString text = u"课程\t章节\t题型\t题干\t选项A\t选项B\t答案\n计算机\t第一章\t判断\t内存是易失的\t\t\t对\n"_s;
        const store::ParsedFile gbk = store::parseQuestionFile(platform::toGbk(text), u"q.txt"_s);
        const store::ParsedFile utf8 = store::parseQuestionFile("\xEF\xBB\xBF" + text.toUtf8(), u"q.csv"_s);
        for (const store::ParsedFile *parsed : {&gbk, &utf8}) {
            QVERIFY(parsed->problems.isEmpty());
            QCOMPARE(parsed->records.size(), 1);
            const store::QuestionRecord &r = parsed->records[0];
            QCOMPARE(r.course, u"计算机"_s);
            QCOMPARE(r.stem, u"内存是易失的"_s);
            QCOMPARE(r.type, u"3"_s);
            QCOMPARE(r.kind, u"1"_s); // practice when not said
            QCOMPARE(r.answer, u"A"_s);
            QCOMPARE(r.options[0], u"对"_s);
            QCOMPARE(r.score, 0.5);
        }
    }

    void reimportUpdatesInPlaceAndKeepsTheHistory()
    {
        test::FixtureBank bank;
        const store::ParsedFile first = parseCsv("计算机,第一章,练习,单选,一加一等于几?,1,2,3,,,,B,旧的解析,0.5\n"
                                                 "计算机,试卷一,考试,多选,哪些是偶数?,1,2,3,4,,,BD,,1\n");
        store::ImportSummary done = store::importQuestions(bank.db(), first.records);
        QCOMPARE(done.coursesAdded, 1);
        QCOMPARE(done.chaptersAdded, 2);
        QCOMPARE(done.questionsAdded, 2);
        const QString id = bank.db().scalar(u"select p_id from ex_page_id where p_subject_name like '一加一%'"_s).toString();
        bank.addAnswer(u"20260101000000"_s, id, u"B"_s, true, true, 0.5);

        const store::ParsedFile corrected = parseCsv("计算机,第一章,练习,单选,一加一等于几?,1,2,3,,,,B,新的解析,1\n");
        done = store::importQuestions(bank.db(), corrected.records);
        QCOMPARE(done.questionsUpdated, 1);
        QCOMPARE(done.questionsAdded + done.coursesAdded + done.chaptersAdded, 0);
        QCOMPARE(count(bank, u"select count(*) from ex_page_id"_s), 2);
        QCOMPARE(bank.db().scalar(u"select p_anwser_memo from ex_page_id where p_id=?"_s, {id}).toString(), u"新的解析"_s);
        QCOMPARE(count(bank, u"select count(*) from test_page where p_id='%1'"_s.arg(id)), 1);
        // The papers are exam papers, the chapters practice chapters.
        QCOMPARE(bank.db().scalar(u"select m_type from cap_id where c_name='试卷一'"_s).toString(), u"2"_s);
    }

    void idsNeverCollide()
    {
        test::FixtureBank bank;
        bank.addCourse(u"MI1"_s, u"已有课程"_s);
        bank.addChapter(u"CI7"_s, u"已有章节"_s, u"MI1"_s);
        bank.addQuestion(u"CI7"_s, u"QI9"_s, u"1"_s, u"A"_s, 0.5);
        const store::ParsedFile parsed = parseCsv("新课程,新章节,练习,单选,新题,甲,乙,,,,,A,,0.5\n");
        store::importQuestions(bank.db(), parsed.records);
        QCOMPARE(bank.db().scalar(u"select m_id from ma_id where m_name='新课程'"_s).toString(), u"MI2"_s);
        QCOMPARE(bank.db().scalar(u"select c_id from cap_id where c_name='新章节'"_s).toString(), u"CI8"_s);
        QCOMPARE(bank.db().scalar(u"select p_id from ex_page_id where p_subject_name='新题'"_s).toString(), u"QI10"_s);
    }

    void roundTripThroughBothFormats_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("csv") << u"all.csv"_s;
        QTest::newRow("json") << u"all.json"_s;
    }
    void roundTripThroughBothFormats()
    {
        QFETCH(QString, fileName);
        // Hostile texts arrive literally: quotes, separators, line breaks
        // inside a field, %, _, backslash, emoji, a very long stem.
        const QString longStem = QString(200000, u'长') + u"题"_s;
        test::FixtureBank source;
        source.addCourse(u"M1"_s, u"课程 \"甲\", 第1"_s);
        source.addChapter(u"C1"_s, u"章节%_\\"_s, u"M1"_s);
        source.addChapter(u"P1"_s, u"试卷🙂"_s, u"M1"_s, u"2"_s);
        source.addQuestion(u"C1"_s, u"q1"_s, u"1"_s, u"C"_s, 0.5, u"第一行\n第二行, \"引号\""_s);
        source.addQuestion(u"C1"_s, u"q2"_s, u"2"_s, u"BD"_s, 1.5, longStem);
        source.addQuestion(u"P1"_s, u"q3"_s, u"3"_s, u"B"_s, 0.5, u"' or '1'='1"_s);
        const QByteArray file = store::exportQuestions(source.db(), store::formatOf(fileName));

        const store::ParsedFile parsed = store::parseQuestionFile(file, fileName);
        QVERIFY2(parsed.problems.isEmpty(), qPrintable(parsed.problems.value(0).reason));
        test::FixtureBank target;
        store::importQuestions(target.db(), parsed.records);
        const QString questions = u"select a.m_name, b.c_name, b.m_type, c.p_type, c.p_subject_name, c.p_a, c.p_b,"
                                  " c.p_c, c.p_d, c.p_e, c.p_f, c.p_anwser, c.p_anwser_memo, c.p_score"
                                  " from ex_page_id c join cap_id b on b.c_id=c.c_id join ma_id a on a.m_id=b.m_id"
                                  " order by c.rowid"_s;
        QCOMPARE(target.db().query(questions).rows(), source.db().query(questions).rows());
    }

    // Hostile text in every field of a question, through either format: it
    // arrives as it was, is matched only with itself (a course, a chapter or
    // a stem it would match as a pattern stays apart), an import of the same
    // file again updates in place, and the bank's tables stay as they were.
    void hostileTextInEveryField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fileName");
        for (const test::HostileText &hostile : test::hostileTexts()) {
            QTest::addRow("%s, csv", hostile.name) << hostile.text << u"q.csv"_s;
            QTest::addRow("%s, json", hostile.name) << hostile.text << u"q.json"_s;
        }
    }
    void hostileTextInEveryField()
    {
        QFETCH(QString, text);
        QFETCH(QString, fileName);
        const QString name = text.left(50); // course and chapter names are at most 50 characters
        test::FixtureBank source;
        source.addCourse(u"M1"_s, name);
        source.addChapter(u"C1"_s, name, u"M1"_s);
        source.addQuestion(u"C1"_s, u"q1"_s, u"1"_s, u"A"_s, 0.5, text);
        source.db().exec(u"update ex_page_id set p_a=?, p_b=?, p_anwser_memo=?"_s, {text, QString(u"乙"_s + text), text});
        test::FixtureBank target;
        target.addCourse(u"M1"_s, u"计算机"_s);
        target.addChapter(u"C1"_s, u"第一章"_s, u"M1"_s);
        target.addQuestion(u"C1"_s, u"q1"_s, u"1"_s, u"A"_s, 0.5);
        const QStringList schema = test::schemaOf(target.db());

        const QByteArray file = store::exportQuestions(source.db(), store::formatOf(fileName));
        const store::ParsedFile parsed = store::parseQuestionFile(file, fileName);
        QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
        QVERIFY2(parsed.problems.isEmpty(), qPrintable(parsed.problems.value(0).reason));
        QCOMPARE(parsed.records.size(), 1);
        store::ImportSummary done = store::importQuestions(target.db(), parsed.records);
        QCOMPARE(done.coursesAdded, 1);
        QCOMPARE(done.chaptersAdded, 1);
        QCOMPARE(done.questionsAdded, 1);
        const QString question = u"select a.m_name, b.c_name, c.p_subject_name, c.p_a, c.p_b, c.p_anwser_memo"
                                 " from ex_page_id c join cap_id b on b.c_id=c.c_id join ma_id a on a.m_id=b.m_id"
                                 " where c.p_subject_name=?"_s;
        const QVariantList expected = {name, name, text, text, QString(u"乙"_s + text), text};
        QCOMPARE(target.db().query(question, {text}).rows(), QList<QVariantList>{expected});

        done = store::importQuestions(target.db(), parsed.records);
        QCOMPARE(done.coursesAdded, 0);
        QCOMPARE(done.chaptersAdded, 0);
        QCOMPARE(done.questionsAdded, 0);
        QCOMPARE(done.questionsUpdated, 1);
        QCOMPARE(count(target, u"select count(*) from ex_page_id"_s), 2);
        QCOMPARE(target.db().scalar(u"select p_subject_name from ex_page_id where p_id='q1'"_s).toString(),
                 u"题目 q1"_s);
        QCOMPARE(test::schemaOf(target.db()), schema);
    }

    void aFailedImportChangesNothing()
    {
        test::FixtureBank bank;
        bank.db().exec(u"create trigger refuse before insert on ex_page_id when new.p_subject_name='坏题'"
                       " begin select raise(abort, 'no'); end"_s);
        const store::ParsedFile parsed = parseCsv("计算机,第一章,练习,单选,好题,甲,乙,,,,,A,,0.5\n"
                                                  "计算机,第一章,练习,单选,坏题,甲,乙,,,,,A,,0.5\n");
        QVERIFY_THROWS_EXCEPTION(platform::DbError, store::importQuestions(bank.db(), parsed.records));
        QCOMPARE(count(bank, u"select count(*) from ex_page_id"_s), 0);
        QCOMPARE(count(bank, u"select count(*) from ma_id"_s), 0);
        QCOMPARE(count(bank, u"select count(*) from cap_id"_s), 0);
    }

    void wrongAnswerBookAndHistory()
    {
        test::FixtureBank bank;
        bank.addCourse(u"M1"_s, u"计算机"_s);
        bank.addChapter(u"C1"_s, u"第一章"_s, u"M1"_s);
        bank.addQuestion(u"C1"_s, u"q1"_s, u"3"_s, u"A"_s, 0.5, u"判断一"_s);
        bank.addQuestion(u"C1"_s, u"q2"_s, u"1"_s, u"A"_s, 0.5, u"单选二"_s);
        // q1 wrong then right: not in the book; q2 right then wrong: in it.
        bank.addAnswer(u"20260101080000"_s, u"q1"_s, u"B"_s, true, false, 0.5);
        bank.addAnswer(u"20260102080000"_s, u"q1"_s, u"A"_s, true, true, 0.5);
        bank.addAnswer(u"20260101080000"_s, u"q2"_s, u"A"_s, true, true, 0.5);
        bank.addAnswer(u"20260102080000"_s, u"q2"_s, u"C"_s, true, false, 0.5);
        const QStringList book = QString::fromUtf8(store::exportWrongAnswers(bank.db()).mid(3)).split(u"\r\n"_s, Qt::SkipEmptyParts);
        QCOMPARE(book.size(), 2);
        QCOMPARE(book[1], u"计算机,第一章,单选题,单选二,C,A,解析 q2,2026-01-02 08:00"_s);

        bank.db().exec(u"insert into page_total values ('20260102080000', '2', '1', '0', '3', '1分5秒', '章节练习', 1)"_s);
        bank.db().exec(u"insert into page_total values ('20260103080000', '0', '0', '0', '0', '0秒', '模拟考试', 0)"_s);
        const QStringList history = QString::fromUtf8(store::exportHistory(bank.db()).mid(3)).split(u"\r\n"_s, Qt::SkipEmptyParts);
        QCOMPARE(history.size(), 3);
        QCOMPARE(history[1], u"2026-01-02 08:00,章节练习,2,1,0,3,1分5秒,1,66.67%"_s);
        QVERIFY(history[2].endsWith(u",未完成"_s));
    }
};

CORVASSE_TEST_CLASS(BankIoTest)
#include "tst_bank_io.moc"
