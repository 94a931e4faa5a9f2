/*
 * Tests toSqlite, which rewrites Access-style statements for SQLite, and splitScript, which cuts a
 * script into statements. Rows of input and expected text show that TOP n becomes a trailing LIMIT
 * within its own statement or sub-select. They also show that true and false become 1 and 0 only
 * as whole words outside quotes, and that an unnamed derived table gets the alias of its inner
 * table. A TOP without a non-negative whole number throws DbError. Splitting ignores semicolons
 * inside quotes, comments and trigger bodies, and drops empty statements and their closing
 * semicolons.
 */
#include "platform/database.h"
#include "platform/sql_dialect.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using corvasse::platform::splitScript;
using corvasse::platform::toSqlite;

class SqlDialectTest : public QObject
{
    Q_OBJECT

private slots:
    void translates_data()
    {
        QTest::addColumn<QString>("access");
        QTest::addColumn<QString>("sqlite");

        // TOP 12 is removed and "limit 12" goes at the very end; the double space before "from"
        // shows that the rest of the text is kept as is.
        QTest::newRow("top inside insert into tmp_id")
            << u"insert into tmp_id select top 12 p_id,p_score  from ex_page_id  where p_type='1' and c_id=?"_s
            << u"insert into tmp_id select p_id,p_score  from ex_page_id  where p_type='1' and c_id=? limit 12"_s;
        // TOP is matched in any case, and the LIMIT goes after ORDER BY but before the closing
        // semicolon.
        QTest::newRow("top with ordering and closing semicolon")
            << u"select TOP 3 * from page_total order by page_id DESC;"_s
            << u"select * from page_total order by page_id DESC limit 3;"_s;
        // The limit closes the sub-select before its ")", not the whole statement.
        QTest::newRow("top in a sub-select ends at its parenthesis")
            << u"select * from tmp where c_p_id in(select top 2 p_id from tmp_id) order by p_type"_s
            << u"select * from tmp where c_p_id in(select p_id from tmp_id limit 2) order by p_type"_s;
        QTest::newRow("yes/no comparisons")
            << u"select count(page_id) from test_page where p_do_yn=true and p_real_yn=FALSE"_s
            << u"select count(page_id) from test_page where p_do_yn=1 and p_real_yn=0"_s;
        // 'true' is inside quotes, '' is an escaped quote that does not end the text, and untrue
        // and falsehood are longer words, so nothing changes.
        QTest::newRow("quoted texts and longer words stay")
            << u"select * from x where a='true' and b='it''s false' and untrue=falsehood"_s
            << u"select * from x where a='true' and b='it''s false' and untrue=falsehood"_s;
        // Here top follows a comma rather than select, and both words are expected back unchanged.
        QTest::newRow("a word top that is a column is left alone")
            << u"select topic, top from x"_s << u"select topic, top from x"_s;
        // The outer select reads k.p_id, but the parenthesised table has no name of its own, so "
        // as k", taken from the inner alias, is appended.
        QTest::newRow("derived table read through the inner alias")
            << u"insert into tmp_id select k.p_id,k.p_score from ( select k.* from test_page k , (select p_id,max(page_id) as p from test_page group by p_id) as pp where k.p_id=pp.p_id and k.page_id=pp.p)"_s
            << u"insert into tmp_id select k.p_id,k.p_score from ( select k.* from test_page k , (select p_id,max(page_id) as p from test_page group by p_id) as pp where k.p_id=pp.p_id and k.page_id=pp.p) as k"_s;
        // Already aliased as k2, so it is left alone even though the outer select uses k.
        QTest::newRow("derived table with its own alias is left alone")
            << u"select k.a from (select k.* from t k) as k2"_s
            << u"select k.a from (select k.* from t k) as k2"_s;
        QTest::newRow("like keeps its percent signs")
            << u"select * from ex_page_id where p_subject_name like ?"_s
            << u"select * from ex_page_id where p_subject_name like ?"_s;
    }
    void translates()
    {
        QFETCH(QString, access);
        QFETCH(QString, sqlite);
        QCOMPARE(toSqlite(access), sqlite);
    }

    void topWithoutWholeNumberIsRefused_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::newRow("text") << u"select top abc p_id from ex_page_id"_s;
        // A bound value cannot be turned into a fixed limit, so it is refused like text.
        QTest::newRow("bound value") << u"select top ? p_id from t"_s;
        QTest::newRow("negative") << u"select top -1 p_id from t"_s;
    }
    void topWithoutWholeNumberIsRefused()
    {
        QFETCH(QString, statement);
        QVERIFY_THROWS_EXCEPTION(corvasse::platform::DbError, toSqlite(statement));
    }

    void splitsScripts()
    {
        // The script holds a comment containing a semicolon, quoted semicolons and "--", a doubled
        // quote, and a statement that is only ";".
        const QString script = u"-- a comment; with a semicolon\n"
                               "insert into t values ('a;b', 'it''s');\n"
                               "insert into t values ('--not a comment');\n\n"
                               "  ;  \n"
                               "select 1"_s;
        // The comment and the empty statement disappear, ending semicolons are dropped, and the
        // last statement is kept without one.
        QCOMPARE(splitScript(script),
                 QStringList({u"insert into t values ('a;b', 'it''s')"_s,
                              u"insert into t values ('--not a comment')"_s, u"select 1"_s}));
    }

    // A trigger's body holds statements of its own, each ended by ";": the
    // trigger ends only with its "end".
    void keepsTriggerBodiesWhole()
    {
        // The first trigger ends with an upper-case END after a quoted 'end;' that must not close
        // it; the second mixes case and puts a space before its semicolon.
        const QString script = u"create trigger if not exists t_added after insert on t\n"
                               "  begin update n set c=c+1; update m set c='end;'; END;\n"
                               "Create Temp Trigger u after delete on t begin delete from m; end ;\n"
                               "insert into t values ('x')"_s;
        // Each trigger keeps its inner semicolons and newlines and ends at its "end"; the ";"
        // after it is dropped.
        QCOMPARE(splitScript(script),
                 QStringList({u"create trigger if not exists t_added after insert on t\n"
                              "  begin update n set c=c+1; update m set c='end;'; END"_s,
                              u"Create Temp Trigger u after delete on t begin delete from m; end"_s,
                              u"insert into t values ('x')"_s}));
    }
};

CORVASSE_TEST_CLASS(SqlDialectTest)
#include "tst_sql_dialect.moc"
