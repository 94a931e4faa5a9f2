// Every window laid out at the interface size and on the screen of the run
// (QT_SCALE_FACTOR and the offscreen screen the test is registered with): it
// lies on the screen, no shown control lies outside its parent, no two shown
// sibling controls overlap, and no button or line of text is narrower than
// its text.

#include "exam/exam_panel.h"
#include "exam/resume_dialog.h"
#include "exam/tex_page.h"
#include "practice/practice_panel.h"
#include "practice/tch_page.h"
#include "safety/restore_dialog.h"
#include "shell/comfort_window.h"
#include "support/main_window.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

// What a person reads or acts on: overlapping two of them hides one.
bool isControl(const QWidget *w)
{
    // A label counts only when it has text. One showing only a pixmap, or nothing, may overlap
    // others.
    if (auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QGroupBox *>(w) || qobject_cast<const QTextEdit *>(w) ||
           (qobject_cast<const QAbstractItemView *>(w) && !qobject_cast<const QHeaderView *>(w));
}

// Inside a control of the toolkit (the edit of a spin box, a scroll bar's
// parts, a list's cells): laid out by the control itself.
bool insideToolkitControl(const QWidget *w, const QWidget *window)
{
    // The walk goes up from the parent and stops at the window. A widget that is itself a combo
    // box or spin box is not counted as inside one; only its parts are.
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
            qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QTextEdit *>(p))
            return true;
    }
    return false;
}

// The content of a scroll area, which may be larger than what shows of it.
bool scrolled(const QWidget *w)
{
    // True only for the widget placed directly in a scroll area's viewport: its parent is the
    // viewport, and the viewport's parent is the area. Such content may be larger than the
    // viewport, so its bounds test is skipped.
    const QWidget *parent = w->parentWidget();
    auto *area = parent ? qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()) : nullptr;
    return area && area->viewport() == parent;
}

QString describe(const QWidget *w)
{
    // This gives, for example, name (QPushButton) at 10,20 80x24. The coordinates are in the
    // parent's frame.
    return u"%1 (%2) at %3,%4 %5x%6"_s.arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
        .arg(w->x())
        .arg(w->y())
        .arg(w->width())
        .arg(w->height());
}

QStringList faults(QWidget *window)
{
    QStringList found;
    QApplication::processEvents();
    // This runs twice so that events posted during the first pass, such as layout requests, are
    // handled before any geometry is read.
    QApplication::processEvents();
    // With no screen, the window's placement is not checked. A window 1030 wide on a 1024 wide
    // screen is reported.
    if (const QScreen *screen = window->screen(); screen && !screen->geometry().contains(window->geometry()))
        found.append(u"the window %1 leaves the screen %2x%3"_s.arg(describe(window))
                         .arg(screen->geometry().width())
                         .arg(screen->geometry().height()));
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        // Widgets of child dialogs, widgets hidden within the window and parts of toolkit controls
        // are all skipped before the control test.
        if (w->window() != window || !w->isVisibleTo(window) || insideToolkitControl(w, window))
            continue;
        if (!isControl(w))
            continue;
        QWidget *parent = w->parentWidget();
        // geometry() is in the parent's coordinates. A child at x 90 and 20 wide, in a parent 100
        // wide, ends at 110 and is reported.
        if (!scrolled(w) && !parent->rect().contains(w->geometry()))
            found.append(describe(w) + u" lies outside "_s + describe(parent));
        // Only unwrapped labels and buttons get a width need from minimumSizeHint(). A wrapping
        // label can break its text, and every other control needs 0, so those never fail this
        // test.
        const int needed = qobject_cast<QLabel *>(w) && !static_cast<QLabel *>(w)->wordWrap()
                               ? w->minimumSizeHint().width()
                           : qobject_cast<QAbstractButton *>(w) ? w->minimumSizeHint().width()
                                                                : 0;
        if (w->width() < needed)
            found.append(describe(w) + u" is narrower than its text (%1)"_s.arg(needed));
        // Only direct siblings under the same parent are compared. Overlap between controls in
        // different containers is not checked.
        for (QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // sibling <= w compares addresses, so each pair is tested once and a widget is never
            // compared with itself. Child windows that share the parent are skipped.
            if (sibling <= w || sibling->isWindow() || !sibling->isVisibleTo(window) || !isControl(sibling))
                continue;
            const QRect both = w->geometry().intersected(sibling->geometry());
            // Controls that meet edge to edge give an empty intersection and pass. Only a shared
            // area at least one pixel wide and one pixel high is reported.
            if (both.width() > 0 && both.height() > 0)
                found.append(describe(w) + u" overlaps "_s + describe(sibling));
        }
    }
    return found;
}

