// The chapter-practice road driven through the named controls: panel,
// chapter, start, the practice window, its end and the results box; and the
// sets drawn from the learner's records.

#include "platform/database.h"
#include "practice/page_builder.h"
#include "practice/practice_panel.h"
#include "practice/tch_page.h"
#include "store/answer_layer.h"
#include "shell/tedu_main.h"
#include "store/bank.h"
#include "support/app_fixture.h"
#include "support/bank_lock.h"
#include "support/main_window.h"
#include "support/test_main.h"

#include <QApplication>
#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace corvasse;
using practice::Tch_page;
using shell::Tedu_main;

namespace {

// 12 single choice and 5 true/false, interleaved: q1 1, q2 3, q3 1, q4 1 ...
const QString chapterTypes = u"13111311131113113"_s;

// A main-window fixture that fills the bank with chapterTypes, shows the window, opens the
// practice panel and picks chapter C1. Every test therefore starts on chapter practice with C1
// chosen, as chapterShowsItsCounts checks.
struct Road : test::MainWindow
{
    Road()
    {
        app.bank.fillChapter(chapterTypes);
        showWindow();
        click(u"SpeedButton3"_s);
        click(u"sC1"_s);
    }

    // Starts a practice with the given counts, unshuffled unless asked.
    Tch_page *start(int single, int multiple, int judge, bool shuffle = false)
    {
        find<QCheckBox>(u"CheckBox9"_s)->setChecked(false);
        find<QSpinBox>(u"Edit1"_s)->setValue(single);
        find<QSpinBox>(u"Edit2"_s)->setValue(multiple);
        find<QSpinBox>(u"Edit9"_s)->setValue(judge);
        find<QCheckBox>(u"CheckBox2"_s)->setChecked(shuffle);
        click(u"sd1"_s);
        return window->findChild<practice::PracticePanel *>()->practiceWindow();
    }
    // Runs one counting statement on the bank and returns its first value as an int.
    int rows(const QString &statement) const { return app.bank.db().scalar(statement).toInt(); }
};

// Finds a label on the practice window by object name and returns its text.
QString pageLabel(Tch_page *page, const QString &name)
{
    return page->findChild<QLabel *>(name)->text();
}

// Looks up a QAbstractButton, so the same helper clicks the option check boxes and the tool
// buttons.
void pageClick(Tch_page *page, const QString &name)
{
    page->findChild<QAbstractButton *>(name)->click();
}

} // namespace

class PracticeRoadTest : public QObject
{
    Q_OBJECT

private slots:
    // chapterTypes holds 12 singles and 5 true/false, 17 in all, with no multiple choice. So the
    // single box starts at and is capped at 12, the multiple box is capped at 0, and the
    // true/false box at 5; each type label shows its score per question.
    void chapterShowsItsCounts()
    {
        Road road;
        QCOMPARE(road.text(u"Label15"_s), u"第一章"_s);
        QCOMPARE(road.text(u"Label12"_s), u"17"_s);
        QCOMPARE(road.text(u"Label98"_s), u"12"_s);
        QCOMPARE(road.text(u"Label145"_s), u"0"_s);
        QCOMPARE(road.text(u"Label146"_s), u"5"_s);
        QCOMPARE(road.text(u"Label95"_s), u"题,每题0.5分"_s);
        QCOMPARE(road.text(u"Label96"_s), u"题,每题1分"_s);
        QCOMPARE(road.text(u"Label97"_s), u"题,每题0.5分"_s);
        QCOMPARE(road.find<QSpinBox>(u"Edit1"_s)->value(), 12);
        QCOMPARE(road.find<QSpinBox>(u"Edit1"_s)->maximum(), 12);
        QCOMPARE(road.find<QSpinBox>(u"Edit2"_s)->maximum(), 0);
        QCOMPARE(road.find<QSpinBox>(u"Edit9"_s)->maximum(), 5);
        QVERIFY(road.find<QPushButton>(u"sd1"_s)->isEnabled());
        auto *button = road.find<QToolButton>(u"sC1"_s);
        QCOMPARE(button->toolTip(), u"第一章"_s);
        QCOMPARE(road.app.ctx.state.current_chapter_id, u"C1"_s);
        QCOMPARE(road.app.ctx.state.page_title, u"章节练习"_s);
    }

    // Zeroing the single count unticks its type box CheckBox5, and unticking the true/false box
    // CheckBox7 zeroes Edit9; a non-zero count ticks the type box again. Clicking the 全部习题 label
    // ticks the box and disables the counts, but keeps the values already entered.
    void settingsTieTheBoxesTogether()
    {
        Road road;
        auto *all = road.find<QCheckBox>(u"CheckBox9"_s);
        all->setChecked(false);
        QVERIFY(road.find<QSpinBox>(u"Edit1"_s)->isEnabled());
        road.find<QSpinBox>(u"Edit1"_s)->setValue(0);
        QVERIFY(!road.find<QCheckBox>(u"CheckBox5"_s)->isChecked());
        road.find<QCheckBox>(u"CheckBox7"_s)->setChecked(false);
        QCOMPARE(road.find<QSpinBox>(u"Edit9"_s)->value(), 0);
        road.find<QSpinBox>(u"Edit1"_s)->setValue(4);
        QVERIFY(road.find<QCheckBox>(u"CheckBox5"_s)->isChecked());
        // Ticking 全部习题 again locks the boxes and keeps the counts.
        QTest::mouseClick(road.find<QLabel>(u"Label165"_s), Qt::LeftButton);
        QVERIFY(all->isChecked());
        QVERIFY(!road.find<QSpinBox>(u"Edit1"_s)->isEnabled());
        QCOMPARE(road.find<QSpinBox>(u"Edit1"_s)->value(), 4);
        // The preview follows the text size.
        road.find<QSpinBox>(u"Edit8"_s)->setValue(15);
        QCOMPARE(road.find<QLabel>(u"Label94"_s)->font().pointSize(), 15);
    }

    // With every count at zero no page is built: the error box is shown, test_page stays empty and
    // Panel7 stays hidden.
    void allZeroIsRefused()
    {
        Road road;
        QVERIFY(!road.start(0, 0, 0));
        QCOMPARE(road.app.messages.shown.last().text, u"当前设置练习题为零,无法进行练习,请重新设置...."_s);
        QCOMPARE(road.app.messages.shown.last().caption, u"错误信息"_s);
        QCOMPARE(road.rows(u"select count(*) from test_page"_s), 0);
        QVERIFY(!road.window->panel(u"Panel7"_s)->isVisible());
    }

