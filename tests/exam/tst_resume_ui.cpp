// Continuing an exam whose window ended without a result: the clock the
// window keeps, the offer and its three answers, and a real kill of a
// process in the middle of an exam.

#include "exam/exam_builder.h"
#include "exam/exam_panel.h"
#include "exam/exam_resume.h"
#include "exam/exam_session.h"
#include "exam/tex_page.h"
#include "exam_window.h"
#include "platform/database.h"
#include "shell/tedu_main.h"
#include "store/backups.h"
#include "support/app_fixture.h"
#include "support/shown_window.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QToolButton>

#include <csignal>
#include <optional>

using namespace Qt::StringLiterals;
using namespace corvasse;
using test::label;
using test::press;
using test::ticked;
using exam::Tex_page;

namespace {

// Answers each offer with the named button (empty: closes it), and counts.
struct OfferScript
{
    explicit OfferScript(test::FakeMessageBoxes &boxes, QString button) : choice(std::move(button))
    {
        boxes.onDialog = [this](QDialog &dialog) {
            // Only the offers: the list of 交卷 goes on to its questions.
            if (dialog.objectName() != u"ResumeDialog"_s)
                return 0;
            ++offers;
            if (auto *text = dialog.findChild<QLabel *>(u"resumeText"_s))
                lastText = text->text();
            if (choice.isEmpty())
                return 0;
            dialog.findChild<QToolButton *>(choice)->click();
            return dialog.result();
        };
    }
    QString choice;
    int offers = 0;
    QString lastText;
};

// Course M1, paper P1 (q1, q4 single choice, q2 multiple, q3 true/false).
void fillBank(const test::AppFixture &app)
{
    app.bank.fillChapter(u"1231"_s, test::paper(u"P1"_s));
}

// Starts a program of this folder that runs an exam in the fixture's program
// folder; gives the page id it prints once the exam is under way (empty when
// it never comes).
QString startExamProgram(QProcess &process, const QString &name, const test::AppFixture &app)
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationDirPath() + u'/' + name, {app.bank.folder()});
    if (!process.waitForStarted() || !process.waitForReadyRead(30000))
        return {};
    return QString::fromUtf8(process.readLine()).trimmed();
}

int count(const test::AppFixture &app, const QString &statement, const QString &pageId)
{
    return app.bank.db().scalar(statement, {pageId}).toInt();
}

} // namespace

class ResumeTest : public QObject
{
    Q_OBJECT

private slots:
    void examWindowKeepsItsClockUntilLeft()
    {
        test::AppFixture app;
        fillBank(app);
        shell::Tedu_main window(app.ctx);
        window.startUp();
        window.show();
        press(&window, u"SpeedButton4"_s);
        press(&window, u"tP1"_s);
        press(&window, u"SpeedButton32"_s);
        Tex_page *page = window.findChild<exam::ExamPanel *>()->examWindow();
        const QString pageId = app.ctx.state.current_page_id;
        const QString clock = u"select minutes_left || '/' || minute_ticks || '/' || elapsed || '/' || left_yn"
                              u" from exam_clock where page_id=?"_s;
        QCOMPARE(app.bank.db().scalar(clock, {pageId}).toString(), u"120/0/0/0"_s);
        for (int i = 0; i < 90; ++i) {
            page->on_Timer1_timeout();
            page->on_Timer2_timeout();
        }
        QCOMPARE(app.bank.db().scalar(clock, {pageId}).toString(), u"119/30/90/0"_s);
        QCOMPARE(exam::interruptedExams(app.bank.db()).size(), 1);
        press(page, u"Button7"_s); // 取消
        QCOMPARE(app.bank.db().scalar(clock, {pageId}).toString(), u"119/30/90/1"_s);
        QVERIFY(exam::interruptedExams(app.bank.db()).isEmpty());
        QCOMPARE(count(app, u"select count(*) from test_page where page_id=?"_s, pageId), 4); // answers stay
    }