// This is a macro and not a function, so QVERIFY2 returns from the test slot itself. The rest of
// that test stops at the first window with faults.
#define CHECK_LAYOUT(window, where)                                                                \
    do {                                                                                           \
        const QStringList f = faults(window);                                                      \
        QVERIFY2(f.isEmpty(), qPrintable(QString(where) + u":\n"_s + f.join(u"\n"_s)));            \
    } while (false)

struct Program : test::MainWindow
{
    Program()
    {
        // The display size is copied from the primary screen before showWindow, so the window is
        // laid out for the screen of the run.
        app.display.size = QGuiApplication::primaryScreen()->size();
        app.bank.addCourse(u"M1"_s, u"计算机应用基础知识"_s);
        // The long course, chapter and paper titles put the width test under strain wherever
        // labels or buttons show them.
        app.bank.addChapter(u"C1"_s, u"第一章 计算机的基本组成与工作原理"_s, u"M1"_s);
        app.bank.addChapter(u"P1"_s, u"二〇二六年上半年模拟试卷一"_s, u"M1"_s, u"2"_s);
        for (const QString &chapter : {u"C1"_s, u"P1"_s}) {
            // Each q1 stem is the sentence three times over. q2 has the two-letter answer AB.
            app.bank.addQuestion(chapter, chapter + u"q1"_s, u"1"_s, u"A"_s, 0.5,
                                 u"下列关于计算机存储器的说法中,正确的是哪一项?"_s.repeated(3));
            app.bank.addQuestion(chapter, chapter + u"q2"_s, u"2"_s, u"AB"_s, 1.0);
            app.bank.addQuestion(chapter, chapter + u"q3"_s, u"3"_s, u"B"_s, 0.5);
        }
        // The welcome labels where the demo bank puts them, low in the panel.
        const std::pair<const char16_t *, int> labels[] = {
            {u"欢迎使用 Corvasse 考试辅导系统", 370}, {u"第一步:选择要学习的课程,从“章节练习”开始逐章巩固知识点。", 410},
            {u"第二步:进入“模拟考场”完成整套试卷,检验学习效果。", 440},
            {u"考试前可在“考试指南”中了解题型与评分规则,祝您考试顺利!", 470}};
        // The label tops run from 370 to 470, 30 to 40 apart, so the overlap test sees four text
        // rows placed close together.
        for (const auto &[text, top] : labels)
            app.bank.db().exec(u"insert into soft_text values (?, ?, ?)"_s, {QString::fromUtf16(text), 80, top});
        showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
};

} // namespace

