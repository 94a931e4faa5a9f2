/*
 * Checks the figures, texts and timers shown at the end of a practice page. pageFigures and
 * writeSummary are tested against a fixture bank, and accuracyText, scoreText and ElapsedClock are
 * tested as pure formatting. Countdown is driven tick by tick with a callback that stands for
 * moving to the next question. Each case records the values it shows, along with when it moves or
 * beeps.
 */
#include "practice/scoring.h"
#include "store/page_records.h"
#include "store/bank.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

class ScoringTest : public QObject
{
    Q_OBJECT

private slots:
    void figuresOfAPage()
    {
        test::FixtureBank bank;
        const QString page = u"20261212100000"_s;
        // 10 questions: 6 answered, 4 of them right.
        for (int i = 0; i < 10; ++i) {
            // Questions q0 to q5 are done and q0 to q3 are right. q0 is worth 1.0 and the others
            // 0.5 each.
            const bool done = i < 6;
            const bool right = i < 4;
            bank.addAnswer(page, u"q%1"_s.arg(i), done ? u"A"_s : store::unansweredText, done, right,
                           i == 0 ? 1.0 : 0.5);
        }
        // Full is 1.0 + 9×0.5 = 5.5 and the score is 1.0 + 3×0.5 = 2.5. Wrong is 6 because the 2
        // wrong answers and the 4 unanswered questions are all counted.
        const store::Figures f = store::pageFigures(bank.db(), page);
        QCOMPARE(f.done, 6);
        QCOMPARE(f.notDone, 4);
        QCOMPARE(f.right, 4);
        QCOMPARE(f.wrong, 6);
        QCOMPARE(f.score, 2.5);
        QCOMPARE(f.full, 5.5);

        // A page with no rows gives zero score and zero full, with no division involved.
        const store::Figures none = store::pageFigures(bank.db(), u"other"_s);
        QCOMPARE(none.score, 0.0);
        QCOMPARE(none.full, 0.0);
    }

    void summaryIsOneRowRewrittenByALaterEnd()
    {
        test::FixtureBank bank;
        const QString page = u"20261212100000"_s;
        // The figures go in as done, not done, right, wrong, score, full. The second write for the
        // same page replaces the first instead of adding a row.
        store::writeSummary(bank.db(), page, {6, 4, 4, 6, 2.5, 5.5}, u"1分5秒"_s, u"章节练习"_s);
        store::writeSummary(bank.db(), page, {10, 0, 9, 1, 5.0, 5.5}, u"1小时2分3秒"_s, u"章节练习"_s);
        const platform::RowSet rows = bank.db().query(u"select * from page_total"_s);
        QCOMPARE(rows.recordCount(), 1);
        QCOMPARE(rows.text(0), page);
        // page_total stores them in another order: right, wrong, not done, done, then time, kind
        // and score.
        QCOMPARE(rows.text(1), u"9"_s);  // right
        QCOMPARE(rows.text(2), u"1"_s);  // wrong
        QCOMPARE(rows.text(3), u"0"_s);  // not done
        QCOMPARE(rows.text(4), u"10"_s); // done
        QCOMPARE(rows.text(5), u"1小时2分3秒"_s);
        QCOMPARE(rows.text(6), u"章节练习"_s);
        QCOMPARE(rows.field(7).toDouble(), 5.0);
    }