    void theOfferAndItsAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("submit now") << u"resumeSubmit"_s;
        QTest::newRow("leave it") << u"resumeLeave"_s;
        QTest::newRow("put off") << QString();
    }
    void theOfferAndItsAnswers()
    {
        QFETCH(QString, button);
        test::AppFixture app;
        fillBank(app);
        app.openBank();
        const platform::Database &db = *app.ctx.db;
        const QString pageId = exam::buildFixedExam(db, u"P1"_s, app.clock.now()).pageId;
        exam::ExamSession session(db);
        session.open(pageId);
        session.check({true, false, false, false, false, false}); // q1: A, right
        exam::ExamClock clock;
        clock.pageId = pageId;
        clock.pageTitle = u"模拟考试"_s;
        clock.startTime = u"2026/3/14 9:26:53"_s;
        clock.minutesLeft = 95;
        clock.elapsedSeconds = 25 * 60;
        exam::recordExamClock(db, clock);

        OfferScript script(app.messages, button);
        {
            exam::ExamPanel panel(app.shell);
            panel.offerResume();
            QCOMPARE(script.offers, 1);
            QVERIFY2(script.lastText.contains(u"已做 1 题,共 4 题"_s), qPrintable(script.lastText));
            QVERIFY(script.lastText.contains(u"剩余时间 95 分钟"_s));
            panel.offerResume(); // whatever was answered, not again in this run
            QCOMPARE(script.offers, 1);
            QVERIFY(!panel.examWindow());
            if (button == u"resumeSubmit"_s) {
                QCOMPARE(label(&panel, u"Label134"_s), u"1 题"_s);
                QCOMPARE(label(&panel, u"Label133"_s), u"25分0秒"_s);
                QCOMPARE(label(&panel, u"Label123"_s), u"计算机基础"_s);
            }
        }
        QCOMPARE(count(app, u"select count(*) from page_total where page_id=?"_s, pageId),
                 button == u"resumeSubmit"_s ? 1 : 0);
        if (button == u"resumeSubmit"_s) {
            QCOMPARE(db.scalar(u"select p_true || '/' || p_time || '/' || p_score from page_total"_s).toString(),
                     u"1/25分0秒/0.5"_s);
        }
        // The next start offers only a page that was put off.
        exam::ExamPanel next(app.shell);
        next.offerResume();
        QCOMPARE(script.offers, button.isEmpty() ? 2 : 1);
    }

    // Logging out, shutting down or Ctrl+C in the middle of an exam end the
    // program as its close button does: the answer ticked on screen and the
    // clock are saved, the backup written on the way out holds them, and the
    // next start offers the page.
    void aSignalEndsTheProgramAsItsCloseButtonDoes_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void aSignalEndsTheProgramAsItsCloseButtonDoes()
    {
        QFETCH(int, signal);
        test::AppFixture app;
        fillBank(app);
        QProcess program;
        const QString pageId = startExamProgram(program, u"exam_signalled"_s, app);
        QVERIFY(!pageId.isEmpty());
        QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        const QString firstAnswer =
            u"select p_answer from test_page where page_id=? order by rowid limit 1"_s;
        QCOMPARE(app.bank.db().scalar(firstAnswer, {pageId}).toString(), u"B"_s);
        const QList<exam::ExamClock> waiting = exam::interruptedExams(app.bank.db());
        QCOMPARE(waiting.size(), 1);
        QCOMPARE(waiting.first().pageId, pageId);
        QCOMPARE(waiting.first().elapsedSeconds, 7); // the clock as it stood, not as last kept

        const std::optional<store::BackupEntry> backup = store::newestUsableBackup(app.ctx.services.files);
        QVERIFY(backup);
        const platform::Database copy = platform::Database::openReadOnly(backup->path);
        QCOMPARE(copy.scalar(firstAnswer, {pageId}).toString(), u"B"_s);
        QCOMPARE(copy.scalar(u"select count(*) from exam_clock where left_yn=0 and page_id=?"_s, {pageId}).toInt(), 1);

        OfferScript script(app.messages, QString());
        shell::Tedu_main window(app.ctx);
        QVERIFY(window.startUp());
        QVERIFY(test::showUntilPainted(window));
        QTRY_COMPARE(script.offers, 1);
        QVERIFY(script.lastText.contains(u"已做 1 题,共 4 题"_s));
    }

    // A process in the middle of an exam is killed; the next start offers
    // the page, continues it with the saved answers and the time that was
    // left, and it is submitted once.
    void killedExamIsContinuedAndSubmittedOnce()
    {
        test::AppFixture app;
        fillBank(app);
        QProcess crasher;
        const QString pageId = startExamProgram(crasher, u"exam_crasher"_s, app);
        QVERIFY(!pageId.isEmpty());
        crasher.kill(); // SIGKILL: nothing of the exam window runs any more
        QVERIFY(crasher.waitForFinished());
        QCOMPARE(crasher.exitStatus(), QProcess::CrashExit);
        QCOMPARE(count(app, u"select count(*) from page_total where page_id=?"_s, pageId), 0);

        OfferScript script(app.messages, u"resumeContinue"_s);
        shell::Tedu_main window(app.ctx);
        QVERIFY(window.startUp());
        QVERIFY(test::showUntilPainted(window));
        QTRY_COMPARE(script.offers, 1); // the offer comes once the window shows
        QVERIFY(script.lastText.contains(u"已做 2 题,共 4 题"_s));
        Tex_page *page = window.findChild<exam::ExamPanel *>()->examWindow();
        QVERIFY(page && page->isVisible());
        QCOMPARE(page->session().pageId(), pageId);
        QCOMPARE(label(page, u"Label9"_s), u"28分钟"_s);
        QCOMPARE(label(page, u"Label12"_s), u"2分30秒"_s);
        QCOMPARE(ticked(page), u"A"_s); // the first question as it was left
        press(page, u"Button6"_s);
        QCOMPARE(ticked(page), u"B"_s);
        press(page, u"Button6"_s);
        QCOMPARE(ticked(page), QString()); // never answered
        // The countdown goes on from where it stopped: 30 more seconds.
        for (int i = 0; i < 30; ++i)
            page->on_Timer1_timeout();
        QCOMPARE(label(page, u"Label9"_s), u"27分钟"_s);

        app.messages.answers = {true, true};
        QPointer<Tex_page> open(page);
        press(page, u"Button1"_s);
        test::flushDeletes();
        QVERIFY(open.isNull());
        QCOMPARE(count(app, u"select count(*) from page_total where page_id=?"_s, pageId), 1);
        QCOMPARE(app.bank.db().scalar(u"select p_true from page_total where page_id=?"_s, {pageId}).toString(),
                 u"1"_s);
        // Opening the exam panel offers nothing more.
        press(&window, u"SpeedButton4"_s);
        QCOMPARE(script.offers, 1);
        QVERIFY(exam::interruptedExams(app.bank.db()).isEmpty());
    }
};

CORVASSE_TEST_CLASS(ResumeTest)
#include "tst_resume_ui.moc"
