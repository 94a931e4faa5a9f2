// Every panel and window as a screen reader and a keyboard user meet it: a
// name for every control one can act on, every enabled control on the Tab
// chain, and the option rules however a box is ticked.

#include "exam/exam_panel.h"
#include "exam/tex_page.h"
#include "practice/practice_panel.h"
#include "practice/tch_page.h"
#include "shell/tedu_main.h"
#include "store/notes.h"
#include "support/app_fixture.h"
#include "support/main_window.h"
#include "support/test_main.h"
#include "online/tad_page.h"
#include "users/tm_config.h"
#include "users/tuser_lo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

// The roles a person acts on.
bool interactive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::List:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
        return true;
    default:
        return false;
    }
}

// Every shown control one can act on that has no accessible name.
QStringList unnamed(QWidget *window)
{
    // walk is a std::function rather than a plain lambda so that it can call itself. It appends to
    // missing by reference, so the list comes out depth first in accessibility tree order.
    QStringList missing;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *iface) {
        // An invisible node is skipped together with its whole subtree, so controls of a hidden
        // panel or tab are never reported. A null child interface is skipped the same way.
        if (!iface || iface->state().invisible)
            return;
        // Only nodes backed by a QWidget are reported, since each entry needs an object name and a
        // class. An interactive node without a widget is still walked, just not listed.
        QWidget *widget = qobject_cast<QWidget *>(iface->object());
        // A name made only of spaces counts as missing, because trimmed() turns it into an empty
        // string.
        if (widget && interactive(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty())
            missing.append(u"%1 (%2)"_s.arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className())));
        // Cells and items are named by their tables; only widgets are walked.
        if (iface->role() == QAccessible::Table || iface->role() == QAccessible::Tree ||
            iface->role() == QAccessible::List)
            return;
        // Children are visited in index order. Each child is either reported, skipped as
        // invisible, or descended into.
        for (int i = 0; i < iface->childCount(); ++i)
            walk(iface->child(i));
    };
    // The walk starts at the window's own interface. If the window had none, walk returns at once
    // and the list stays empty.
    walk(QAccessible::queryAccessibleInterface(window));
    return missing;
}

// A radio button of an exclusive group is reached as keyboards reach such
// groups: Tab goes to the checked one, the arrow keys move among them.
bool reachedThroughItsGroup(QWidget *w)
{
    // Only an auto-exclusive radio button that is not checked can be excused. A checked one, or
    // one outside such a group, must itself take Tab focus.
    auto *radio = qobject_cast<QRadioButton *>(w);
    if (!radio || !radio->autoExclusive() || radio->isChecked())
        return false;
    // Auto-exclusive grouping is by parent, so the group is the direct radio-button children of
    // the same parent. The list includes radio itself, but it is unchecked and so never matches.
    for (QRadioButton *sibling : radio->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly)) {
        // The group counts as reachable only when its checked member takes Tab focus. In a group
        // with nothing checked, every member is tested on its own.
        if (sibling->isChecked() && sibling->autoExclusive() && (sibling->focusPolicy() & Qt::TabFocus))
            return true;
    }
    return false;
}

// Enabled, shown controls of the window that Tab never reaches.
QStringList offTheTabChain(QWidget *window)
{
    QStringList missing;
    // findChildren is recursive, so this also visits widgets that belong to child dialogs. The
    // window() test below drops those.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // This runs before the control test, so such a radio button is never reported, even though
        // its own focus policy may lack Tab.
        if (reachedThroughItsGroup(w))
            continue;
        // Header views are item views too but are left out, so a table's header need not take Tab.
        const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
                             qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w) ||
                             (qobject_cast<QAbstractItemView *>(w) && !qobject_cast<QHeaderView *>(w));
        // isVisibleTo(window) counts a control that would show with the window, even while the
        // window itself is hidden. Disabled controls are exempt because Tab skips them anyway. A
        // policy of StrongFocus or TabFocus passes; ClickFocus or NoFocus fails.
        if (control && w->isVisibleTo(window) && w->isEnabled() && w->window() == window &&
            !(w->focusPolicy() & Qt::TabFocus))
            missing.append(w->objectName() + u" ("_s + QString::fromLatin1(w->metaObject()->className()) + u')');
    }
    return missing;
}

