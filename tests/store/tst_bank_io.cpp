// Question files in and out: the format's checks, encodings, updating in
// place, the round trip, failures and hostile texts.

#include "platform/database.h"
#include "platform/text_cells.h"
#include "store/bank.h"
#include "store/bank_io.h"
#include "support/fixture_bank.h"
#include "support/hostile_text.h"
#include "support/test_main.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

// A CSV file of n good rows, each its own question.
QByteArray goodRows(int n)
{
    QByteArray rows;
    for (int i = 1; i <= n; ++i)
        rows += "计算机,第一章,练习,单选,第" + QByteArray::number(i) + "题,甲,乙,,,,,A,解析,0.5\n";
    return rows;
}

struct Counts
{
    int added, updated, unchanged;
    bool operator==(const Counts &) const = default;
};

Counts countsOf(const store::ImportSummary &done)
{
    return {done.questionsAdded, done.questionsUpdated, done.questionsUnchanged};
}

char *toString(const Counts &c)
{
    return qstrdup(QByteArray("added " + QByteArray::number(c.added) + ", updated " + QByteArray::number(c.updated) +
                              ", unchanged " + QByteArray::number(c.unchanged))
                       .constData());
}


// A buffer that hands out at most piece bytes a read, as a slow device may,
// so that every boundary between reads falls somewhere in the text.
class TrickleBuffer : public QBuffer
{
public:
    TrickleBuffer(QByteArray *bytes, qint64 piece) : QBuffer(bytes), m_piece(piece) {}
    int reads = 0;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        ++reads;
        return QBuffer::readData(data, qMin(maxSize, m_piece));
    }

private:
    qint64 m_piece;
};

// A CSV file of n rows, good except where bad says; each a question of its own.
QByteArray rowsWithOneBad(int n, int bad)
{
    QByteArray rows = header;
    for (int i = 1; i <= n; ++i) {
        const QByteArray answer = i == bad ? "C" : "A";
        rows += "计算机,第" + QByteArray::number(i / 1000) + "章,练习,单选,第" + QByteArray::number(i) + "题,甲,乙,,,,," + answer +
                ",解析,0.5\n";
    }
    return rows;
}

// The same questions as a JSON file, one object a line.
QByteArray jsonWithOneBad(int n, int bad)
{
    QByteArray file = "{\"questions\": [\n";
    for (int i = 1; i <= n; ++i) {
        const QJsonObject item{{u"course"_s, u"计算机"_s},
                               {u"chapter"_s, u"第%1章"_s.arg(i / 1000)},
                               {u"type"_s, u"单选"_s},
                               {u"stem"_s, u"第%1题"_s.arg(i)},
                               {u"options"_s, QJsonArray{u"甲"_s, u"乙"_s}},
                               {u"answer"_s, i == bad ? u"C"_s : u"A"_s}};
        file += "  " + QJsonDocument(item).toJson(QJsonDocument::Compact) + (i < n ? ",\n" : "\n");
    }
    return file + "]}\n";
}

store::FileCheck check(const QByteArray &bytes, const QString &fileName)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return store::checkQuestionFile(buffer, fileName);
}