class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // The size and device pixel ratio are logged, so a failure can be read against the screen
        // it ran on.
        qInfo("screen %dx%d, scale %.2f", screen->size().width(), screen->size().height(),
              screen->devicePixelRatio());
    }

    void mainWindowWithEachPanelInFront()
    {
        Program program;
        CHECK_LAYOUT(program.window.get(), u"Panel2"_s);
        for (const char16_t *button : {u"SpeedButton2", u"SpeedButton3", u"SpeedButton4", u"SpeedButton6",
                                       u"SpeedButton9", u"SpeedButton7"}) {
            program.find<QToolButton>(QString::fromUtf16(button))->click();
            CHECK_LAYOUT(program.window.get(), program.window->currentPanel());
        }
        program.find<QToolButton>(u"SpeedButton3"_s)->click();
        program.find<QToolButton>(u"sC1"_s)->click();
        CHECK_LAYOUT(program.window.get(), u"Panel6 with a chapter"_s);
        for (const char16_t *button : {u"SpeedButton23", u"SpeedButton22", u"SpeedButton21"}) {
            program.find<QToolButton>(QString::fromUtf16(button))->click();
            CHECK_LAYOUT(program.window.get(), u"Panel6 after "_s + QString::fromUtf16(button));
        }
        program.find<QToolButton>(u"SpeedButton4"_s)->click();
        program.find<QToolButton>(u"tP1"_s)->click();
        // Choosing the paper on Panel9 shows its details, which are checked apart from the empty
        // panel.
        CHECK_LAYOUT(program.window.get(), u"Panel9 with a paper"_s);
    }

    void practiceAndExamWindows()
    {
        Program program;
        program.find<QToolButton>(u"SpeedButton3"_s)->click();
        program.find<QToolButton>(u"sC1"_s)->click();
        program.find<QPushButton>(u"sd1"_s)->click();
        practice::Tch_page *practice = program.window->findChild<practice::PracticePanel *>()->practiceWindow();
        QVERIFY(practice);
        CHECK_LAYOUT(practice, u"Tch_page"_s);
        practice->findChild<QToolButton *>(u"SpeedButton10"_s)->click();
        CHECK_LAYOUT(practice, u"Tch_page chooser"_s);
        program.app.messages.answers = {true, false};
        practice->close();

        program.find<QToolButton>(u"SpeedButton4"_s)->click();
        program.find<QToolButton>(u"tP1"_s)->click();
        program.find<QToolButton>(u"SpeedButton32"_s)->click();
        exam::Tex_page *exam = program.window->findChild<exam::ExamPanel *>()->examWindow();
        QVERIFY(exam);
        CHECK_LAYOUT(exam, u"Tex_page"_s);
        exam->findChild<QToolButton *>(u"Button5"_s)->click();
        CHECK_LAYOUT(exam, u"Tex_page list"_s);
        exam->findChild<QToolButton *>(u"Button3"_s)->click();
        auto *calculator = exam->findChild<QDialog *>(u"Calculator"_s);
        // A missing calculator ends the test here, before faults would be called on a null window.
        QVERIFY(calculator);
        CHECK_LAYOUT(calculator, u"Calculator"_s);
        exam->close();
    }

    // The windows the help centre opens: the import preview, the restore
    // list and the settings, each shown as the learner meets it.
    void dialogsOfTheHelpCentre()
    {
        Program program;
        QTemporaryDir files;
        const QString in = files.filePath(u"新题.csv"_s);
        QFile csv(in);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // Both rows fill only options a and b. The second row names answer C, which has no option
        // filled.
        csv.write("course,chapter,kind,type,stem,a,b,c,d,e,f,answer,explanation,score\n"
                  "计算机,第一章,练习,单选,好题,甲,乙,,,,,A,,0.5\n"
                  "计算机,第一章,练习,单选,坏题,甲,乙,,,,,C,,0.5\n");
        csv.close();
        QStringList shown, found;
        // File choosers are never shown: the CSV is selected and the dialog accepted. Every other
        // dialog is shown, recorded and measured, and returns 0.
        program.app.messages.onDialog = [&](QDialog &dialog) {
            if (auto *chooser = qobject_cast<QFileDialog *>(&dialog)) {
                chooser->selectFile(in);
                dialog.accept();
                // After accept(), result() is QDialog::Accepted.
                return dialog.result();
            }
            dialog.show();
            shown.append(dialog.objectName());
            // faults is called here rather than through CHECK_LAYOUT, because a failing QVERIFY2
            // would only return from this lambda. Findings are gathered and asserted once all
            // three buttons have been pressed.
            for (const QString &fault : faults(&dialog))
                found.append(dialog.objectName() + u": "_s + fault);
            return 0;
        };
        program.find<QToolButton>(u"SpeedButton7"_s)->click();
        for (const char16_t *button : {u"SpeedButton_import", u"restoreRecords", u"SpeedButton_settings"})
            program.find<QToolButton>(QString::fromUtf16(button))->click();
        QCOMPARE(shown, QStringList({u"ImportPreview"_s, u"RestoreDialog"_s, u"ComfortWindow"_s}));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n"_s)));
    }

    void dialogsOfTheExamAndTheCheck()
    {
        Program program;
        // A long prompt with a title and numbers tests whether the dialog's text is cut or
        // wrapped.
        exam::ResumeDialog resume(u"上次的考试“二〇二六年上半年模拟试卷一”没有交卷,已做 12 题,剩余时间 34 分钟。"_s,
                                  program.window.get());
        resume.show();
        CHECK_LAYOUT(&resume, u"ResumeDialog"_s);
        QList<store::BackupEntry> backups(3);
        for (int i = 0; i < backups.size(); ++i) {
            // There are three backups one day apart, holding 120, 119 and 118 pages. The third is
            // marked unusable, so the list shows both kinds.
            backups[i].time = QDateTime(QDate(2026, 3, 14), QTime(10, 26, 53)).addDays(-i);
            backups[i].pages = 120 - i;
            backups[i].usable = i != 2;
        }
        safety::RestoreDialog restore(backups, program.window.get());
        restore.show();
        CHECK_LAYOUT(&restore, u"RestoreDialog with backups"_s);
        // The check's report is a message of the toolkit, in the program's look.
        QMessageBox report(QMessageBox::Information, u"检查学习记录"_s,
                           u"学习记录完好: 答卷 120 份, 答题 4,800 条。\n\n最近的备份: 2026年3月14日 10:26。"_s,
                           QMessageBox::Ok, program.window.get());
        report.show();
        CHECK_LAYOUT(&report, u"check report"_s);
        // The comfort window is built with the high contrast look, so it is measured as it looks
        // in that setting.
        shell::ComfortWindow settings({150, ui::Look::HighContrast}, program.window.get());
        settings.show();
        CHECK_LAYOUT(&settings, u"ComfortWindow"_s);
    }
};

CORVASSE_TEST_CLASS(LayoutTest)
#include "tst_layout.moc"