// Runs the name check and then the Tab check, labelling failures with where. Pending events are
// processed first, so a panel just switched to has been shown. A failing QVERIFY2 returns only
// from check, so the calling test keeps running. A name failure also skips the Tab check.
void check(QWidget *window, const QString &where)
{
    QApplication::processEvents();
    const QStringList noName = unnamed(window);
    QVERIFY2(noName.isEmpty(), qPrintable(where + u": no name: "_s + noName.join(u", "_s)));
    const QStringList noTab = offTheTabChain(window);
    QVERIFY2(noTab.isEmpty(), qPrintable(where + u": not on the Tab chain: "_s + noTab.join(u", "_s)));
}

// A main window with one course, a chapter C1 and a paper P1 of two questions each. It is shown
// and exposed before any test uses it.
struct Program : test::MainWindow
{
    Program()
    {
        app.bank.addCourse(u"M1"_s, u"计算机基础"_s);
        app.bank.addChapter(u"C1"_s, u"第一章"_s, u"M1"_s);
        // P1 takes an extra argument that C1 lacks. The exam tests open P1 through tP1, while the
        // practice tests open C1 through sC1.
        app.bank.addChapter(u"P1"_s, u"试卷一"_s, u"M1"_s, u"2"_s);
        for (const QString &chapter : {u"C1"_s, u"P1"_s}) {
            // Question ids are the chapter id plus q1 or q2, giving C1q1, C1q2, P1q1 and P1q2.
            // C1q1 is the question the note test attaches its note to.
            app.bank.addQuestion(chapter, chapter + u"q1"_s, u"1"_s, u"A"_s, 0.5);
            app.bank.addQuestion(chapter, chapter + u"q2"_s, u"3"_s, u"B"_s, 0.5);
        }
        showWindow();
        // QVERIFY inside a constructor returns only from the constructor. If the window is never
        // exposed, the failure is recorded but the test body still runs.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
};

// The key to the widget that has the keyboard focus, as a person types it.
void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The key goes to whichever widget has focus now, so its effect depends on the previous Tab or
    // shortcut. With no focus widget, the QVERIFY returns before any key is sent.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key(key), modifiers);
}

