// The learner's own layer in the practice window: a note written with 笔记
// shows under the analysis in this practice and in a later review, a report
// keeps its reason and the bank's date, and the options of a multiple-choice
// question say which were picked right, missed or picked wrong.

#include "practice/practice_panel.h"
#include "practice/tch_page.h"
#include "shell/tedu_main.h"
#include "store/notes.h"
#include "support/app_fixture.h"
#include "support/main_window.h"
#include "support/test_main.h"
#include "ui/note_dialog.h"
#include "ui/report_dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace corvasse;
using practice::Tch_page;

namespace {

// q1 single choice (right: A), q2 and q3 multiple choice (right: BD), in
// that order; the practice opens on q2.
struct Practice : test::MainWindow
{
    Practice()
    {
        app.bank.fillChapter(u"122"_s);
        app.ctx.settings.update_before_time = u"2026-02-01"_s;
        showWindow();
        click(u"SpeedButton3"_s);
        click(u"sC1"_s);
        find<QCheckBox>(u"CheckBox2"_s)->setChecked(false);
        click(u"sd1"_s);
        page = panel()->practiceWindow();
        if (page)
            in(u"SpeedButton3"_s)->click();
    }
    practice::PracticePanel *panel() const { return window->findChild<practice::PracticePanel *>(); }
    template <typename T = QAbstractButton>
    T *in(const QString &name) const
    {
        T *found = page ? page->findChild<T *>(name) : nullptr;
        if (!found)
            QTest::qFail(qPrintable(u"no %1 in the practice window"_s.arg(name)), __FILE__, __LINE__);
        return found;
    }
    // The note under the analysis, or "(hidden)" when its row is not shown.
    QString shownNote() const
    {
        QLabel *note = in<QLabel>(u"noteText"_s);
        return note && note->parentWidget()->isVisibleTo(page) ? note->text() : u"(hidden)"_s;
    }
    // Writes text in the note's editor and saves it.
    void writeNote(const QString &text)
    {
        app.messages.onDialog = [text](QDialog &dialog) {
            auto *editor = dialog.findChild<QPlainTextEdit *>(u"noteEdit"_s);
            editor->setPlainText(text);
            dialog.findChild<QToolButton *>(u"noteSave"_s)->click();
            return dialog.result();
        };
        in(u"Button_note"_s)->click();
    }
    // The marks beside the options A-D: R 选对, M 漏选, W 错选, . none.
    QString marks() const
    {
        QString found;
        for (const QChar letter : u"ABCD"_s) {
            QLabel *mark = in<QLabel>(u"optionMark"_s + letter);
            const QString text = mark && mark->isVisibleTo(page) ? mark->text() : QString();
            found += text == u"选对"_s ? u'R' : text == u"漏选"_s ? u'M' : text == u"错选"_s ? u'W' : u'.';
        }
        return found;
    }

    Tch_page *page = nullptr;
};

} // namespace

class LearnerLayerUiTest : public QObject
{
    Q_OBJECT

private slots:
    void noteShowsUnderTheAnalysisInPracticeAndReview()
    {
        Practice road;
        QVERIFY(road.page);
        road.in(u"db1"_s)->click();
        road.in(u"SpeedButton9"_s)->click(); // 显示答案: 笔记 is beside the analysis
        QVERIFY(road.in(u"Button_note"_s)->isVisibleTo(road.page));
        QCOMPARE(road.shownNote(), u"(hidden)"_s);
        road.writeNote(u"BD 两项都要选,别漏"_s);
        QCOMPARE(store::noteOf(road.app.bank.db(), u"q2"_s), u"BD 两项都要选,别漏"_s);
        QCOMPARE(road.shownNote(), u"BD 两项都要选,别漏"_s);
        // Hidden with the answer.
        road.in(u"SpeedButton9"_s)->click();
        QVERIFY(!road.in<QLabel>(u"noteText"_s)->isVisibleTo(road.page));
        // The next question has no note; coming back shows it again.
        road.in(u"SpeedButton3"_s)->click();
        road.in(u"SpeedButton9"_s)->click();
        QCOMPARE(road.shownNote(), u"(hidden)"_s);
        road.in(u"SpeedButton2"_s)->click();
        road.in(u"SpeedButton9"_s)->click();
        QCOMPARE(road.shownNote(), u"BD 两项都要选,别漏"_s);

        // The review of the page shows it too (its second question).
        road.app.messages.answers = {true};
        road.in(u"SpeedButton5"_s)->click(); // 退出练习
        test::flushDeletes();
        road.click(u"SpeedButton16"_s); // 查看所有答案
        road.page = road.panel()->practiceWindow();
        QVERIFY(road.page);
        QCOMPARE(road.shownNote(), u"(hidden)"_s);
        road.in(u"SpeedButton3"_s)->click();
        QCOMPARE(road.shownNote(), u"BD 两项都要选,别漏"_s);

        // Cancelled: nothing changes; saved empty: the note is gone.
        road.app.messages.onDialog = [](QDialog &dialog) {
            dialog.findChild<QPlainTextEdit *>(u"noteEdit"_s)->setPlainText(u"不要的"_s);
            dialog.findChild<QToolButton *>(u"noteCancel"_s)->click();
            return dialog.result();
        };
        road.in(u"Button_note"_s)->click();
        QCOMPARE(store::noteOf(road.app.bank.db(), u"q2"_s), u"BD 两项都要选,别漏"_s);
        road.writeNote(u"  "_s);
        QCOMPARE(road.shownNote(), u"(hidden)"_s);
        QCOMPARE(road.app.bank.db().scalar(u"select count(*) from question_note"_s).toInt(), 0);
    }

