// Exam day in the exam window: the list of 交卷, 没把握, the time of each
// question, the pace line, the time warnings and extra time.

#include "exam/exam_builder.h"
#include "exam/exam_panel.h"
#include "exam/exam_scoring.h"
#include "exam/exam_timing.h"
#include "exam/submit_list_dialog.h"
#include "exam/tex_page.h"
#include "exam_window.h"
#include "platform/profile.h"
#include "store/answer_layer.h"
#include "support/main_window.h"
#include "support/test_main.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace corvasse;
using exam::Tex_page;
using test::label;
using test::press;
using test::ticked;

namespace {

// Paper P1 of course M1 as in the exam road: on the page q1, q4 (single
// choice, A), q2 (multiple choice, BD), q3 (true/false, B).
struct Road : test::MainWindow
{
    Road()
    {
        app.bank.fillChapter(u"1231"_s, test::paper(u"P1"_s));
        showWindow();
        click(u"SpeedButton4"_s);
        click(u"tP1"_s);
    }
    exam::ExamPanel *panel() const { return window->findChild<exam::ExamPanel *>(); }
    Tex_page *start()
    {
        click(u"SpeedButton32"_s);
        return panel()->examWindow();
    }
    QVariant value(const QString &statement, const platform::Params &params = {}) const
    {
        return app.bank.db().scalar(statement, params);
    }
};

// The texts of the list's question buttons, in their order.
QStringList listed(const QDialog &dialog)
{
    QStringList texts;
    for (const QToolButton *b : dialog.findChildren<QToolButton *>()) {
        if (b->objectName().startsWith(u"pending"_s))
            texts.append(b->text());
    }
    return texts;
}

} // namespace

class ExamDayRoadTest : public QObject
{
    Q_OBJECT

private slots:
    // 交卷 first lists the questions not answered and those marked, each a
    // way back to it; the keyboard goes through the list with Tab and
    // jumps with Enter. Then the two questions of 交卷 follow as before.
    void theListOfSubmissionGoesToAQuestion()
    {
        Road road;
        Tex_page *page = road.start();
        press(page, u"cb2"_s); // q1: A
        press(page, u"Button6"_s);
        press(page, u"Button2"_s); // the second (q4) marked, not answered

        // 返回考试: nothing asked, the exam goes on where it was.
        QStringList first;
        road.app.messages.onDialog = [&](QDialog &dialog) -> int {
            first = listed(dialog);
            dialog.findChild<QToolButton *>(u"submitBack"_s)->click();
            return dialog.result();
        };
        press(page, u"Button1"_s);
        QCOMPARE(first, (QStringList{u"第2题 未做 已标记"_s, u"第3题 未做"_s, u"第4题 未做"_s}));
        QVERIFY(road.app.messages.shown.isEmpty());
        QVERIFY(page->isVisible());
        QVERIFY(page->findChild<QTimer *>(u"Timer1"_s)->isActive());

        // Tab to the second entry, Enter: the exam stands on question 3.
        QString tabbedTo;
        road.app.messages.onDialog = [&](QDialog &dialog) -> int {
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            dialog.findChild<QToolButton *>(u"pending2"_s)->setFocus();
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            tabbedTo = dialog.focusWidget()->objectName();
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
            return dialog.result();
        };
        press(page, u"Button1"_s);
        QCOMPARE(tabbedTo, u"pending3"_s);
        QVERIFY(road.app.messages.shown.isEmpty());
        QCOMPARE(label(page, u"Label3"_s), u"(本次共计4题,共计2.5分,当前第3题)"_s);
        QCOMPARE(label(page, u"Label1"_s), u"多选题"_s);

        // Answered (B and D), then 交卷 again: the list has two entries
        // left; 继续交卷 leads to the two questions, and the page is scored.
        press(page, u"cb3"_s);
        press(page, u"cb5"_s);
        QStringList last;
        road.app.messages.onDialog = [&](QDialog &dialog) -> int {
            last = listed(dialog);
            dialog.findChild<QToolButton *>(u"submitContinue"_s)->click();
            return dialog.result();
        };
        road.app.messages.answers = {true, true};
        QPointer<Tex_page> guard(page);
        press(page, u"Button1"_s);
        QCOMPARE(last, (QStringList{u"第2题 未做 已标记"_s, u"第4题 未做"_s}));
        QCOMPARE(road.app.messages.texts(),
                 (QStringList{exam::submitQuestion(2), QString::fromUtf16(exam::submitAgainText)}));
        test::flushDeletes();
        QVERIFY(guard.isNull());
        const QString pageId = road.app.ctx.state.current_page_id;
        QCOMPARE(road.value(u"select p_answer from test_page where p_id='q2' and page_id=?"_s, {pageId}).toString(),
                 u"BD"_s);
        QCOMPARE(road.value(u"select p_doing from page_total where page_id=?"_s, {pageId}).toString(), u"2"_s);
        QCOMPARE(road.app.messages.dialogsRun, 3);
    }