    // An unshuffled build of 3 singles and 2 true/false takes the first of each type in chapter
    // order, singles first. That gives q1, q3, q4, then q2, q6. The countdown starts at 30, and
    // Label33 shows the fixture clock's time of the build.
    void startBuildsThePageAndOpensTheWindow()
    {
        Road road;
        Tch_page *page = road.start(3, 0, 2);
        QVERIFY(page);
        QVERIFY(page->isVisible());
        QCOMPARE(page->windowTitle(), u"章节练习"_s);
        QCOMPARE(road.rows(u"select count(*) from test_page"_s), 5);
        QCOMPARE(road.rows(u"select count(*) from tmp"_s), 5);
        QCOMPARE(test::columnValues(road.app.bank.db(), u"select p_id from tmp_id"_s),
                 (QStringList{u"q1"_s, u"q3"_s, u"q4"_s, u"q2"_s, u"q6"_s}));
        QVERIFY(!road.window->panel(u"Panel7"_s)->isVisible());
        QCOMPARE(pageLabel(page, u"Label27"_s), u"5"_s);
        QCOMPARE(pageLabel(page, u"Label24"_s), u"30"_s);
        QCOMPARE(pageLabel(page, u"Label33"_s), u"09:26:53"_s);
        QCOMPARE(pageLabel(page, u"Label56"_s), u"3 题"_s);
        QCOMPARE(pageLabel(page, u"Label57"_s), u"没有该题型"_s);
        QCOMPARE(pageLabel(page, u"Label58"_s), u"2 题"_s);
        QCOMPARE(pageLabel(page, u"Label39"_s), u"第1题"_s);
        QCOMPARE(pageLabel(page, u"DBText8"_s), u"单选题"_s);
        QVERIFY(page->findChild<QTimer *>(u"Timer1"_s)->isActive());
        QVERIFY(page->findChild<QTimer *>(u"Timer2"_s)->isActive());
        QVERIFY(!page->findChild<QWidget *>(u"Panel5"_s)->isVisible());

        // The true/false questions show only A and B.
        page->findChild<QToolButton *>(u"SpeedButton10"_s)->click();
        page->findChild<QTableWidget *>(u"DBGrid1"_s)->setCurrentCell(3, 0);
        QCOMPARE(pageLabel(page, u"Label41"_s), u"判断题"_s);
        QCOMPARE(pageLabel(page, u"Label28"_s), u"1"_s);
        QVERIFY(page->findChild<QCheckBox *>(u"db1"_s)->isVisible());
        QVERIFY(!page->findChild<QCheckBox *>(u"dc1"_s)->isVisible());
        page->close();
    }

    // SpeedButton3 moves to the next question, SpeedButton2 to the previous one, SpeedButton1
    // marks and SpeedButton5 ends. The page answers q1 right, q3 wrong (B), skips q4, answers q2
    // right (B) and skips q6.
    void answeringAndEndingWritesTheRecord()
    {
        Road road;
        Tch_page *page = road.start(3, 0, 2);
        // q1 (right A), q3 wrong, q4 unanswered, q2 true/false right, q6 unanswered.
        pageClick(page, u"dc1"_s);
        pageClick(page, u"da1"_s); // single choice keeps only A
        QVERIFY(!page->findChild<QCheckBox *>(u"dc1"_s)->isChecked());
        pageClick(page, u"SpeedButton3"_s);
        QCOMPARE(pageLabel(page, u"Label39"_s), u"第2题"_s);
        pageClick(page, u"db1"_s);
        pageClick(page, u"SpeedButton3"_s);
        // A next with no tick moves on and leaves q4 unanswered.
        pageClick(page, u"SpeedButton3"_s); // q4 left blank
        pageClick(page, u"da1"_s);
        pageClick(page, u"db1"_s); // true/false keeps only B
        QVERIFY(!page->findChild<QCheckBox *>(u"da1"_s)->isChecked());
        // Mark it; the mark reaches the answer sheet.
        pageClick(page, u"SpeedButton1"_s);
        QCOMPARE(pageLabel(page, u"Label45"_s), u"已标记"_s);
        pageClick(page, u"SpeedButton3"_s);
        // Next on the last question stays put and shows the last-question message.
        pageClick(page, u"SpeedButton3"_s); // on the last: the message
        QCOMPARE(road.app.messages.shown.last().text, u"当前练习题是最后一题了...."_s);
        pageClick(page, u"SpeedButton2"_s);
        QCOMPARE(pageLabel(page, u"Label45"_s), u"已标记"_s);
        QCOMPARE(pageLabel(page, u"DBText1"_s), u"错"_s);

        // Each elapsed-clock tick adds one second, so 65 calls read 1分5秒.
        for (int i = 0; i < 65; ++i)
            page->on_Timer2_timeout();
        QCOMPARE(pageLabel(page, u"Label43"_s), u"1分5秒"_s);
        // The queued true answers the end question; flushDeletes then runs the deferred deletion,
        // so the closed window is really gone.
        road.app.messages.answers = {true};
        pageClick(page, u"SpeedButton5"_s);
        test::flushDeletes();
        QVERIFY(!road.window->findChild<Tch_page *>());

        const QString id = road.app.ctx.state.current_page_id;
        const platform::RowSet total =
            road.app.bank.db().query(u"select * from page_total where page_id=?"_s, {id});
        QCOMPARE(total.recordCount(), 1);
        // 2 right (q1, q2), 3 not right (q3 and the two blanks), 2 blank and 3 done. The score of
        // 1.0 is the two right answers at 0.5 each.
        QCOMPARE(total.text(u"p_true"_s), u"2"_s);
        QCOMPARE(total.text(u"p_false"_s), u"3"_s);
        QCOMPARE(total.text(u"p_nothing"_s), u"2"_s);
        QCOMPARE(total.text(u"p_doing"_s), u"3"_s);
        QCOMPARE(total.text(u"p_time"_s), u"1分5秒"_s);
        QCOMPARE(total.text(u"p_type"_s), u"章节练习"_s);
        QCOMPARE(total.field(u"p_score"_s).toDouble(), 1.0);
        // The mark set on q2 reached its sheet row, and q3 kept its wrong answer B.
        QCOMPARE(road.app.bank.db().scalar(u"select p_mask from test_page where p_id='q2'"_s).toInt(), 1);
        QCOMPARE(road.app.bank.db().scalar(u"select p_answer from test_page where p_id='q3'"_s).toString(),
                 u"B"_s);

        // The results box.
        QVERIFY(road.find<QWidget>(u"GroupBox3"_s)->isVisible());
        QCOMPARE(road.text(u"Label25"_s), u"计算机基础"_s);
        QCOMPARE(road.text(u"Label27"_s), u"第一章"_s);
        // The results box repeats the page's counts. 2.5 分 is the full score, 5 questions at 0.5
        // each, and 40% is 2 right out of 5.
        QCOMPARE(road.text(u"Label34"_s), u"5 题"_s);
        QCOMPARE(road.text(u"Label35"_s), u"1分5秒"_s);
        QCOMPARE(road.text(u"Label43"_s), u"09:26:53"_s);
        QCOMPARE(road.text(u"Label36"_s), u"3 题"_s);
        QCOMPARE(road.text(u"Label37"_s), u"2 题"_s);
        QCOMPARE(road.text(u"Label38"_s), u"2 题"_s);
        QCOMPARE(road.text(u"Label39"_s), u"3 题"_s);
        QCOMPARE(road.text(u"Label151"_s), u"1 分"_s);
        QCOMPARE(road.text(u"Label144"_s), u"2.5 分"_s);
        QCOMPARE(road.text(u"Label154"_s), u"40%"_s);
    }

