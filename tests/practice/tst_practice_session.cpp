/*
 * Tests the practice session against a fixture bank whose chapter holds one question per character
 * of a type string ('1' single, '2' multiple, '3' true/false), numbered q1, q2 and so on. Each
 * bank test first fills the chapter, then calls buildAll to build a page and open it in a
 * PracticeSession. It then drives moveTo, check, setMarked, setStarred and display, and reads back
 * the page's test_page sheet rows and the tmp view the session shows. optionRules needs no bank,
 * because it tests the tick rule on its own.
 */
#include "practice/page_builder.h"
#include "practice/practice_session.h"
#include "store/bank.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;
using practice::PracticeSession;
using practice::Ticks;

// Registers Ticks with Qt's meta-type system so it can travel inside a QVariant, as QTest data
// columns and QFETCH need.
Q_DECLARE_METATYPE(Ticks)

namespace {
// Builds an unshuffled page of every question of the chapter and opens it.
QString buildAll(const test::FixtureBank &bank, const QString &types, PracticeSession &session)
{
    // A fixed seed gives the same draw on every run, so each test can name the question it expects
    // on each view row.
    QRandomGenerator random(1);
    // Each type count is the number of its code letters, so "111111111122222" asks for 10 singles,
    // 5 multiples and 0 true/false, that is every question the chapter was filled with.
    const int singles = int(types.count(u'1'));
    const int multiples = int(types.count(u'2'));
    const int judges = int(types.count(u'3'));
    // The request names chapter C1, gives the three counts as text, passes false and fixes the
    // build time, so the page is the same on every run.
    const practice::BuildResult built = practice::buildChapterPage(
        bank.db(),
        {u"C1"_s,
         {QString::number(singles), QString::number(multiples), QString::number(judges)},
         false,
         QDateTime(QDate(2026, 12, 12), QTime(9, 0))},
        random);
    // The session is opened on the page-view query bound to the new page id, so its rows are
    // exactly the questions just built.
    session.open(practice::pageViewQuery(), {built.pageId});
    return built.pageId;
}

// Reads the answer-sheet row of one question of a page; the tests pass question ids such as "q1",
// so in these fixtures p_id holds the question id.
platform::RowSet sheetRow(const test::FixtureBank &bank, const QString &pId)
{
    return bank.db().query(u"select * from test_page where p_id=?"_s, {pId});
}

// Maps capital letters to tick positions, 'A' to 0, 'B' to 1 and so on, so "BD" sets positions 1
// and 3 and leaves the others false.
Ticks ticksOf(const QString &letters)
{
    Ticks t{};
    for (QChar c : letters)
        t[size_t(c.unicode() - u'A')] = true;
    return t;
}
} // namespace