    // Everything answered and nothing marked: no list, the two questions.
    void nothingPendingAsksAsBefore()
    {
        Road road;
        Tex_page *page = road.start();
        for (const QString &box : {u"cb2"_s, u"cb2"_s, u"cb3"_s, u"cb3"_s}) {
            press(page, box);
            press(page, u"Button6"_s);
        }
        road.app.messages.answers = {true, true};
        press(page, u"Button1"_s);
        QCOMPARE(road.app.messages.dialogsRun, 0);
        QCOMPARE(road.app.messages.texts(),
                 (QStringList{exam::submitQuestion(0), QString::fromUtf16(exam::submitAgainText)}));
    }

    // 没把握 (U, or a click) goes with the answer; toggled on an answered
    // question it is written at once; the results count the luck.
    void unsureGoesWithTheAnswer()
    {
        Road road;
        Tex_page *page = road.start();
        auto *unsure = page->findChild<QCheckBox *>(u"unsureBox"_s);
        QVERIFY(unsure && unsure->isVisible());
        QCOMPARE(unsure->accessibleName(), u"没把握"_s);
        QVERIFY(!unsure->accessibleDescription().isEmpty());
        press(page, u"cb2"_s); // q1 right
        QApplication::setActiveWindow(page);
        QTest::keyClick(page, Qt::Key_U);
        QVERIFY(unsure->isChecked());
        press(page, u"Button6"_s);
        QVERIFY(!unsure->isChecked()); // the next question has its own flag
        const QString pageId = road.app.ctx.state.current_page_id;
        QCOMPARE(store::unsureQuestions(road.app.bank.db(), pageId), (QSet<QString>{u"q1"_s}));
        press(page, u"cb3"_s); // q4 wrong, sure
        press(page, u"Button4"_s);
        QVERIFY(unsure->isChecked()); // q1 shows its flag again
        unsure->click(); // sure after all: written at once
        QVERIFY(store::unsureQuestions(road.app.bank.db(), pageId).isEmpty());
        unsure->click();
        QCOMPARE(store::luckyCount(road.app.bank.db(), pageId), 1);
        road.app.messages.answers = {true, true};
        road.app.messages.onDialog = [](QDialog &) { return exam::SubmitListDialog::continueResult; };
        press(page, u"Button1"_s);
        QCOMPARE(road.text(u"LabelLucky"_s), u"蒙对 1 题"_s);
    }

