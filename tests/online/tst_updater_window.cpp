// The updater's window follows the road of an update: the steps, the
// progress, the outcome in one line, and the buttons that fit it.

#include "exam/exam_opening.h"
#include "exam/tex_page.h"
#include "online/updater_window.h"
#include "practice/page_builder.h"
#include "practice/tch_page.h"
#include "store/bank_update.h"
#include "support/app_fixture.h"
#include "support/test_main.h"
#include "support/update_fixture.h"

#include <QLabel>
#include <QProgressBar>
#include <QTextBrowser>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace corvasse;
using test::update::Scene;
using Outcome = online::BankUpdater::Outcome;

// Each test drives a real BankUpdater against a Scene and reads the window's labels, marks and
// buttons by object name.
class UpdaterWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void showsEveryStepToTheEnd()
    {
        Scene scene;
        scene.serve();
        // The window only observes this updater; it is built before start() so that it sees every
        // step from the first one.
        online::BankUpdater updater(scene.setup());
        online::UpdaterWindow window(updater, scene.bank.folder() + u"/corvasse"_s);
        window.show();
        // The spy is attached before start() so that a quick finish cannot be missed by wait().
        QSignalSpy finished(&updater, &online::BankUpdater::finished);
        updater.start();
        QVERIFY(finished.wait(60000));
        // Both the result line and the heading name the list's date, here 2026-02-01.
        QCOMPARE(window.findChild<QLabel *>(u"Label_result"_s)->text(), u"题库已升级至 2026-02-01"_s);
        QCOMPARE(window.findChild<QLabel *>(u"Label_heading"_s)->text(), u"题库升级至 2026-02-01"_s);
        QVERIFY(window.findChild<QLabel *>(u"Label_detail"_s)->text().contains(u"更新 1 题"_s));
        // Every step is ticked off (the program was not running: no wait).
        for (int i = 1; i <= online::UpdaterWindow::stepCount; ++i)
            QCOMPARE(window.findChild<QLabel *>(u"Label_mark%1"_s.arg(i))->text(), u"✔"_s);
        QCOMPARE(window.findChild<QProgressBar *>(u"ProgressBar1"_s)->value(), 100);
        // After a success the window offers Start and hides Cancel, since there is nothing left to
        // cancel.
        QVERIFY(window.findChild<QToolButton *>(u"Button_start"_s)->isVisible());
        QVERIFY(!window.findChild<QToolButton *>(u"Button_cancel"_s)->isVisible());
    }

    void failureSaysWhatHappenedAndOffersNoStart()
    {
        Scene scene;
        // The advertised digest is replaced by one that the served package does not match, so the
        // check fails before the bank is touched.
        scene.list.sha256 = QString(64, u'0');
        scene.serve();
        online::BankUpdater updater(scene.setup());
        online::UpdaterWindow window(updater, scene.bank.folder() + u"/corvasse"_s);
        window.show();
        QSignalSpy finished(&updater, &online::BankUpdater::finished);
        updater.start();
        QVERIFY(finished.wait(60000));
        QCOMPARE(window.findChild<QLabel *>(u"Label_result"_s)->text(), u"升级包校验失败 (SHA-256 不符),题库未改动。"_s);
        // The digest check is the third step, so its mark turns to a cross while the later steps
        // stay unmarked.
        QCOMPARE(window.findChild<QLabel *>(u"Label_mark3"_s)->text(), u"✘"_s);
        // A failed update hides Start and leaves only Close to click.
        QVERIFY(!window.findChild<QToolButton *>(u"Button_start"_s)->isVisible());
        QVERIFY(window.findChild<QToolButton *>(u"Button_close"_s)->isVisible());
    }

    void cancelWhileTheProgramRuns()
    {
        Scene scene;
        scene.serve();
        // The test takes the program's instance lock itself, in the bank's folder, so the updater
        // finds the program running.
        platform::InstanceLock program(scene.lockName(), QString(), QFileInfo(scene.files().bankPath()).path());
        QVERIFY(program.tryLock());
        online::BankUpdater updater(scene.setup());
        online::UpdaterWindow window(updater, scene.bank.folder() + u"/corvasse"_s);
        window.show();
        updater.start();
        // Step 4 shows the running mark while the updater waits for the program to exit; the retry
        // allows up to 60 seconds for it to get there.
        QTRY_COMPARE_WITH_TIMEOUT(window.findChild<QLabel *>(u"Label_mark4"_s)->text(), u"▶"_s, 60000);
        QVERIFY(window.findChild<QLabel *>(u"Label_detail"_s)->text().contains(u"退出 Corvasse"_s));
        QToolButton *cancel = window.findChild<QToolButton *>(u"Button_cancel"_s);
        // Cancel stays enabled during this wait, because nothing has been written yet.
        QVERIFY(cancel->isEnabled());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(window.findChild<QLabel *>(u"Label_result"_s)->text(), u"已取消升级,题库未改动。"_s);
        // The ini file still holds the fixture's original text, so cancelling left the settings
        // unchanged.
        QCOMPARE(test::update::iniText, test::readFile(scene.files().iniPath()));
    }

    // After an update, the reviews of a page answered before it: the note
    // beside the changed question's answer, the removed question still there.
    void reviewsAfterAnUpdate()
    {
        test::AppFixture app;
        test::update::fillVersionOne(app.bank);
        test::update::addHistory(app.bank);
        // The practice page is copied to the temporary table before the update, as it would be for
        // a page the user had already answered.
        practice::copyPageToTmp(app.bank.db(), test::update::practicePage);
        QTemporaryDir dir;
        {
            // The master lives in an inner scope, so its database closes before the package built
            // from it is applied.
            test::FixtureBank master;
            test::update::fillVersionTwo(master);
            store::writePackage(master.path(), dir.filePath(u"p.cvb"_s), u"2026-02-01"_s);
        }
        // The package is applied straight to the bank, without the updater, and the bank is
        // reopened so the windows read the updated data.
        store::applyPackage(app.bank.db(), dir.filePath(u"p.cvb"_s), test::update::appliedAt);
        app.openBank();

        practice::PracticeOpening opening;
        opening.mode = practice::PracticeMode::AllAnswers;
        opening.pageId = test::update::practicePage;
        opening.pageTitle = u"章节练习"_s;
        opening.viewQuery = practice::pageViewQuery();
        opening.viewParams = {test::update::practicePage};
        auto *practiceWindow = new practice::Tch_page(app.shell, opening);
        practiceWindow->show();
        QLabel *note = practiceWindow->findChild<QLabel *>(u"Label_changed"_s);
        QCOMPARE(note->text(), u"本题在您作答后已更新"_s);
        QVERIFY(note->isVisible()); // q1, answered wrong before its stem changed
        practiceWindow->on_SpeedButton3_clicked();
        QVERIFY(!note->isVisible()); // q2, unchanged
        practiceWindow->hide();
        delete practiceWindow;

        exam::ExamOpening review;
        review.pageId = test::update::examPage;
        review.pageTitle = u"模拟考试"_s;
        review.timed = false;
        review.answerPanelShown = true;
        review.answersCovered = false;
        auto *examWindow = new exam::Tex_page(app.shell, review);
        examWindow->show();
        examWindow->on_Button6_clicked(); // to e2, which the update took out
        // The removed question still shows its old stem here, taken from the page answered before
        // the update.
        QCOMPARE(examWindow->findChild<QTextBrowser *>(u"DBMemo1"_s)->toPlainText(), u"题目 e2"_s);
        // No "updated after you answered" note appears for a removed question, only for one whose
        // content changed.
        QVERIFY(!examWindow->findChild<QLabel *>(u"Label_changed"_s)->isVisible());
        examWindow->hide();
        delete examWindow;
    }
};

CORVASSE_TEST_CLASS(UpdaterWindowTest)
#include "tst_updater_window.moc"
