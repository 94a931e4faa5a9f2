// The study plan's road through the main window: the tenth button, the
// mastery grid, a cell's targeted practice in the practice window and the
// grid afterwards, the reviews due, the wrong-answer book, the exam tab and
// the welcome card.

#include "plan/mastery.h"
#include "plan/plan_card.h"
#include "plan/plan_panel.h"
#include "plan/readiness.h"
#include "plan/study_plan.h"
#include "platform/database.h"
#include "practice/tch_page.h"
#include "shell/tedu_main.h"
#include "support/app_fixture.h"
#include "support/look_rows.h"
#include "support/main_window.h"
#include "support/pdf_text.h"
#include "support/test_main.h"
#include "ui/palette.h"
#include "ui/style.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace corvasse;
using practice::Tch_page;

namespace {

struct Road : test::MainWindow
{
    Road()
    {
        app.bank.fillChapter(u"1113"_s); // q1-q3 single (right: A), q4 true/false (right: B)
        app.bank.fillChapter(u"11"_s, test::paper(u"P1"_s), u"a"_s);
        showWindow();
    }
    plan::PlanPanel *panel() const { return window->findChild<plan::PlanPanel *>(); }
    QTableWidget *grid() const { return find<QTableWidget>(u"masteryGrid"_s); }
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = grid()->item(row, column);
        return item ? item->text() : QString();
    }
    Tch_page *practice() const { return panel() ? panel()->practiceWindow() : nullptr; }
    // Answers the questions of the open practice in turn (A or B, or blank
    // for none) and ends it.
    void answerAndEnd(const QStringList &answers)
    {
        Tch_page *page = practice();
        QVERIFY(page);
        for (const QString &answer : answers) {
            if (!answer.isEmpty())
                page->findChild<QAbstractButton *>(u"d"_s + answer.toLower() + u"1"_s)->click();
            page->findChild<QAbstractButton *>(u"SpeedButton3"_s)->click();
        }
        app.messages.answers = {true};
        page->findChild<QAbstractButton *>(u"SpeedButton5"_s)->click();
        test::flushDeletes();
    }
    QStringList tmpQuestions() const
    {
        return test::columnValues(app.bank.db(), u"select c_p_id from tmp order by rowid"_s);
    }
    // The kind of practice the last page recorded.
    QString lastPageType() const
    {
        return app.bank.db()
            .scalar(u"select p_type from page_total where page_id=?"_s,
                    {app.ctx.state.current_page_id})
            .toString();
    }
    // Opens the plan and practises the whole chapter (its 全部 cell), q1 and
    // q4 answered wrong, q2 and q3 right.
    void practiseTheChapterMissingTwo()
    {
        click(u"SpeedButton10"_s);
        grid()->setCurrentCell(0, 3);
        QTest::keyClick(grid(), Qt::Key_Enter);
        answerAndEnd({u"B"_s, u"A"_s, u"A"_s, u"A"_s});
    }
};

} // namespace

class PlanRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void tenthButtonOpensThePlanAndSaysWhatToDoFirst()
    {
        Road road;
        QVERIFY(road.find<QWidget>(u"planCard"_s)->isVisible());
        QVERIFY(road.text(u"cardText"_s).startsWith(u"还没有做题记录"_s));

        QTest::keyClick(road.window.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(road.window->currentPanel(), u"PlanPanel"_s);
        QVERIFY(road.find<QToolButton>(u"SpeedButton10"_s)->property("current").toBool());
        QCOMPARE(road.text(u"planNotice"_s), QString::fromUtf16(plan::noRecordsText));
        QCOMPARE(road.grid()->rowCount(), 2);
        QCOMPARE(road.grid()->verticalHeaderItem(1)->text(), u"试卷 P1(试卷)"_s);
        QCOMPARE(road.cell(0, 0), u"未做 0/3"_s);
        QCOMPARE(road.cell(0, 1), u"—"_s);
        QCOMPARE(road.cell(0, 3), u"未做 0/4"_s);
        QCOMPARE(road.text(u"readinessText"_s), QString::fromUtf16(plan::noReadinessText));
        QVERIFY(road.text(u"wrongBookNote"_s).startsWith(u"还没有做题记录"_s));
    }

    void cellStartsTargetedPracticeAndTheGridChanges()
    {
        Road road;
        road.click(u"SpeedButton10"_s);
        road.find<QSpinBox>(u"planCount"_s)->setValue(2);

        // A click on the single-choice cell of the chapter: its unseen questions.
        const QRect place = road.grid()->visualItemRect(road.grid()->item(0, 0));
        QTest::mouseClick(road.grid()->viewport(), Qt::LeftButton, {}, place.center());
        QVERIFY(road.practice());
        QCOMPARE(road.tmpQuestions(), (QStringList{u"q1"_s, u"q2"_s}));
        road.answerAndEnd({u"A"_s, u"B"_s}); // q1 right, q2 wrong
        QVERIFY(!road.window->findChild<Tch_page *>());

        QCOMPARE(road.window->currentPanel(), u"PlanPanel"_s);
        QCOMPARE(road.cell(0, 0), u"2/3 · 50%\n今天"_s);
        QCOMPARE(road.cell(0, 3), u"2/4 · 50%\n今天"_s);
        QVERIFY(road.text(u"planNotice"_s).startsWith(u"本次薄弱练习: 共 2 题,答对 1 题,答错 1 题"_s));
        QCOMPARE(road.lastPageType(), u"薄弱练习"_s);

        // The book holds q2; the next targeted practice takes the unseen q3, then q2.
        QCOMPARE(road.find<QTableWidget>(u"wrongBookGrid"_s)->rowCount(), 1);
        QCOMPARE(road.find<QTableWidget>(u"wrongBookGrid"_s)->item(0, 3)->text(), u"1 次"_s);
        road.grid()->setFocus();
        road.grid()->setCurrentCell(0, 0);
        QTest::keyClick(road.grid(), Qt::Key_Return);
        QCOMPARE(road.tmpQuestions(), (QStringList{u"q3"_s, u"q2"_s}));
        road.answerAndEnd({u"A"_s, u"A"_s});
        QCOMPARE(road.cell(0, 0), u"3/3 · 100%\n今天"_s);

        // The result's review opens the practice window on the page.
        road.click(u"reviewAll"_s);
        QVERIFY(road.practice());
        road.app.messages.answers = {true, true};
        road.practice()->close();
        test::flushDeletes();
    }

    void dueReviewsAndTheWrongAnswerBookPractise()
    {
        Road road;
        road.practiseTheChapterMissingTwo();

        // Nothing is due today; tomorrow all four are.
        road.click(u"planDue"_s);
        QVERIFY(!road.practice());
        QVERIFY(road.app.messages.shown.last().text.startsWith(u"今天没有到期"_s));
        road.app.clock.advance(24 * 3600);
        road.click(u"SpeedButton10"_s);
        QCOMPARE(road.find<QToolButton>(u"planDue"_s)->text(), u"今日复习 (4 题)"_s);
        road.click(u"planDue"_s);
        QCOMPARE(road.tmpQuestions().size(), 4);
        road.answerAndEnd({u"A"_s, u"A"_s, u"A"_s, u"B"_s});
        QCOMPARE(road.lastPageType(), u"到期复习"_s);

        // Right once after the wrong day: still in the book; practised from it.
        QCOMPARE(road.find<QTableWidget>(u"wrongBookGrid"_s)->rowCount(), 2);
        road.click(u"wrongPractice"_s);
        QCOMPARE(road.tmpQuestions().size(), 2);
        road.answerAndEnd({u"A"_s, u"B"_s});
        QCOMPARE(road.lastPageType(), u"错题本"_s);
    }

    // 打印 of the book tab: the chosen part of the book in the print
    // preview, printed to a PDF file from there.
    void wrongAnswerBookPrints()
    {
        Road road;
        road.practiseTheChapterMissingTwo();

        auto *scope = road.find<QComboBox>(u"wrongPrintScope"_s);
        QStringList items;
        for (int i = 0; i < scope->count(); ++i)
            items.append(scope->itemText(i));
        QCOMPARE(items, (QStringList{u"本课程"_s, u"第一章"_s, u"全部课程"_s}));
        scope->setCurrentIndex(1);
        road.click(u"wrongPrint"_s);
        auto *preview = road.panel()->findChild<QPrintPreviewDialog *>(u"printPreview"_s);
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->windowTitle(), u"打印预览 - 错题本"_s);

        QTemporaryDir dir;
        const QString file = dir.filePath(u"book.pdf"_s);
        preview->printer()->setOutputFileName(file);
        preview->findChild<QPrintPreviewWidget *>()->print();
        QStringList pages = test::pdfPages(file);
        QCOMPARE(pages.size(), 2);
        for (QString &page : pages)
            page.remove(QRegularExpression(u"\\s+"_s));
        QCOMPARE(test::firstOutOfOrder(pages[0], {u"错题本"_s, u"计算机基础·第一章"_s, u"共2题"_s,
                                                  u"打印日期:"_s + road.app.clock.now().date().toString(Qt::ISODate)}),
                 -1);
        QCOMPARE(test::firstOutOfOrder(pages[1], {u"第一章"_s, u"1.【单选题】题目q1"_s, u"我的答案:B"_s, u"正确答案:A"_s,
                                                  u"解析:解析q1"_s, u"出错1次"_s, u"2.【判断题】题目q4"_s,
                                                  u"我的答案:对"_s, u"正确答案:错"_s, u"第1页/共1页"_s}),
                 -1);
        preview->close();
        test::flushDeletes();
    }

    void examTabKeepsThePassLineAndThePlan()
    {
        Road road;
        road.click(u"SpeedButton10"_s);
        road.grid()->setCurrentCell(1, 3); // the paper
        QTest::keyClick(road.grid(), Qt::Key_Enter);
        road.answerAndEnd({u"A"_s, u"A"_s});
        road.find<QTabWidget>(u"planTabs"_s)->setCurrentIndex(2);
        QVERIFY(road.text(u"readinessText"_s).startsWith(u"预计得分"_s));
        // 60% of the paper's 1 point, up to the next half point.
        QVERIFY(road.text(u"readinessText"_s).contains(u"及格线 1 分"_s));

        road.find<QSpinBox>(u"passPercent"_s)->setValue(80);
        road.click(u"savePass"_s);
        QCOMPARE(road.app.bank.db().scalar(u"select pass_percent from study_goal where m_id='M1'"_s).toDouble(), 80.0);

        QCOMPARE(road.text(u"planText"_s), QString::fromUtf16(plan::noExamDateText));
        road.find<QDateEdit>(u"examDate"_s)->setDate(QDate(2026, 4, 25)); // 42 days after the fake clock's day
        road.click(u"savePlan"_s);
        QVERIFY(road.text(u"planText"_s).contains(u"距离考试还有 42 天"_s));
        QVERIFY(road.text(u"planText"_s).contains(u"进度正好符合计划"_s));

        // The welcome card shows today's tasks and starts them.
        road.window->findChild<plan::PlanCard *>()->refresh();
        QVERIFY(road.text(u"cardText"_s).contains(u"距离考试 42 天"_s));
        QCOMPARE(road.find<QToolButton>(u"cardNew"_s)->text(), u"新题 1 题"_s);
        road.click(u"cardNew"_s);
        QCOMPARE(road.tmpQuestions(), QStringList{u"q1"_s});
        road.answerAndEnd({u"A"_s});
        QCOMPARE(road.window->currentPanel(), u"PlanPanel"_s);
    }

    // The welcome card stands out from the panel in every look: its edge is
    // drawn in the look's border colour, not shaded from its own fill (on
    // the high-contrast look's black, that edge was black too).
    void cardIsEdgedInEveryLook_data() { test::addLookRows(); }
    void cardIsEdgedInEveryLook()
    {
        QFETCH(int, look);
        const ui::Look before = ui::palette::currentLook;
        const auto restore = qScopeGuard([before] { ui::installStyle(before); });
        ui::installStyle(ui::Look(look));
        Road road;
        auto *card = road.window->findChild<plan::PlanCard *>();
        QVERIFY(card);
        const QImage shot = card->grab().toImage();
        const QPoint edge(0, shot.height() / 2);
        const QPoint inside(card->width() / 2, 3);
        QCOMPARE(shot.pixelColor(edge * shot.devicePixelRatio()), ui::palette::border);
        QCOMPARE(shot.pixelColor(inside * shot.devicePixelRatio()), ui::palette::white);
        QVERIFY(ui::palette::border != ui::palette::white);
    }
};

CORVASSE_TEST_CLASS(PlanRoadTest)
#include "tst_plan_ui.moc"