    // 没把握 (U) goes with the answer and is rewritten when toggled on an
    // answered question; each question's time is kept while it is on
    // screen; the results say how many were right by luck.
    void unsureAndTimeOfEachQuestion()
    {
        Road road;
        Tch_page *page = road.start(2, 0, 0);
        auto *unsure = page->findChild<QCheckBox *>(u"unsureBox"_s);
        QVERIFY(unsure && unsure->isVisible());
        QCOMPARE(unsure->accessibleName(), u"没把握"_s);
        road.app.clock.advance(30); // q1
        pageClick(page, u"da1"_s); // right
        // Qt's key shortcuts fire only in the active window, so the page is made active before U
        // is sent.
        QApplication::setActiveWindow(page);
        QTest::keyClick(page, Qt::Key_U);
        QVERIFY(unsure->isChecked());
        pageClick(page, u"SpeedButton3"_s);
        // Moving to q3 shows q3's own unsure state, which is unticked.
        QVERIFY(!unsure->isChecked());
        const QString id = road.app.ctx.state.current_page_id;
        QCOMPARE(store::unsureQuestions(road.app.bank.db(), id), (QSet<QString>{u"q1"_s}));
        road.app.clock.advance(12); // q3
        pageClick(page, u"db1"_s); // wrong, sure
        pageClick(page, u"SpeedButton2"_s);
        QVERIFY(unsure->isChecked());
        // Toggling unsure on an already answered question writes to the bank at once, so the set
        // is empty without any move.
        unsure->click(); // sure after all, written at once
        QVERIFY(store::unsureQuestions(road.app.bank.db(), id).isEmpty());
        unsure->click();
        road.app.clock.advance(6); // q1 again
        road.app.messages.answers = {true};
        pageClick(page, u"SpeedButton5"_s);
        const QHash<QString, store::SpentTime> times = store::questionTimes(road.app.bank.db(), id);
        QCOMPARE(times.value(u"q1"_s).ms, 36000);
        QCOMPARE(times.value(u"q1"_s).visits, 2);
        QCOMPARE(times.value(u"q3"_s).ms, 12000);
        QCOMPARE(road.text(u"LabelLucky"_s), u"蒙对 1 题"_s);
        QVERIFY(road.text(u"LabelTimeReview"_s).contains(u"答错题目用时: 12秒 (1题)"_s));
    }

    // Each answer in messages.answers is used by one question box, in order. No to the first box
    // keeps the window; Yes to the quit box and then No to the end box closes it without a
    // page_total row.
    void closingAsksAndDecliningWritesNoSummary()
    {
        Road road;
        Tch_page *page = road.start(2, 0, 0);
        road.app.messages.answers = {false};
        page->close();
        QVERIFY(page->isVisible()); // No: stays open
        road.app.messages.answers = {true, false};
        page->close(); // Yes, then No to ending: closes without a summary
        test::flushDeletes();
        QVERIFY(!road.window->findChild<Tch_page *>());
        QCOMPARE(road.rows(u"select count(*) from page_total"_s), 0);
        QCOMPARE(road.app.messages.texts().mid(0, 3),
                 (QStringList{u"确定退出,并进行提交汇总成绩吗?"_s, u"确定退出,并进行提交汇总成绩吗?"_s,
                              u"确定进行结束练习吗?"_s}));
    }

    // The countdown goes from 30 to 0 in 30 ticks without moving. The 31st tick moves to the
    // second question, and its countdown then reads 29.
    void countdownMovesOnByItself()
    {
        Road road;
        Tch_page *page = road.start(3, 0, 0);
        for (int tick = 1; tick <= 30; ++tick)
            page->on_Timer1_timeout();
        QCOMPARE(pageLabel(page, u"Label24"_s), u"0"_s);
        QCOMPARE(pageLabel(page, u"Label39"_s), u"第1题"_s);
        page->on_Timer1_timeout();
        QCOMPARE(pageLabel(page, u"Label39"_s), u"第2题"_s);
        QCOMPARE(pageLabel(page, u"Label24"_s), u"29"_s);
        page->close();
    }

    // Key B ticks option B and A replaces it on a single. Right saves the answer and moves on, and
    // P moves back. Escape asks the quit question, and Ctrl+E ends the page after Yes, writing a
    // page_total row.
    void keyboardAnswersAndMoves()
    {
        Road road;
        Tch_page *page = road.start(3, 0, 0);
        page->activateWindow();
        // Waiting until the window is active makes the key clicks reach its shortcuts.
        QVERIFY(QTest::qWaitForWindowActive(page));
        QTest::keyClick(page, Qt::Key_B);
        QVERIFY(page->findChild<QCheckBox *>(u"db1"_s)->isChecked());
        QTest::keyClick(page, Qt::Key_A); // single choice: A replaces B
        QVERIFY(!page->findChild<QCheckBox *>(u"db1"_s)->isChecked());
        QTest::keyClick(page, Qt::Key_Right);
        QCOMPARE(pageLabel(page, u"Label39"_s), u"第2题"_s);
        QCOMPARE(road.app.bank.db().scalar(u"select p_answer from test_page where p_id='q1'"_s).toString(),
                 u"A"_s);
        QTest::keyClick(page, Qt::Key_P);
        QCOMPARE(pageLabel(page, u"Label39"_s), u"第1题"_s);
        road.app.messages.answers = {false};
        QTest::keyClick(page, Qt::Key_Escape); // asks to close; No keeps it open
        QCOMPARE(road.app.messages.shown.last().text, u"确定退出,并进行提交汇总成绩吗?"_s);
        QVERIFY(page->isVisible());
        road.app.messages.answers = {true};
        QTest::keyClick(page, Qt::Key_E, Qt::ControlModifier);
        test::flushDeletes();
        QVERIFY(!road.window->findChild<Tch_page *>());
        QCOMPARE(road.rows(u"select count(*) from page_total"_s), 1);
    }

    // SpeedButton9 shows the answer panel for the current question only, so a move hides it again.
    // SpeedButton6 shows all answers, the panel stays across moves, and its caption turns to the
    // hide text.
    void answersPanelToggles()
    {
        Road road;
        Tch_page *page = road.start(2, 0, 0);
        auto *panel = page->findChild<QWidget *>(u"Panel5"_s);
        pageClick(page, u"SpeedButton9"_s);
        QVERIFY(panel->isVisible());
        pageClick(page, u"SpeedButton3"_s); // moving hides it again
        QVERIFY(!panel->isVisible());
        pageClick(page, u"SpeedButton6"_s);
        QVERIFY(panel->isVisible());
        pageClick(page, u"SpeedButton2"_s); // all answers stay shown
        QVERIFY(panel->isVisible());
        QCOMPARE(page->findChild<QToolButton *>(u"SpeedButton6"_s)->text(), u"隐藏全部答案和解析"_s);
        page->close();
    }

