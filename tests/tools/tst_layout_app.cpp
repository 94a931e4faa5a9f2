// The layout of the program folder and the bank tool, run as the build runs
// them: a learner's answers are never lost, whether they are in the bank file
// or still only in its -wal.

#include "platform/database.h"
#include "store/schema.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace corvasse;
using platform::Database;

namespace {

const QString bankTool = QString::fromUtf8(CORVASSE_BANK_TOOL);

// Runs a program to its end; gives its exit status, -1 when it did not run.
int runProgram(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitCode();
}

Database makeBank(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    Database db = Database::create(path);
    db.execScript(store::schemaSql());
    return db;
}

void setAge(const QString &path, qint64 seconds)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                             QFileDevice::FileModificationTime));
}

int count(const Database &db, const QString &table)
{
    return db.scalar(u"select count(*) from "_s + table).toInt();
}

bool isDemo(const Database &db)
{
    return db.scalar(u"select count(*) from ma_id where m_id='DEMO'"_s).toInt() == 1;
}

// A program folder to lay out, with its sources, a demo bank newer than
// anything in the folder and the bank tool.
struct Layout
{
    QTemporaryDir root;
    QString app = root.filePath(u"app"_s);
    QString bank = root.filePath(u"app/data/sys.htm"_s);
    QString demo = root.filePath(u"bank/sys.htm"_s);

    Layout()
    {
        QDir(root.path()).mkpath(u"source"_s);
        QDir(root.path()).mkpath(u"skin"_s);
        QDir(root.path()).mkpath(u"app/data"_s);
        QFile ini(root.filePath(u"source/main.ini"_s));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[config]\r\nauto_time=30\r\n");
        makeBank(demo).exec(u"insert into ma_id (m_id, m_name) values ('DEMO', '演示课程')"_s);
    }

    int run(QString *output = nullptr) const
    {
        return runProgram(QString::fromUtf8(CORVASSE_CMAKE),
                          {u"-DSOURCE="_s + root.filePath(u"source"_s), u"-DAPP="_s + app,
                           u"-DBANK="_s + demo, u"-DSKIN="_s + root.filePath(u"skin"_s),
                           u"-DBANK_TOOL="_s + bankTool, u"-P"_s,
                           QString::fromUtf8(CORVASSE_LAYOUT_SCRIPT)},
                          output);
    }
};

} // namespace

class LayoutAppTest : public QObject
{
    Q_OBJECT

private slots:
    void firstLayoutInstallsTheDemoBank()
    {
        Layout layout;
        QString output;
        QVERIFY2(layout.run(&output) == 0, qPrintable(output));
        QVERIFY(isDemo(Database::open(layout.bank)));
        QVERIFY(QFile::exists(layout.app + u"/main.ini"_s));
        QVERIFY(!QFile::exists(layout.bank + u".new"_s));
    }