// The bank's questions as the import wrote them, in the order written.
QList<QVariantList> questionsOf(const platform::Database &db)
{
    return db.query(u"select a.m_name, b.c_name, b.m_type, c.p_id, c.p_type, c.p_subject_name, c.p_a, c.p_b, c.p_c,"
                    " c.p_d, c.p_e, c.p_f, c.p_anwser, c.p_anwser_memo, c.p_score"
                    " from ex_page_id c join cap_id b on b.c_id=c.c_id join ma_id a on a.m_id=b.m_id"
                    " order by c.rowid"_s)
        .rows();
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
        for (const char *score : {"nan", "NaN", "inf", "-inf", "1e999", "0", "-1", "100.5"}) {
            QTest::addRow("score %s", score) << QByteArray("课程,一,练习,单选,题干,甲,乙,,,,,A,,") + score
                                             << u"分值必须大于0且不超过100: "_s + QString::fromLatin1(score);
        }
        QTest::newRow("id too long") << QByteArray("课程,一,练习,单选,题干,甲,乙,,,,,A,,0.5,ID-123456789012")
                                     << u"题目编号超过14个字符"_s;
        QTest::newRow("too long") << QByteArray("课程,") + QString(51, u'章').toUtf8() +
                                         QByteArray(",练习,单选,题干,甲,乙,,,,,A,,0.5")
                                  << u"章节或试卷名称超过50个字"_s;
    }
    void badRowsAreReportedWithTheirLine()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, reason);
        const store::ParsedFile parsed = store::parseQuestionFile(
            "course,chapter,kind,type,stem,a,b,c,d,e,f,answer,explanation,score,id\n"
            "课程,一,练习,单选,好的题,甲,乙,,,,,A,,0.5\n" + row + '\n', u"q.csv"_s);
        QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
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

    // A file that cannot be read as questions is refused whole, saying where
    // and why; nothing of it is imported.
    void filesRefusedWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("said");
        QByteArray unclosed = header + goodRows(2) + "计算机,第一章,练习,单选,第三题,甲,乙,,,,,A,\"没有结束的解析,0.5\n" +
                              goodRows(97);
        QTest::newRow("unclosed quote in row 3 of 100") << unclosed << u"q.csv"_s << QStringList{u"第4行"_s, u"引号"_s};
        QTest::newRow("end of file inside quotes")
            << header + goodRows(1) + "计算机,第一章,练习,单选,\"题干\n第二行" << u"q.csv"_s
            << QStringList{u"第3行"_s, u"引号"_s};
        QByteArray stray = header + goodRows(2);
        stray += "计算机,第一章,练习,单选,坏\xff字,甲,乙,,,,,A,,0.5\n";
        QTest::newRow("one stray byte in UTF-8") << stray << u"q.csv"_s
                                                 << QStringList{u"第4行"_s, u"第38个字节"_s, u"0xFF"_s};
        QTest::newRow("a stray byte far into one long line")
            << header + QByteArray(200000, 'x') + "\x81\x20\n" << u"q.csv"_s
            << QStringList{u"第2行第200001个字节"_s, u"0x81"_s};
        QTest::newRow("neither UTF-8 nor GBK") << header + "\x81\x20\n" << u"q.csv"_s
                                               << QStringList{u"第2行"_s, u"第1个字节"_s, u"0x81"_s};
        QTest::newRow("empty") << QByteArray() << u"q.csv"_s << QStringList{QString::fromUtf16(store::nothingFoundText)};
        QTest::newRow("header only") << header << u"q.csv"_s
                                     << QStringList{QString::fromUtf16(store::nothingFoundText), u"只有标题行"_s};
        QByteArray crOnly = header + goodRows(3);
        crOnly.replace('\n', '\r');
        QTest::newRow("lines ended by CR only") << crOnly << u"q.csv"_s
                                                << QStringList{QString::fromUtf16(store::nothingFoundText), u"回车"_s};
        QTest::newRow("no column known") << QByteArray("名字,年龄\n张三,20\n") << u"q.csv"_s
                                         << QStringList{QString::fromUtf16(store::nothingFoundText), u"列名"_s};
        QTest::newRow("json without questions") << QByteArray(R"({"items": [{"stem": "x"}]})") << u"q.json"_s
                                                << QStringList{QString::fromUtf16(store::nothingFoundText), u"questions"_s};
        QTest::newRow("json keys match nothing") << QByteArray(R"({"questions": [{"name": "x"}, {"age": 2}]})")
                                                 << u"q.json"_s
                                                 << QStringList{QString::fromUtf16(store::nothingFoundText), u"键"_s};
        QTest::newRow("json empty list") << QByteArray(R"({"questions": []})") << u"q.json"_s
                                         << QStringList{QString::fromUtf16(store::nothingFoundText)};
    }
    void filesRefusedWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fileName);
        QFETCH(QStringList, said);
        const store::ParsedFile parsed = store::parseQuestionFile(bytes, fileName);
        for (const QString &text : said)
            QVERIFY2(parsed.error.contains(text), qPrintable(parsed.error + u" lacks "_s + text));
        QVERIFY(parsed.records.isEmpty());
    }

    // A quote in the right place is still a field of several lines.
    void quotedFieldsOverSeveralLines()
    {
        const store::ParsedFile parsed =
            parseCsv("计算机,第一章,练习,单选,\"两行\n\"\"题干\"\"\",甲,乙,,,,,A,,0.5\n" + goodRows(1));
        QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
        QCOMPARE(parsed.records.size(), 2);
        QCOMPARE(parsed.records[0].stem, u"两行\n\"题干\""_s);
        QCOMPARE(parsed.records[1].line, 4);
    }

    void encodingIsUtf8UnlessOnlyGbkFits_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("encoding");
        const QString text = u"课程,章节,题型,题干,答案\n计算机,第一章,判断,内存是易失的,对\n"_s;
        QTest::newRow("utf-8") << text.toUtf8() << u"UTF-8"_s;
        QTest::newRow("utf-8 with BOM") << "\xEF\xBB\xBF" + text.toUtf8() << u"UTF-8"_s;
        QTest::newRow("gbk") << platform::toGbk(text) << u"GBK"_s;
    }
    void encodingIsUtf8UnlessOnlyGbkFits()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, encoding);
        const store::ParsedFile parsed = store::parseQuestionFile(bytes, u"q.csv"_s);
        QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
        QCOMPARE(parsed.encoding, encoding);
        QCOMPARE(parsed.records.value(0).stem, u"内存是易失的"_s);
    }

    // A file above the limit is refused before it is read; one at it is read.
    void largeFilesAreRefusedBeforeReading()
    {
        QByteArray bytes = header + goodRows(20);
        QBuffer big(&bytes);
        QVERIFY(big.open(QIODevice::ReadOnly));
        const store::ParsedFile refused = store::parseQuestionFile(big, u"q.csv"_s, bytes.size() - 1);
        QVERIFY2(refused.error.contains(u"太大"_s), qPrintable(refused.error));
        QCOMPARE(big.pos(), 0);
        QBuffer fits(&bytes);
        QVERIFY(fits.open(QIODevice::ReadOnly));
        const store::ParsedFile read = store::parseQuestionFile(fits, u"q.csv"_s, bytes.size());
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.records.size(), 20);
    }

    // Every row is a question of its own: questions that share a stem in one
    // chapter differ by their options or by the publisher's id; the counts
    // say what happened, and importing the same file again adds nothing.
    void questionsSharingAStemStayApart()
    {
        test::FixtureBank bank;
        const QByteArray file = header +
            "驾驶,第一章,练习,单选,同车道行驶的车辆前方遇到下列哪种车辆不得超车,执行任务的消防车,出租车,,,,,A,,1\n"
            "驾驶,第一章,练习,单选,同车道行驶的车辆前方遇到下列哪种车辆不得超车,公交车,执行任务的救护车,,,,,B,,1\n"
            "驾驶,第一章,练习,单选,下列说法正确的是( ),甲,乙,,,,,A,,1\n"
            "驾驶,第一章,练习,单选,下列说法正确的是( ),丙,丁,,,,,B,,1\n";
        const store::ParsedFile parsed = store::parseQuestionFile(file, u"q.csv"_s);
        QCOMPARE(parsed.records.size(), 4);
        QCOMPARE(countsOf(store::importQuestions(bank.db(), parsed.records)), (Counts{4, 0, 0}));
        QCOMPARE(count(bank, u"select count(*) from ex_page_id"_s), 4);
        QCOMPARE(countsOf(store::importQuestions(bank.db(), parsed.records)), (Counts{0, 0, 4}));

        const QString id = bank.db().scalar(u"select p_id from ex_page_id where p_a='丙'"_s).toString();
        bank.addAnswer(u"20260101000000"_s, id, u"B"_s, true, true, 1);
        const store::ParsedFile corrected = store::parseQuestionFile(
            header + "驾驶,第一章,练习,单选,下列说法正确的是( ),丙,丁,,,,,B,新的解析,1\n", u"q.csv"_s);
        QCOMPARE(countsOf(store::importQuestions(bank.db(), corrected.records)), (Counts{0, 1, 0}));
        QCOMPARE(bank.db().scalar(u"select p_anwser_memo from ex_page_id where p_id=?"_s, {id}).toString(), u"新的解析"_s);
        QCOMPARE(count(bank, u"select count(*) from ex_page_id"_s), 4);
        QCOMPARE(count(bank, u"select count(*) from test_page"_s), 1);

        // The same row twice in one file is one question.
        const store::ParsedFile twice = store::parseQuestionFile(
            header + "驾驶,第二章,练习,单选,重复,甲,乙,,,,,A,,1\n驾驶,第二章,练习,单选,重复,甲,乙,,,,,A,,1\n", u"q.csv"_s);
        QCOMPARE(countsOf(store::importQuestions(bank.db(), twice.records)), (Counts{1, 0, 1}));
    }

    // With an id column, the id is the question's: kept as its p_id, and a
    // row of the same id updates it even when its stem or options changed.
    void publisherIdsIdentifyQuestions()
    {
        test::FixtureBank bank;
        bank.addCourse(u"MI1"_s, u"已有课程"_s);
        bank.addChapter(u"CI1"_s, u"已有章节"_s, u"MI1"_s);
        bank.addQuestion(u"CI1"_s, u"QI1"_s, u"1"_s, u"A"_s, 0.5);
        const QByteArray withIds = "id,course,chapter,type,stem,a,b,answer\n"
                                   "QI2,驾驶,第一章,单选,同一题干,甲,乙,A\n"
                                   "D-0002,驾驶,第一章,单选,同一题干,甲,乙,A\n"
                                   ",驾驶,第一章,单选,没有编号,甲,乙,A\n";
        const store::ParsedFile parsed = store::parseQuestionFile(withIds, u"q.csv"_s);
        QCOMPARE(parsed.records.size(), 3);
        QCOMPARE(countsOf(store::importQuestions(bank.db(), parsed.records)), (Counts{3, 0, 0}));
        QCOMPARE(bank.db().query(u"select p_id from ex_page_id order by rowid"_s).rows(),
                 (QList<QVariantList>{{u"QI1"_s}, {u"QI2"_s}, {u"D-0002"_s}, {u"QI3"_s}}));

        const store::ParsedFile edited = store::parseQuestionFile(
            "id,course,chapter,type,stem,a,b,answer\nD-0002,驾驶,第一章,单选,改过的题干,甲,丙,B\n", u"q.csv"_s);
        QCOMPARE(countsOf(store::importQuestions(bank.db(), edited.records)), (Counts{0, 1, 0}));
        QCOMPARE(bank.db().query(u"select p_subject_name, p_b, p_anwser from ex_page_id where p_id='D-0002'"_s).rows(),
                 (QList<QVariantList>{{u"改过的题干"_s, u"丙"_s, u"B"_s}}));
        QCOMPARE(count(bank, u"select count(*) from ex_page_id"_s), 4);
    }

    // Blanks at either end never make a name or a question new: not in the
    // file, not in the bank.
    void blanksAtTheEndsAreIgnored()
    {
        test::FixtureBank bank;
        bank.addCourse(u"M1"_s, u"计算机 "_s);
        bank.addChapter(u"C1"_s, u" 第一章"_s, u"M1"_s);
        bank.addQuestion(u"C1"_s, u"q1"_s, u"1"_s, u"A"_s, 0.5, u"题干 "_s);
        bank.db().exec(u"update ex_page_id set p_a=' 选项A'"_s);
        const store::ParsedFile parsed = parseCsv(" 计算机,第一章 ,练习,单选, 题干,选项A ,选项B,选项C,选项D,,,A,解析 q1,0.5\n");
        QCOMPARE(parsed.records.size(), 1);
        const store::ImportSummary done = store::importQuestions(bank.db(), parsed.records);
        QCOMPARE(done.coursesAdded, 0);
        QCOMPARE(done.chaptersAdded, 0);
        QCOMPARE(done.questionsAdded, 0);
        QCOMPARE(count(bank, u"select count(*) from ex_page_id"_s), 1);
    }

    // A cell a spreadsheet would take for a formula is written with a
    // leading ' in every CSV export; importing removes exactly that mark, so
    // the file imports back byte for byte.
    void formulaCellsAreMarked_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("cell");
        QTest::newRow("=") << u"=1+1"_s << u"'=1+1"_s;
        QTest::newRow("+") << u"+86 10 1234"_s << u"'+86 10 1234"_s;
        QTest::newRow("-") << u"-5的绝对值"_s << u"'-5的绝对值"_s;
        QTest::newRow("@") << u"@SUM(A1)"_s << u"'@SUM(A1)"_s;
        QTest::newRow("tab") << u"\t=x"_s << u"'\t=x"_s;
        QTest::newRow("carriage return") << u"\r=x"_s << u"\"'\r=x\""_s;
        QTest::newRow("marked already") << u"'=1"_s << u"''=1"_s;
        QTest::newRow("a plain quote") << u"'引用"_s << u"'引用"_s;
        QTest::newRow("inside") << u"1+1=?"_s << u"1+1=?"_s;
    }
    void formulaCellsAreMarked()
    {
        QFETCH(QString, stem);
        QFETCH(QString, cell);
        test::FixtureBank source;
        source.addCourse(u"M1"_s, u"课程"_s);
        source.addChapter(u"C1"_s, u"第一章"_s, u"M1"_s);
        source.addQuestion(u"C1"_s, u"q1"_s, u"1"_s, u"A"_s, 0.5, stem);
        source.db().exec(u"update ex_page_id set p_b=?, p_anwser_memo=?"_s, {stem, stem});
        source.addAnswer(u"20260101080000"_s, u"q1"_s, u"B"_s, true, false, 0.5);
        for (const QByteArray &file : {store::exportQuestions(source.db(), store::FileFormat::Csv),
                                       store::exportWrongAnswers(source.db())}) {
            QVERIFY2(QString::fromUtf8(file).contains(u',' + cell + u','), file.constData());
        }

        const QByteArray file = store::exportQuestions(source.db(), store::FileFormat::Csv);
        const store::ParsedFile parsed = store::parseQuestionFile(file, u"q.csv"_s);
        QVERIFY2(parsed.problems.isEmpty(), qPrintable(parsed.problems.value(0).reason));
        test::FixtureBank target;
        store::importQuestions(target.db(), parsed.records);
        if (stem.trimmed() == stem) {
            QCOMPARE(target.db().scalar(u"select p_subject_name from ex_page_id"_s).toString(), stem);
            QCOMPARE(store::exportQuestions(target.db(), store::FileFormat::Csv), file);
        } else { // blanks at the ends are trimmed on import
            QCOMPARE(target.db().scalar(u"select p_subject_name from ex_page_id"_s).toString(), stem.trimmed());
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
    // file again finds it unchanged, and the bank's tables stay as they were.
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
        QCOMPARE(countsOf(done), (Counts{0, 0, 1}));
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

    // JSON is walked a piece at a time and each question handed on whole:
    // braces, brackets and escaped quotes inside strings, nested values and
    // other keys around the array never cut or join questions, wherever the
    // reads happen to end.
    void jsonQuestionsWholeAcrossReads_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("stems");
        const QByteArray tricky =
            "{\"course\": \"课程\", \"chapter\": \"章\", \"type\": \"单选\", \"stem\": \"a } b { c ] d [ e, \\\"f\\\"\", "
            "\"a\": \"\\\"引号\\\" 与 \\\\\", \"b\": \"乙\", \"answer\": \"A\", \"explanation\": \"末尾反斜杠\\\\\\\\\"}";
        const QByteArray escaped =
            "{\"course\": \"课程\", \"chapter\": \"章\", \"type\": \"判断\", \"stem\": \"转义\\u007b\\u0022\\ud83d\\ude00\\t\\n\", "
            "\"answer\": \"对\", \"meta\": {\"nested\": [1, {\"x\": \"}]\"}, -0.5e+3, true, null, []], \"y\": {}}}";
        const QByteArray plain = "{\"course\":\"课程\",\"chapter\":\"章\",\"type\":\"单选\",\"stem\":\"第三题\",\"a\":\"甲\",\"b\":\"乙\",\"answer\":\"B\",\"score\":2}";
        const QStringList stems = {u"a } b { c ] d [ e, \"f\""_s, u"转义{\"😀"_s, u"第三题"_s};
        const QByteArray questions = tricky + ",\n" + escaped + ",\r\n\t" + plain;
        const QList<QPair<const char *, QByteArray>> files = {
            {"object", "{\"questions\": [" + questions + "]}"},
            {"bare array", "[" + questions + "]"},
            {"keys around the array",
             "{\"version\": 2, \"title\": \"questions [\", \"questions\": [" + questions +
                 "], \"after\": {\"questions\": [1, 2]}, \"list\": [[], [{}]]}"},
            {"key written with an escape", "{\"question\\u0073\":[" + questions + "]}"},
        };
        for (const auto &[name, json] : files)
            QTest::addRow("%s", name) << json << stems;
    }
    void jsonQuestionsWholeAcrossReads()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, stems);
        for (const qint64 piece : {1, 2, 3, 7, 64, 1 << 20}) {
            QByteArray bytes = json;
            TrickleBuffer trickle(&bytes, piece);
            QVERIFY(trickle.open(QIODevice::ReadOnly));
            const store::ParsedFile parsed = store::parseQuestionFile(trickle, u"q.json"_s);
            QVERIFY2(parsed.error.isEmpty(), qPrintable(u"piece %1: "_s.arg(piece) + parsed.error));
            QVERIFY2(parsed.problems.isEmpty(), qPrintable(parsed.problems.value(0).reason));
            QVERIFY(trickle.reads >= json.size() / piece);
            QStringList read;
            for (const store::QuestionRecord &r : parsed.records)
                read.append(r.stem);
            QCOMPARE(read, stems);
            QCOMPARE(parsed.records[0].options[0], u"\"引号\" 与 \\"_s);
            QCOMPARE(parsed.records[0].explanation, u"末尾反斜杠\\\\"_s);
            QCOMPARE(parsed.records[1].line, 2);
            QCOMPARE(parsed.records[2].score, 2.0);
        }
    }

    // A file that is not JSON is refused whole, naming the line where it stops
    // being JSON.
    void jsonErrorsNameTheirLine_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("said");
        const QByteArray good = "{\"course\": \"课\", \"chapter\": \"章\", \"type\": \"单选\", \"stem\": \"题\", \"a\": \"甲\", \"b\": \"乙\", \"answer\": \"A\"}";
        const QByteArray start = "{\"questions\": [\n" + good + ",\n" + good + ",\n";
        QTest::newRow("missing comma") << start + good + "\n" + good + "\n]}" << u"第5行"_s;
        QTest::newRow("string not ended") << start + "{\"stem\": \"没有结束}" + "\n]}" << u"第4行"_s;
        QTest::newRow("bad escape") << start + "{\"stem\": \"\\x\"}" + "]}" << u"第4行"_s;
        QTest::newRow("raw line break in a string") << start + "{\"stem\": \"一\n二\"}]}" << u"第4行"_s;
        QTest::newRow("unknown word") << start + "{\"score\": nan}" + "]}" << u"第4行"_s;
        QTest::newRow("bad number") << start + "{\"score\": 01}" + "]}" << u"第4行"_s;
        QTest::newRow("closed by the wrong bracket") << start + good + "\n}}" << u"第5行"_s;
        QTest::newRow("not closed") << start + good + "\n" << u"第5行"_s;
        QTest::newRow("more after the end") << start + good + "]}\n\n{}" << u"第6行"_s;
        QTest::newRow("two question arrays") << QByteArray("{\"questions\": [],\n\"questions\": [" + good + "]}")
                                             << u"第2行"_s;
    }
    void jsonErrorsNameTheirLine()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, said);
        const store::ParsedFile parsed = store::parseQuestionFile(json, u"q.json"_s);
        QVERIFY2(parsed.error.startsWith(u"文件不是有效的JSON"_s), qPrintable(parsed.error));
        QVERIFY2(parsed.error.contains(said), qPrintable(parsed.error));
        QVERIFY(parsed.records.isEmpty());
        QVERIFY(parsed.problems.isEmpty());
        QVERIFY(!check(json, u"q.json"_s).error.isEmpty());
    }

    // The check keeps what the preview shows, however far into a large file
    // (many reads) a bad row stands: the first rows as read, every bad row
    // with its line (for JSON, its place in the array), and the counts.
    void theCheckKeepsWhatThePreviewShows_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("badLine");
        QTest::addColumn<int>("firstLine");
        QTest::addColumn<QString>("encoding");
        QTest::newRow("csv") << rowsWithOneBad(20000, 19990) << u"q.csv"_s << 19991 << 2 << u"UTF-8"_s;
        QTest::newRow("csv, GBK") << platform::toGbk(QString::fromUtf8(rowsWithOneBad(20000, 19990))) << u"q.csv"_s
                                  << 19991 << 2 << u"GBK"_s;
        QTest::newRow("json") << jsonWithOneBad(20000, 19990) << u"q.json"_s << 19990 << 1 << u"UTF-8"_s;
        QTest::newRow("json, GBK") << platform::toGbk(QString::fromUtf8(jsonWithOneBad(20000, 19990))) << u"q.json"_s
                                   << 19990 << 1 << u"GBK"_s;
    }
    void theCheckKeepsWhatThePreviewShows()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fileName);
        QFETCH(int, badLine);
        QFETCH(int, firstLine);
        QFETCH(QString, encoding);
        QVERIFY(bytes.size() > 1 << 20);
        const store::FileCheck checked = check(bytes, fileName);
        QVERIFY2(checked.error.isEmpty(), qPrintable(checked.error));
        QCOMPARE(checked.encoding, encoding);
        QCOMPARE(checked.recordCount, 19999);
        QCOMPARE(checked.problems.size(), 1);
        QCOMPARE(checked.problems[0].line, badLine);
        QCOMPARE(checked.problems[0].reason, u"答案 C 不在选项中"_s);
        QCOMPARE(checked.firstRecords.size(), store::firstRecordsKept);
        for (int i = 0; i < store::firstRecordsKept; ++i) {
            QCOMPARE(checked.firstRecords[i].line, firstLine + i);
            QCOMPARE(checked.firstRecords[i].stem, u"第%1题"_s.arg(i + 1));
            QCOMPARE(checked.firstRecords[i].options[1], u"乙"_s);
        }
        // What parsing the whole file finds, the check finds too.
        const store::ParsedFile parsed = store::parseQuestionFile(bytes, fileName);
        QCOMPARE(parsed.records.size(), checked.recordCount);
        QCOMPARE(parsed.problems.size(), checked.problems.size());
        QCOMPARE(parsed.problems[0].line, checked.problems[0].line);
    }

    // The second reading imports what the first one saw: more rows than one
    // batch of writes, rows met again later in the file (unchanged or
    // changed, their first one written already or still waiting), bad rows
    // left out, and ids of the file's own never taken by fresh ones.
    void theImportReadsTheFileAgain_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("csv") << u"q.csv"_s;
        QTest::newRow("json") << u"q.json"_s;
    }
    void theImportReadsTheFileAgain()
    {
        QFETCH(QString, fileName);
        const auto row = [](int i, const char *explanation, const QString &id = {}) {
            return QStringList{id, u"计算机"_s, u"第%1章"_s.arg(i / 700), u"练习"_s, u"单选"_s, u"第%1题"_s.arg(i),
                               u"甲"_s, u"乙"_s, u"A"_s, QString::fromUtf8(explanation)};
        };
        QList<QStringList> rows = {row(0, "无编号"), row(0, "有编号", u"QI2"_s)};
        for (int i = 1; i <= 5000; ++i)
            rows.append(row(i, "解析"));
        for (int i = 1; i <= 100; ++i)
            rows.append(row(i, "解析")); // written long before: unchanged
        for (int i = 4901; i <= 5000; ++i)
            rows.append(row(i, "新的解析")); // still waiting to be written: updated
        for (int i = 1001; i <= 1100; ++i)
            rows.append(row(i, "新的解析")); // written already: updated
        QStringList bad = row(9999, "解析");
        bad[8] = u"Z"_s;
        rows.insert(3000, bad);

        QByteArray bytes;
        if (fileName.endsWith(u".csv"_s)) {
            bytes = "id,course,chapter,kind,type,stem,a,b,answer,explanation\n";
            for (const QStringList &r : rows)
                bytes += r.join(u',').toUtf8() + '\n';
        } else {
            QJsonArray items;
            const QStringList keys = {u"id"_s, u"course"_s, u"chapter"_s, u"kind"_s, u"type"_s, u"stem"_s, u"a"_s,
                                      u"b"_s, u"answer"_s, u"explanation"_s};
            for (const QStringList &r : rows) {
                QJsonObject item;
                for (qsizetype k = 0; k < keys.size(); ++k)
                    item.insert(keys[k], r[k]);
                items.append(item);
            }
            bytes = QJsonDocument(QJsonObject{{u"questions"_s, items}}).toJson();
        }
        QBuffer file(&bytes);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const store::FileCheck checked = store::checkQuestionFile(file, fileName);
        QVERIFY2(checked.error.isEmpty(), qPrintable(checked.error));
        QCOMPARE(checked.recordCount, rows.size() - 1);
        QCOMPARE(checked.problems.size(), 1);

        test::FixtureBank bank;
        QList<int> progress;
        const store::ImportSummary done =
            store::importQuestionFile(bank.db(), file, fileName, checked, [&](int n) { progress.append(n); });
        QCOMPARE(countsOf(done), (Counts{5002, 200, 100}));
        QCOMPARE(done.coursesAdded, 1);
        QCOMPARE(done.chaptersAdded, 8);
        QCOMPARE(progress.last(), rows.size() - 1);
        QCOMPARE(count(bank, u"select count(*) from ex_page_id"_s), 5002);
        // The row without an id came first, yet its fresh id skips the file's QI2.
        QCOMPARE(bank.db().query(u"select p_id, p_anwser_memo from ex_page_id where p_subject_name='第0题'"
                                 " order by rowid"_s)
                     .rows(),
                 (QList<QVariantList>{{u"QI1"_s, u"无编号"_s}, {u"QI2"_s, u"有编号"_s}}));
        QCOMPARE(count(bank, u"select count(*) from ex_page_id where p_anwser_memo='新的解析'"_s), 200);
        QCOMPARE(count(bank, u"select count(*) from ex_page_id where p_anwser_memo='新的解析'"
                             " and p_subject_name in ('第1000题', '第1101题', '第4900题')"_s),
                 0);
        QCOMPARE(count(bank, u"select count(*) from ex_page_id where p_subject_name='第9999题'"_s), 0);

        // The same rows given whole give the same bank.
        test::FixtureBank whole;
        const store::ParsedFile parsed = store::parseQuestionFile(bytes, fileName);
        QCOMPARE(countsOf(store::importQuestions(whole.db(), parsed.records)), (Counts{5002, 200, 100}));
        QCOMPARE(questionsOf(whole.db()), questionsOf(bank.db()));
        // Importing it again adds nothing; the 200 rows given twice with
        // different explanations each change their question once more.
        QCOMPARE(countsOf(store::importQuestionFile(bank.db(), file, fileName, checked)), (Counts{0, 400, 4902}));
        QCOMPARE(questionsOf(whole.db()), questionsOf(bank.db()));
    }

    // A file changed between the check and the import imports nothing; one
    // that is the same imports, however the reads cut it.
    void aFileChangedSinceTheCheckImportsNothing_data()
    {
        QTest::addColumn<QByteArray>("changed");
        QTest::addColumn<bool>("imports");
        const QByteArray rows = header + goodRows(3000);
        QByteArray byte = rows;
        byte[byte.indexOf("第2999题") + 3] = '8'; // the same size
        QTest::newRow("a byte changed") << byte << false;
        QTest::newRow("a row added") << rows + goodRows(1) << false;
        QTest::newRow("a row removed") << rows.first(rows.lastIndexOf("计算机")) << false;
        QTest::newRow("the same") << rows << true;
    }
    void aFileChangedSinceTheCheckImportsNothing()
    {
        QFETCH(QByteArray, changed);
        QFETCH(bool, imports);
        QByteArray bytes = header + goodRows(3000);
        QBuffer file(&bytes);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const store::FileCheck checked = store::checkQuestionFile(file, u"q.csv"_s);
        QCOMPARE(checked.recordCount, 3000);
        bytes = changed;
        TrickleBuffer again(&bytes, 1000); // read in other pieces than the check's
        QVERIFY(again.open(QIODevice::ReadOnly));
        test::FixtureBank bank;
        if (imports) {
            QCOMPARE(countsOf(store::importQuestionFile(bank.db(), again, u"q.csv"_s, checked)), (Counts{3000, 0, 0}));
            return;
        }
        QVERIFY_THROWS_EXCEPTION(platform::DbError, store::importQuestionFile(bank.db(), again, u"q.csv"_s, checked));
        QCOMPARE(count(bank, u"select count(*) from ex_page_id"_s), 0);
        QCOMPARE(count(bank, u"select count(*) from cap_id"_s), 0);
    }
};

CORVASSE_TEST_CLASS(BankIoTest)
#include "tst_bank_io.moc"