    // Each block uses a fresh AppFixture with its own main window, so no Road setup applies. With
    // no course at all the window hides after the error; with a course that has no chapters the
    // chapter box stays hidden and sd1 stays disabled.
    void courseListRefusals()
    {
        {
            // No course at all: the message, and the program ends.
            test::AppFixture app;
            Tedu_main w(app.ctx);
            QVERIFY(w.startUp());
            w.show();
            w.findChild<QToolButton *>(u"SpeedButton3"_s)->click();
            QCOMPARE(app.messages.shown.last().text, u"当前课程记录为零,无法进行练习,即将退出...."_s);
            QCOMPARE(app.messages.shown.last().caption, u"错误信息"_s);
            QVERIFY(!w.isVisible());
        }
        {
            // A course without chapters: the message, no chapter list, no start.
            test::AppFixture app;
            app.bank.addCourse(u"M9"_s, u"空课程"_s);
            Tedu_main w(app.ctx);
            QVERIFY(w.startUp());
            w.show();
            w.findChild<QToolButton *>(u"SpeedButton3"_s)->click();
            QCOMPARE(app.messages.shown.last().text, u"当前章节记录为零...."_s);
            QCOMPARE(app.messages.shown.last().caption, u"信息提醒"_s);
            QVERIFY(!w.findChild<QWidget *>(u"gb3"_s)->isVisible());
            QVERIFY(!w.findChild<QPushButton *>(u"sd1"_s)->isEnabled());
        }
    }

    // A second course with its own chapter is added, and the panel is reopened so the course list
    // reloads.
    void changingTheCourseWaitsForItsChapter()
    {
        Road road;
        road.app.bank.addCourse(u"M2"_s, u"网络基础"_s);
        road.app.bank.addChapter(u"C2"_s, u"第一章 网络"_s, u"M2"_s);
        road.click(u"SpeedButton3"_s);
        road.click(u"sC1"_s);
        QVERIFY(road.find<QPushButton>(u"sd1"_s)->isEnabled());
        auto *courses = road.find<QComboBox>(u"ComboBox1"_s);
        courses->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the signal is sent by hand, as a user's
        // choice would send it. The chapter label then asks for a chapter and sd1 stays disabled
        // until sC2 is clicked.
        emit courses->activated(1);
        QCOMPARE(road.text(u"Label15"_s), u"请选择章节..."_s);
        QVERIFY(!road.find<QPushButton>(u"sd1"_s)->isEnabled());
        road.click(u"sC2"_s);
        QCOMPARE(road.app.ctx.state.current_chapter_id, u"C2"_s);
    }

    // Answering No to the end question leaves both timers running and writes no summary.
    void decliningTheEndKeepsTheClocksRunning()
    {
        Road road;
        Tch_page *page = road.start(2, 0, 0);
        QTimer *countdown = page->findChild<QTimer *>(u"Timer1"_s);
        QTimer *elapsed = page->findChild<QTimer *>(u"Timer2"_s);
        QVERIFY(countdown->isActive() && elapsed->isActive());
        road.app.messages.answers = {false};
        pageClick(page, u"SpeedButton5"_s);
        QCOMPARE(road.app.messages.shown.last().text, u"确定进行结束练习吗?"_s);
        QVERIFY(page->isVisible());
        QVERIFY(countdown->isActive());
        QVERIFY(elapsed->isActive());
        QCOMPARE(road.rows(u"select count(*) from page_total"_s), 0);
        // Yes to the quit box and Yes to ending, so the test ends with the page scored and closed.
        road.app.messages.answers = {true, true};
        page->close();
    }

    // whileShowing runs 40 ticks of both clocks each time a message box is up. The labels still
    // show the first question, 30 and 0秒 afterwards, so the clocks must ignore ticks while a
    // message is open.
    void clocksHoldStillBehindAMessage()
    {
        Road road;
        Tch_page *page = road.start(3, 0, 0);
        road.app.messages.whileShowing = [page] {
            for (int tick = 0; tick < 40; ++tick) {
                page->on_Timer1_timeout();
                page->on_Timer2_timeout();
            }
        };
        pageClick(page, u"SpeedButton2"_s); // on the first: "第一题" is shown
        QCOMPARE(road.app.messages.shown.last().text, u"当前练习题是第一题了...."_s);
        road.app.messages.answers = {false};
        page->close(); // the close question, answered No
        QCOMPARE(pageLabel(page, u"Label39"_s), u"第1题"_s);
        QCOMPARE(pageLabel(page, u"Label24"_s), u"30"_s);
        QCOMPARE(pageLabel(page, u"Label43"_s), u"0秒"_s);
        road.app.messages.whileShowing = nullptr;
        // With no message up, one elapsed tick does count: 0秒 becomes 1秒.
        page->on_Timer2_timeout(); // with no message open the clocks go on
        QCOMPARE(pageLabel(page, u"Label43"_s), u"1秒"_s);
        road.app.messages.answers = {true, true};
        page->close();
    }

    // The first page is built under the title 旧练习; clicking sC1 brings back 章节练习 for the second.
    // The clock advances one second, so the second build gets a different page id. The two Yes
    // answers let the old window quit and end its own page under its old title.
    void aNewBuildLetsTheOldWindowEndItsOwnPage()
    {
        Road road;
        road.app.ctx.state.page_title = u"旧练习"_s;
        QPointer<Tch_page> first = road.start(2, 0, 0);
        const QString firstId = road.app.ctx.state.current_page_id;
        road.click(u"sC1"_s); // the title of chapter practice again
        road.app.clock.advance(1);
        road.app.messages.answers = {true, true};
        Tch_page *second = road.start(1, 0, 0);
        const QString secondId = road.app.ctx.state.current_page_id;
        QVERIFY(firstId != secondId);
        test::flushDeletes();
        QVERIFY(first.isNull());
        QCOMPARE(road.window->findChild<practice::PracticePanel *>()->practiceWindow(), second);
        const platform::RowSet totals = road.app.bank.db().query(u"select page_id, p_type from page_total"_s);
        QCOMPARE(totals.recordCount(), 1);
        QCOMPARE(totals.text(0), firstId);
        QCOMPARE(totals.text(1), u"旧练习"_s);
        // The second page has exactly its one single question on the sheet.
        QCOMPARE(road.rows(u"select count(*) from test_page where page_id='%1'"_s.arg(secondId)), 1);
        road.app.messages.answers = {true, true};
        second->close();
    }

    // Declining the old window's question opens nothing: no page is built
    // and the old window goes on with its clocks.
    void aNewBuildDeclinedByTheOldWindowOpensNothing()
    {
        Road road;
        QPointer<Tch_page> first = road.start(2, 0, 0);
        const QString firstId = road.app.ctx.state.current_page_id;
        road.app.clock.advance(1);
        road.app.messages.answers = {false}; // the old window is not closed
        QCOMPARE(road.start(1, 0, 0), first.data());
        test::flushDeletes();
        QVERIFY(!first.isNull() && first->isVisible());
        QVERIFY(first->findChild<QTimer *>(u"Timer2"_s)->isActive());
        QCOMPARE(road.window->findChildren<Tch_page *>().size(), 1);
        QCOMPARE(road.app.ctx.state.current_page_id, firstId);
        QCOMPARE(road.rows(u"select count(distinct page_id) from test_page"_s), 1);
        QCOMPARE(road.rows(u"select count(*) from page_total"_s), 0);
        road.app.messages.answers = {true, true};
        first->close();
    }