    void reportKeepsReasonCommentAndTheBanksDate()
    {
        Practice road;
        road.in(u"SpeedButton9"_s)->click();
        QToolButton *report = road.in<QToolButton>(u"Button_report"_s);
        QVERIFY(report->isVisibleTo(road.page));
        road.app.messages.onDialog = [](QDialog &dialog) {
            dialog.findChild<QRadioButton *>(u"reportReason1"_s)->click(); // 答案有误
            dialog.findChild<QPlainTextEdit *>(u"reportComment"_s)->setPlainText(u"应为 BC"_s);
            dialog.findChild<QCheckBox *>(u"reportExcluded"_s)->setChecked(true);
            dialog.findChild<QToolButton *>(u"reportSend"_s)->click();
            return dialog.result();
        };
        report->click();
        QCOMPARE(road.app.bank.db()
                     .query(u"select p_id, reason, comment, bank_date, excluded from question_report"_s)
                     .rows(),
                 (QList<QVariantList>{{u"q2"_s, u"答案有误"_s, u"应为 BC"_s, u"2026-02-01"_s, 1}}));
        QVERIFY(road.app.messages.shown.last().text.contains(u"问题已记下"_s));
        // A bank update applied since main.ini was written dates the next report.
        road.app.bank.db().exec(u"insert into bank_updates (applied_at, bank_date) values"
                                " ('20260301100000', '2026-03-01')"_s);
        report->click();
        QCOMPARE(road.app.bank.db().scalar(u"select bank_date from question_report order by report_id desc"_s)
                     .toString(),
                 u"2026-03-01"_s);
        // Dropped: nothing is kept.
        road.app.messages.onDialog = [](QDialog &dialog) {
            dialog.findChild<QToolButton *>(u"reportCancel"_s)->click();
            return dialog.result();
        };
        report->click();
        QCOMPARE(road.app.bank.db().scalar(u"select count(*) from question_report"_s).toInt(), 2);
    }

    // The marks follow the boxes while the answer shows, and read out with
    // each box.
    void optionMarksFollowTheTicksWhileTheAnswerShows()
    {
        Practice road;
        road.in(u"da1"_s)->click();
        road.in(u"db1"_s)->click();
        QCOMPARE(road.marks(), u"...."_s); // the answer is hidden
        road.in(u"SpeedButton9"_s)->click();
        QCOMPARE(road.marks(), u"WR.M"_s);
        QCOMPARE(road.in(u"da1"_s)->accessibleDescription(), u"错选"_s);
        QCOMPARE(road.in(u"dd1"_s)->accessibleDescription(), u"漏选"_s);
        QCOMPARE(road.in<QLabel>(u"optionMarkA"_s)->property("mark").toString(), u"wrong"_s);
        road.in(u"da1"_s)->click();
        road.in(u"dd1"_s)->click();
        QCOMPARE(road.marks(), u".R.R"_s);
        road.in(u"SpeedButton9"_s)->click(); // 隐藏答案
        QCOMPARE(road.marks(), u"...."_s);
        QCOMPARE(road.in(u"db1"_s)->accessibleDescription(), QString());
        // A single-choice question has no marks.
        road.in(u"SpeedButton2"_s)->click();
        road.in(u"db1"_s)->click();
        road.in(u"SpeedButton9"_s)->click();
        QCOMPARE(road.marks(), u"...."_s);
    }

    // 我的笔记 lists the notes of a course; 练习此题 opens the chosen
    // question in a practice page of the noted questions.
    void notesListOpensTheChosenQuestion()
    {
        Practice road;
        // The list goes by chapter, the practice window by type: the chosen
        // note's question opens whatever its place there.
        road.app.bank.addChapter(u"C2"_s, u"第二章"_s, u"M1"_s);
        road.app.bank.addQuestion(u"C2"_s, u"x1"_s, u"1"_s, u"A"_s, 0.5);
        store::setNote(road.app.bank.db(), u"q3"_s, u"第三题的笔记"_s, QDateTime::currentDateTime());
        store::setNote(road.app.bank.db(), u"x1"_s, u"第二章的笔记"_s, QDateTime::currentDateTime());
        road.app.messages.answers = {true, true}; // the open practice ends first
        QStringList listed;
        road.app.messages.onDialog = [&listed](QDialog &dialog) {
            auto *table = dialog.findChild<QTableWidget *>(u"notesTable"_s);
            for (int row = 0; row < table->rowCount(); ++row)
                listed.append(table->item(row, 3)->text());
            table->selectRow(0);
            dialog.findChild<QToolButton *>(u"notesPractise"_s)->click();
            return dialog.result();
        };
        road.click(u"SpeedButton_notes"_s);
        test::flushDeletes();
        QCOMPARE(listed, (QStringList{u"第三题的笔记"_s, u"第二章的笔记"_s}));
        road.page = road.panel()->practiceWindow();
        QVERIFY(road.page);
        QCOMPARE(road.page->findChild<QLabel *>(u"Label27"_s)->text(), u"2"_s);
        road.in(u"SpeedButton9"_s)->click();
        QCOMPARE(road.shownNote(), u"第三题的笔记"_s);
        // The search box's note tick is off until the learner ticks it.
        road.click(u"SpeedButton22"_s);
        QVERIFY(!road.find<QCheckBox>(u"CheckBox_notes"_s)->isChecked());
        road.app.messages.answers = {true, true};
        road.page->close();
    }
};

CORVASSE_TEST_CLASS(LearnerLayerUiTest)
#include "tst_learner_ui.moc"
