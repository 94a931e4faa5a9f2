// The practice sets drawn from the learner's records: which questions each
// set holds, which of their rows stands for them, and the page built from it.

#include "platform/database.h"
#include "practice/special_sets.h"
#include "store/bank.h"
#include "store/notes.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;
using practice::DateWindow;
using practice::SpecialSet;

// Registering DateWindow with the meta-type system lets QTest::addColumn and QFETCH carry the enum
// through the data tables of the data-driven tests below.
Q_DECLARE_METATYPE(corvasse::practice::DateWindow)

namespace {

// A fixed clock is passed to setQuery and buildSpecialPage so that every window and every page id
// can be checked exactly. For example, the first page built in startsTakeTheRowsOfThatMoment gets
// the id "20260314100000" from it.
const QDateTime now(QDate(2026, 3, 14), QTime(10, 0, 0));

// Course M1 with chapter C1 (questions as added) and course M2 with chapter
// C2, whose question z1 has records of its own that no set of M1 may show.
struct SetsBank
{
    // z1 has a starred wrong answer and a text holding 组成, so it would show in the wrong-answer,
    // starred and search sets of every test if the course filter let M2 through; no expected list
    // contains it.
    SetsBank()
    {
        bank.addCourse(u"M1"_s, u"计算机基础"_s);
        bank.addChapter(u"C1"_s, u"第一章"_s, u"M1"_s);
        bank.addCourse(u"M2"_s, u"网络基础"_s);
        bank.addChapter(u"C2"_s, u"第一章"_s, u"M2"_s);
        bank.addQuestion(u"C2"_s, u"z1"_s, store::type::single, u"A"_s, 0.5, u"计算机 组成 网络"_s);
        bank.addAnswer(u"20260314090000"_s, u"z1"_s, u"B"_s, true, false, 0.5, true);
    }
    // Every question goes into chapter C1 with key "A". A multiple-choice question is worth 1.0
    // and any other type 0.5, and the text is empty unless one is given.
    void question(const QString &pId, const QString &type = store::type::single, const QString &text = {}) const
    {
        bank.addQuestion(u"C1"_s, pId, type, u"A"_s, type == store::type::multiple ? 1.0 : 0.5, text);
    }
    // A wrong answer is any answer other than the key. right() below always answers "A", which is
    // the key of every question that question() adds.
    void wrong(const QString &page, const QString &pId, const QString &answer) const
    {
        bank.addAnswer(page, pId, answer, true, false, 0.5);
    }
    void right(const QString &page, const QString &pId) const { bank.addAnswer(page, pId, u"A"_s, true, true, 0.5); }
    const platform::Database &db() const { return bank.db(); }

    // The query is kept in the member so that build() runs the same set. build() therefore relies
    // on compute() having run first, or on the test assigning query itself. The course is always
    // M1.
    practice::SetCounts compute(SpecialSet set, DateWindow window = DateWindow::All, const QString &text = {})
    {
        query = practice::setQuery({set, u"M1"_s, window, text, now});
        return practice::computeSet(db(), query);
    }
    // count is the number of questions asked for. The tests expect the page to be cut to the set's
    // size when count is larger, and to be empty for 0.
    practice::SpecialPage build(SpecialSet set, int count)
    {
        return practice::buildSpecialPage(db(), query, set, count, now);
    }
    // "p_id:p_first_answer" of a page's rows, in the order they were made.
    QStringList carried(const QString &pageId) const
    {
        // Ordering by rowid gives the order in which the page's rows were inserted, which is the
        // order the page presents them.
        return test::columnValues(db(),
                                  u"select p_id || ':' || p_first_answer from test_page where page_id=? order by rowid"_s,
                                  {pageId});
    }
    // tmp_id holds the ids of the set that computeSet counted last. Sorting by p_id makes the
    // comparison independent of insertion order.
    QStringList setIds() const { return test::columnValues(db(), u"select p_id from tmp_id order by p_id"_s); }