    // A review or 重新练习 while a review window is open: No leaves the open
    // window and the page as they were (重新练习 wipes nothing); Yes ends the
    // window first, and the wiped questions read as not done.
    void aReviewDeclinedByTheOpenWindowChangesNothing()
    {
        Road road;
        Tch_page *page = road.start(3, 0, 0);
        pageClick(page, u"da1"_s);
        pageClick(page, u"SpeedButton3"_s);
        road.app.messages.answers = {true};
        pageClick(page, u"SpeedButton5"_s);
        road.click(u"SpeedButton16"_s); // 查看所有答案
        QPointer<Tch_page> review = road.window->findChild<practice::PracticePanel *>()->practiceWindow();
        QVERIFY(review);
        for (const QString &button : {u"SpeedButton15"_s, u"SpeedButton13"_s}) {
            road.app.messages.answers = {false};
            road.click(button);
            test::flushDeletes();
            QCOMPARE(road.window->findChild<practice::PracticePanel *>()->practiceWindow(), review.data());
            QCOMPARE(road.window->findChildren<Tch_page *>().size(), 1);
            QCOMPARE(road.rows(u"select count(*) from test_page where p_do_yn"_s), 1);
        }
        road.app.messages.answers = {true, true};
        // With Yes twice the review ends first, then the page is wiped: no row is done, and the
        // grid shows every one of its 3 rows as 未做题.
        road.click(u"SpeedButton15"_s); // 重新练习
        test::flushDeletes();
        QVERIFY(review.isNull());
        Tch_page *again = road.window->findChild<practice::PracticePanel *>()->practiceWindow();
        QCOMPARE(road.rows(u"select count(*) from test_page where p_do_yn"_s), 0);
        pageClick(again, u"SpeedButton10"_s); // 选题
        auto *grid = again->findChild<QTableWidget *>(u"DBGrid1"_s);
        QCOMPARE(grid->rowCount(), 3);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(grid->item(row, 2)->text(), u"未做题"_s);
        road.app.messages.answers = {true, true};
        again->close();
    }

    // A window opened on a page with no rows must still end that page, not the later page recorded
    // in state. So page_total gets exactly one row, under the opening's page id.
    void anEmptyWindowEndsThePageItWasOpenedOn()
    {
        test::AppFixture app;
        // The shell context gets its own database opened on the fixture bank's file, because this
        // test builds Tch_page directly without a Road.
        app.ctx.db = std::make_unique<platform::Database>(platform::Database::open(app.bank.path()));
        app.ctx.state.current_page_id = u"20260314092700"_s; // built since
        practice::PracticeOpening opening;
        opening.pageId = u"20260314092653"_s;
        opening.pageTitle = u"章节练习"_s;
        opening.viewQuery = practice::pageViewQuery();
        opening.viewParams = {opening.pageId};
        auto *page = new Tch_page(app.shell, opening);
        QVERIFY(page->session().isEmpty());
        page->show();
        pageClick(page, u"SpeedButton5"_s);
        test::flushDeletes();
        QCOMPARE(app.bank.db().scalar(u"select count(*) from page_total where page_id='20260314092653'"_s).toInt(), 1);
        QCOMPARE(app.bank.db().scalar(u"select count(*) from page_total"_s).toInt(), 1);
    }

    // After ending with q1 right and q3 wrong, the wrong-answer review holds just q3, since the
    // three blanks are left out. It shows answers and the badge picture, runs only the elapsed
    // clock, and shows the auto_time setting in the countdown label.
    void reviewsReopenTheEndedPage()
    {
        Road road;
        road.app.addPictures({u"e_1.bmp"_s});
        Tch_page *page = road.start(3, 0, 2);
        pageClick(page, u"da1"_s); // q1 right
        pageClick(page, u"SpeedButton3"_s);
        pageClick(page, u"db1"_s); // q3 wrong
        pageClick(page, u"SpeedButton3"_s);
        road.app.messages.answers = {true};
        pageClick(page, u"SpeedButton5"_s);
        test::flushDeletes();

        // Wrong answers: one question, the answer panel shown, a badge, the
        // elapsed clock on, no countdown.
        road.click(u"SpeedButton13"_s);
        Tch_page *review = road.window->findChild<practice::PracticePanel *>()->practiceWindow();
        QVERIFY(review && review->isVisible());
        QCOMPARE(pageLabel(review, u"Label27"_s), u"1"_s);
        QVERIFY(review->findChild<QWidget *>(u"Panel5"_s)->isVisible());
        QVERIFY(review->findChild<QWidget *>(u"answers"_s)->isVisible());
        QVERIFY(!review->findChild<QLabel *>(u"Image1"_s)->pixmap().isNull());
        QVERIFY(!review->findChild<QTimer *>(u"Timer1"_s)->isActive());
        QVERIFY(review->findChild<QTimer *>(u"Timer2"_s)->isActive());
        QCOMPARE(pageLabel(review, u"Label24"_s), road.app.ctx.settings.auto_time);

        // All answers: the whole page, 显示答案 disabled, no clock at all.
        road.app.messages.answers = {true, false}; // the open review closes without ending
        road.click(u"SpeedButton16"_s);
        review = road.window->findChild<practice::PracticePanel *>()->practiceWindow();
        QCOMPARE(pageLabel(review, u"Label27"_s), u"5"_s);
        QVERIFY(!review->findChild<QToolButton *>(u"SpeedButton9"_s)->isEnabled());
        QVERIFY(!review->findChild<QTimer *>(u"Timer2"_s)->isActive());

        // Practice again: the page reset, the whole page shown.
        road.app.messages.answers = {true, false};
        road.click(u"SpeedButton15"_s);
        QCOMPARE(road.rows(u"select count(*) from test_page where p_do_yn"_s), 0);
        review = road.window->findChild<practice::PracticePanel *>()->practiceWindow();
        QCOMPARE(pageLabel(review, u"Label27"_s), u"5"_s);

        // Nothing right any more: 查看对题 says so and opens nothing new.
        road.app.messages.answers = {};
        road.click(u"SpeedButton14"_s);
        QCOMPARE(road.app.messages.shown.last().text, u"对不起!....当前全是错误记录,请点击重新进行练习"_s);
        QCOMPARE(road.window->findChild<practice::PracticePanel *>()->practiceWindow(), review);
        road.app.messages.answers = {true, false};
        review->close();
    }

