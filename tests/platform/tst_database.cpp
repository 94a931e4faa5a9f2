// The database layer, and the statements the program runs (written in the
// bank's original dialect) run through the program's own functions against a
// small bank made from the real schema.

#include "platform/database.h"
#include "practice/page_builder.h"
#include "practice/special_sets.h"
#include "records/history.h"
#include "store/bank.h"
#include "store/page_records.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;
using platform::Database;
using platform::DbError;
using platform::RowSet;

namespace {

QStringList column(const RowSet &rows, const QString &name)
{
    QStringList values;
    const int index = rows.fieldIndex(name);
    for (const QVariantList &row : rows.rows())
        values.append(row[index].toString());
    return values;
}

// Course M1 with chapter C1 (types in table order 1,3,1,2,1,3,1) and paper
// E1; course M2 with chapter C2.
void fillCourses(const test::FixtureBank &bank)
{
    bank.addCourse(u"M1"_s, u"计算机基础"_s);
    bank.addCourse(u"M2"_s, u"网络安全"_s);
    bank.addChapter(u"C1"_s, u"第一章"_s, u"M1"_s);
    bank.addChapter(u"E1"_s, u"试卷一"_s, u"M1"_s, u"2"_s);
    bank.addChapter(u"C2"_s, u"第一章"_s, u"M2"_s);
    const QStringList types = {u"1"_s, u"3"_s, u"1"_s, u"2"_s, u"1"_s, u"3"_s, u"1"_s};
    for (int i = 0; i < types.size(); ++i) {
        const QString type = types[i];
        bank.addQuestion(u"C1"_s, u"q%1"_s.arg(i + 1), type, type == u"2"_s ? u"AC"_s : u"A"_s,
                         type == u"2"_s ? 1.0 : 0.5);
    }
    bank.addQuestion(u"E1"_s, u"e1"_s, u"1"_s, u"B"_s, 0.5, u"关于'引号'的试题"_s);
    bank.addQuestion(u"C2"_s, u"n1"_s, u"1"_s, u"C"_s, 0.5, u"网络试题"_s);
}

} // namespace

class DatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    void missingBankIsRefusedWithoutCreatingAFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"data/sys.htm"_s);
        QVERIFY_THROWS_EXCEPTION(DbError, Database::open(path));
        QVERIFY(!QFile::exists(path));
        QDir(dir.path()).mkpath(u"data"_s);
        QVERIFY_THROWS_EXCEPTION(DbError, Database::open(path));
        QVERIFY(!QFile::exists(path));
    }

    void fileThatIsNotABankIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"sys.htm"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html>not a database, just a page</html>");
        file.close();
        try {
            Database::open(path);
            QFAIL("a page opened as a bank");
        } catch (const DbError &error) {
            QCOMPARE(error.message(), QString::fromUtf16(DbError::notABankText));
            QVERIFY2(error.detail().contains(path), qPrintable(error.detail()));
        }
    }

    void opensExistingBankDurably()
    {
        test::FixtureBank bank;
        Database again = Database::open(bank.path());
        QCOMPARE(again.scalar(u"pragma journal_mode"_s).toString(), u"wal"_s);
        QCOMPARE(again.scalar(u"pragma synchronous"_s).toInt(), 2); // FULL
    }

    // The user is told briefly that nothing was saved; the engine's text and
    // the statement are kept apart for the log, never in the message.
    void engineErrorsKeepTheEngineTextForTheLog_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("engineWord");
        QTest::newRow("missing table")
            << u"select * from no_such_table"_s << QVariantList() << u"no_such_table"_s;
        // A text longer than its column is refused, as the original engine did.
        QTest::newRow("text too long") << u"insert into ma_id (m_id) values (?)"_s
                                       << QVariantList{u"123456789012345"_s} << u"constraint"_s;
        QTest::newRow("missing column") << u"update tmp set no_such_column=? where page_id=?"_s
                                        << QVariantList{1, u"p"_s} << u"no_such_column"_s;
    }
    void engineErrorsKeepTheEngineTextForTheLog()
    {
        QFETCH(QString, statement);
        QFETCH(QVariantList, values);
        QFETCH(QString, engineWord);
        test::FixtureBank bank;
        try {
            bank.db().exec(statement, values);
            QFAIL("no error");
        } catch (const DbError &error) {
            QCOMPARE(error.message(), QString::fromUtf16(DbError::notSavedText));
            QVERIFY2(error.detail().contains(engineWord, Qt::CaseInsensitive),
                     qPrintable(error.detail()));
            QVERIFY2(error.detail().contains(statement), qPrintable(error.detail()));
        }
    }

    void rowSetFaultsAreDbErrorsWithADetail()
    {
        test::FixtureBank bank;
        const RowSet rows = bank.db().query(u"select * from ma_id"_s);
        try {
            rows.field(u"no_such"_s);
            QFAIL("no error");
        } catch (const DbError &error) {
            QVERIFY(!error.message().contains(u"no_such"_s));
            QVERIFY(error.detail().contains(u"no_such"_s));
        }
    }

    void rowSetNavigation()
    {
        test::FixtureBank bank;
        fillCourses(bank);
        RowSet rows = bank.db().query(u"select * from ma_id "_s);
        QCOMPARE(rows.recordCount(), 2);
        QCOMPARE(rows.recNo(), 1);
        QCOMPARE(rows.text(1), u"计算机基础"_s);
        QCOMPARE(rows.text(u"M_NAME"_s), u"计算机基础"_s); // names ignore case
        rows.moveTo(2);
        QCOMPARE(rows.text(u"m_id"_s), u"M2"_s);
        rows.next();
        QVERIFY(rows.eof());
        QVERIFY_THROWS_EXCEPTION(DbError, rows.field(0));
        QVERIFY_THROWS_EXCEPTION(DbError, rows.moveTo(3));
        QVERIFY_THROWS_EXCEPTION(DbError, rows.field(u"no_such"_s));

        const RowSet empty = bank.db().query(u"select * from page_total"_s);
        QVERIFY(empty.isEmpty());
        QVERIFY(empty.eof());
        QCOMPARE(empty.columns().size(), 8);
    }

    // A chapter-practice page as the page builder makes it: ids by type,
    // answer-sheet rows in the drawn order, the positional copy into tmp and
    // the window's view of it.
    void chapterBuildStatements()
    {
        test::FixtureBank bank;
        fillCourses(bank);
        const Database &db = bank.db();
        QRandomGenerator random(2026);
        const practice::BuildResult built =
            practice::buildChapterPage(db,
                                       {u"C1"_s,
                                        {u"3"_s, u"0"_s, u"2"_s},
                                        true,
                                        QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53))},
                                       random);
        QCOMPARE(built.status, practice::BuildResult::Status::Built);
        QCOMPARE(built.questions, 5);
        // The first rows of each type in table order.
        const QStringList ids = column(db.query(u"select * from tmp_id "_s), u"p_id"_s);
        QCOMPARE(ids, QStringList({u"q1"_s, u"q3"_s, u"q5"_s, u"q2"_s, u"q6"_s}));

        // Answer-sheet rows in the drawn order keep that order when read back.
        QStringList drawn;
        for (int n : built.shuffleOrder)
            drawn.append(ids.value(n - 1));
        QVERIFY(drawn != ids); // this seed draws another order
        QCOMPARE(column(db.query(u"select * from test_page where page_id=?"_s, {built.pageId}),
                        u"p_id"_s),
                 drawn);

        RowSet view = db.query(practice::pageViewQuery(), {built.pageId});
        QCOMPARE(view.recordCount(), 5);
        QCOMPARE(column(view, u"p_type"_s), QStringList({u"1"_s, u"1"_s, u"1"_s, u"3"_s, u"3"_s}));
        // Within a type, the order of the answer sheet.
        QStringList shown = column(view, u"c_p_id"_s);
        QStringList singlesDrawn = drawn;
        singlesDrawn.removeIf([](const QString &id) { return id == u"q2"_s || id == u"q6"_s; });
        QCOMPARE(shown.mid(0, 3), singlesDrawn);
        QCOMPARE(view.text(u"a_m_id"_s), u"M1"_s);
        QCOMPARE(view.text(u"m_name"_s), u"计算机基础"_s);
        QCOMPARE(view.text(u"b_c_id"_s), u"C1"_s);
        QCOMPARE(view.text(u"c_c_id"_s), u"C1"_s);
        QCOMPARE(view.text(u"c_p_id"_s), view.text(u"d_p_id"_s));
        QCOMPARE(view.text(u"c_p_a"_s), u"选项A"_s);
        QCOMPARE(view.field(u"d_p_a"_s).toBool(), false);
        QCOMPARE(view.text(u"p_answer"_s), store::unansweredText);
        QCOMPARE(view.field(u"d_p_score"_s).toDouble(), 0.5);
        QCOMPARE(
            db.scalar(u"select count(m_type) from tmp where p_type='1' or p_type='2'"_s).toInt(),
            3);
    }

    void scoringStatements()
    {
        test::FixtureBank bank;
        fillCourses(bank);
        const Database &db = bank.db();
        const QString page = u"20260314100000"_s;
        bank.addAnswer(page, u"q1"_s, u"A"_s, true, true, 0.5);
        bank.addAnswer(page, u"q4"_s, u"AC"_s, true, true, 1.0);
        bank.addAnswer(page, u"q3"_s, u"B"_s, true, false, 0.5);
        bank.addAnswer(page, u"q5"_s, store::unansweredText, false, false, 0.5);
        bank.addAnswer(u"20260314110000"_s, u"q1"_s, u"A"_s, true, true, 0.5); // other page

        const store::Figures figures = store::pageFigures(db, page);
        QCOMPARE(figures.done, 3);
        QCOMPARE(figures.notDone, 1);
        QCOMPARE(figures.right, 2);
        QCOMPARE(figures.wrong, 2); // the wrong and the unanswered
        QCOMPARE(figures.score, 1.5);
        QCOMPARE(figures.full, 2.5);
        // No row at all: every sum is empty, read as 0.
        const store::Figures none = store::pageFigures(db, u"none"_s);
        QCOMPARE(none.done + none.notDone + none.right + none.wrong, 0);
        QCOMPARE(none.score, 0.0);
        QCOMPARE(none.full, 0.0);

        // page_total is read by position; rewriting keeps one row.
        store::writeSummary(db, page, figures, u"1小时2分3秒"_s, u"章节练习"_s);
        store::Figures better = figures;
        better.right = 3;
        better.score = 2.0;
        store::writeSummary(db, page, better, u"1小时2分3秒"_s, u"章节练习"_s);
        const RowSet total = db.query(u"select * from page_total where page_id=?"_s, {page});
        QCOMPARE(total.recordCount(), 1);
        QCOMPARE(total.text(1), u"3"_s);
        QCOMPARE(total.text(2), u"2"_s);
        QCOMPARE(total.text(3), u"1"_s);
        QCOMPARE(total.text(4), u"3"_s);
        QCOMPARE(total.text(5), u"1小时2分3秒"_s);
        QCOMPARE(total.text(6), u"章节练习"_s);
        QCOMPARE(total.field(7).toDouble(), 2.0);

        // The course and chapter of a page, through its questions.
        const records::PagePlace place = records::pagePlace(db, page);
        QVERIFY(place.found);
        QCOMPARE(place.course, u"计算机基础"_s);
        QCOMPARE(place.chapter, u"第一章"_s);
    }

    // The three special sets: latest wrong row per question within a date
    // window, latest row of questions whose text matches, latest starred row.
    void specialSetStatements()
    {
        test::FixtureBank bank;
        fillCourses(bank);
        const Database &db = bank.db();
        // q1: wrong last week, right today -> still in the weekly wrong set, once.
        bank.addAnswer(u"20260307090000"_s, u"q1"_s, u"B"_s, true, false, 0.5);
        bank.addAnswer(u"20260314090000"_s, u"q1"_s, u"A"_s, true, true, 0.5);
        // q3: wrong twice; the later row is the one taken.
        bank.addAnswer(u"20260310090000"_s, u"q3"_s, u"C"_s, true, false, 0.5, true);
        bank.addAnswer(u"20260313090000"_s, u"q3"_s, u"D"_s, true, false, 0.5);
        // e1 (paper of M1, text with quotes): wrong long ago.
        bank.addAnswer(u"20250101090000"_s, u"e1"_s, u"A"_s, true, false, 0.5, true);
        // n1 belongs to course M2.
        bank.addAnswer(u"20260314090000"_s, u"n1"_s, u"A"_s, true, false, 0.5, true);

        const QDateTime now(QDate(2026, 3, 14), QTime(12, 0));
        auto rows = [&](practice::SpecialSet set, practice::DateWindow window,
                        const QString &search = {}) {
            const practice::SetQuery query =
                practice::setQuery({set, u"M1"_s, window, search, now});
            return db.query(query.statement, query.params);
        };
        using practice::DateWindow;
        using practice::SpecialSet;
        const RowSet week = rows(SpecialSet::WrongAnswers, DateWindow::Week);
        QCOMPARE(column(week, u"p_id"_s), QStringList({u"q1"_s, u"q3"_s}));
        QCOMPARE(column(week, u"page_id"_s),
                 QStringList({u"20260307090000"_s, u"20260313090000"_s}));
        QCOMPARE(column(rows(SpecialSet::WrongAnswers, DateWindow::All), u"p_id"_s),
                 QStringList({u"e1"_s, u"q1"_s, u"q3"_s}));
        QCOMPARE(rows(SpecialSet::WrongAnswers, DateWindow::Today).recordCount(), 0);

        // A search text holding a quote is matched intact, not broken.
        QCOMPARE(column(rows(SpecialSet::Search, DateWindow::All, u"'引号'"_s), u"p_id"_s),
                 QStringList{u"e1"_s});
        QCOMPARE(rows(SpecialSet::Search, DateWindow::All, u"' or '1'='1"_s).recordCount(), 0);
        QCOMPARE(column(rows(SpecialSet::Search, DateWindow::All, u"题目"_s), u"p_id"_s),
                 QStringList({u"q1"_s, u"q3"_s}));

        const RowSet starred = rows(SpecialSet::Starred, DateWindow::All);
        QCOMPARE(column(starred, u"p_id"_s), QStringList({u"e1"_s, u"q3"_s}));
        QCOMPARE(column(starred, u"page_id"_s),
                 QStringList({u"20250101090000"_s, u"20260310090000"_s}));

        // The set's ids and latest scores into tmp_id, then counted by type.
        const practice::SetCounts counts = practice::computeSet(
            db, practice::setQuery({SpecialSet::Starred, u"M1"_s, DateWindow::All, {}, now}));
        QCOMPARE(counts.total, 2);
        QCOMPARE(counts.byType, (std::array<int, 3>{2, 0, 0}));
        QCOMPARE(column(db.query(u"select * from tmp_id order by p_id"_s), u"p_id"_s),
                 QStringList({u"e1"_s, u"q3"_s}));
    }

    void quotedValuesAreStoredAndMatchedIntact()
    {
        test::FixtureBank bank;
        const QString name = u"o'brien' or '1'='1"_s;
        bank.db().exec(u"insert into user_logon values (?, ?)"_s, {name, u"pa'ss"_s});
        QCOMPARE(bank.db()
                     .scalar(u"select user_pass from user_logon where user_name=?"_s, {name})
                     .toString(),
                 u"pa'ss"_s);
        QCOMPARE(bank.db()
                     .query(u"select * from user_logon where user_name=? and user_pass=?"_s,
                            {u"x"_s, u"' or '1'='1"_s})
                     .recordCount(),
                 0);
    }

    void emptyTextIsStoredAsTextNotNull()
    {
        test::FixtureBank bank;
        bank.db().exec(u"insert into user_logon values (?, ?)"_s, {QString(), QVariant()});
        QCOMPARE(bank.db().scalar(u"select count(*) from user_logon where user_name=''"_s).toInt(),
                 1);
        QCOMPARE(
            bank.db().scalar(u"select count(*) from user_logon where user_pass is null"_s).toInt(),
            1);
    }

    // A list of values longer than one piece of bound values: every row
    // found once, quoted values matched as they stand; no values, no rows.
    void queryOverAListOfValues()
    {
        test::FixtureBank bank;
        const Database &db = bank.db();
        QList<platform::Params> users;
        platform::Params names;
        for (int i = 0; i < 1200; ++i) {
            users.append({u"u%1'"_s.arg(i), u"p"_s});
            if (i % 2 == 0)
                names.append(u"u%1'"_s.arg(i));
        }
        db.execMany(u"insert into user_logon values (?, ?)"_s, users);
        names.append(u"nobody"_s);
        const platform::RowSet found =
            db.queryIn(u"select user_name from user_logon where user_name in (%1)"_s, names);
        QCOMPARE(found.columns(), QStringList{u"user_name"_s});
        QSet<QString> seen;
        for (const QVariantList &row : found.rows())
            seen.insert(row[0].toString());
        QCOMPARE(found.recordCount(), 600);
        QCOMPARE(seen.size(), 600);
        QVERIFY(seen.contains(u"u1198'"_s));
        QVERIFY(!seen.contains(u"u1'"_s));
        QCOMPARE(db.queryIn(u"select user_name from user_logon where user_name in (%1)"_s, {})
                     .recordCount(),
                 0);
    }

    // Writes are kept prepared from one run to the next: each run has its
    // own values; a read left after its first row holds nothing open
    // (another connection folds the whole log into the file); a table made
    // anew with other columns under kept statements is written and read as
    // it now is; a statement that failed runs again; more statements than
    // are kept change nothing.
    void keptStatementsRunAsNewOnes()
    {
        test::FixtureBank bank;
        fillCourses(bank);
        const Database &db = bank.db();
        const QString count = u"select count(*) from ex_page_id where c_id=?"_s;
        QCOMPARE(db.scalar(count, {u"C1"_s}).toInt(), 7);
        QCOMPARE(db.scalar(count, {u"E1"_s}).toInt(), 1);

        QCOMPARE(db.scalar(u"select p_id from ex_page_id order by rowid"_s).toString(), u"q1"_s);
        db.exec(u"insert into tmp_id values (?, ?)"_s, {u"q1"_s, 0.5});
        Database other = Database::open(bank.path());
        const QVariantList folded =
            other.query(u"pragma wal_checkpoint(truncate)"_s).rows().first();
        QCOMPARE(folded.first().toInt(), 0); // not kept busy by a reader

        const QString all = u"select * from learner_scratch order by 1"_s;
        const QString add = u"insert into learner_scratch (a) values (?)"_s;
        db.exec(u"create table learner_scratch (a)"_s);
        db.exec(add, {1});
        QCOMPARE(db.query(all).columns(), QStringList{u"a"_s});
        db.exec(u"drop table learner_scratch"_s);
        db.exec(u"create table learner_scratch (b default 3, a)"_s);
        db.exec(add, {2});
        const RowSet again = db.query(all);
        QCOMPARE(again.columns(), (QStringList{u"b"_s, u"a"_s}));
        QCOMPARE(again.rows(), (QList<QVariantList>{{3, 2}}));

        const QString course = u"insert into ma_id (m_id, m_name) values (?, ?)"_s;
        QVERIFY_THROWS_EXCEPTION(DbError, db.exec(course, {u"123456789012345"_s, u"太长"_s}));
        QCOMPARE(db.exec(course, {u"M9"_s, u"新课程"_s}), 1);

        for (int i = 0; i < 200; ++i)
            db.exec(u"update learner_scratch set b=b+%1 where a=?"_s.arg(i % 100), {2});
        QCOMPARE(db.scalar(u"select b from learner_scratch"_s).toInt(), 3 + 2 * 4950);
        QCOMPARE(db.exec(add, {5}), 1);
        QCOMPARE(db.scalar(u"select count(*) from learner_scratch"_s).toInt(), 2);
    }

    void transactionIsWholeOrNothing()
    {
        test::FixtureBank bank;
        fillCourses(bank);
        const Database &db = bank.db();
        QVERIFY_THROWS_EXCEPTION(DbError, db.transaction([&] {
            db.exec(u"insert into tmp_id values (?, ?)"_s, {u"q1"_s, 0.5});
            db.transaction([&] { // a nested call joins the outer transaction
                db.exec(u"insert into test_page (page_id, p_id) values (?, ?)"_s,
                        {u"p"_s, u"q1"_s});
            });
            db.exec(u"insert into test_page (page_id, p_id) values (?, ?)"_s, {u"p"_s, u"q1"_s});
        }));
        QCOMPARE(db.scalar(u"select count(*) from tmp_id"_s).toInt(), 0);
        QCOMPARE(db.scalar(u"select count(*) from test_page"_s).toInt(), 0);

        db.transaction([&] { db.exec(u"insert into tmp_id values (?, ?)"_s, {u"q1"_s, 0.5}); });
        // Committed: another connection sees it.
        Database other = Database::open(bank.path());
        QCOMPARE(other.scalar(u"select count(*) from tmp_id"_s).toInt(), 1);
    }

    // Code that catches the failure of an inner unit and goes on must not
    // commit the half that was done: the whole transaction is rolled back and
    // the outer end reports it.
    void failedInnerUnitRollsBackTheWholeTransaction_data()
    {
        QTest::addColumn<bool>("engineFailure");
        QTest::newRow("engine refuses the inner write") << true;
        QTest::newRow("inner code throws") << false;
    }
    void failedInnerUnitRollsBackTheWholeTransaction()
    {
        QFETCH(bool, engineFailure);
        test::FixtureBank bank;
        fillCourses(bank);
        const Database &db = bank.db();
        bool innerFailed = false;
        QVERIFY_THROWS_EXCEPTION(DbError, db.transaction([&] {
            db.exec(u"insert into tmp_id values (?, ?)"_s, {u"before"_s, 0.5});
            try {
                db.transaction([&] {
                    db.exec(u"insert into test_page (page_id, p_id) values (?, ?)"_s,
                            {u"p"_s, u"q1"_s});
                    if (engineFailure)
                        db.exec(u"insert into test_page (page_id, p_id) values (?, ?)"_s,
                                {u"p"_s, u"q1"_s});
                    else
                        throw std::runtime_error("inner unit gives up");
                });
            } catch (const std::exception &) {
                innerFailed = true; // caught, and the outer work goes on
            }
            db.exec(u"insert into tmp_id values (?, ?)"_s, {u"after"_s, 0.5});
        }));
        QVERIFY(innerFailed);
        QCOMPARE(db.scalar(u"select count(*) from tmp_id"_s).toInt(), 0);
        QCOMPARE(db.scalar(u"select count(*) from test_page"_s).toInt(), 0);

        // The next transaction starts afresh and commits.
        db.transaction([&] {
            db.transaction([&] {
                db.exec(u"insert into tmp_id values (?, ?)"_s, {u"next"_s, 0.5});
            });
        });
        QCOMPARE(Database::open(bank.path()).scalar(u"select count(*) from tmp_id"_s).toInt(), 1);
    }

    void pageIdsListNewestFirstAcrossAYear()
    {
        test::FixtureBank bank;
        const QString lastOf2009 = store::pageId(QDateTime(QDate(2009, 12, 31), QTime(23, 59, 59)));
        const QString firstOf2010 = store::pageId(QDateTime(QDate(2010, 1, 1), QTime(0, 0, 0)));
        const QString morning = store::pageId(QDateTime(QDate(2010, 1, 1), QTime(9, 5, 7)));
        for (const QString &id : {lastOf2009, morning, firstOf2010})
            bank.db().exec(u"insert into page_total (page_id) values (?)"_s, {id});
        QCOMPARE(column(bank.db().query(u"select * from page_total order by page_id DESC"_s),
                        u"page_id"_s),
                 QStringList({u"20100101090507"_s, u"20100101000000"_s, u"20091231235959"_s}));
    }

    // A copy of the live bank holds what was committed, stands alone as one
    // file and can be read without being written.
    void copyIsConsistentAndStandsAlone()
    {
        test::FixtureBank bank;
        fillCourses(bank);
        QTemporaryDir dir;
        const QString copyPath = dir.filePath(u"copy.htm"_s);
        // Rows committed but still in the live bank's -wal are in the copy.
        QVERIFY(QFileInfo(bank.path() + u"-wal"_s).size() > 0);
        bank.db().copyTo(copyPath);
        QVERIFY(!QFileInfo::exists(copyPath + u"-wal"_s));
        QFile file(copyPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(20);
        QCOMPARE(int(header[18]), 1); // rollback journal, not WAL
        file.close();
        {
            const Database copy = Database::openReadOnly(copyPath);
            const QString all = u"select * from ma_id order by m_id"_s;
            QCOMPARE(copy.query(all).rows(), bank.db().query(all).rows());
            QVERIFY_THROWS_EXCEPTION(DbError, copy.exec(u"delete from ma_id"_s));
        }
        QVERIFY(!QFileInfo::exists(copyPath + u"-wal"_s));
        QVERIFY(!QFileInfo::exists(copyPath + u"-shm"_s));
        // A copy never overwrites a file.
        QVERIFY_THROWS_EXCEPTION(DbError, bank.db().copyTo(copyPath));
        QCOMPARE(Database::openReadOnly(copyPath).scalar(u"select count(*) from ma_id"_s).toInt(),
                 bank.db().scalar(u"select count(*) from ma_id"_s).toInt());
    }

    void copyIntoAFolderThatCannotBeWrittenLeavesNothing()
    {
        test::FixtureBank bank;
        QTemporaryDir dir;
        // A file where the folder should be.
        QFile blocker(dir.filePath(u"backup"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY_THROWS_EXCEPTION(DbError, bank.db().copyTo(dir.filePath(u"backup/copy.htm"_s)));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({u"backup"_s}));
    }
};

CORVASSE_TEST_CLASS(DatabaseTest)
#include "tst_database.moc"