    // Owns the database. Each test makes its own SetsBank, so no rows carry over between tests or
    // data rows.
    test::FixtureBank bank;
    // The query of the last compute(), or one a test assigned directly.
    practice::SetQuery query;
};

} // namespace

// Each slot builds its own bank, and the _data slots feed rows to the slot of the same name
// without the suffix.
class SpecialSetsTest : public QObject
{
    Q_OBJECT

private slots:
    // One history (the clock at 2026-03-14 10:00:00), every period.
    void wrongAnswersByPeriod_data()
    {
        // With the clock at 2026-03-14 10:00:00, the week window starts strictly after 2026-03-07
        // 00:00:00 and the month window after the end of 2026-02-11. Each expected list is in p_id
        // order.
        QTest::addColumn<DateWindow>("window");
        QTest::addColumn<QStringList>("carried");
        // Only q1 was answered wrong on the 14th; q8 fell at yesterday's last second.
        QTest::newRow("today") << DateWindow::Today << QStringList{u"q1:B"_s};
        // q3 is one second inside the week and q8 is from yesterday; q4 sits exactly on the
        // boundary, so it is left out.
        QTest::newRow("week") << DateWindow::Week << QStringList{u"q1:B"_s, u"q3:B"_s, u"q8:C"_s};
        // q2 and q4 join the week's three because their newest wrong rows (03-06 and 03-07
        // 00:00:00) fall after 02-12.
        QTest::newRow("month") << DateWindow::Month
                               << QStringList{u"q1:B"_s, u"q2:C"_s, u"q3:B"_s, u"q4:B"_s, u"q8:C"_s};
        // The unbounded window adds q7, answered wrong just before the month began.
        QTest::newRow("all") << DateWindow::All
                             << QStringList{u"q1:B"_s, u"q2:C"_s, u"q3:B"_s, u"q4:B"_s, u"q7:B"_s, u"q8:C"_s};
    }
    void wrongAnswersByPeriod()
    {
        QFETCH(DateWindow, window);
        QFETCH(QStringList, carried);
        // A fresh bank per data row keeps the eight questions' histories from piling up across
        // rows.
        SetsBank bank;
        for (const QString &q : {u"q1"_s, u"q2"_s, u"q3"_s, u"q4"_s, u"q5"_s, u"q6"_s, u"q7"_s, u"q8"_s})
            bank.question(q);
        // Wrong today, right an hour later: still in today's set, with the
        // wrong attempt's answer.
        bank.wrong(u"20260314090000"_s, u"q1"_s, u"B"_s);
        // The later right answer does not remove q1, and the page carries "B" from the wrong row
        // rather than the "A" of the newest row.
        bank.right(u"20260314100000"_s, u"q1"_s);
        // Wrong 8 days ago, and before that: the newer wrong row counts.
        bank.wrong(u"20260222080000"_s, u"q2"_s, u"D"_s);
        // Both of q2's rows are wrong; the newer one (C, 03-06) stands for it, which is why "q2:C"
        // appears from the month window on.
        bank.wrong(u"20260306120000"_s, u"q2"_s, u"C"_s);
        // One second after the start of the day 7 days ago: inside the week.
        bank.wrong(u"20260307000001"_s, u"q3"_s, u"B"_s);
        // At that very second: outside (the window is strictly later).
        bank.wrong(u"20260307000000"_s, u"q4"_s, u"B"_s);
        // Right, or never answered: in no set.
        bank.right(u"20260314080000"_s, u"q5"_s);
        // The fourth argument false with the unanswered text records q6 as shown but not answered,
        // so it is in no wrong-answer set.
        bank.bank.addAnswer(u"20260314080000"_s, u"q6"_s, store::unansweredText, false, false, 0.5);
        // The last second before the month.
        bank.wrong(u"20260211235959"_s, u"q7"_s, u"B"_s);
        // Yesterday's last second: not today.
        bank.wrong(u"20260313235959"_s, u"q8"_s, u"C"_s);

        // byType holds single, multiple and true/false counts in that order. The other tests
        // confirm this: a judge question lands in index 2 and a multiple one in index 1. All eight
        // questions here are single.
        const practice::SetCounts counts = bank.compute(SpecialSet::WrongAnswers, window);
        QCOMPARE(counts.total, carried.size());
        QCOMPARE(counts.byType, (std::array<int, 3>{int(carried.size()), 0, 0}));
        // A count of 100 exceeds every expected set, so the page must hold the whole set.
        const practice::SpecialPage page = bank.build(SpecialSet::WrongAnswers, 100);
        QCOMPARE(page.questions, carried.size());
        QCOMPARE(bank.carried(page.pageId), carried);
    }