class PracticeSessionTest : public QObject
{
    Q_OBJECT

private slots:
    // Column "before" holds the ticks as they stand once the click has been applied, and "clicked"
    // is the 0-based option just clicked. The rule only prunes: a single keeps just the clicked
    // option (AC, click 0, gives A); a click that left its box unticked changes nothing (C stays
    // C); a multiple keeps every tick.
    void optionRules_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QString>("after");
        // A true/false question has only options A and B. So in the row below, ticking C (index 2)
        // next to A leaves A, while in the row above, B unticks A.
        QTest::newRow("single: A while C ticked") << u"1"_s << u"AC"_s << 0 << u"A"_s;
        QTest::newRow("single: untick changes nothing") << u"1"_s << u"C"_s << 0 << u"C"_s;
        QTest::newRow("true/false: B unticks A") << u"3"_s << u"AB"_s << 1 << u"B"_s;
        QTest::newRow("true/false: a tick of C does not hold") << u"3"_s << u"AC"_s << 2 << u"A"_s;
        QTest::newRow("multiple: independent") << u"2"_s << u"BD"_s << 3 << u"BD"_s;
        QTest::newRow("multiple: add one") << u"2"_s << u"BDE"_s << 4 << u"BDE"_s;
    }
    void optionRules()
    {
        QFETCH(QString, type);
        QFETCH(QString, before);
        QFETCH(int, clicked);
        QFETCH(QString, after);
        // The pruned ticks are turned back into letters, so each row compares plain answer strings
        // such as "BD".
        QCOMPARE(store::answerFromTicks(store::applyOptionRule(type, ticksOf(before), clicked)), after);
    }

    void answerCheck_data()
    {
        QTest::addColumn<int>("row"); // view row: q1 single (A), q2 multiple (BD), q3 true/false (B)
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<bool>("right");
        QTest::newRow("single right") << 0 << u"A"_s << true;
        QTest::newRow("single wrong") << 0 << u"C"_s << false;
        QTest::newRow("multiple right") << 1 << u"BD"_s << true;
        QTest::newRow("multiple partly") << 1 << u"B"_s << false;
        QTest::newRow("multiple too many") << 1 << u"BDE"_s << false;
        QTest::newRow("true/false right") << 2 << u"B"_s << true;
        QTest::newRow("true/false wrong") << 2 << u"A"_s << false;
    }
    // A check writes the ticked letters to the sheet as both the current and the first answer. It
    // sets the done flag, and sets the right flag only when the letters equal the question's
    // answer, so B alone or BDE against BD count as wrong. It also copies each option's tick to
    // the sheet column p_b and the view column d_p_b.
    void answerCheck()
    {
        QFETCH(int, row);
        QFETCH(QString, ticked);
        QFETCH(bool, right);
        test::FixtureBank bank;
        bank.fillChapter(u"123"_s);
        PracticeSession session(bank.db());
        buildAll(bank, u"123"_s, session);
        session.moveTo(row);
        // The view row's c_p_id is read before the check because it is the key that joins this
        // view row to its sheet row.
        const QString id = session.field(row, u"c_p_id"_s).toString();
        QCOMPARE(session.check(ticksOf(ticked)), ticked);
        const platform::RowSet sheet = sheetRow(bank, id);
        QCOMPARE(sheet.text(u"p_answer"_s), ticked);
        QCOMPARE(sheet.text(u"p_first_answer"_s), ticked);
        QCOMPARE(sheet.field(u"p_do_yn"_s).toBool(), true);
        QCOMPARE(sheet.field(u"p_real_yn"_s).toBool(), right);
        QCOMPARE(sheet.field(u"p_b"_s).toBool(), ticked.contains(u'B'));
        const platform::RowSet view = bank.db().query(u"select * from tmp where c_p_id=?"_s, {id});
        QCOMPARE(view.field(u"d_p_b"_s).toBool(), ticked.contains(u'B'));
        QCOMPARE(view.field(u"p_do_yn"_s).toBool(), true);
    }

    // The first non-empty check fixes p_first_answer, and each later check overwrites only
    // p_answer and p_real_yn. After A and then C, the sheet holds first A, current C and wrong.
    void firstAnswerIsKeptAndNoTickLeavesTheSheet()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"1"_s);
        PracticeSession session(bank.db());
        buildAll(bank, u"1"_s, session);
        QVERIFY(session.check({}).isEmpty()); // nothing ticked: the sheet is not touched
        QCOMPARE(sheetRow(bank, u"q1"_s).field(u"p_do_yn"_s).toBool(), false);
        // An untouched sheet row holds store::unansweredText rather than an empty string.
        QCOMPARE(sheetRow(bank, u"q1"_s).text(u"p_answer"_s), store::unansweredText);

        session.check(ticksOf(u"A"_s));
        session.check(ticksOf(u"C"_s));
        platform::RowSet sheet = sheetRow(bank, u"q1"_s);
        QCOMPARE(sheet.text(u"p_first_answer"_s), u"A"_s);
        QCOMPARE(sheet.text(u"p_answer"_s), u"C"_s);
        QCOMPARE(sheet.field(u"p_real_yn"_s).toBool(), false);

        // Unticking everything clears the view's ticks but keeps it done and
        // leaves the sheet as it was.
        session.check({});
        sheet = sheetRow(bank, u"q1"_s);
        QCOMPARE(sheet.text(u"p_answer"_s), u"C"_s);
        const platform::RowSet view = bank.db().query(u"select * from tmp"_s);
        QCOMPARE(view.field(u"d_p_c"_s).toBool(), false);
        QCOMPARE(view.field(u"p_do_yn"_s).toBool(), true);
        QCOMPARE(session.display().ticks, Ticks{});
    }

    // The chapter holds 10 singles followed by 5 multiples, so view rows 0 to 9 are singles and
    // rows 10 to 14 are multiples.
    void displayShowsTheQuestion()
    {
        test::FixtureBank bank;
        // 10 single choice, then 5 multiple choice; no true/false.
        bank.fillChapter(u"111111111122222"_s);
        PracticeSession session(bank.db());
        buildAll(bank, u"111111111122222"_s, session);
        QCOMPARE(session.rowCount(), 15);
        const std::array<int, 3> counts = session.typeCounts();
        // typeCountText shows a non-zero count as "N 题", and a zero count as the no-such-type
        // text.
        QCOMPARE(practice::typeCountText(counts[0]), u"10 题"_s);
        QCOMPARE(practice::typeCountText(counts[2]), u"没有该题型"_s);

        // moveTo takes a 0-based row: row 11 shows as number 12, and as the 2nd multiple, because
        // multiples start at row 10.
        session.moveTo(11);
        practice::QuestionView v = session.display();
        QCOMPARE(v.number, 12);
        QCOMPARE(v.typeName, u"多选题"_s);
        QCOMPARE(v.numberInType, 2);
        QCOMPARE(v.courseName, u"计算机基础"_s);
        QCOMPARE(v.rightAnswer, u"BD"_s);
        QCOMPARE(v.lastAnswer, store::unansweredText);
        // The fixture's multiple-choice questions fill options A to D only, so E and F stay
        // hidden.
        QCOMPARE(v.optionShown, (std::array<bool, 6>{true, true, true, true, false, false}));
    }

    // A true/false question shows only A and B, and shows answers as words: its right answer reads
    // 错, and once A is ticked the last answer reads 对.
    void trueFalseShowsTwoOptionsAndWords()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"3"_s);
        PracticeSession session(bank.db());
        buildAll(bank, u"3"_s, session);
        practice::QuestionView v = session.display();
        QCOMPARE(v.optionShown, (std::array<bool, 6>{true, true, false, false, false, false}));
        QCOMPARE(v.rightAnswer, u"错"_s);
        QCOMPARE(v.lastAnswer, u"错"_s); // unanswered shows 错 for true/false
        session.check(ticksOf(u"A"_s));
        v = session.display();
        QCOMPARE(v.lastAnswer, u"对"_s);
    }

    // A bank may leave the unused options of a true/false question empty
    // rather than "-": still only A and B show, and a C never counts.
    void trueFalseWithEmptyOptionsStaysTrueFalse()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"3"_s);
        // Options C to F are blanked in the bank itself before the page is built, so the session
        // sees empty strings where other banks have "-".
        bank.db().exec(u"update ex_page_id set p_c='', p_d='', p_e='', p_f=''"_s);
        PracticeSession session(bank.db());
        buildAll(bank, u"3"_s, session);
        QCOMPARE(session.display().optionShown, (std::array<bool, 6>{true, true, false, false, false, false}));
        // The C tick is dropped both from the returned answer and from what reaches the sheet.
        QCOMPARE(session.check(ticksOf(u"AC"_s)), u"A"_s);
        QCOMPARE(sheetRow(bank, u"q1"_s).text(u"p_answer"_s), u"A"_s);
    }

    // Mark and star apply to the current row, q1. They are read back after moving to q2 and back
    // again, and they must reach q1's sheet columns p_mask and p_ok_mask without touching q2.
    void marksAndStarsReachTheSheet()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"11"_s);
        PracticeSession session(bank.db());
        buildAll(bank, u"11"_s, session);
        session.setMarked(true);
        session.setStarred(true);
        session.moveTo(1);
        session.display();
        session.moveTo(0);
        const practice::QuestionView v = session.display();
        QVERIFY(v.marked);
        QVERIFY(v.starred);
        QCOMPARE(sheetRow(bank, u"q1"_s).field(u"p_mask"_s).toBool(), true);
        QCOMPARE(sheetRow(bank, u"q1"_s).field(u"p_ok_mask"_s).toBool(), true);
        QCOMPARE(sheetRow(bank, u"q2"_s).field(u"p_mask"_s).toBool(), false);
        // Clearing the mark reaches the sheet at once, without any move or display.
        session.setMarked(false);
        QCOMPARE(sheetRow(bank, u"q1"_s).field(u"p_mask"_s).toBool(), false);
    }

    // A column name the view does not have is a fault of the program: it
    // throws as RowSet::field does instead of reading past the row.
    void unknownColumnThrows()
    {
        test::FixtureBank bank;
        bank.fillChapter(u"13"_s);
        PracticeSession session(bank.db());
        buildAll(bank, u"13"_s, session);
        // C_P_ID matches the view column c_p_id.
        QCOMPARE(session.field(0, u"C_P_ID"_s).toString(), u"q1"_s); // names ignore case
        QVERIFY_THROWS_EXCEPTION(platform::DbError, session.field(0, u"no_such_column"_s));
    }

    // A page id with no rows opens an empty view. Every call must then do nothing: display shows
    // number 0, check returns no answer, and moveTo stays on row 0.
    void emptyViewIsSafe()
    {
        test::FixtureBank bank;
        PracticeSession session(bank.db());
        session.open(practice::pageViewQuery(), {u"none"_s});
        QVERIFY(session.isEmpty());
        QCOMPARE(session.display().number, 0);
        QVERIFY(session.check(ticksOf(u"A"_s)).isEmpty());
        session.setMarked(true);
        session.moveTo(3);
        QCOMPARE(session.current(), 0);
    }
};

CORVASSE_TEST_CLASS(PracticeSessionTest)
#include "tst_practice_session.moc"