    // Each question's time while it is on screen, summed over its visits,
    // written as the learner leaves it and when the page is scored; the
    // results show the time review.
    void timeOfEachQuestion()
    {
        Road road;
        Tex_page *page = road.start();
        road.app.clock.advance(20); // q1, right
        press(page, u"cb2"_s);
        press(page, u"Button6"_s);
        const QString pageId = road.app.ctx.state.current_page_id;
        const auto spent = [&](const QString &id) {
            return store::questionTimes(road.app.bank.db(), pageId).value(id);
        };
        QCOMPARE(spent(u"q1"_s).ms, 20000); // written on leaving
        road.app.clock.advance(5); // q4, wrong
        press(page, u"cb3"_s);
        press(page, u"Button6"_s);
        road.app.clock.advance(10); // q2
        press(page, u"Button4"_s);
        press(page, u"Button4"_s); // through q4 at once
        road.app.clock.advance(40); // q1 again
        road.app.messages.answers = {true, true};
        road.app.messages.onDialog = [](QDialog &) { return exam::SubmitListDialog::continueResult; };
        press(page, u"Button1"_s);
        QCOMPARE(spent(u"q1"_s).ms, 60000);
        QCOMPARE(spent(u"q1"_s).visits, 2);
        QCOMPARE(spent(u"q4"_s).ms, 5000);
        QCOMPARE(spent(u"q4"_s).visits, 2);
        QCOMPARE(spent(u"q2"_s).ms, 10000);
        QCOMPARE(spent(u"q3"_s).visits, 0);
        // The median is 10 s: q1 took over twice that. Two hours over 2.5
        // points give a single-choice question (0.5) 24 minutes.
        QCOMPARE(road.text(u"LabelTimeReview"_s),
                 u"用时较长(超过中位数 10秒 的两倍): 第1题 1分0秒\n答错题目用时: 5秒 (1题)\n"
                 u"单选题 平均 33秒 (计划 24分0秒); 多选题 平均 10秒 (计划 48分0秒)"_s);

        // The review of the page shows each question's time and the review.
        test::flushDeletes();
        road.click(u"SpeedButton37"_s);
        Tex_page *review = road.panel()->examWindow();
        QVERIFY(review);
        QCOMPARE(label(review, u"LabelQuestionTime"_s), u"本题用时 1分0秒"_s);
        press(review, u"Button6"_s);
        QCOMPARE(label(review, u"LabelQuestionTime"_s), u"本题用时 5秒"_s);
        press(review, u"ButtonTimeReview"_s);
        QCOMPARE(road.app.messages.shown.last().text, road.text(u"LabelTimeReview"_s));
        QCOMPARE(road.app.messages.shown.last().caption, u"用时分析"_s);
        // Looking at it adds no time to the page.
        road.app.clock.advance(100);
        review->close();
        QCOMPARE(spent(u"q1"_s).ms, 60000);
    }

    // The pace line against an even budget per point, the warnings at 10,
    // 5 and 1 minutes left (once each, read out), in a 12-minute exam.
    void paceAndWarnings()
    {
        Road road;
        road.find<QLineEdit>(u"Edit11"_s)->setText(u"12"_s);
        Tex_page *page = road.start();
        QCOMPARE(label(page, u"LabelPace"_s), u"与计划持平"_s);
        QVERIFY(page->findChild<QLabel *>(u"LabelWarning"_s)->isHidden());
        const auto ticks = [&](int n) {
            for (int i = 0; i < n; ++i)
                page->on_Timer1_timeout();
        };
        // 2.5 points in 12 minutes: q1 (0.5) is worth 2.4 minutes.
        press(page, u"cb2"_s);
        press(page, u"Button6"_s);
        QCOMPARE(label(page, u"LabelPace"_s), u"比计划快 2 分钟"_s);
        ticks(119);
        QVERIFY(page->findChild<QLabel *>(u"LabelWarning"_s)->isHidden());
        ticks(1); // 10 minutes left
        QCOMPARE(label(page, u"LabelWarning"_s), exam::warningText(10));
        QCOMPARE(label(page, u"LabelPace"_s), u"与计划持平"_s);
        ticks(1);
        QCOMPARE(label(page, u"LabelPace"_s), u"与计划持平"_s);
        ticks(300 - 1); // 5 left
        QCOMPARE(label(page, u"LabelWarning"_s), exam::warningText(5));
        QCOMPARE(label(page, u"LabelPace"_s), u"比计划慢 4 分钟"_s);
        ticks(240); // 1 left
        QCOMPARE(label(page, u"LabelWarning"_s), exam::warningText(1));
        // A screen reader reads the line by its name, which follows the text.
        QAccessibleInterface *line = QAccessible::queryAccessibleInterface(page->findChild<QLabel *>(u"LabelWarning"_s));
        QCOMPARE(line->text(QAccessible::Name), exam::warningText(1));
        ticks(59);
        QCOMPARE(label(page, u"LabelWarning"_s), exam::warningText(1)); // nothing more before the end
        page->close();
    }