    void wrongAnswersNoneFound()
    {
        SetsBank bank;
        bank.question(u"q1"_s);
        bank.right(u"20260314090000"_s, u"q1"_s);
        // q2 has a wrong answer but no question row, so the set must not count it.
        bank.bank.addAnswer(u"20260314090000"_s, u"q2"_s, u"B"_s, true, false, 0.5); // of no question
        // A leftover row in tmp_id checks that computing an empty set also clears the previous
        // set's ids.
        bank.db().exec(u"insert into tmp_id values ('old', 1)"_s);
        const practice::SetCounts counts = bank.compute(SpecialSet::WrongAnswers, DateWindow::All);
        QCOMPARE(counts.total, 0);
        QCOMPARE(counts.byType, (std::array<int, 3>{}));
        QCOMPARE(bank.setIds(), QStringList());
    }

    void starredStaysStarred()
    {
        SetsBank bank;
        bank.question(u"s1"_s);
        bank.question(u"s2"_s);
        bank.question(u"s3"_s, store::type::judge);
        // Starred and marked in an older page, shown unstarred in a newer one.
        bank.bank.addAnswer(u"20260301080000"_s, u"s1"_s, u"C"_s, true, false, 0.5, true);
        // Only s1's older, starred row gets p_mask=1. The page row for s1 later shows mask 1 and
        // answer "C", so the starred row and not the newer unstarred one stands for s1.
        bank.db().exec(u"update test_page set p_mask=1 where p_id='s1'"_s);
        bank.bank.addAnswer(u"20260310080000"_s, u"s1"_s, u"A"_s, true, true, 0.5, false);
        bank.right(u"20260310080000"_s, u"s2"_s); // never starred
        // Starred twice: the newer starred row counts, with its score.
        bank.bank.addAnswer(u"20260302080000"_s, u"s3"_s, u"A"_s, true, false, 0.5, true);
        // s3's newer starred row carries score 2.0; tmp_id and the page must take this score, not
        // the 0.5 of the older starred row.
        bank.bank.addAnswer(u"20260303080000"_s, u"s3"_s, u"B"_s, true, true, 2.0, true);

        const practice::SetCounts counts = bank.compute(SpecialSet::Starred);
        // s1 is single and s3 true/false, giving {1, 0, 1}; s2 was never starred, and z1 belongs
        // to M2.
        QCOMPARE(counts.total, 2);
        QCOMPARE(counts.byType, (std::array<int, 3>{1, 0, 1}));
        QCOMPARE(bank.setIds(), (QStringList{u"s1"_s, u"s3"_s}));
        // The score stored in tmp_id reads back as text, so 2.0 appears as "2".
        QCOMPARE(test::columnValues(bank.db(), u"select p_score from tmp_id order by p_id"_s),
                 (QStringList{u"0.5"_s, u"2"_s}));
        const practice::SpecialPage page = bank.build(SpecialSet::Starred, 10);
        const platform::RowSet rows = bank.db().query(
            u"select p_id, p_first_answer, p_ok_mask, p_mask, p_score, p_answer, p_do_yn from test_page"
            " where page_id=? order by p_id"_s,
            {page.pageId});
        // The page keeps the standing row's first answer, mask and score, but resets p_answer to
        // the unanswered text and p_do_yn to 0, so the questions start out unanswered.
        QCOMPARE(rows.rows(), (QList<QVariantList>{
                                  {u"s1"_s, u"C"_s, 1, 1, 0.5, store::unansweredText, 0},
                                  {u"s3"_s, u"B"_s, 1, 0, 2.0, store::unansweredText, 0},
                              }));
    }