    // Adding 200 long singles gives C1 212 singles, and clicking sC1 again refreshes the panel's
    // counts. A first page is built and ended, so the test can check that an earlier page
    // survives.
    void aFullDiskStopsABuildAndLosesNothing()
    {
        Road road;
        // Enough long questions that a page of them needs room in the bank.
        for (int i = 0; i < 200; ++i)
            road.app.bank.addQuestion(u"C1"_s, u"long%1"_s.arg(i), u"1"_s, u"A"_s, 0.5, QString(200, u'题'));
        road.click(u"sC1"_s);
        Tch_page *first = road.start(2, 0, 0);
        road.app.messages.answers = {true};
        pageClick(first, u"SpeedButton5"_s); // one page ended and kept
        test::flushDeletes();
        const int pages = road.rows(u"select count(*) from test_page"_s);
        // The disk fills up: the bank may not grow by a page.
        const int size = road.app.ctx.db->scalar(u"pragma page_count"_s).toInt();
        // Capping max_page_count at the file's current page count keeps SQLite from growing the
        // bank, which works like a full disk.
        road.app.ctx.db->exec(u"pragma max_page_count=%1"_s.arg(size));
        road.click(u"sC1"_s);
        // The large build fails with the disk-full text. No sheet row is added, the first page's
        // summary is kept, and Panel7 stays hidden.
        QVERIFY(!road.start(212, 0, 5));
        QCOMPARE(road.app.messages.shown.last().text, QString::fromUtf16(platform::DbError::diskFullText));
        QCOMPARE(road.app.messages.shown.last().caption, u"错误信息"_s);
        QVERIFY(!road.window->panel(u"Panel7"_s)->isVisible());
        QCOMPARE(road.rows(u"select count(*) from test_page"_s), pages);
        QCOMPARE(road.rows(u"select count(*) from page_total"_s), 1);
        // Room again: the program goes on.
        road.app.ctx.db->exec(u"pragma max_page_count=1000000"_s);
        // With the cap raised, the same request builds a window.
        Tch_page *page = road.start(212, 0, 5);
        QVERIFY(page);
        road.app.messages.answers = {true, false};
        page->close();
    }

    // Another program holds the bank's write lock: a page build, an answer
    // and the scoring each stop with the busy message; the answer stays
    // ticked on its question, the window stays open, and once the lock is
    // gone the same clicks do their work with nothing lost.
    void aLockedBankStopsWorkAndLosesNothing()
    {
        Road road;
        const QString busy = QString::fromUtf16(platform::DbError::busyText);
        // The program waits a while for a lock before it gives up; not here.
        road.app.ctx.db->exec(u"pragma busy_timeout=50"_s);
        const int pagesBefore = road.rows(u"select count(*) from test_page"_s);
        {
            test::BankLock lock(road.app.bank.path());
            QVERIFY(lock.held());
            QVERIFY(!road.start(3, 0, 2));
            QCOMPARE(road.app.messages.shown.last().text, busy);
            QCOMPARE(road.app.messages.shown.last().caption, u"错误信息"_s);
            QVERIFY(!road.window->panel(u"Panel7"_s)->isVisible());
        }
        QCOMPARE(road.rows(u"select count(*) from test_page"_s), pagesBefore);

        Tch_page *page = road.start(3, 0, 2);
        QVERIFY(page);
        pageClick(page, u"da1"_s); // q1 right
        pageClick(page, u"SpeedButton3"_s);
        QCOMPARE(road.rows(u"select count(*) from test_page where p_do_yn"_s), 1);
        const QString second = pageLabel(page, u"Label39"_s);
        auto *box = page->findChild<QCheckBox *>(u"db1"_s);
        {
            test::BankLock lock(road.app.bank.path());
            QVERIFY(lock.held());
            // An answer: not saved; the learner stays on it with his tick.
            pageClick(page, u"db1"_s);
            const qsizetype shown = road.app.messages.shown.size();
            // The next click fails to save the tick on the second question: one more message,
            // still on that question, and the box still ticked.
            pageClick(page, u"SpeedButton3"_s);
            QCOMPARE(road.app.messages.shown.size(), shown + 1);
            QCOMPARE(road.app.messages.shown.last().text, busy);
            QCOMPARE(pageLabel(page, u"Label39"_s), second);
            QVERIFY(box->isChecked());
            // Ending: stopped at the same answer, the window open.
            pageClick(page, u"SpeedButton5"_s);
            QCOMPARE(road.app.messages.shown.size(), shown + 2);
            QCOMPARE(road.app.messages.shown.last().text, busy);
            QVERIFY(page->isVisible());
        }
        QCOMPARE(road.rows(u"select count(*) from test_page where p_do_yn"_s), 1);
        // With the lock gone, the same next click saves the kept tick, and the count of done rows
        // goes from 1 to 2.
        pageClick(page, u"SpeedButton3"_s); // the tick, saved now
        QCOMPARE(road.rows(u"select count(*) from test_page where p_do_yn"_s), 2);

        // Scoring: the lock is taken while the learner confirms the end.
        std::unique_ptr<test::BankLock> lock;
        // The lock is taken while the end question is showing, so the confirmation succeeds but
        // the scoring write after it fails, and the window stays open with no summary.
        road.app.messages.whileShowing = [&] {
            if (!lock)
                lock = std::make_unique<test::BankLock>(road.app.bank.path());
        };
        road.app.messages.answers = {true};
        pageClick(page, u"SpeedButton5"_s);
        road.app.messages.whileShowing = nullptr;
        QVERIFY(lock && lock->held());
        QCOMPARE(road.app.messages.shown.last().text, busy);
        QVERIFY(page->isVisible());
        QCOMPARE(road.rows(u"select count(*) from page_total"_s), 0);
        lock.reset();
        road.app.messages.answers = {true};
        // With the lock released, ending again writes the one summary, and both saved answers are
        // still there.
        pageClick(page, u"SpeedButton5"_s);
        test::flushDeletes();
        QCOMPARE(road.rows(u"select count(*) from page_total"_s), 1);
        QCOMPARE(road.rows(u"select count(*) from test_page where p_do_yn"_s), 2);
    }

    // A full disk while an answer is recorded: the answer is not saved and
    // stays ticked, every answer saved before is kept, and with room again
    // the same click saves it.
    void aFullDiskStopsAnAnswerAndLosesNothing()
    {
        Road road;
        Tch_page *page = road.start(3, 0, 2);
        pageClick(page, u"da1"_s);
        pageClick(page, u"SpeedButton3"_s);
        // An answer rewrites its row in place; here each one also needs a
        // megabyte of new room, which the full disk no longer has.
        road.app.bank.db().exec(u"create table room (x blob)"_s);
        road.app.bank.db().exec(u"create trigger grow after update on test_page begin"
                                " insert into room values (zeroblob(1000000)); end"_s);
        const int size = road.app.ctx.db->scalar(u"pragma page_count"_s).toInt();
        road.app.ctx.db->exec(u"pragma max_page_count=%1"_s.arg(size));
        const QString second = pageLabel(page, u"Label39"_s);
        pageClick(page, u"db1"_s);
        pageClick(page, u"SpeedButton3"_s);
        QCOMPARE(road.app.messages.shown.last().text, QString::fromUtf16(platform::DbError::diskFullText));
        QCOMPARE(road.app.messages.shown.last().caption, u"错误信息"_s);
        QCOMPARE(pageLabel(page, u"Label39"_s), second);
        QVERIFY(page->findChild<QCheckBox *>(u"db1"_s)->isChecked());
        // The failed save left no trace: still one done row and one right row, and room is empty,
        // so the trigger's insert was undone along with the update.
        QCOMPARE(road.rows(u"select count(*) from test_page where p_do_yn"_s), 1);
        QCOMPARE(road.rows(u"select count(*) from test_page where p_real_yn"_s), 1);
        QCOMPARE(road.rows(u"select count(*) from room"_s), 0);
        // Room again: the same click saves it and moves on.
        road.app.ctx.db->exec(u"pragma max_page_count=1000000"_s);
        pageClick(page, u"SpeedButton3"_s);
        QCOMPARE(road.rows(u"select count(*) from test_page where p_do_yn"_s), 2);
        QVERIFY(pageLabel(page, u"Label39"_s) != second);
        road.app.messages.answers = {true, false};
        page->close();
    }