// Tabs until the control of that name has the focus; false when the whole
// chain went round without it.
bool tabTo(const QString &name)
{
    // The 200 presses bound the search, so a chain that never reaches the name ends instead of
    // looping. Focus is checked before each press, so a control that already has focus costs no
    // Tab at all.
    for (int i = 0; i < 200; ++i) {
        if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == name)
            return true;
        type(Qt::Key_Tab);
    }
    return false;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPanelNamesItsControlsAndTabsThroughThem()
    {
        Program program;
        check(program.window.get(), u"Panel2"_s);
        // Each speed button brings a panel to the front. The failure is labelled by
        // currentPanel(), so it names the panel actually shown rather than the button pressed.
        for (const char16_t *button : {u"SpeedButton2", u"SpeedButton5", u"SpeedButton3", u"SpeedButton4",
                                       u"SpeedButton6", u"SpeedButton9", u"SpeedButton7", u"SpeedButton10"}) {
            program.find<QToolButton>(QString::fromUtf16(button))->click();
            check(program.window.get(), program.window->currentPanel());
        }
        // The study plan's other tabs: the wrong-answer book, the exam.
        for (int tab : {1, 2}) {
            program.find<QTabWidget>(u"planTabs"_s)->setCurrentIndex(tab);
            check(program.window.get(), u"PlanPanel tab %1"_s.arg(tab));
        }
        program.find<QToolButton>(u"sC1"_s)->click();
        program.find<QToolButton>(u"SpeedButton3"_s)->click();
        program.find<QToolButton>(u"sC1"_s)->click();
        // The check runs after a chapter has been chosen. The chapter-dependent controls shown
        // then are covered in addition to the empty panel.
        check(program.window.get(), u"Panel6 with a chapter"_s);
        // The sets from the records: each option box, then the set's settings.
        for (const char16_t *button : {u"SpeedButton23", u"SpeedButton22", u"SpeedButton21"}) {
            // Each of these buttons changes what the records area shows, so each state is checked
            // separately.
            program.find<QToolButton>(QString::fromUtf16(button))->click();
            check(program.window.get(), u"Panel6 after "_s + QString::fromUtf16(button));
        }
    }

    void practiceAndExamWindowsNameTheirControls()
    {
        Program program;
        program.find<QToolButton>(u"SpeedButton3"_s)->click();
        program.find<QToolButton>(u"sC1"_s)->click();
        program.find<QPushButton>(u"sd1"_s)->click();
        // The practice window is only reached through the panel after sd1 has been clicked.
        practice::Tch_page *practice = program.window->findChild<practice::PracticePanel *>()->practiceWindow();
        check(practice, u"Tch_page"_s);
        // The chooser that SpeedButton10 brings up is checked in the same window, so controls that
        // only show in that state are covered too.
        practice->findChild<QToolButton *>(u"SpeedButton10"_s)->click();
        check(practice, u"Tch_page chooser"_s);
        program.app.messages.answers = {true, false};
        practice->close();

        program.find<QToolButton>(u"SpeedButton4"_s)->click();
        program.find<QToolButton>(u"tP1"_s)->click();
        program.find<QToolButton>(u"SpeedButton32"_s)->click();
        exam::Tex_page *exam = program.window->findChild<exam::ExamPanel *>()->examWindow();
        check(exam, u"Tex_page"_s);
        // Button5 switches the exam window to its list view, which is checked as a separate state.
        exam->findChild<QToolButton *>(u"Button5"_s)->click();
        check(exam, u"Tex_page list"_s);
        exam->findChild<QToolButton *>(u"Button3"_s)->click();
        // The calculator is looked up as a child of the exam window, so it is checked as its own
        // dialog, apart from the exam page.
        check(exam->findChild<QDialog *>(u"Calculator"_s), u"Calculator"_s);
        exam->close();
    }

    // The learner's layer: 笔记 and 报告问题 beside the analysis, the note
    // under it (reached by Tab and read as 我的笔记), the dialogs they open,
    // and the list of notes.
    void learnersLayerNamesItsControls()
    {
        Program program;
        // The note is stored for C1q1 before the practice opens, so the first question already has
        // a note when it shows.
        store::setNote(program.app.bank.db(), u"C1q1"_s, u"一条笔记"_s, QDateTime::currentDateTime());
        program.find<QToolButton>(u"SpeedButton3"_s)->click();
        program.find<QToolButton>(u"sC1"_s)->click();
        program.find<QPushButton>(u"sd1"_s)->click();
        practice::Tch_page *practice = program.window->findChild<practice::PracticePanel *>()->practiceWindow();
        // SpeedButton9 is clicked before the check, so the answer area that holds the note and its
        // buttons is visible.
        practice->findChild<QToolButton *>(u"SpeedButton9"_s)->click();
        check(practice, u"Tch_page with the answer"_s);
        auto *note = practice->findChild<QLabel *>(u"noteText"_s);
        // QLabel takes no focus by default, and offTheTabChain does not look at labels at all. A
        // note label missing from the chain would therefore pass check, which is why its
        // visibility and Tab focus are asserted here.
        QVERIFY(note->isVisibleTo(practice));
        QVERIFY(note->focusPolicy() & Qt::TabFocus);
        // The name is read through the accessibility interface, which is what a screen reader
        // gets. It is compared separately from the shown text on the next line.
        QCOMPARE(QAccessible::queryAccessibleInterface(note)->text(QAccessible::Name), u"我的笔记"_s);
        QCOMPARE(note->text(), u"一条笔记"_s);
        QStringList dialogs;
        // Each dialog handed to onDialog is shown, checked and recorded by object name. The
        // returned 0 equals QDialog::Rejected.
        program.app.messages.onDialog = [&dialogs](QDialog &dialog) {
            // show() must come first. unnamed stops at an invisible root, so a hidden dialog would
            // report no missing names at all.
            dialog.show();
            check(&dialog, dialog.objectName());
            dialogs.append(dialog.objectName());
            return 0;
        };
        practice->findChild<QToolButton *>(u"Button_note"_s)->click();
        practice->findChild<QToolButton *>(u"Button_report"_s)->click();
        program.app.messages.answers = {true, false};
        practice->close();
        program.find<QToolButton>(u"SpeedButton_notes"_s)->click();
        // The order confirms that each button opened its own dialog exactly once, and that the
        // notes list came last, after the practice was closed.
        QCOMPARE(dialogs, (QStringList{u"NoteDialog"_s, u"ReportDialog"_s, u"NotesWindow"_s}));
    }

    void loginWindowsNameTheirControls()
    {
        Program program;
        // Tm_config is built on the main window and lives on the stack, so it is destroyed when
        // the test ends.
        users::Tm_config settings(*program.window);
        settings.show();
        check(&settings, u"Tm_config"_s);
        // Disabled controls are exempt from the Tab check. So the controls this box enables are
        // only tested by the second check.
        settings.findChild<QCheckBox *>(u"CheckBox1"_s)->click(); // the boxes enabled
        check(&settings, u"Tm_config, login on"_s);
        users::Tuser_lo login(*program.window);
        login.show();
        check(&login, u"Tuser_lo"_s);
        auto *popup = new online::Tad_page(*program.window, {u"新题库已发布"_s, u"http://127.0.0.1:9/"_s});
        popup->show();
        check(popup, u"Tad_page"_s);
        popup->close();
    }

    void optionRulesHoldForEveryWayOfTicking_data()
    {
        QTest::addColumn<int>("way"); // 0 mouse, 1 key, 2 accessible toggle
        QTest::newRow("mouse") << 0;
        QTest::newRow("key") << 1;
        // Way 2 is the default branch of tick below, whatever the row is named.
        QTest::newRow("assistive toggle") << 2;
    }
    void optionRulesHoldForEveryWayOfTicking()
    {
        QFETCH(int, way);
        Program program;
        // tick drives one box by the row's way. Way 0 is a left click 8 pixels from its left edge
        // at mid-height. Way 1 is Space after giving it focus. Way 2 is the accessible toggle
        // action, with no mouse or key event.
        auto tick = [way](QWidget *window, const QString &box) {
            auto *check = window->findChild<QCheckBox *>(box);
            switch (way) {
            case 0:
                QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
                break;
            case 1:
                // setFocus only takes effect in the active window, which is why both windows are
                // awaited as active before any tick.
                check->setFocus();
                QTest::keyClick(check, Qt::Key_Space);
                break;
            default:
                // This is the path an assistive tool takes. The option rule must hold even though
                // no input event reaches the box.
                QAccessible::queryAccessibleInterface(check)->actionInterface()->doAction(
                    QAccessibleActionInterface::toggleAction());
            }
        };
        // Letters follow position in the list. For example, with boxes da1, db1, dc1 and only dc1
        // checked, the loop adds C at i equal to 2.
        auto ticked = [](QWidget *window, const QStringList &boxes) {
            QString letters;
            for (int i = 0; i < boxes.size(); ++i) {
                if (window->findChild<QCheckBox *>(boxes[i])->isChecked())
                    letters += QChar(char16_t(u'A' + i));
            }
            return letters;
        };
        const QStringList practiceBoxes = {u"da1"_s, u"db1"_s, u"dc1"_s, u"dd1"_s, u"de1"_s, u"df1"_s};
        program.find<QToolButton>(u"SpeedButton3"_s)->click();
        program.find<QToolButton>(u"sC1"_s)->click();
        program.find<QCheckBox>(u"CheckBox2"_s)->setChecked(false);
        program.find<QPushButton>(u"sd1"_s)->click();
        practice::Tch_page *practice = program.window->findChild<practice::PracticePanel *>()->practiceWindow();
        practice->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(practice));
        tick(practice, u"dc1"_s);
        tick(practice, u"da1"_s); // single choice: A replaces C
        // The result could hold up to six letters. Exactly A shows that dc1 was cleared, whichever
        // way it had been ticked.
        QCOMPARE(ticked(practice, practiceBoxes), u"A"_s);
        program.app.messages.answers = {true, false};
        practice->close();

        // The exam's option boxes start at cb2, so cb2 reads as A and cb3 as B.
        const QStringList examBoxes = {u"cb2"_s, u"cb3"_s, u"cb4"_s, u"cb5"_s, u"cb6"_s, u"cb7"_s};
        program.find<QToolButton>(u"SpeedButton4"_s)->click();
        program.find<QToolButton>(u"tP1"_s)->click();
        program.find<QToolButton>(u"SpeedButton32"_s)->click();
        exam::Tex_page *exam = program.window->findChild<exam::ExamPanel *>()->examWindow();
        exam->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(exam));
        exam->findChild<QToolButton *>(u"Button6"_s)->click(); // the true/false question
        tick(exam, u"cb2"_s);
        tick(exam, u"cb3"_s); // B replaces A
        QCOMPARE(ticked(exam, examBoxes), u"B"_s);
        exam->close();
    }

    void longStemsShowWholeWhereThereIsRoom()
    {
        // A reading passage of 400 characters before four short options.
        test::AppFixture app;
        app.bank.addCourse(u"M1"_s, u"申论"_s);
        app.bank.addChapter(u"C1"_s, u"阅读理解"_s, u"M1"_s);
        app.bank.addChapter(u"P1"_s, u"试卷一"_s, u"M1"_s, u"2"_s);
        // The sentence is 13 characters; repeated 33 times that gives 429. Adding the 9-character
        // question line gives 438 in all. Both the practice and the exam question use it.
        const QString passage = QString(u"阅读下面的材料,回答问题。"_s).repeated(33) + u"以下说法正确的是:"_s;
        app.bank.addQuestion(u"C1"_s, u"c1"_s, u"1"_s, u"A"_s, 0.5, passage);
        app.bank.addQuestion(u"P1"_s, u"p1"_s, u"1"_s, u"A"_s, 0.5, passage);
        shell::Tedu_main window(app.ctx);
        window.startUp();
        window.show();
        window.findChild<QToolButton *>(u"SpeedButton3"_s)->click();
        window.findChild<QToolButton *>(u"sC1"_s)->click();
        window.findChild<QPushButton *>(u"sd1"_s)->click();
        QWidget *practice = window.findChild<practice::PracticePanel *>()->practiceWindow();
        window.findChild<QToolButton *>(u"SpeedButton4"_s)->click();
        window.findChild<QToolButton *>(u"tP1"_s)->click();
        window.findChild<QToolButton *>(u"SpeedButton32"_s)->click();
        QWidget *exam = window.findChild<exam::ExamPanel *>()->examWindow();
        // Each window is paired with the name of its stem browser, so one loop tests both the same
        // way.
        const std::pair<QWidget *, const char16_t *> stems[] = {{practice, u"DBtext15"}, {exam, u"DBMemo1"}};
        for (const auto &[page, name] : stems) {
            // Both windows get the same 1024 by 768 room. The stem and all options must fit at
            // that size.
            page->setGeometry(0, 0, 1024, 768);
            QApplication::processEvents();
            // This runs a second time so that events posted while handling the resize are handled
            // too.
            QApplication::processEvents();
            auto *stem = page->findChild<QTextBrowser *>(QString::fromUtf16(name));
            // QTRY_VERIFY2 polls until its timeout, since the scroll bar may only disappear after
            // a later relayout. A failure names the stem.
            QTRY_VERIFY2(!stem->verticalScrollBar()->isVisible(), qPrintable(QString::fromUtf16(name)));
            // The stem must also be taller than 100 pixels, so a passage squeezed to a few lines
            // does not pass.
            QVERIFY(stem->height() > 100);
            // The options are all there below it, none cut off.
            auto *options = page->findChild<QScrollArea *>(u"ScrollBox1"_s);
            QTRY_VERIFY(!options->verticalScrollBar()->isVisible());
        }
        app.messages.answers = {true, false};
        practice->close();
        exam->close();
    }

    void aPracticeAndAnExamByKeyboardAlone()
    {
        Program program;
        // type() sends to the focus widget, and setFocus only works in the active window. So the
        // window is activated and awaited before it is focused.
        program.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program.window.get()));
        program.window->setFocus();

        // Practice: Ctrl+4 opens 章节练习; Tab to the chapter and to 开始练习.
        type(Qt::Key_4, Qt::ControlModifier);
        QCOMPARE(program.window->currentPanel(), u"Panel6"_s);
        QVERIFY(tabTo(u"sC1"_s));
        // Space presses the focused button, the way a keyboard user presses one. tabTo then
        // continues from there to sd1.
        type(Qt::Key_Space);
        QVERIFY(tabTo(u"sd1"_s));
        type(Qt::Key_Space);
        practice::Tch_page *practice = program.window->findChild<practice::PracticePanel *>()->practiceWindow();
        QVERIFY(practice);
        QVERIFY(QTest::qWaitForWindowActive(practice));
        // qWaitForWindowActive waits on the window system. QTRY_COMPARE then waits until the
        // application itself reports the practice active, so the keys below go to it.
        QTRY_COMPARE(QApplication::activeWindow(), practice);
        type(Qt::Key_A);
        type(Qt::Key_Right);
        // C1q1's answer is A and C1q2's is B. If A answers the first question and Right moves on
        // to the second, two right answers are recorded, which the p_true query below expects.
        type(Qt::Key_B);
        program.app.messages.answers = {true};
        type(Qt::Key_E, Qt::ControlModifier);
        test::flushDeletes();
        QVERIFY(program.find<QWidget>(u"GroupBox3"_s)->isVisible());
        // p_true is read back as text and compared as the string 2.
        QCOMPARE(program.app.bank.db().scalar(u"select p_true from page_total"_s).toString(), u"2"_s);

        // Exam: Ctrl+5 opens 模拟考场; Tab to the paper and to 开始考试.
        QTRY_COMPARE(QApplication::activeWindow(), program.window.get()); // back when the practice closed
        type(Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(program.window->currentPanel(), u"Panel9"_s);
        QVERIFY(tabTo(u"tP1"_s));
        type(Qt::Key_Space);
        // From the chosen paper, Tab must reach SpeedButton32, the button the mouse tests press to
        // open the exam.
        QVERIFY(tabTo(u"SpeedButton32"_s));
        type(Qt::Key_Space);
        exam::Tex_page *exam = program.window->findChild<exam::ExamPanel *>()->examWindow();
        QVERIFY(exam);
        QTRY_COMPARE(QApplication::activeWindow(), exam);
        type(Qt::Key_A);
        type(Qt::Key_N);
        type(Qt::Key_B);
        // P has to bring the first question back, since cb2 is read next as that question's A.
        type(Qt::Key_P);
        QCOMPARE(exam->findChild<QCheckBox *>(u"cb2"_s)->isChecked(), true); // the first kept its A
        program.app.messages.answers = {true, true};
        type(Qt::Key_E, Qt::ControlModifier); // 交卷 asks twice
        test::flushDeletes();
        QVERIFY(program.find<QWidget>(u"GroupBox23"_s)->isVisible());
        // Two rows in page_total: one written by the practice and one by the exam.
        QCOMPARE(program.app.bank.db().scalar(u"select count(*) from page_total"_s).toInt(), 2);
    }
};

CORVASSE_TEST_CLASS(AccessibilityTest)
#include "tst_accessibility.moc"