    // The learner's bank, older than the demo bank, in the states a build can
    // find it in.
    void learnersBank_data()
    {
        QTest::addColumn<bool>("answered");    // holds a record of the learner
        QTest::addColumn<bool>("inJournal");   // the record is only in the -wal
        QTest::addColumn<bool>("open");        // the program has it open
        QTest::addColumn<bool>("replaced");
        QTest::newRow("records: kept") << true << false << false << false;
        QTest::newRow("records in the -wal of a crashed run: kept") << true << true << false << false;
        QTest::newRow("open with records in the -wal: kept") << true << true << true << false;
        QTest::newRow("open without records: kept") << false << true << true << false;
        QTest::newRow("no records: replaced, kept as .bak") << false << false << false << true;
    }
    void learnersBank()
    {
        QFETCH(bool, answered);
        QFETCH(bool, inJournal);
        QFETCH(bool, open);
        QFETCH(bool, replaced);
        Layout layout;
        // A journal left from an earlier .bak must not be taken for the
        // journal of the next one.
        QFile stale(layout.bank + u".bak-wal"_s);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("stale journal of an earlier bank");
        stale.close();

        QTemporaryDir elsewhere;
        const QString made = inJournal && !open ? elsewhere.filePath(u"sys.htm"_s) : layout.bank;
        auto learner = std::make_unique<Database>(makeBank(made));
        learner->exec(u"insert into ma_id (m_id, m_name) values ('MINE', '我的课程')"_s);
        if (!inJournal)
            learner.reset(); // closed: everything folded into the file
        if (answered) {
            if (!learner)
                learner = std::make_unique<Database>(Database::open(made));
            const Database &db = *learner;
            db.transaction([&] {
                db.exec(u"insert into test_page (page_id, p_id) values ('20260314092653', 'q1')"_s);
                db.exec(u"insert into page_total (page_id) values ('20260314092653')"_s);
            });
        }
        if (!inJournal)
            learner.reset();
        if (inJournal && !open) {
            // What a crash leaves: the file and the journal holding the
            // answers, no program running.
            QVERIFY(QFile::exists(made + u"-wal"_s));
            for (const QString &suffix : {QString(), u"-wal"_s, u"-shm"_s})
                QVERIFY(QFile::copy(made + suffix, layout.bank + suffix));
            learner.reset();
        }
        setAge(layout.bank, 3600);

        QString output;
        QVERIFY2(layout.run(&output) == 0, qPrintable(output));
        learner.reset();

        const Database bank = Database::open(layout.bank);
        QCOMPARE(isDemo(bank), replaced);
        QCOMPARE(count(bank, u"test_page"_s), answered && !replaced ? 1 : 0);
        QCOMPARE(count(bank, u"page_total"_s), answered && !replaced ? 1 : 0);
        QCOMPARE(QFile::exists(layout.bank + u".bak"_s), replaced);
        if (replaced) {
            QVERIFY(!QFile::exists(layout.bank + u".bak-wal"_s));
            const Database bak = Database::open(layout.bank + u".bak"_s);
            QCOMPARE(bak.scalar(u"select m_name from ma_id"_s).toString(), u"我的课程"_s);
        }
    }