    // Starting again while a window is open closes that window first (Yes to quit, Yes to end), so
    // only the new window remains.
    void aNewStartClosesTheOpenWindow()
    {
        Road road;
        QPointer<Tch_page> first = road.start(2, 0, 0);
        road.app.clock.advance(5);
        road.app.messages.answers = {true, true};
        Tch_page *second = road.start(1, 0, 0);
        test::flushDeletes();
        QVERIFY(first.isNull());
        QCOMPARE(road.window->findChildren<Tch_page *>().size(), 1);
        QVERIFY(second->isVisible());
        second->close();
    }
};

CORVASSE_TEST_CLASS(PracticeRoadTest)

// The sets drawn from the learner's records, driven through their controls
// to the practice window. The clock stands at 2026-03-14 09:26:53.
class SpecialSetRoadTest : public QObject
{
    Q_OBJECT

private slots:
    // addAnswer records an earlier answer for a question under a page id taken from a time. Its
    // optional last argument ends up as p_ok_mask, as the q3C1 row shows. The q5 record lies
    // outside the week period, so the set counts 4: singles q1, q3, q4 and true/false q2.
    void wrongAnswerSetToThePracticeWindow()
    {
        Road road;
        road.app.addPictures({u"bg15.bmp"_s, u"bg18.bmp"_s});
        const test::FixtureBank &bank = road.app.bank;
        bank.addAnswer(u"20260314080000"_s, u"q1"_s, u"B"_s, true, false, 0.5);
        bank.addAnswer(u"20260314080000"_s, u"q2"_s, u"A"_s, true, false, 0.5);
        bank.addAnswer(u"20260314080000"_s, u"q3"_s, u"C"_s, true, false, 0.5, true);
        bank.addAnswer(u"20260309080000"_s, u"q4"_s, u"D"_s, true, false, 0.5);
        bank.addAnswer(u"20260301080000"_s, u"q5"_s, u"D"_s, true, false, 0.5); // older than a week

        road.click(u"SpeedButton23"_s);
        QVERIFY(road.find(u"GroupBox12"_s)->isVisible());
        QCOMPARE(road.find<QGroupBox>(u"GroupBox12"_s)->title(), u"错题类复习"_s);
        QCOMPARE(road.text(u"Label53"_s), u"错题类复习"_s);
        QCOMPARE(road.text(u"Label46"_s), u"错题练习:"_s);
        QCOMPARE(road.text(u"Label47"_s), u"提供了所有已练习过和模拟考试中曾出错误类试题,"_s);
        QCOMPARE(road.app.ctx.state.page_title, u"错题复习"_s);
        QVERIFY(road.find(u"gb89"_s)->isVisible());
        QVERIFY(!road.find(u"gb19"_s)->isVisible());
        QVERIFY(!road.find<QLabel>(u"Image20"_s)->pixmap().isNull());
        // The periods count back from the clock's day: 7 days from 2026-03-14 is 2026-03-07, and
        // 30 days is 2026-02-12.
        QCOMPARE(road.text(u"Label160"_s), u"2026-03-14"_s);
        QCOMPARE(road.text(u"Label161"_s), u"(从2026-03-07到今天)"_s);
        QCOMPARE(road.text(u"Label162"_s), u"(从2026-02-12到今天)"_s);
        QVERIFY(road.find<QRadioButton>(u"RadioButton1"_s)->isChecked());
        // The start button stays disabled until SpeedButton52 draws the set.
        QVERIFY(!road.find<QPushButton>(u"SpeedButton24"_s)->isEnabled());
        // The date beside a period chooses it.
        QTest::mouseClick(road.find<QLabel>(u"Label161"_s), Qt::LeftButton);
        QVERIFY(road.find<QRadioButton>(u"RadioButton2"_s)->isChecked());

        road.click(u"SpeedButton52"_s);
        QVERIFY(!road.find(u"gb89"_s)->isVisible());
        QCOMPARE(road.text(u"Label57"_s), u"4"_s);
        QCOMPARE(road.text(u"Label88"_s), u"3  题,每题0.5分"_s);
        QCOMPARE(road.text(u"Label87"_s), u"0  题,每题1分"_s);
        QCOMPARE(road.text(u"Label86"_s), u"1  题,每题0.5分"_s);
        auto *count = road.find<QSpinBox>(u"Edit4"_s);
        auto *start = road.find<QSpinBox>(u"Edit5"_s);
        QCOMPARE(count->value(), 4);
        QCOMPARE(count->maximum(), 4);
        QCOMPARE(start->value(), 1);
        QCOMPARE(start->maximum(), 4);
        QVERIFY(road.find<QPushButton>(u"SpeedButton24"_s)->isEnabled());

        // Opening and cancelling the search leaves the set and its button.
        road.click(u"SpeedButton22"_s);
        QVERIFY(road.find(u"gb19"_s)->isVisible());
        road.click(u"SpeedButton40"_s);
        QVERIFY(!road.find(u"gb19"_s)->isVisible());
        QVERIFY(road.find<QPushButton>(u"SpeedButton24"_s)->isEnabled());
        road.click(u"SpeedButton23"_s); // the wrong-answer set's title again
        road.click(u"SpeedButton53"_s);

        // Three questions from the second on, with a countdown and a larger text.
        count->setValue(3);
        start->setValue(2);
        road.find<QCheckBox>(u"CheckBox4"_s)->setChecked(true);
        road.find<QSpinBox>(u"Edit6"_s)->setValue(5);
        road.find<QSpinBox>(u"Edit7"_s)->setValue(14);
        QCOMPARE(road.find<QLabel>(u"Label92"_s)->font().pointSize(), 14);
        road.click(u"SpeedButton24"_s);
        Tch_page *page = road.window->findChild<practice::PracticePanel *>()->practiceWindow();
        QVERIFY(page);
        QVERIFY(page->isVisible());
        QVERIFY(road.app.messages.shown.isEmpty());
        const QString pageId = u"20260314092653"_s;
        QCOMPARE(road.app.ctx.state.current_page_id, pageId);
        // The sheet gets q1, q2 and q3, each with its earlier answer as first answer, and only q3
        // carries the p_ok_mask flag.
        QCOMPARE(test::columnValues(bank.db(), u"select p_id || p_first_answer || p_ok_mask from test_page"
                                               " where page_id=? order by rowid"_s,
                                    {pageId}),
                 (QStringList{u"q1B0"_s, u"q2A0"_s, u"q3C1"_s}));
        // The window title stays 章节练习, although the page is recorded as 错题复习.
        QCOMPARE(page->windowTitle(), u"章节练习"_s);
        QCOMPARE(pageLabel(page, u"Label27"_s), u"3"_s);
        QCOMPARE(pageLabel(page, u"Label24"_s), u"5"_s);
        QVERIFY(page->findChild<QTimer *>(u"Timer1"_s)->isActive());
        // The view runs by type: q1, q3, then the true/false q2; the second is q3.
        QCOMPARE(pageLabel(page, u"Label39"_s), u"第2题"_s);
        QCOMPARE(page->session().field(page->session().current(), u"c_p_id"_s).toString(), u"q3"_s);
        // q3 carries the flag, so it shows as 精华类.
        QCOMPARE(pageLabel(page, u"Label47"_s), u"精华类"_s);
        // The cover is off: the earlier answer shows with the learner's own.
        page->findChild<QToolButton *>(u"SpeedButton9"_s)->click();
        QVERIFY(!page->findChild<QWidget *>(u"Panel1"_s)->isVisible());
        QVERIFY(page->findChild<QLabel *>(u"Label35"_s)->isVisible());
        QCOMPARE(pageLabel(page, u"Label35"_s), u"【您以前做过的答案】"_s);
        // DBText14 shows the earlier answer C and DBText9 the learner's own answer, which is still
        // unanswered.
        QCOMPARE(pageLabel(page, u"DBText14"_s), u"C"_s);
        QCOMPARE(pageLabel(page, u"DBText9"_s), store::unansweredText);

        // Ending it records the page under the set's kind.
        road.app.messages.answers = {true};
        page->findChild<QToolButton *>(u"SpeedButton5"_s)->click();
        QCOMPARE(bank.db().scalar(u"select p_type from page_total where page_id=?"_s, {pageId}).toString(),
                 u"错题复习"_s);
    }