    void accuracy_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<double>("full");
        QTest::addColumn<QString>("text");
        // 5/8 is 62.5% and rounds to 62, while 7/8 is 87.5% and rounds to 88, since each tie goes
        // to the even neighbour.
        QTest::newRow("5 of 8 rounds half to even") << 5.0 << 8.0 << u"62%"_s;
        QTest::newRow("7 of 8 rounds half to even") << 7.0 << 8.0 << u"88%"_s;
        QTest::newRow("all") << 8.0 << 8.0 << u"100%"_s;
        QTest::newRow("none") << 0.0 << 8.0 << u"0%"_s;
        // A zero full mark gives the text 0.0%, not 0%, and does not divide.
        QTest::newRow("full 0") << 0.0 << 0.0 << u"0.0%"_s;
        QTest::newRow("2 of 3") << 2.0 << 3.0 << u"67%"_s;
        // Half-point scores whose quotient lands exactly on a half: a
        // floating-point division first would land just beside it.
        QTest::newRow("11.5 of 20 rounds half to even") << 11.5 << 20.0 << u"58%"_s;
        QTest::newRow("54.5 of 100 rounds half to even") << 54.5 << 100.0 << u"54%"_s;
    }
    void accuracy()
    {
        QFETCH(double, score);
        QFETCH(double, full);
        QFETCH(QString, text);
        QCOMPARE(store::accuracyText(score, full), text);
    }

    void scoreTexts()
    {
        QCOMPARE(store::scoreText(2.5), u"2.5"_s);
        QCOMPARE(store::scoreText(3.0), u"3"_s);
        // The sum 0.1+0.2 is not exactly 0.3 in binary, yet its text must still read 0.3.
        QCOMPARE(store::scoreText(0.1 + 0.2), u"0.3"_s);
    }

    void elapsedTexts_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("text");
        // Minutes appear only from 60 seconds on, and hours from 3600. 3725 ticks is 1 hour, 2
        // minutes and 5 seconds.
        QTest::newRow("1") << 1 << u"1秒"_s;
        QTest::newRow("59") << 59 << u"59秒"_s;
        QTest::newRow("60") << 60 << u"1分0秒"_s;
        QTest::newRow("3599") << 3599 << u"59分59秒"_s;
        QTest::newRow("3725") << 3725 << u"1小时2分5秒"_s;
    }
    void elapsedTexts()
    {
        QFETCH(int, ticks);
        QFETCH(QString, text);
        store::ElapsedClock clock;
        for (int i = 0; i < ticks; ++i)
            clock.tick();
        QCOMPARE(clock.text(), text);
    }

    void countdownSequence()
    {
        // 30 seconds: the first question gets 31 ticks, the next ones 30.
        practice::Countdown c{30, 30, false};
        QList<int> shown;
        QList<int> movesAt;
        for (int tick = 1; tick <= 62; ++tick) {
            c.tick(false, [&] {
                movesAt.append(tick);
                c.restart(); // the move restarts it, as a manual move does
            });
            shown.append(c.remaining);
        }
        QCOMPARE(shown.mid(0, 3), (QList<int>{29, 28, 27}));
        QCOMPARE(shown[29], 0);
        QCOMPARE(movesAt, (QList<int>{31, 61}));
        QCOMPARE(shown[30], 29); // the tick that moves on shows 29 at once
    }

    void countdownOnTheLastQuestionRestartsWithoutMoving()
    {
        // The first argument of tick marks the last question. At zero the callback is not called
        // there, but the clock still restarts and shows 29.
        practice::Countdown c{0, 30, false};
        bool moved = false;
        c.tick(true, [&] { moved = true; });
        QVERIFY(!moved);
        QCOMPARE(c.remaining, 29);
    }

    void countdownBeepsOnTheLastFiveSeconds()
    {
        // With beeping on, tick returns true only when the value left after it is 5 to 1. With
        // beeping off it never returns true.
        practice::Countdown c{30, 30, true};
        QList<int> beeps;
        for (int tick = 1; tick <= 30; ++tick) {
            if (c.tick(false, [] {}))
                beeps.append(c.remaining);
        }
        QCOMPARE(beeps, (QList<int>{5, 4, 3, 2, 1}));
        practice::Countdown silent{30, 30, false};
        for (int tick = 1; tick <= 30; ++tick)
            QVERIFY(!silent.tick(false, [] {}));
    }
};

CORVASSE_TEST_CLASS(ScoringTest)
#include "tst_scoring.moc"
