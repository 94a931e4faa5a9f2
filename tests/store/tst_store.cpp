/*
 * Tests of the store layer's helpers and of the shape of the bank's tables: the legacy connection
 * string, page ids and how a fresh one is chosen, question type names, how stored answers are
 * shown and built from ticks, and the schema check. Each slot that needs a database builds its own
 * test::FixtureBank, so no state passes from one slot to the next. Data-driven slots pair a _data
 * function that lists rows with a body that fetches one row at a time. columnsOf reads column
 * names in declaration order and backs every check that a table read or filled by position keeps
 * its layout. store::schemaMismatches is tried both on fixture banks changed by a script and on a
 * database made by another program.
 */
#include "store/bank.h"
#include "store/page_ids.h"
#include "store/schema.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {
QStringList columnsOf(const platform::Database &db, const QString &table)
{
    QStringList names;
    const platform::RowSet info = db.query(u"select name from pragma_table_info(?) order by cid"_s, {table});
    for (const QVariantList &row : info.rows())
        names.append(row[0].toString());
    return names;
}
} // namespace

class StoreTest : public QObject
{
    Q_OBJECT

private slots:
    void connectionString_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");
        // Both rows share this head, which runs up to "UID=admin;". With no password the head is
        // followed straight by ";UserCommitSync", giving a bare ";;", so the separator stays even
        // though pwd= is left out. A password is put in as it is, apostrophe included, with no
        // quoting.
        const QString head =
            u"Provider=MSDASQL.1;Persist Security Info=true;Extended Properties=\"DBQ=C:\\Exam\\data\\sys.htm;"
            "Driver={Driver do Microsoft Access (*.mdb)};DriverId=25;Exclusive=0;FIL=MS Access;"
            "DefaultDir=C:\\Exam\\data\\;FILEDSN=C:\\Program Files\\Common Files\\ODBC\\Data Sources\\sys.dsn;"
            "MaxBufferSize=2048;MaxScanRows=8;PageTimeout=5;ReadOnly=0;SafeTransactions=0;Threads=3;UID=admin;"_s;
        QTest::newRow("no password") << QString() << head + u";UserCommitSync=Yes;\""_s;
        QTest::newRow("password") << u"秘密'1"_s << head + u"pwd=秘密'1;UserCommitSync=Yes;\""_s;
    }
    void connectionString()
    {
        QFETCH(QString, password);
        QFETCH(QString, expected);
        QCOMPARE(store::connectionString(u"C:\\Exam\\"_s, password), expected);
        QCOMPARE(store::connectionString(u"C:\\Exam"_s, password), expected);
    }

    // Ids are fourteen zero-padded digits, yyyyMMddHHmmss: 2026-03-04 07:08:09 gives
    // 20260304070809.
    void pageIdFormat()
    {
        QCOMPARE(store::pageId(QDateTime(QDate(2026, 3, 4), QTime(7, 8, 9))), u"20260304070809"_s);
        QCOMPARE(store::pageId(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))), u"20261231235959"_s);
    }

    // Every new page gets an id of its own, in the same form: the second it
    // was made, or the next free one when that second is taken, however fast
    // the builds follow each other. A page dated ahead never drags the ids
    // after it into the future.
    void newPageIds_data()
    {
        // sheetIds go into test_page and summaryIds into page_total, and an id taken in either
        // table counts as used. With now at 10:30:05: if 103005 and 103006 are both taken, the
        // result is 103007. Taken ids later than now, such as 110000 or a 2029 id, do not move the
        // result. Ids that are not fourteen digits are passed over, and 20261231235959 rolls over
        // into the next year.
        QTest::addColumn<QStringList>("sheetIds");
        QTest::addColumn<QStringList>("summaryIds");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("expected");
        const QDateTime now(QDate(2026, 12, 12), QTime(10, 30, 5));
        QTest::newRow("no pages") << QStringList() << QStringList() << now << u"20261212103005"_s;
        QTest::newRow("earlier pages") << QStringList{u"20261212103004"_s, u"20251212103005"_s}
                                       << QStringList{u"20261212103004"_s} << now << u"20261212103005"_s;
        QTest::newRow("a page this second") << QStringList{u"20261212103005"_s} << QStringList() << now
                                            << u"20261212103006"_s;
        QTest::newRow("pages this second and the next") << QStringList{u"20261212103005"_s, u"20261212103006"_s}
                                                        << QStringList() << now << u"20261212103007"_s;
        QTest::newRow("only a summary this second") << QStringList() << QStringList{u"20261212103005"_s} << now
                                                    << u"20261212103006"_s;
        QTest::newRow("a page dated ahead") << QStringList{u"20261212110000"_s}
                                            << QStringList{u"20261212110000"_s, u"20291212103005"_s} << now
                                            << u"20261212103005"_s;
        QTest::newRow("a page dated ahead, this second taken")
            << QStringList{u"20261212110000"_s, u"20261212103005"_s} << QStringList() << now << u"20261212103006"_s;
        QTest::newRow("last second of a year")
            << QStringList{u"20261231235959"_s} << QStringList()
            << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)) << u"20270101000000"_s;
        QTest::newRow("ids of another form are passed over")
            << QStringList{u"p"_s, u"2026121210300x"_s, u"20261212103005"_s} << QStringList{u"other"_s} << now
            << u"20261212103006"_s;
    }
    void newPageIds()
    {
        QFETCH(QStringList, sheetIds);
        QFETCH(QStringList, summaryIds);
        QFETCH(QDateTime, now);
        QFETCH(QString, expected);
        test::FixtureBank bank;
        // Each sheet id gets its own question id (q0, q1, ...), so no two rows clash on the
        // (page_id, p_id) uniqueness that a later slot checks.
        for (int i = 0; i < sheetIds.size(); ++i)
            bank.addAnswer(sheetIds[i], u"q%1"_s.arg(i), store::unansweredText, false, false, 0.5);
        for (const QString &id : summaryIds)
            bank.db().exec(u"insert into page_total (page_id) values (?)"_s, {id});
        QString id;
        // newPageId is called inside a transaction; the next slot shows that calling it outside
        // one throws.
        bank.db().transaction([&] { id = store::newPageId(bank.db(), now); });
        QCOMPARE(id, expected);
    }

    // Called with no transaction open, newPageId must throw platform::DbError. This ties the
    // choice of an id to the transaction that builds the page.
    void newPageIdIsChosenInsideTheBuildingTransaction()
    {
        test::FixtureBank bank;
        QVERIFY_THROWS_EXCEPTION(platform::DbError, store::newPageId(bank.db(), QDateTime::currentDateTime()));
    }

    // Codes 1, 2 and 3 have names; any other code, the empty one included, gives an empty string.
    void typeNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("single") << u"1"_s << u"单选题"_s;
        QTest::newRow("multiple") << u"2"_s << u"多选题"_s;
        QTest::newRow("true/false") << u"3"_s << u"判断题"_s;
        QTest::newRow("other") << u"4"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void typeNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(store::typeName(code), name);
    }

    // For true/false, only an exact upper-case "A" shows 对. Lower-case "a" and the unanswered text
    // both show 错. For the other types the stored text is shown as it is.
    void answerDisplay_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("true/false A") << u"3"_s << u"A"_s << u"对"_s;
        QTest::newRow("true/false B") << u"3"_s << u"B"_s << u"错"_s;
        QTest::newRow("true/false unanswered") << u"3"_s << store::unansweredText << u"错"_s;
        QTest::newRow("true/false lower a") << u"3"_s << u"a"_s << u"错"_s;
        QTest::newRow("multiple") << u"2"_s << u"ACD"_s << u"ACD"_s;
        QTest::newRow("multiple unanswered") << u"2"_s << store::unansweredText << store::unansweredText;
        QTest::newRow("single A stays a letter") << u"1"_s << u"A"_s << u"A"_s;
    }
    void answerDisplay()
    {
        QFETCH(QString, type);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(store::displayAnswer(type, stored), shown);
    }

    // Ticks map to letters A..F in order, and an empty list gives an empty string. The unanswered
    // text must be six characters long so that it fits the answer columns.
    void answerFromTicks()
    {
        QCOMPARE(store::answerFromTicks({true, false, true, true, false, false}), u"ACD"_s);
        QCOMPARE(store::answerFromTicks({false, false, false, false, false, true}), u"F"_s);
        QCOMPARE(store::answerFromTicks({}), QString());
        QCOMPARE(store::unansweredText.size(), 6); // fits the six-character answer columns
    }

    // The rules of the question types that both windows follow: the options
    // shown and the answer the ticks give.
    void questionTypeRules_data()
    {
        // In these rows a true/false question shows only A and B, whatever C..F hold, and ticks
        // beyond B are dropped; with both A and B ticked the answer is B. A single-choice question
        // hides an option whose text is "-" but still shows an empty one, always shows A and B,
        // and keeps the last tick. Type 9 acts like a multiple-choice question.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("texts"); // options A..F
        QTest::addColumn<QString>("shown");     // letters shown
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("answer");
        const QStringList judgeDash{u"对"_s, u"错"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s};
        const QStringList judgeEmpty{u"对"_s, u"错"_s, {}, {}, {}, {}};
        const QStringList four{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"-"_s, u"-"_s};
        QTest::newRow("true/false, '-' beyond B") << u"3"_s << judgeDash << u"AB"_s << u"A"_s << u"A"_s;
        QTest::newRow("true/false, empty beyond B") << u"3"_s << judgeEmpty << u"AB"_s << u"AC"_s << u"A"_s;
        QTest::newRow("true/false, texts beyond B")
            << u"3"_s << QStringList{u"对"_s, u"错"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s} << u"AB"_s << u"BD"_s
            << u"B"_s;
        QTest::newRow("true/false, both: B") << u"3"_s << judgeDash << u"AB"_s << u"AB"_s << u"B"_s;
        QTest::newRow("true/false, only C: nothing") << u"3"_s << judgeEmpty << u"AB"_s << u"C"_s << QString();
        QTest::newRow("single, an empty option shows")
            << u"1"_s << QStringList{u"a"_s, u"b"_s, u"c"_s, {}, u"-"_s, u"-"_s} << u"ABCD"_s << u"D"_s
            << u"D"_s;
        QTest::newRow("single, two ticked: the last") << u"1"_s << four << u"ABCD"_s << u"AC"_s << u"C"_s;
        QTest::newRow("single, A and B shown even as '-'")
            << u"1"_s << QStringList{u"-"_s, u"-"_s, u"c"_s, u"-"_s, u"-"_s, u"-"_s} << u"ABC"_s << u"C"_s
            << u"C"_s;
        QTest::newRow("multiple, in order") << u"2"_s << four << u"ABCD"_s << u"ACD"_s << u"ACD"_s;
        QTest::newRow("multiple, nothing") << u"2"_s << four << u"ABCD"_s << QString() << QString();
        QTest::newRow("another type, as multiple") << u"9"_s << four << u"ABCD"_s << u"BD"_s << u"BD"_s;
    }
    void questionTypeRules()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, texts);
        QFETCH(QString, shown);
        QFETCH(QString, ticked);
        QFETCH(QString, answer);
        // texts.value gives an empty string past the end of the list. A tick is set when its
        // letter, 'A' plus its index, appears in the ticked string: "AC" sets ticks 0 and 2.
        std::array<QString, 6> options;
        store::Ticks ticks{};
        for (size_t i = 0; i < 6; ++i) {
            options[i] = texts.value(qsizetype(i));
            ticks[i] = ticked.contains(QChar(char16_t(u'A' + i)));
        }
        QString shownLetters;
        const std::array<bool, 6> visible = store::shownOptions(type, options);
        for (size_t i = 0; i < 6; ++i) {
            if (visible[i])
                shownLetters += QChar(char16_t(u'A' + i));
        }
        QCOMPARE(shownLetters, shown);
        QCOMPARE(store::answerFromTicks(type, ticks), answer);
    }

    // Ordering sqlite_master by rowid gives the order in which the tables were created, so
    // tableNames() must list them in that same order.
    void schemaHasEveryTable()
    {
        test::FixtureBank bank;
        QStringList tables;
        const platform::RowSet rows =
            bank.db().query(u"select name from sqlite_master where type='table' order by rowid"_s);
        for (const QVariantList &row : rows.rows())
            tables.append(row[0].toString());
        QCOMPARE(tables, store::tableNames());
    }

    // tmp must take the four joined tables by position: its columns are theirs
    // in order, a name found in more than one table prefixed with its alias.
    void tmpMatchesTheJoinedTables()
    {
        test::FixtureBank bank;
        const QList<QPair<QString, QString>> joined = {
            {u"a"_s, u"ma_id"_s}, {u"b"_s, u"cap_id"_s}, {u"c"_s, u"ex_page_id"_s}, {u"d"_s, u"test_page"_s}};
        // Two passes are needed because a name's prefix depends on how many of the four tables
        // hold it, which is known only after every table has been counted. For example, m_id is in
        // both ma_id and cap_id, so the first column becomes a_m_id.
        QHash<QString, int> seen;
        for (const auto &[alias, table] : joined) {
            for (const QString &name : columnsOf(bank.db(), table))
                ++seen[name];
        }
        QStringList expected;
        for (const auto &[alias, table] : joined) {
            for (const QString &name : columnsOf(bank.db(), table))
                expected.append(seen[name] > 1 ? alias + u'_' + name : name);
        }
        QCOMPARE(columnsOf(bank.db(), u"tmp"_s), expected);
        QCOMPARE(expected.first(), u"a_m_id"_s);
        // test_page's last column, p_score, is also in another joined table, so it ends up as
        // d_p_score.
        QCOMPARE(expected.last(), u"d_p_score"_s);
    }

    void fixedColumnOrders()
    {
        test::FixtureBank bank;
        QCOMPARE(columnsOf(bank.db(), u"page_total"_s),
                 QStringList({u"page_id"_s, u"p_true"_s, u"p_false"_s, u"p_nothing"_s, u"p_doing"_s,
                              u"p_time"_s, u"p_type"_s, u"p_score"_s}));
        QCOMPARE(columnsOf(bank.db(), u"tmp_id"_s), QStringList({u"p_id"_s, u"p_score"_s}));
        QCOMPARE(columnsOf(bank.db(), u"cap_id"_s),
                 QStringList({u"c_id"_s, u"c_name"_s, u"m_id"_s, u"m_type"_s}));
        // Only the first two columns of ma_id are fixed here; the columns after them are not
        // checked.
        QCOMPARE(columnsOf(bank.db(), u"ma_id"_s).mid(0, 2), QStringList({u"m_id"_s, u"m_name"_s}));
    }

    // A bank is ours when every table of the schema is there with exactly its
    // columns in their order (several tables are read and filled by position).
    void schemaCheck_data()
    {
        // Each row expects either no mismatch or exactly one, and that one must name the table. A
        // table the bank adds of its own is ignored. The tables added later, exam_clock and
        // backup_state, may be missing, but if one is there it must have exactly its own columns.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("named");
        QTest::newRow("ours") << QString() << QString();
        QTest::newRow("ours with a table of its own added") << u"create table notes (x text)"_s << QString();
        QTest::newRow("a column missing") << u"alter table test_page drop column p_score"_s << u"test_page"_s;
        QTest::newRow("a table missing") << u"drop table soft_text"_s << u"soft_text"_s;
        QTest::newRow("a column added") << u"alter table ma_id add column m_extra text"_s << u"ma_id"_s;
        QTest::newRow("columns in another order")
            << u"drop table tmp_id; create table tmp_id (p_score double, p_id varchar(14))"_s << u"tmp_id"_s;
        // An older bank lacks the tables the program added later; it is ours.
        QTest::newRow("an older bank without the added tables")
            << u"drop table exam_clock; drop table backup_state"_s << QString();
        QTest::newRow("an added table with other columns")
            << u"drop table exam_clock; create table exam_clock (page_id varchar(14))"_s << u"exam_clock"_s;
    }
    void schemaCheck()
    {
        QFETCH(QString, script);
        QFETCH(QString, named);
        test::FixtureBank bank;
        if (!script.isEmpty())
            bank.db().execScript(script);
        const QStringList mismatches = store::schemaMismatches(bank.db());
        if (named.isEmpty()) {
            QCOMPARE(mismatches, QStringList());
        } else {
            QCOMPARE(mismatches.size(), 1);
            QVERIFY2(mismatches[0].contains(named), qPrintable(mismatches[0]));
        }
    }

    // There is one mismatch for each table of ours that is missing, leaving out the tables added
    // later, which may be absent. The foreign table foo is not reported.
    void databaseOfAnotherProgramIsNotABank()
    {
        QTemporaryDir dir;
        const platform::Database db = platform::Database::create(dir.filePath(u"other.db"_s));
        db.exec(u"create table foo (x integer)"_s);
        const QStringList mismatches = store::schemaMismatches(db);
        // Every table of ours missing, but for those added later.
        QCOMPARE(mismatches.size(), store::tableNames().size() - store::addedTableNames().size());
    }

    // The second insert of the same (page_id, p_id) pair must throw. The six flag columns of the
    // one row that was inserted must default to 0.
    void answerSheetRowsAreUniquePerPageAndDefaultToFalse()
    {
        test::FixtureBank bank;
        const platform::Database &db = bank.db();
        db.exec(u"insert into test_page (page_id, p_id) values (?, ?)"_s, {u"20260101000000"_s, u"q1"_s});
        QVERIFY_THROWS_EXCEPTION(platform::DbError,
                                 db.exec(u"insert into test_page (page_id, p_id) values (?, ?)"_s,
                                         {u"20260101000000"_s, u"q1"_s}));
        const platform::RowSet row = db.query(u"select * from test_page"_s);
        for (const QString &flag : {u"p_a"_s, u"p_f"_s, u"p_do_yn"_s, u"p_real_yn"_s, u"p_mask"_s, u"p_ok_mask"_s})
            QCOMPARE(row.field(flag).toInt(), 0);
    }

    // The longest text the elapsed time can take must come back from p_time unchanged.
    void longestElapsedTextFits()
    {
        test::FixtureBank bank;
        const QString longest = u"99999小时59分59秒"_s;
        bank.db().exec(u"insert into page_total (page_id, p_time) values (?, ?)"_s, {u"1"_s, longest});
        QCOMPARE(bank.db().scalar(u"select p_time from page_total"_s).toString(), longest);
    }
};

CORVASSE_TEST_CLASS(StoreTest)
#include "tst_store.moc"