    // Texts of answered questions (h1-h9) and one never answered (h10).
    void searchFindsTheTextAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // h1 and h2 contain 组成, but h10 does not match: it has no answer, and the search set only
        // covers answered questions.
        QTest::newRow("a word") << u"组成"_s << QStringList{u"h1"_s, u"h2"_s};
        // The blanks are not trimmed, so only h1, whose text has 组成 between spaces, matches; h2's
        // 主机组成部分 does not.
        QTest::newRow("blanks around a word are searched") << u" 组成 "_s << QStringList{u"h1"_s};
        // % is not a wildcard: h4's "1000" must not match.
        QTest::newRow("percent is literal") << u"100%"_s << QStringList{u"h3"_s};
        // _ is not a one-character wildcard: h6's "axb" must not match.
        QTest::newRow("underscore is literal") << u"a_b"_s << QStringList{u"h5"_s};
        QTest::newRow("the escape character is literal") << u"a\\b"_s << QStringList{u"h7"_s};
        QTest::newRow("a quote is a character") << u"it's"_s << QStringList{u"h8"_s};
        // Latin letters match regardless of case: "CPU" finds h9's "cpu".
        QTest::newRow("latin letters in any case") << u"CPU"_s << QStringList{u"h9"_s};
        QTest::newRow("only in a question never answered") << u"未答"_s << QStringList();
    }
    void searchFindsTheTextAsTyped()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        SetsBank bank;
        const QString texts[] = {u"计算机 组成 原理"_s, u"主机组成部分"_s, u"正确率 100% 的题"_s,
                                 u"正确率 1000 的题"_s, u"变量 a_b 的值"_s, u"变量 axb 的值"_s,
                                 u"路径 a\\b 的写法"_s, u"it's a test"_s, u"cpu 的作用"_s};
        // Each of h1 to h9 gets one right answer, which is enough to put it in the pool that the
        // search set draws from.
        for (int i = 0; i < 9; ++i) {
            const QString id = u"h%1"_s.arg(i + 1);
            bank.question(id, store::type::single, texts[i]);
            bank.right(u"20260310080000"_s, id);
        }
        // h10's text contains 组成, but it has no answer row.
        bank.question(u"h10"_s, store::type::single, u"未答的题 组成"_s);

        QCOMPARE(bank.compute(SpecialSet::Search, DateWindow::All, text).total, found.size());
        QCOMPARE(bank.setIds(), found);
    }

    // Notes are searched only when asked (也搜索笔记), with the same literal
    // pattern; the questions' texts are found either way.
    void searchByNotesOnlyWhenAsked_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("notes");
        QTest::addColumn<QStringList>("found");
        // With notes off, n2 is not found even though its note holds 组成.
        QTest::newRow("text only") << u"组成"_s << false << QStringList{u"n1"_s};
        QTest::newRow("text and notes") << u"组成"_s << true << QStringList{u"n1"_s, u"n2"_s};
        QTest::newRow("a note's word, notes off") << u"易错"_s << false << QStringList();
        // n4's note says 易错 but n4 was never answered, so only n2 and n3 are found.
        QTest::newRow("a note's word, notes on") << u"易错"_s << true << QStringList{u"n2"_s, u"n3"_s};
        QTest::newRow("percent in a note is literal") << u"50%"_s << true << QStringList{u"n3"_s};
        // z1's note matches but z1 is in course M2, and the query is for M1.
        QTest::newRow("a note of another course") << u"别的课"_s << true << QStringList();
    }
    void searchByNotesOnlyWhenAsked()
    {
        QFETCH(QString, text);
        QFETCH(bool, notes);
        QFETCH(QStringList, found);
        SetsBank bank;
        bank.question(u"n1"_s, store::type::single, u"计算机的组成"_s);
        bank.question(u"n2"_s, store::type::single, u"存储器"_s);
        bank.question(u"n3"_s, store::type::single, u"运算器"_s);
        bank.question(u"n4"_s, store::type::single, u"控制器"_s); // noted, never answered
        for (const QString &id : {u"n1"_s, u"n2"_s, u"n3"_s})
            bank.right(u"20260310080000"_s, id);
        store::setNote(bank.db(), u"n2"_s, u"易错: 组成部分"_s, now);
        store::setNote(bank.db(), u"n3"_s, u"易错, 只有 50% 的人答对"_s, now);
        store::setNote(bank.db(), u"n4"_s, u"易错"_s, now);
        store::setNote(bank.db(), u"z1"_s, u"别的课 易错 组成"_s, now);
        // The sixth field of the set's parameters turns the note search on; the default used by
        // compute() leaves it off.
        bank.query = practice::setQuery({SpecialSet::Search, u"M1"_s, DateWindow::All, text, now, notes});
        QCOMPARE(practice::computeSet(bank.db(), bank.query).total, found.size());
        QCOMPARE(bank.setIds(), found);
    }

    // The questions of a course's notes open in the order of the list of
    // notes, answered or not.
    void notedQuestionsInTheOrderOfTheNotes()
    {
        SetsBank bank;
        for (const QString &id : {u"m3"_s, u"m1"_s, u"m2"_s})
            bank.question(id);
        store::setNote(bank.db(), u"m2"_s, u"二"_s, now);
        store::setNote(bank.db(), u"m3"_s, u"三"_s, now);
        store::setNote(bank.db(), u"z1"_s, u"别的课"_s, now);
        // This query is built from the course's notes rather than from answer rows, so none of m1
        // to m3 needs an answer.
        bank.query = practice::notedQuestionsQuery(u"M1"_s);
        // 99 is more than the two noted questions, so the page holds all of them.
        const practice::SpecialPage page = bank.build(SpecialSet::Search, 99);
        QCOMPARE(page.questions, 2);
        // The page follows the courseNotes order (m3 before m2) even though m2's note was written
        // first; m1 has no note and z1 is in another course.
        QCOMPARE(test::columnValues(bank.db(), u"select p_id from test_page where page_id=? order by rowid"_s,
                                    {page.pageId}),
                 (QStringList{u"m3"_s, u"m2"_s}));
        QStringList listed;
        for (const store::NoteEntry &note : store::courseNotes(bank.db(), u"M1"_s))
            listed.append(note.pId);
        QCOMPARE(listed, (QStringList{u"m3"_s, u"m2"_s}));
    }

    void blankSearchIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        // A null string, ASCII spaces and the ideographic space U+3000 all count as blank.
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("blanks") << u"   "_s << true;
        QTest::newRow("full-width blank") << u"\u3000"_s << true;
        // Surrounding blanks do not make a search blank when a word remains.
        QTest::newRow("a word in blanks") << u"  组成 "_s << false;
    }
    void blankSearchIsRefused()
    {
        QFETCH(QString, text);
        QFETCH(bool, blank);
        QCOMPARE(practice::isBlankSearch(text), blank);
    }

    // The newest row of any kind stands for a searched question; its page
    // carries the score only.
    void searchPagesCarryNoEarlierAnswer()
    {
        SetsBank bank;
        // A multiple-choice question, so byType must count it at index 1.
        bank.question(u"q1"_s, store::type::multiple, u"组成 一"_s);
        bank.wrong(u"20260301080000"_s, u"q1"_s, u"B"_s);
        // This newer starred row, answered "AC" with score 3.0, is the newest row of any kind, so
        // it stands for q1.
        bank.bank.addAnswer(u"20260305080000"_s, u"q1"_s, u"AC"_s, true, false, 3.0, true);
        // Every row gets mask 1, so a page row showing 0 proves the search page does not copy the
        // mask.
        bank.db().exec(u"update test_page set p_mask=1"_s);
        QCOMPARE(bank.compute(SpecialSet::Search, DateWindow::All, u"组成"_s).byType,
                 (std::array<int, 3>{0, 1, 0}));
        const practice::SpecialPage page = bank.build(SpecialSet::Search, 1);
        const platform::RowSet rows = bank.db().query(
            u"select p_first_answer, p_ok_mask, p_mask, p_score from test_page where page_id=?"_s, {page.pageId});
        // Only the score survives; the first answer, ok mask and mask are reset.
        QCOMPARE(rows.rows(), (QList<QVariantList>{{store::unansweredText, 0, 0, 3.0}}));
    }

    void countsAboveAndBelowTheSet_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("built");
        // The page is cut to the count asked for when the set is larger.
        QTest::newRow("fewer") << 10 << 10;
        QTest::newRow("all") << 40 << 40;
        // Asking for 55 of 40 builds 40.
        QTest::newRow("more than there are") << 55 << 40;
        // A count of 0 builds an empty page without failing.
        QTest::newRow("none") << 0 << 0;
    }
    void countsAboveAndBelowTheSet()
    {
        QFETCH(int, count);
        QFETCH(int, built);
        SetsBank bank;
        QStringList ids;
        for (int i = 1; i <= 40; ++i) {
            // Zero-padding to two digits (w01 to w40) makes string order match numeric order, so
            // ids.mid(0, built) is the expected first rows.
            const QString id = u"w%1"_s.arg(i, 2, 10, QChar(u'0'));
            // Every fourth question is true/false: 10 judge and 30 single, as the byType check
            // below expects.
            bank.question(id, i % 4 == 0 ? store::type::judge : store::type::single);
            bank.wrong(u"20260310080000"_s, id, u"B"_s);
            ids.append(id);
        }
        const practice::SetCounts counts = bank.compute(SpecialSet::WrongAnswers, DateWindow::All);
        QCOMPARE(counts.total, 40);
        QCOMPARE(counts.byType, (std::array<int, 3>{30, 0, 10}));
        const practice::SpecialPage page = bank.build(SpecialSet::WrongAnswers, count);
        QCOMPARE(page.questions, built);
        // The first rows of the set, and tmp holds exactly them.
        QCOMPARE(test::columnValues(bank.db(), u"select p_id from test_page where page_id=? order by rowid"_s,
                                    {page.pageId}),
                 ids.mid(0, built));
        // tmp must hold one row per built question for this page, and the next line checks that no
        // other page's rows remain in it.
        QCOMPARE(bank.db().scalar(u"select count(*) from tmp where page_id=?"_s, {page.pageId}).toInt(), built);
        QCOMPARE(bank.db().scalar(u"select count(*) from tmp"_s).toInt(), built);
        // tmp_id still counts the whole set.
        QCOMPARE(bank.setIds().size(), 40);
    }

    // Each start runs the set again: a question answered wrong since the set
    // was counted is in the next page, and two pages get ids of their own.
    void startsTakeTheRowsOfThatMoment()
    {
        SetsBank bank;
        bank.question(u"q1"_s);
        bank.question(u"q2"_s);
        bank.wrong(u"20260310080000"_s, u"q1"_s, u"B"_s);
        // The set is counted before q1 and q2 are answered wrong again, so a page built from the
        // stale counts would miss q2.
        QCOMPARE(bank.compute(SpecialSet::WrongAnswers, DateWindow::All).total, 1);
        bank.wrong(u"20260311080000"_s, u"q1"_s, u"C"_s);
        bank.wrong(u"20260311080000"_s, u"q2"_s, u"D"_s);
        const practice::SpecialPage first = bank.build(SpecialSet::WrongAnswers, 5);
        const practice::SpecialPage second = bank.build(SpecialSet::WrongAnswers, 5);
        // The page id is the clock in yyyyMMddhhmmss form; the second build, at the same clock,
        // gets the next second because the first id is already taken.
        QCOMPARE(first.pageId, u"20260314100000"_s);
        QCOMPARE(second.pageId, u"20260314100001"_s);
        // q1 carries "C", its newest wrong answer, rather than the "B" counted earlier.
        QCOMPARE(bank.carried(first.pageId), (QStringList{u"q1:C"_s, u"q2:D"_s}));
        // The first page's own rows are not wrong answers: the same set again.
        QCOMPARE(bank.carried(second.pageId), (QStringList{u"q1:C"_s, u"q2:D"_s}));
    }

    void failedBuildLeavesNoHalfPage()
    {
        SetsBank bank;
        bank.question(u"q1"_s);
        bank.wrong(u"20260310080000"_s, u"q1"_s, u"B"_s);
        // Computing first fills tmp_id, so the build fails at the insert into tmp and not earlier.
        bank.compute(SpecialSet::WrongAnswers, DateWindow::All);
        bank.db().exec(u"insert into tmp (page_id) values ('old')"_s);
        // The trigger aborts every insert into tmp except the 'old' row, which makes the build
        // fail partway.
        bank.db().exec(u"create trigger refuse before insert on tmp when new.page_id<>'old'"
                       " begin select raise(abort, 'disk full'); end"_s);
        QVERIFY_THROWS_EXCEPTION(platform::DbError, bank.build(SpecialSet::WrongAnswers, 5));
        // The two rows are q1's wrong answer and z1's row from the constructor, so none of the
        // failed page's rows remain.
        QCOMPARE(bank.db().scalar(u"select count(*) from test_page"_s).toInt(), 2);
        // The build's work on tmp is undone as a whole: the 'old' row is still there and nothing
        // else is.
        QCOMPARE(test::columnValues(bank.db(), u"select page_id from tmp"_s), QStringList{u"old"_s});
    }

    void startNumber_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("corrected");
        // A start number from 1 to count is kept as asked.
        QTest::newRow("within") << 10 << 4 << 4 << false;
        QTest::newRow("the last") << 10 << 10 << 10 << false;
        // A number past the count falls back to 1 and is flagged as corrected.
        QTest::newRow("beyond the count") << 10 << 15 << 1 << true;
        // With no questions, 1 is still returned, flagged as corrected.
        QTest::newRow("a count of 0") << 0 << 1 << 1 << true;
    }
    void startNumber()
    {
        QFETCH(int, count);
        QFETCH(int, asked);
        QFETCH(int, number);
        QFETCH(bool, corrected);
        const practice::StartNumber start = practice::startNumber(count, asked);
        QCOMPARE(start.number, number);
        QCOMPARE(start.corrected, corrected);
    }

    void periodLabels()
    {
        // One second after midnight on 2026-03-05, the week label starts 7 days back (02-26) and
        // the month label 30 days back (02-03, across February's 28 days).
        const practice::WindowLabels labels = practice::windowLabels(QDateTime(QDate(2026, 3, 5), QTime(0, 0, 1)));
        QCOMPARE(labels.today, u"2026-03-05"_s);
        QCOMPARE(labels.week, u"(从2026-02-26到今天)"_s);
        QCOMPARE(labels.month, u"(从2026-02-03到今天)"_s);
    }
};

CORVASSE_TEST_CLASS(SpecialSetsTest)
#include "tst_special_sets.moc"