    void hasRecords_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("status");
        QTest::newRow("empty bank") << QString() << 1;
        QTest::newRow("an answer-sheet row") << u"insert into test_page (page_id, p_id) values ('1', 'q1')"_s << 0;
        QTest::newRow("a summary row") << u"insert into page_total (page_id) values ('1')"_s << 0;
        QTest::newRow("another program's database") << u"drop table test_page"_s << 2;
    }
    void hasRecords()
    {
        QFETCH(QString, script);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"sys.htm"_s);
        {
            const Database db = makeBank(path);
            if (!script.isEmpty())
                db.execScript(script);
        }
        QCOMPARE(runProgram(bankTool, {u"has-records"_s, path}), status);
    }

    // A file that is not a bank of ours is only read: checking it, or
    // importing into or exporting from it, changes not a byte and leaves no
    // journal beside it.
    void bankToolOnlyReadsAForeignDatabase_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("has-records") << QStringList{u"has-records"_s, u"@"_s} << 2;
        QTest::newRow("import") << QStringList{u"import"_s, u"questions.csv"_s, u"--bank"_s, u"@"_s} << 2;
        QTest::newRow("export") << QStringList{u"export"_s, u"out.csv"_s, u"--bank"_s, u"@"_s} << 2;
    }
    void bankToolOnlyReadsAForeignDatabase()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"other.db"_s);
        {
            const Database db = Database::create(path);
            db.exec(u"pragma journal_mode=delete"_s);
            db.exec(u"create table notes (text)"_s);
            db.exec(u"insert into notes values ('keep me')"_s);
        }
        QFile questions(dir.filePath(u"questions.csv"_s));
        QVERIFY(questions.open(QIODevice::WriteOnly));
        questions.write("course,chapter,type,stem,a,b,answer\n计算机,第一章,单选,题干,甲,乙,A\n");
        questions.close();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        arguments.replaceInStrings(u"@"_s, path);
        for (QString &argument : arguments) {
            if (argument.endsWith(u".csv"_s))
                argument = dir.filePath(argument);
        }
        QCOMPARE(runProgram(bankTool, arguments), status);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({u"other.db"_s, u"questions.csv"_s}));
    }

    // The learner's problem reports for the publisher: CSV (as the help
    // centre writes it) to a file, JSON to the standard output; a bank from
    // before the reports gives a header only; another format is refused.
    void bankToolExportsTheReports()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"sys.htm"_s);
        {
            const Database db = makeBank(path);
            db.exec(u"insert into question_report (p_id, reason, comment, bank_date, made) values"
                    " ('q7', '答案有误', '=1+1', '2026-01-01', '2026-03-14 12:00:00')"_s);
        }
        const QString csv = dir.filePath(u"reports.csv"_s);
        QCOMPARE(runProgram(bankTool, {u"reports"_s, u"--bank"_s, path, u"--out"_s, csv}), 0);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QVERIFY(written.startsWith("\xEF\xBB\xBF\xE9\xA2\x98")); // BOM, then 题目编号
        QVERIFY(written.contains("q7,,,,,,答案有误,'=1+1,2026-01-01,2026-03-14 12:00:00\r\n"));

        QString output;
        QCOMPARE(runProgram(bankTool, {u"reports"_s, u"--bank"_s, path, u"--format"_s, u"json"_s}, &output), 0);
        QVERIFY(output.contains(u"\"reason\": \"答案有误\""_s));
        QVERIFY(output.contains(u"\"comment\": \"=1+1\""_s));

        {
            const Database db = Database::open(path);
            db.exec(u"drop table question_report"_s);
        }
        QCOMPARE(runProgram(bankTool, {u"reports"_s, u"--bank"_s, path, u"--format"_s, u"json"_s}, &output), 0);
        QVERIFY(output.contains(u"\"reports\": ["_s));
        QVERIFY(!output.contains(u"q7"_s));
        QCOMPARE(runProgram(bankTool, {u"reports"_s, u"--bank"_s, path, u"--format"_s, u"xml"_s}), 2);
    }

    // A file without questions, or with an unclosed quote, imports nothing
    // and ends the tool with a failure that says why.
    void bankToolRefusesFilesWithoutQuestions_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("said");
        QTest::newRow("header only") << QByteArray("course,chapter,type,stem,a,b,answer\n") << u"文件中没有找到题目"_s;
        QTest::newRow("CR only") << QByteArray("course,chapter,type,stem,a,b,answer\r计算机,第一章,单选,题干,甲,乙,A\r")
                                 << u"文件中没有找到题目"_s;
        QTest::newRow("unclosed quote") << QByteArray("course,chapter,type,stem,a,b,answer\n计算机,第一章,单选,\"题干,甲,乙,A\n")
                                        << u"第2行"_s;
    }
    void bankToolRefusesFilesWithoutQuestions()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString bank = dir.filePath(u"sys.htm"_s);
        makeBank(bank);
        QFile questions(dir.filePath(u"questions.csv"_s));
        QVERIFY(questions.open(QIODevice::WriteOnly));
        questions.write(bytes);
        questions.close();
        QString output;
        QVERIFY(runProgram(bankTool, {u"import"_s, questions.fileName(), u"--bank"_s, bank}, &output) > 0);
        QVERIFY2(output.contains(said), qPrintable(output));
        QCOMPARE(Database::open(bank).scalar(u"select count(*) from ex_page_id"_s).toInt(), 0);
    }

    // The tool's counts are the import's: added, updated and unchanged.
    void bankToolCountsWhatItDid()
    {
        QTemporaryDir dir;
        const QString bank = dir.filePath(u"sys.htm"_s);
        makeBank(bank);
        QFile questions(dir.filePath(u"questions.csv"_s));
        QVERIFY(questions.open(QIODevice::WriteOnly));
        questions.write("course,chapter,type,stem,a,b,answer\n计算机,第一章,单选,下列说法正确的是( ),甲,乙,A\n"
                        "计算机,第一章,单选,下列说法正确的是( ),丙,丁,A\n");
        questions.close();
        const QStringList import = {u"import"_s, questions.fileName(), u"--bank"_s, bank};
        QString output;
        QCOMPARE(runProgram(bankTool, import, &output), 0);
        QVERIFY2(output.contains(u"questions added 2, updated 0, unchanged 0"_s), qPrintable(output));
        QCOMPARE(runProgram(bankTool, import, &output), 0);
        QVERIFY2(output.contains(u"questions added 0, updated 0, unchanged 2"_s), qPrintable(output));
    }

    // The tool reads a file twice, checking every row and then importing the
    // good ones: a bad row far into the file is listed with its line and
    // nothing is imported, unless --skip-bad, when all the others are.
    void bankToolChecksEveryRowBeforeImporting_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("badLine");
        QByteArray csv = "course,chapter,type,stem,a,b,answer\n";
        QByteArray json = "{\"questions\": [\n";
        for (int i = 1; i <= 3000; ++i) {
            const QByteArray n = QByteArray::number(i);
            const QByteArray answer = i == 2900 ? "C" : "A";
            csv += "计算机,第一章,单选,第" + n + "题,甲,乙," + answer + "\n";
            json += "{\"course\": \"计算机\", \"chapter\": \"第一章\", \"type\": \"单选\", \"stem\": \"第" + n +
                    "题\", \"options\": [\"甲\", \"乙\"], \"answer\": \"" + answer + "\"}" + (i < 3000 ? ",\n" : "\n]}\n");
        }
        QTest::newRow("csv") << u"questions.csv"_s << csv << 2901;
        QTest::newRow("json") << u"questions.json"_s << json << 2900;
    }
    void bankToolChecksEveryRowBeforeImporting()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, badLine);
        QTemporaryDir dir;
        const QString bank = dir.filePath(u"sys.htm"_s);
        makeBank(bank);
        QFile questions(dir.filePath(name));
        QVERIFY(questions.open(QIODevice::WriteOnly));
        questions.write(bytes);
        questions.close();
        const QStringList import = {u"import"_s, questions.fileName(), u"--bank"_s, bank};
        QString output;
        QCOMPARE(runProgram(bankTool, import, &output), 1);
        QVERIFY2(output.contains(u"%1:%2: 答案 C 不在选项中"_s.arg(questions.fileName()).arg(badLine)), qPrintable(output));
        QVERIFY2(output.contains(u"nothing imported: 1 bad rows"_s), qPrintable(output));
        QCOMPARE(Database::open(bank).scalar(u"select count(*) from ex_page_id"_s).toInt(), 0);
        QCOMPARE(runProgram(bankTool, import + QStringList{u"--skip-bad"_s}, &output), 0);
        QVERIFY2(output.contains(u"questions added 2999, updated 0, unchanged 0"_s), qPrintable(output));
        QCOMPARE(Database::open(bank).scalar(u"select count(*) from ex_page_id where p_subject_name='第2900题'"_s).toInt(), 0);
    }

    void hasRecordsOfAMissingFileIsAnError()
    {
        QTemporaryDir dir;
        QCOMPARE(runProgram(bankTool, {u"has-records"_s, dir.filePath(u"sys.htm"_s)}), 2);
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // The tool replaces its output whole, leaves nothing of its work beside
    // it, and leaves alone an output that has a journal beside it.
    void bankToolReplacesItsOutputWhole()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(u"sys.htm"_s);
        const QString sql = dir.filePath(u"demo.sql"_s);
        auto writeSql = [&](const QByteArray &text) {
            QFile file(sql);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        writeSql("insert into ma_id (m_id, m_name) values ('M1', 'first');");
        QCOMPARE(runProgram(bankTool, {u"demo"_s, out, sql}), 0);
        writeSql("insert into ma_id (m_id, m_name) values ('M2', 'second');");
        QCOMPARE(runProgram(bankTool, {u"demo"_s, out, sql}), 0);
        QCOMPARE(Database::open(out).scalar(u"select m_name from ma_id"_s).toString(), u"second"_s);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({u"demo.sql"_s, u"sys.htm"_s}));

        // A failed build leaves the old output as it was.
        writeSql("insert into no_such_table values (1);");
        QVERIFY(runProgram(bankTool, {u"demo"_s, out, sql}) != 0);
        QCOMPARE(Database::open(out).scalar(u"select m_name from ma_id"_s).toString(), u"second"_s);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({u"demo.sql"_s, u"sys.htm"_s}));

        // Open elsewhere: not replaced.
        const Database open = Database::open(out);
        open.exec(u"insert into page_total (page_id) values ('1')"_s);
        writeSql("insert into ma_id (m_id, m_name) values ('M3', 'third');");
        QVERIFY(runProgram(bankTool, {u"demo"_s, out, sql}) != 0);
        QCOMPARE(open.scalar(u"select m_name from ma_id"_s).toString(), u"second"_s);
        QCOMPARE(count(open, u"page_total"_s), 1);
    }
};

CORVASSE_TEST_CLASS(LayoutAppTest)
#include "tst_layout_app.moc"