    // Extra time is set on the panel, kept in main.ini, and given to both
    // starts; a continued exam keeps the time it had (never granted twice).
    void extraTimeForBothStarts()
    {
        Road road;
        auto *extra = road.find<QComboBox>(u"ComboBoxExtraTime"_s);
        extra->setCurrentIndex(1);
        emit extra->activated(1);
        QCOMPARE(road.app.ctx.settings.extra_time, u"1.25"_s);
        QCOMPARE(platform::ProfileFile::load(road.app.ctx.iniPath()).read(u"config"_s, u"extra_time"_s), u"1.25"_s);
        road.find<QLineEdit>(u"Edit11"_s)->setText(u"40"_s);
        Tex_page *fixed = road.start();
        QCOMPARE(label(fixed, u"Label9"_s), u"50分钟"_s);
        QCOMPARE(road.value(u"select total_seconds from exam_plan where page_id=?"_s,
                            {road.app.ctx.state.current_page_id}).toInt(), 3000);
        fixed->close();
        test::flushDeletes();

        extra->setCurrentIndex(2);
        emit extra->activated(2);
        road.click(u"SpeedButton33"_s); // e_time_total 120
        Tex_page *random = road.panel()->examWindow();
        QVERIFY(random);
        QCOMPARE(label(random, u"Label9"_s), u"180分钟"_s);
        // Its number shows with it and in the plan of the page.
        const int number = label(random, u"LabelDrawNumber"_s).mid(5).toInt();
        QCOMPARE(label(random, u"LabelDrawNumber"_s), exam::drawNumberText(number));
        QCOMPARE(road.value(u"select draw_number from exam_plan where page_id=?"_s,
                            {road.app.ctx.state.current_page_id}).toInt(), number);
        QCOMPARE(int(exam::drawModeOf(number)), road.find<QComboBox>(u"ComboBoxDrawMode"_s)->currentIndex());
    }

    // A number typed in draws the same paper again; a bad one is refused.
    void aNumberDrawsTheSamePaperAgain()
    {
        Road road;
        road.find<QLineEdit>(u"EditDrawNumber"_s)->setText(u"12a"_s);
        road.click(u"SpeedButton33"_s);
        QCOMPARE(road.app.messages.shown.last().text, QString::fromUtf16(exam::badDrawNumberText));
        QVERIFY(!road.panel()->examWindow());
        QStringList papers;
        for (int k = 0; k < 2; ++k) {
            road.find<QLineEdit>(u"EditDrawNumber"_s)->setText(u"4822"_s);
            road.app.clock.advance(1);
            road.click(u"SpeedButton33"_s);
            Tex_page *page = road.panel()->examWindow();
            QVERIFY(page);
            QCOMPARE(label(page, u"LabelDrawNumber"_s), u"试卷编号 4822"_s);
            papers.append(test::columnValues(road.app.bank.db(),
                                             u"select p_id from test_page where page_id=? order by rowid"_s,
                                             {road.app.ctx.state.current_page_id})
                              .join(u' '));
            page->close();
            test::flushDeletes();
        }
        QCOMPARE(papers[0], papers[1]);
        QCOMPARE(road.find<QComboBox>(u"ComboBoxDrawMode"_s)->currentIndex(), 4822 % 3);
    }
};

CORVASSE_TEST_CLASS(ExamDayRoadTest)
#include "tst_exam_day_ui.moc"