    // All 17 questions are recorded with the flag, so the 精华类 set counts 17. Starting at 15 with
    // 10 questions would need questions 15 to 24, so the set falls back to the first question with
    // a message and still opens 10 rows.
    void startNumberBeyondTheCountStartsAtTheFirst()
    {
        Road road;
        for (int i = 1; i <= 17; ++i)
            road.app.bank.addAnswer(u"20260310080000"_s, u"q%1"_s.arg(i), u"A"_s, true, true, 0.5, true);
        road.click(u"SpeedButton21"_s);
        QCOMPARE(road.text(u"Label53"_s), u"精华类练习"_s);
        QCOMPARE(road.text(u"Label57"_s), u"17"_s);
        road.find<QSpinBox>(u"Edit4"_s)->setValue(10);
        road.find<QSpinBox>(u"Edit5"_s)->setValue(15);
        road.click(u"SpeedButton24"_s);
        QCOMPARE(road.app.messages.texts(),
                 QStringList{u"您重新设置的题型,最后题目数不能从:15开始,程序自动从第1题开始..."_s});
        Tch_page *page = road.window->findChild<practice::PracticePanel *>()->practiceWindow();
        QVERIFY(page);
        QCOMPARE(page->session().rowCount(), 10);
        QCOMPARE(pageLabel(page, u"Label39"_s), u"第1题"_s);
        page->close();
    }

    void searchRefusesBlanksAndReportsNothingFound()
    {
        Road road;
        road.app.bank.addAnswer(u"20260310080000"_s, u"q1"_s, u"B"_s, true, false, 0.5, true);
        road.app.bank.addAnswer(u"20260310080000"_s, u"q12"_s, u"A"_s, true, true, 0.5);
        road.window->activateWindow();
        // The main window must be active for the search box to take focus, which the focus check
        // below relies on.
        QVERIFY(QTest::qWaitForWindowActive(road.window.get()));
        road.click(u"SpeedButton22"_s);
        QCOMPARE(road.app.ctx.state.page_title, u"搜索练习"_s);
        auto *edit = road.find<QLineEdit>(u"Edit12"_s);
        QVERIFY(road.find(u"gb19"_s)->isVisible());
        QCOMPARE(QApplication::focusWidget(), edit);

        // Blanks only: refused, nothing computed.
        QTest::keyClicks(edit, u"   "_s);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(road.app.messages.shown.size(), 1);
        QCOMPARE(road.app.messages.shown[0].text, u"当前搜索内容为空,请重新输入...."_s);
        QCOMPARE(road.app.messages.shown[0].caption, u"信息提示"_s);
        QVERIFY(road.find(u"gb19"_s)->isVisible());

        // Found only in questions never answered: the zero state.
        edit->setText(u"题目 q2"_s);
        road.click(u"SpeedButton31"_s);
        QCOMPARE(road.app.messages.shown.size(), 2);
        QCOMPARE(road.app.messages.shown[1].text, u"按当前搜索内容:[题目 q2],结果为零,请重新输入...."_s);
        QVERIFY(road.find(u"gb19"_s)->isVisible());
        QCOMPARE(edit->selectedText(), u"题目 q2"_s);
        QCOMPARE(road.text(u"Label57"_s), u"0"_s);
        for (const QString &label : {u"Label88"_s, u"Label87"_s, u"Label86"_s})
            QCOMPARE(road.text(label), u"0 题"_s);
        QVERIFY(!road.find<QPushButton>(u"SpeedButton24"_s)->isEnabled());

        // "题目 q1" is in q1 and q10-q17; of them q1 and q12 were answered.
        edit->setText(u"题目 q1"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!road.find(u"gb19"_s)->isVisible());
        QCOMPARE(road.text(u"Label53"_s), u"搜索包含【题目 q1】的练习题及模拟试卷题"_s);
        QCOMPARE(road.text(u"Label57"_s), u"2"_s);
        road.click(u"SpeedButton24"_s);
        Tch_page *page = road.window->findChild<practice::PracticePanel *>()->practiceWindow();
        QVERIFY(page);
        page->findChild<QToolButton *>(u"SpeedButton9"_s)->click();
        // The question shown in the search set has no earlier answer under its cover and reads as
        // 普通类.
        QCOMPARE(pageLabel(page, u"DBText14"_s), store::unansweredText);
        QCOMPARE(pageLabel(page, u"Label47"_s), u"普通类"_s);
        page->close();
    }

    // A period with no records shows "0题" with no space and a start number of 0, while the empty
    // 精华类 set shows "0 题". Neither empty set raises a message.
    void emptySetsShowTheirZeroTexts()
    {
        Road road;
        road.click(u"SpeedButton23"_s);
        road.find<QRadioButton>(u"RadioButton4"_s)->click();
        road.click(u"SpeedButton52"_s);
        QCOMPARE(road.text(u"Label88"_s), u"0题"_s);
        QCOMPARE(road.find<QSpinBox>(u"Edit5"_s)->value(), 0);
        QVERIFY(!road.find<QPushButton>(u"SpeedButton24"_s)->isEnabled());
        road.click(u"SpeedButton21"_s);
        QCOMPARE(road.text(u"Label88"_s), u"0 题"_s);
        QVERIFY(road.app.messages.shown.isEmpty());
    }
};

CORVASSE_TEST_CLASS(SpecialSetRoadTest)
#include "tst_practice_ui.moc"
