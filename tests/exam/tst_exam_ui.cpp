// The mock exam driven through its named controls: panel, paper, start, the
// exam window, submission by hand and by the clock, and the results box.

#include "exam/calculator_dialog.h"
#include "exam/exam_builder.h"
#include "exam/exam_panel.h"
#include "exam/exam_scoring.h"
#include "exam/exam_resume.h"
#include "exam/tex_page.h"
#include "exam_window.h"
#include "platform/database.h"
#include "practice/tch_page.h"
#include "shell/tedu_main.h"
#include "store/notes.h"
#include "support/app_fixture.h"
#include "support/bank_lock.h"
#include "support/hostile_text.h"
#include "support/main_window.h"
#include "support/test_main.h"
#include "ui/skin.h"

#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <utility>

using namespace Qt::StringLiterals;
using namespace corvasse;
using test::label;
using test::press;
using test::ticked;
using exam::Tex_page;
using shell::Tedu_main;

namespace {

// Paper P1 of course M1: q1 and q4 single choice (A, 0.5 points), q2
// multiple choice (BD, 1 point), q3 true/false (B, 0.5 points). The page
// holds them by type: q1, q4, q2, q3.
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
    int rows(const QString &statement) const { return app.bank.db().scalar(statement).toInt(); }
};

} // namespace

class ExamRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void paperShowsItsCounts()
    {
        Road road;
        QCOMPARE(road.text(u"Label106"_s), u"试卷 P1"_s);
        QCOMPARE(road.text(u"Label99"_s), u"模拟试卷"_s);
        QCOMPARE(road.text(u"Label109"_s), u"4"_s);
        QCOMPARE(road.text(u"Label118"_s), u"2  题,每题0.5分"_s);
        QCOMPARE(road.text(u"Label119"_s), u"1  题,每题1分"_s);
        QCOMPARE(road.text(u"Label120"_s), u"1  题,每题0.5分"_s);
        QCOMPARE(road.find<QLineEdit>(u"Edit11"_s)->text(), u"120"_s);
        QVERIFY(road.find<QToolButton>(u"SpeedButton32"_s)->isEnabled());
        QCOMPARE(road.find<QToolButton>(u"tP1"_s)->toolTip(), u"试卷 P1"_s);
        QCOMPARE(road.app.ctx.state.course_mode, u"考试"_s);
        QCOMPARE(road.window->currentPanel(), u"Panel9"_s);
        // Its caption label toggles 考试中计时.
        QTest::mouseClick(road.find<QLabel>(u"Label173"_s), Qt::LeftButton);
        QVERIFY(!road.find<QCheckBox>(u"CheckBox8"_s)->isChecked());
    }

    void coursesWithoutPapersOrQuestions()
    {
        test::AppFixture app;
        app.bank.addCourse(u"M1"_s, u"计算机基础"_s);
        app.bank.addChapter(u"P0"_s, u"空试卷"_s, u"M1"_s, u"2"_s);
        app.bank.addCourse(u"M2"_s, u"没有试卷"_s);
        Tedu_main w(app.ctx);
        QVERIFY(w.startUp());
        w.show();
        w.findChild<QToolButton *>(u"SpeedButton4"_s)->click();
        w.findChild<QToolButton *>(u"tP0"_s)->click();
        QCOMPARE(w.findChild<QLabel *>(u"Label109"_s)->text(), u"0"_s);
        QCOMPARE(w.findChild<QLabel *>(u"Label118"_s)->text(), u"0 题"_s);
        QVERIFY(!w.findChild<QToolButton *>(u"SpeedButton32"_s)->isEnabled());
        // A random exam of a course without exam questions opens nothing.
        w.findChild<QToolButton *>(u"SpeedButton33"_s)->click();
        QCOMPARE(app.messages.shown.last().text, QString::fromUtf16(exam::noRandomQuestionsText));
        QVERIFY(!w.findChild<exam::ExamPanel *>()->examWindow());
        // Another course without papers: the message, no paper buttons, no start.
        auto *courses = w.findChild<QComboBox *>(u"ComboBox2"_s);
        courses->setCurrentIndex(1);
        emit courses->activated(1);
        QCOMPARE(app.messages.shown.last().text, u"当前试卷记录为零...."_s);
        QVERIFY(!w.findChild<QToolButton *>(u"tP0"_s));
        QVERIFY(!w.findChild<QToolButton *>(u"SpeedButton32"_s)->isEnabled());
        QCOMPARE(app.bank.db().scalar(u"select count(*) from test_page"_s).toInt(), 0);
    }

    void durationMustBeWholeMinutes()
    {
        Road road;
        road.find<QLineEdit>(u"Edit11"_s)->setText(u"0"_s);
        QVERIFY(!road.start());
        QCOMPARE(road.app.messages.shown.last().text, QString::fromUtf16(exam::badMinutesText));
        QCOMPARE(road.rows(u"select count(*) from test_page"_s), 0);
        road.find<QLineEdit>(u"Edit11"_s)->setText(u"45"_s);
        Tex_page *page = road.start();
        QVERIFY(page);
        QCOMPARE(label(page, u"Label9"_s), u"45分钟"_s);
        page->close();
    }

    // Whatever the duration box holds that is not a number of minutes, it is
    // refused with the same message: nothing is built, the tables unchanged.
    // The hostile texts one by one are rows of examMinutes' own table; here
    // a statement's end goes through the box.
    void hostileDurationsAreRefused()
    {
        const QString text = u"1'); delete from test_page; --"_s;
        Road road;
        const QStringList schema = test::schemaOf(road.app.bank.db());
        road.find<QLineEdit>(u"Edit11"_s)->setText(text);
        QVERIFY(!road.start());
        QCOMPARE(road.app.messages.shown.last().text, QString::fromUtf16(exam::badMinutesText));
        QCOMPARE(road.rows(u"select count(*) from test_page"_s), 0);
        QCOMPARE(test::schemaOf(road.app.bank.db()), schema);
    }

    // A duration out of range starts neither exam: the fixed paper's from
    // the panel's box, the random exam's from e_time_total (which the start
    // refuses too; a main.ini holding it does not even start the program).
    void durationsOutOfRangeStartNeitherExam_data()
    {
        QTest::addColumn<QString>("minutes");
        for (const char *minutes : {"0", "-1", "601", "", "abc"})
            QTest::addRow("'%s'", minutes) << QString::fromLatin1(minutes);
    }
    void durationsOutOfRangeStartNeitherExam()
    {
        QFETCH(QString, minutes);
        Road road;
        road.find<QLineEdit>(u"Edit11"_s)->setText(minutes);
        QVERIFY(!road.start());
        QCOMPARE(road.app.messages.shown.last().text, QString::fromUtf16(exam::badMinutesText));

        road.find<QLineEdit>(u"Edit11"_s)->setText(u"120"_s);
        road.app.ctx.settings.e_time_total = minutes;
        road.click(u"SpeedButton33"_s);
        QVERIFY(!road.panel()->examWindow());
        QCOMPARE(road.app.messages.shown.last().text, QString::fromUtf16(exam::badSettingMinutesText));
        QCOMPARE(road.rows(u"select count(*) from test_page"_s), 0);
    }

    // Another program holds the bank locked: an answer is not saved, the
    // learner stays on its question with his ticks, and once the lock is gone
    // the same click saves it and moves on.
    void anAnswerNotSavedStaysOnItsQuestion()
    {
        Road road;
        Tex_page *page = road.start();
        // The program waits a while for a lock before it gives up; not here.
        road.app.ctx.db->exec(u"pragma busy_timeout=50"_s);
        const QString first = u"(本次共计4题,共计2.5分,当前第1题)"_s;
        {
            test::BankLock lock(road.app.bank.path());
            QVERIFY(lock.held());
            press(page, u"cb2"_s);
            press(page, u"Button6"_s);
            QCOMPARE(road.app.messages.shown.last().text, QString::fromUtf16(platform::DbError::busyText));
            QCOMPARE(label(page, u"Label3"_s), first);
            QCOMPARE(ticked(page), u"A"_s);
        }
        QCOMPARE(road.rows(u"select count(*) from test_page where p_do_yn"_s), 0);
        press(page, u"Button6"_s);
        QCOMPARE(label(page, u"Label3"_s), u"(本次共计4题,共计2.5分,当前第2题)"_s);
        QCOMPARE(road.rows(u"select count(*) from test_page where p_do_yn"_s), 1);
        page->close();
    }

    void fixedExamFromStartToResults()
    {
        Road road;
        road.app.addPictures({u"choice.bmp"_s});
        road.find<QSpinBox>(u"Edit10"_s)->setValue(14);
        Tex_page *page = road.start();
        QVERIFY(page && page->isVisible());
        QVERIFY(page->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(label(page, u"Label3"_s), u"(本次共计4题,共计2.5分,当前第1题)"_s);
        QCOMPARE(label(page, u"Label9"_s), u"120分钟"_s);
        QCOMPARE(label(page, u"Label1"_s), u"单选题"_s);
        QCOMPARE(label(page, u"DBText8"_s), u"计算机基础"_s);
        QCOMPARE(label(page, u"DBText10"_s), u"试卷 P1"_s);
        QCOMPARE(page->findChild<QLabel *>(u"Label31"_s)->font().pointSize(), 14);
        QVERIFY(page->findChild<QTimer *>(u"Timer1"_s)->isActive());

        // Single choice: C, then A leaves only A.
        press(page, u"cb4"_s);
        press(page, u"cb2"_s);
        QCOMPARE(ticked(page), u"A"_s);
        press(page, u"Button6"_s); // saves A and moves on, boxes empty
        QCOMPARE(label(page, u"Label3"_s), u"(本次共计4题,共计2.5分,当前第2题)"_s);
        QCOMPARE(ticked(page), QString());
        press(page, u"Button2"_s); // mark the second
        QCOMPARE(label(page, u"Label14"_s), u"已标记"_s);
        press(page, u"Button4"_s); // back: the first shows its A
        QCOMPARE(ticked(page), u"A"_s);
        QCOMPARE(label(page, u"Label14"_s), u"未标记"_s);

        // The question list: answered rows red, marks shown; choosing a row
        // saves the shown question first and restores the reached one.
        press(page, u"Button5"_s);
        auto *grid = page->findChild<QTableWidget *>(u"DBGrid1"_s);
        QVERIFY(grid->isVisible());
        // The list has no title row; its picture heads it.
        QVERIFY(!page->findChild<QGroupBox *>(u"Panel4"_s));
        QVERIFY(page->findChild<ui::PictureBand *>(u"Image4"_s)->hasPicture());
        QCOMPARE(grid->item(0, 1)->text(), u"已做题"_s);
        QCOMPARE(grid->item(0, 1)->foreground().color(), QColor(Qt::red));
        QCOMPARE(grid->item(1, 2)->text(), u"已标记"_s);
        grid->setCurrentCell(2, 0);
        QCOMPARE(label(page, u"Label1"_s), u"多选题"_s);
        press(page, u"cb3"_s);
        press(page, u"cb5"_s);
        grid->setCurrentCell(3, 0); // q2 saved as BD, never as q3's answer
        press(page, u"SpeedButton1"_s);
        QVERIFY(!grid->isVisible());
        QCOMPARE(label(page, u"Label1"_s), u"判断题"_s);
        QVERIFY(!page->findChild<QCheckBox *>(u"cb4"_s)->isVisible()); // "-" options hidden
        press(page, u"cb2"_s);
        press(page, u"cb3"_s); // true/false: B replaces A
        QCOMPARE(ticked(page), u"B"_s);
        press(page, u"RadioButton2"_s);
        QVERIFY(page->findChild<QWidget *>(u"Panel5"_s)->isVisible());
        QCOMPARE(label(page, u"DBText1"_s), u"错"_s);
        press(page, u"Button6"_s); // on the last: saves and stays
        QCOMPARE(label(page, u"Label3"_s), u"(本次共计4题,共计2.5分,当前第4题)"_s);
        QVERIFY(!page->findChild<QWidget *>(u"Panel5"_s)->isVisible());
        QCOMPARE(ticked(page), u"B"_s);

        for (int i = 0; i < 65; ++i)
            page->on_Timer2_timeout();
        QCOMPARE(label(page, u"Label12"_s), u"1分5秒"_s);
        road.app.messages.answers = {true, true};
        QPointer<Tex_page> guard(page);
        press(page, u"Button1"_s);
        QCOMPARE(road.app.messages.shown[road.app.messages.shown.size() - 2].text,
                 exam::submitQuestion(1));
        QCOMPARE(road.app.messages.shown.last().text, QString::fromUtf16(exam::submitAgainText));
        test::flushDeletes();
        QVERIFY(guard.isNull());

        const QString pageId = road.app.ctx.state.current_page_id;
        QCOMPARE(road.app.bank.db().scalar(u"select p_answer from test_page where p_id='q2' and page_id=?"_s,
                                           {pageId}).toString(), u"BD"_s);
        const platform::RowSet total =
            road.app.bank.db().query(u"select * from page_total where page_id=?"_s, {pageId});
        QCOMPARE(total.recordCount(), 1);
        QCOMPARE(total.text(u"p_true"_s), u"3"_s);
        QCOMPARE(total.text(u"p_nothing"_s), u"1"_s);
        QCOMPARE(total.text(u"p_time"_s), u"1分5秒"_s);
        QCOMPARE(total.text(u"p_type"_s), u"模拟考试"_s);
        QCOMPARE(total.field(u"p_score"_s).toDouble(), 2.0);

        QVERIFY(road.find<QWidget>(u"GroupBox23"_s)->isVisible());
        QCOMPARE(road.text(u"Label123"_s), u"计算机基础"_s);
        QCOMPARE(road.text(u"Label125"_s), u"试卷 P1"_s);
        QCOMPARE(road.text(u"Label132"_s), u"4 题"_s);
        QCOMPARE(road.text(u"Label133"_s), u"1分5秒"_s);
        QCOMPARE(road.text(u"Label141"_s), u"2026/3/14 9:26:53"_s);
        QCOMPARE(road.text(u"Label134"_s), u"3 题"_s);
        QCOMPARE(road.text(u"Label135"_s), u"1 题"_s);
        QCOMPARE(road.text(u"Label136"_s), u"3 题"_s);
        QCOMPARE(road.text(u"Label137"_s), u"1 题"_s);
        QCOMPARE(road.text(u"Label84"_s), u"2.5 分"_s);
        QCOMPARE(road.text(u"Label156"_s), u"2 分"_s);
        QCOMPARE(road.text(u"Label158"_s), u"80.0%"_s);
    }

    void decliningTheSubmissionGoesOn()
    {
        Road road;
        Tex_page *page = road.start();
        press(page, u"cb2"_s);
        press(page, u"Button6"_s);
        for (const QList<bool> &answers : {QList<bool>{false}, QList<bool>{true, false}}) {
            road.app.messages.answers = answers;
            press(page, u"Button1"_s);
            QVERIFY(page->isVisible());
            QCOMPARE(label(page, u"Label3"_s), u"(本次共计4题,共计2.5分,当前第2题)"_s);
            QVERIFY(page->findChild<QTimer *>(u"Timer1"_s)->isActive());
            QVERIFY(page->findChild<QTimer *>(u"Timer2"_s)->isActive());
        }
        QCOMPARE(road.rows(u"select count(*) from page_total"_s), 0);
        QCOMPARE(road.app.messages.shown.last().text, QString::fromUtf16(exam::submitAgainText));
        page->close();
    }

    // A one-minute paper: while the confirmation is open, a second 交卷 and
    // more countdown ticks than the minute has do nothing; the one
    // submission is the learner's, with the time as it stood.
    void oneSubmissionAtMost()
    {
        Road road;
        road.find<QLineEdit>(u"Edit11"_s)->setText(u"1"_s);
        Tex_page *page = road.start();
        QList<bool> results; // forced, of each submission
        connect(page, &Tex_page::submitted, this, [&](const exam::ExamResult &r) { results.append(r.forced); });
        for (int i = 0; i < 5; ++i)
            page->on_Timer2_timeout();
        bool again = true;
        road.app.messages.whileShowing = [&] {
            if (!again)
                return;
            again = false;
            page->on_Button1_clicked();
            for (int i = 0; i < 90; ++i) {
                page->on_Timer1_timeout();
                page->on_Timer2_timeout();
            }
            QCOMPARE(label(page, u"Label9"_s), u"1分钟"_s);
            QCOMPARE(label(page, u"Label12"_s), u"5秒"_s);
        };
        road.app.messages.answers = {true, true};
        page->on_Button1_clicked();
        QVERIFY(!again);
        QCOMPARE(results, QList<bool>{false});
        QCOMPARE(road.app.messages.shown.size(), 2); // the two confirmations
        QVERIFY(!road.app.messages.texts().contains(QString::fromUtf16(exam::forcedText)));
        QCOMPARE(road.rows(u"select count(*) from page_total"_s), 1);
        QCOMPARE(road.app.bank.db().scalar(u"select p_time from page_total"_s).toString(), u"5秒"_s);
        QCOMPARE(road.text(u"Label133"_s), u"5秒"_s);
    }

    // Behind any message (here: the answer could not be saved) neither clock
    // moves, however many ticks come; with the message gone they go on.
    void clocksHoldStillBehindAMessage()
    {
        Road road;
        road.find<QLineEdit>(u"Edit11"_s)->setText(u"1"_s);
        Tex_page *page = road.start();
        road.app.ctx.db->exec(u"pragma busy_timeout=50"_s);
        for (int i = 0; i < 5; ++i) {
            page->on_Timer1_timeout();
            page->on_Timer2_timeout();
        }
        bool ticked = false; // behind the first message only, not the messages ticks may bring
        road.app.messages.whileShowing = [page, &ticked] {
            if (std::exchange(ticked, true))
                return;
            for (int i = 0; i < 90; ++i) {
                page->on_Timer1_timeout();
                page->on_Timer2_timeout();
            }
        };
        {
            test::BankLock lock(road.app.bank.path());
            QVERIFY(lock.held());
            press(page, u"cb2"_s);
            press(page, u"Button6"_s);
        }
        road.app.messages.whileShowing = nullptr;
        QVERIFY(ticked);
        QCOMPARE(road.app.messages.texts(), QStringList{QString::fromUtf16(platform::DbError::busyText)});
        QVERIFY(page->isVisible());
        QCOMPARE(road.rows(u"select count(*) from page_total"_s), 0);
        QCOMPARE(label(page, u"Label9"_s), u"1分钟"_s);
        QCOMPARE(label(page, u"Label12"_s), u"5秒"_s);
        // With no message open the clocks go on: 55 more ticks end the minute.
        page->on_Timer2_timeout();
        QCOMPARE(label(page, u"Label12"_s), u"6秒"_s);
        QPointer<Tex_page> guard(page);
        for (int i = 0; i < 55; ++i)
            page->on_Timer1_timeout();
        test::flushDeletes();
        QVERIFY(guard.isNull());
        QVERIFY(road.app.messages.texts().contains(QString::fromUtf16(exam::forcedText)));
    }

    void theClockSubmitsByForce()
    {
        Road road;
        road.find<QLineEdit>(u"Edit11"_s)->setText(u"1"_s);
        Tex_page *page = road.start();
        press(page, u"cb2"_s); // q1 right: 0.5 points
        for (int i = 0; i < 59; ++i)
            page->on_Timer1_timeout();
        QVERIFY(page->isVisible());
        QCOMPARE(label(page, u"Label9"_s), u"1分钟"_s);
        page->on_Timer1_timeout();
        test::flushDeletes();
        QVERIFY(!road.panel()->examWindow());
        QVERIFY(road.app.messages.texts().contains(QString::fromUtf16(exam::forcedText)));
        QCOMPARE(road.app.messages.shown.size(), 1); // no confirmation
        // The half point is stored as a submission by hand would store it,
        // and the results box shows that figure.
        QCOMPARE(road.app.bank.db().scalar(u"select p_score from page_total"_s).toDouble(), 0.5);
        QCOMPARE(road.text(u"Label132"_s), u"4"_s);
        QCOMPARE(road.text(u"Label134"_s), u"1"_s);
        QCOMPARE(road.text(u"Label135"_s), u"3"_s);
        QCOMPARE(road.text(u"Label84"_s), u"2.5 分"_s);
        QCOMPARE(road.text(u"Label156"_s), u"0.5 分"_s);
        QCOMPARE(road.text(u"Label158"_s), u"20.0%"_s);
    }

    void untimedFixedExamAndAlwaysTimedRandomExam()
    {
        Road road;
        road.find<QCheckBox>(u"CheckBox8"_s)->setChecked(false);
        Tex_page *fixed = road.start();
        QVERIFY(!fixed->findChild<QTimer *>(u"Timer1"_s)->isActive());
        QVERIFY(fixed->findChild<QTimer *>(u"Timer2"_s)->isActive());
        fixed->close();

        road.click(u"SpeedButton33"_s);
        Tex_page *random = road.panel()->examWindow();
        QVERIFY(random);
        QCOMPARE(road.text(u"Label99"_s), u"随机试卷"_s);
        QCOMPARE(road.find<QGroupBox>(u"GroupBox20"_s)->title(), u"随机考试卷"_s);
        QCOMPARE(road.app.ctx.state.page_title, u"随机考试"_s);
        QVERIFY(random->findChild<QTimer *>(u"Timer1"_s)->isActive());
        QCOMPARE(label(random, u"Label3"_s), u"(本次共计4题,共计2分,当前第1题)"_s); // 2.5 to the even 2
        road.app.messages.answers = {true, true};
        press(random, u"Button1"_s);
        QCOMPARE(road.text(u"Label123"_s), u"随机课程"_s);
        QCOMPARE(road.text(u"Label125"_s), u"随机试卷"_s);
        QCOMPARE(road.app.bank.db().scalar(u"select p_type from page_total"_s).toString(), u"随机考试"_s);
    }

    // A retake is titled 重新考试; its results still name a random exam as
    // one, retake after retake, and a fixed paper's retake its paper.
    void aRetakenRandomExamStaysRandom()
    {
        Road road;
        road.click(u"SpeedButton33"_s);
        road.app.messages.answers = {true, true};
        press(road.panel()->examWindow(), u"Button1"_s);
        for (int retake = 0; retake < 2; ++retake) {
            road.click(u"SpeedButton36"_s);
            Tex_page *page = road.panel()->examWindow();
            press(page, u"cb2"_s);
            road.app.messages.answers = {true, true};
            press(page, u"Button1"_s);
            QCOMPARE(road.app.bank.db().scalar(u"select p_type from page_total"_s).toString(), u"重新考试"_s);
            QCOMPARE(road.text(u"Label123"_s), u"随机课程"_s);
            QCOMPARE(road.text(u"Label125"_s), u"随机试卷"_s);
        }

        road.click(u"tP1"_s);
        Tex_page *fixed = road.start();
        road.app.messages.answers = {true, true};
        press(fixed, u"Button1"_s);
        road.click(u"SpeedButton36"_s);
        road.app.messages.answers = {true, true};
        press(road.panel()->examWindow(), u"Button1"_s);
        QCOMPARE(road.text(u"Label123"_s), u"计算机基础"_s);
        QCOMPARE(road.text(u"Label125"_s), u"试卷 P1"_s);
    }

    void aNewExamReplacesTheOpenWindow()
    {
        Road road;
        QPointer<Tex_page> first = road.start();
        road.app.clock.advance(1);
        Tex_page *second = road.start();
        test::flushDeletes();
        QVERIFY(first.isNull());
        QCOMPARE(road.panel()->examWindow(), second);
        QCOMPARE(road.window->findChildren<Tex_page *>().size(), 1);
        // The new window works on its own page.
        press(second, u"cb2"_s);
        press(second, u"Button6"_s);
        QCOMPARE(road.rows(u"select count(*) from test_page where p_do_yn=true and page_id='%1'"_s.arg(
                     road.app.ctx.state.current_page_id)),
                 1);
        QCOMPARE(road.rows(u"select count(distinct page_id) from test_page"_s), 2);
        second->close();
    }

    // Every start while an exam runs asks first. No changes nothing and the
    // exam goes on; Yes keeps the answer on screen and the clock, and the
    // page waits to be continued, as after a crash.
    void aNewStartAsksBeforeItEndsARunningExam_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("yes");
        for (const char *start : {"SpeedButton32", "SpeedButton33", "SpeedButton34", "sd1"}) {
            QTest::addRow("%s, no", start) << QString::fromLatin1(start) << false;
            QTest::addRow("%s, yes", start) << QString::fromLatin1(start) << true;
        }
    }
    void aNewStartAsksBeforeItEndsARunningExam()
    {
        QFETCH(QString, start);
        QFETCH(bool, yes);
        Road road;
        road.app.bank.addChapter(u"C1"_s, u"第一章"_s, u"M1"_s, u"1"_s);
        road.app.bank.addQuestion(u"C1"_s, u"c1"_s, u"1"_s, u"A"_s, 0.5);
        // A submitted page with a wrong answer, so that 查看错题 has rows.
        Tex_page *done = road.start();
        press(done, u"cb3"_s);
        road.app.messages.answers = {true, true};
        press(done, u"Button1"_s);
        road.click(u"ButtonBackToExamSettings"_s);
        road.app.clock.advance(60);
        QPointer<Tex_page> running = road.start();
        const QString runningId = running->session().pageId();
        press(running, u"cb2"_s); // A on screen, not saved yet
        const int pages = road.rows(u"select count(distinct page_id) from test_page"_s);
        const QString saved = u"select count(*) from test_page where p_answer='A' and page_id='%1'"_s.arg(runningId);

        road.app.clock.advance(60);
        road.app.messages.shown.clear();
        road.app.messages.answers = {yes};
        if (start == u"sd1"_s) { // 开始练习 of chapter C1
            road.click(u"SpeedButton3"_s);
            road.click(u"sC1"_s);
        }
        road.click(start);
        QCOMPARE(road.app.messages.shown.value(0).text, QString::fromUtf16(exam::keepExamText));
        test::flushDeletes();
        if (!yes) {
            QVERIFY(running && running->isVisible());
            QCOMPARE(road.panel()->examWindow(), running.data());
            QCOMPARE(ticked(running), u"A"_s);
            QCOMPARE(road.rows(saved), 0);
            QCOMPARE(road.rows(u"select count(distinct page_id) from test_page"_s), pages);
            QVERIFY(!road.window->findChild<practice::Tch_page *>());
            running->close();
            return;
        }
        QVERIFY(running.isNull());
        QCOMPARE(road.rows(saved), 1);
        // It waits to be continued (beside a new exam, which keeps its clock too).
        QStringList waiting;
        for (const exam::ExamClock &clock : exam::interruptedExams(road.app.bank.db()))
            waiting.append(clock.pageId);
        QVERIFY(waiting.contains(runningId));
        // What was asked for opened.
        if (start == u"sd1"_s)
            QVERIFY(road.window->findChild<practice::Tch_page *>());
        else
            QVERIFY(road.panel()->examWindow());
    }

    // Continuing an interrupted exam is a start like the others.
    void continuingAnotherExamAsksToo()
    {
        Road road;
        QPointer<Tex_page> first = road.start();
        road.app.clock.advance(60);
        road.app.messages.answers = {true};
        QPointer<Tex_page> second = road.start(); // the first is kept for later
        test::flushDeletes();
        QVERIFY(first.isNull() && second);
        road.app.messages.onDialog = [](QDialog &dialog) {
            dialog.findChild<QToolButton *>(u"resumeContinue"_s)->click();
            return dialog.result();
        };
        road.app.messages.answers = {false};
        road.panel()->offerResume();
        QCOMPARE(road.app.messages.shown.last().text, QString::fromUtf16(exam::keepExamText));
        QCOMPARE(road.panel()->examWindow(), second.data());
        second->close();
    }

    // 取消 and closing the window from the desktop ask the same question;
    // only Yes leaves the page, with the answer on screen saved.
    void leavingARunningExamAsksFirst_data()
    {
        QTest::addColumn<bool>("byDesktop");
        QTest::addColumn<bool>("yes");
        QTest::newRow("取消, no") << false << false;
        QTest::newRow("取消, yes") << false << true;
        QTest::newRow("title bar, no") << true << false;
        QTest::newRow("title bar, yes") << true << true;
    }
    void leavingARunningExamAsksFirst()
    {
        QFETCH(bool, byDesktop);
        QFETCH(bool, yes);
        Road road;
        QPointer<Tex_page> page = road.start();
        const QString pageId = page->session().pageId();
        press(page, u"cb2"_s);
        road.app.messages.answers = {yes};
        if (byDesktop)
            page->close();
        else
            press(page, u"Button7"_s);
        QCOMPARE(road.app.messages.shown.last().text, QString::fromUtf16(exam::leaveExamText));
        test::flushDeletes();
        const QString left = u"select left_yn from exam_clock where page_id='%1'"_s.arg(pageId);
        const QString saved = u"select count(*) from test_page where p_do_yn and page_id='%1'"_s.arg(pageId);
        if (yes) {
            QVERIFY(page.isNull());
            QCOMPARE(road.rows(left), 1);
            QCOMPARE(road.rows(saved), 1);
            QVERIFY(exam::interruptedExams(road.app.bank.db()).isEmpty());
        } else {
            QVERIFY(page && page->isVisible());
            QVERIFY(page->findChild<QTimer *>(u"Timer1"_s)->isActive());
            QCOMPARE(road.rows(left), 0);
            QCOMPARE(road.rows(saved), 0);
            road.app.messages.answers = {true};
            page->close();
        }
        QCOMPARE(road.rows(u"select count(*) from page_total"_s), 0);
    }

    // 交卷 when the answer on screen cannot be saved: the error, and the
    // exam goes on with the answer still ticked; nothing is scored.
    void submittingScoresOnlyWhatWasSaved()
    {
        Road road;
        Tex_page *page = road.start();
        road.app.ctx.db->exec(u"pragma busy_timeout=50"_s);
        press(page, u"cb2"_s);
        {
            test::BankLock lock(road.app.bank.path());
            QVERIFY(lock.held());
            road.app.messages.shown.clear();
            press(page, u"Button1"_s);
        }
        QCOMPARE(road.app.messages.texts(), QStringList{QString::fromUtf16(platform::DbError::busyText)});
        QVERIFY(page->isVisible());
        QCOMPARE(ticked(page), u"A"_s);
        QVERIFY(page->findChild<QTimer *>(u"Timer1"_s)->isActive());
        QCOMPARE(road.rows(u"select count(*) from page_total"_s), 0);
        // Once the bank is free, 交卷 saves it and scores it.
        road.app.messages.answers = {true, true};
        press(page, u"Button1"_s);
        QCOMPARE(road.rows(u"select p_true from page_total"_s), 1);
    }

    // 重新考试 asks before it wipes: No leaves the page and its result as
    // they are; Yes wipes the answers and the result row says so at once.
    void aRetakeAsksBeforeItWipes()
    {
        Road road;
        Tex_page *page = road.start();
        press(page, u"cb2"_s); // q1 right
        road.app.messages.answers = {true, true};
        press(page, u"Button1"_s);
        const QString result = u"select p_type || '/' || p_doing || '/' || p_true || '/' || p_score from page_total"_s;
        QCOMPARE(road.app.bank.db().scalar(result).toString(), u"模拟考试/1/1/0.5"_s);

        road.app.messages.answers = {false};
        road.click(u"SpeedButton36"_s);
        test::flushDeletes();
        QCOMPARE(road.app.messages.shown.last().text, QString::fromUtf16(exam::retakeQuestion));
        QVERIFY(!road.panel()->examWindow());
        QCOMPARE(road.rows(u"select count(*) from test_page where p_do_yn"_s), 1);
        QCOMPARE(road.app.bank.db().scalar(result).toString(), u"模拟考试/1/1/0.5"_s);

        road.app.messages.answers = {true};
        road.click(u"SpeedButton36"_s);
        QVERIFY(road.panel()->examWindow());
        QCOMPARE(road.rows(u"select count(*) from test_page where p_do_yn"_s), 0);
        QCOMPARE(road.app.bank.db().scalar(result).toString(), u"重新考试/0/0/0.0"_s);
        road.panel()->examWindow()->close();
    }

    void reviewsReopenTheSubmittedPage()
    {
        Road road;
        road.app.addPictures({u"a_1.bmp"_s});
        Tex_page *page = road.start();
        press(page, u"cb2"_s); // q1 right
        press(page, u"Button6"_s);
        press(page, u"cb3"_s); // q4 wrong
        press(page, u"Button2"_s);
        road.app.messages.answers = {true, true};
        press(page, u"Button1"_s);
        const QString pageId = road.app.ctx.state.current_page_id;

        // All answers: every row, the answers uncovered and shown, no clock.
        road.click(u"SpeedButton37"_s);
        Tex_page *review = road.panel()->examWindow();
        QVERIFY(review && review->isVisible());
        QCOMPARE(label(review, u"Label3"_s), u"(本次共计4题,共计2.5分,当前第1题)"_s);
        QVERIFY(!review->findChild<QLabel *>(u"Image3"_s)->pixmap().isNull());
        QVERIFY(review->findChild<QWidget *>(u"Panel5"_s)->isVisible());
        QVERIFY(review->findChild<QWidget *>(u"answers"_s)->isVisible());
        QVERIFY(!review->findChild<QWidget *>(u"Panel2"_s)->isVisible());
        QVERIFY(!review->findChild<QWidget *>(u"GroupBox1"_s)->isEnabled());
        QVERIFY(!review->findChild<QTimer *>(u"Timer1"_s)->isActive());
        QCOMPARE(label(review, u"DBText9"_s), u"A"_s);
        QCOMPARE(ticked(review), u"A"_s); // the first question as every other one

        // Wrong answers (the unanswered too): three rows.
        road.click(u"SpeedButton34"_s);
        review = road.panel()->examWindow();
        QCOMPARE(label(review, u"Label3"_s), u"(本次共计3题,共计2分,当前第1题)"_s);
        QVERIFY(review->findChild<QWidget *>(u"GroupBox1"_s)->isEnabled());

        // A retake: the rows reset, the mark kept, untimed; its 交卷 rewrites
        // the page's one result under "重新考试".
        road.click(u"SpeedButton36"_s);
        review = road.panel()->examWindow();
        QCOMPARE(road.rows(u"select count(*) from test_page where p_do_yn and page_id='%1'"_s.arg(pageId)), 0);
        QCOMPARE(road.rows(u"select count(*) from test_page where p_mask and page_id='%1'"_s.arg(pageId)), 1);
        QVERIFY(!review->findChild<QTimer *>(u"Timer1"_s)->isActive());
        QVERIFY(!review->findChild<QWidget *>(u"Panel5"_s)->isVisible());
        press(review, u"cb2"_s);
        road.app.messages.answers = {true, true};
        press(review, u"Button1"_s);
        const platform::RowSet totals = road.app.bank.db().query(u"select p_type, p_true from page_total"_s);
        QCOMPARE(totals.recordCount(), 1);
        QCOMPARE(totals.text(0), u"重新考试"_s);
        QCOMPARE(totals.text(1), u"1"_s);
        test::flushDeletes();
        QCOMPARE(road.window->findChildren<Tex_page *>().size(), 0);

        // All answered now? No: the unanswered review opens; right answers: one.
        road.click(u"SpeedButton35"_s);
        review = road.panel()->examWindow();
        QCOMPARE(label(review, u"Label3"_s), u"(本次共计1题,共计0.5分,当前第1题)"_s);
        // Its submission counts its own one question, which is answered.
        road.app.messages.answers = {false};
        press(review, u"Button1"_s);
        QCOMPARE(road.app.messages.shown.last().text, exam::submitQuestion(0));
        review->close();
    }

    void theCalculatorAndTheCandidateBox()
    {
        Road road;
        Tex_page *page = road.start();
        press(page, u"Button3"_s);
        auto *calculator = page->findChild<exam::CalculatorDialog *>();
        QVERIFY(calculator && calculator->isVisible());
        QVERIFY(!calculator->isModal());
        QTest::keyClicks(calculator, u"12*3"_s);
        QTest::keyClick(calculator, Qt::Key_Return);
        QCOMPARE(calculator->findChild<QLineEdit *>(u"calcDisplay"_s)->text(), u"36"_s);
        press(page, u"SpeedButton2"_s);
        QVERIFY(page->findChild<QWidget *>(u"gb88"_s)->isVisible());
        press(page, u"Button8"_s);
        QVERIFY(!page->findChild<QWidget *>(u"gb88"_s)->isVisible());
        press(page, u"Button7"_s); // closes without a result
        test::flushDeletes();
        QVERIFY(!road.panel()->examWindow());
        QCOMPARE(road.rows(u"select count(*) from page_total"_s), 0);
        QCOMPARE(road.rows(u"select count(*) from test_page"_s), 4);
    }

    // 笔记 and 报告问题 belong to the reviews: a running exam has neither; a
    // review shows the note under the analysis and the multiple-choice
    // question's option marks.
    void notesBelongToTheReviewsNotToTheRunningExam()
    {
        Road road;
        Tex_page *page = road.start();
        QVERIFY(!page->findChild<QToolButton *>(u"Button_note"_s));
        QVERIFY(!page->findChild<QToolButton *>(u"Button_report"_s));
        press(page, u"Button6"_s);
        press(page, u"Button6"_s); // q2, multiple choice (BD)
        press(page, u"cb2"_s);
        press(page, u"cb3"_s); // A and B
        road.app.messages.answers = {true, true};
        press(page, u"Button1"_s);
        store::setNote(road.app.bank.db(), u"q2"_s, u"考试时漏了 D"_s, QDateTime::currentDateTime());

        road.click(u"SpeedButton34"_s); // wrong answers: q1, q4, q2, q3
        Tex_page *review = road.panel()->examWindow();
        QVERIFY(review);
        QVERIFY(review->findChild<QToolButton *>(u"Button_note"_s));
        press(review, u"Button6"_s);
        press(review, u"Button6"_s);
        press(review, u"RadioButton2"_s); // 显示答案
        QVERIFY(review->findChild<QWidget *>(u"noteRow"_s)->isVisible());
        QCOMPARE(label(review, u"noteText"_s), u"考试时漏了 D"_s);
        QCOMPARE(label(review, u"optionMarkA"_s), u"错选"_s);
        QCOMPARE(label(review, u"optionMarkB"_s), u"选对"_s);
        QCOMPARE(label(review, u"optionMarkD"_s), u"漏选"_s);
        QVERIFY(!review->findChild<QLabel *>(u"optionMarkC"_s)->isVisible());
        // A note written in the review.
        QString before;
        road.app.messages.onDialog = [&before](QDialog &dialog) {
            before = dialog.findChild<QPlainTextEdit *>(u"noteEdit"_s)->toPlainText();
            dialog.findChild<QPlainTextEdit *>(u"noteEdit"_s)->setPlainText(u"BD 都要选"_s);
            dialog.findChild<QToolButton *>(u"noteSave"_s)->click();
            return dialog.result();
        };
        press(review, u"Button_note"_s);
        QCOMPARE(before, u"考试时漏了 D"_s);
        QCOMPARE(label(review, u"noteText"_s), u"BD 都要选"_s);
        QCOMPARE(store::noteOf(road.app.bank.db(), u"q2"_s), u"BD 都要选"_s);
        review->close();
    }
};

CORVASSE_TEST_CLASS(ExamRoadTest)
#include "tst_exam_ui.moc"
