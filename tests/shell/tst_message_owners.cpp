// Every message of the practice and exam windows belongs to the window that
// asks it, so that the window manager keeps that window in front; the main
// window's messages and modal windows belong to the main window. A real box
// is shown over its owner and gives the keyboard back when it closes.

#include "exam/exam_builder.h"
#include "exam/exam_panel.h"
#include "exam/exam_resume.h"
#include "exam/exam_scoring.h"
#include "exam/tex_page.h"
#include "message_windows.h"
#include "platform/database.h"
#include "platform/message_box_qt.h"
#include "practice/page_builder.h"
#include "practice/practice_panel.h"
#include "practice/tch_page.h"
#include "shell/tedu_main.h"
#include "support/app_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace corvasse;
using test::press;
using test::Windows;
using test::whenModalShows;

namespace {

enum class Asker { Main, Practice, Exam };

// One message: which window asks it, which window is in front when it comes
// (the main window: a timer's message, or work the main window started), what
// makes it come, and its text.
struct Case
{
    const char *name;
    Asker asker;
    bool mainInFront;
    std::function<void(Windows &, QWidget *asker)> act;
    QString text;
};

const QString busyText = QString::fromUtf16(platform::DbError::busyText);

const QList<Case> &cases()
{
    static const QList<Case> list = {
        {"practice: last question", Asker::Practice, false,
         [](Windows &, QWidget *page) {
             press(page, u"SpeedButton3"_s);
             press(page, u"SpeedButton3"_s);
             press(page, u"SpeedButton3"_s);
         },
         u"当前练习题是最后一题了...."_s},
        {"practice: first question", Asker::Practice, false,
         [](Windows &, QWidget *page) { press(page, u"SpeedButton2"_s); },
         u"当前练习题是第一题了...."_s},
        {"practice: end question", Asker::Practice, false,
         [](Windows &w, QWidget *page) {
             w.app.messages.answers = {false};
             press(page, u"SpeedButton5"_s);
         },
         u"确定进行结束练习吗?"_s},
        {"practice: closing question", Asker::Practice, false,
         [](Windows &w, QWidget *page) {
             w.app.messages.answers = {false};
             page->close();
         },
         u"确定退出,并进行提交汇总成绩吗?"_s},
        {"practice: closing question, a new practice started", Asker::Practice, true,
         [](Windows &w, QWidget *) {
             w.app.messages.answers = {false};
             w.startPractice();
         },
         u"确定退出,并进行提交汇总成绩吗?"_s},
        {"practice: end question, a new practice started", Asker::Practice, true,
         [](Windows &w, QWidget *) {
             w.app.messages.answers = {true, false};
             w.startPractice();
         },
         u"确定进行结束练习吗?"_s},
        {"practice: an answer not saved", Asker::Practice, false,
         [](Windows &w, QWidget *page) {
             press(page, u"da1"_s);
             w.lockBank();
             press(page, u"SpeedButton3"_s);
         },
         busyText},
        {"exam: first submit question", Asker::Exam, false,
         [](Windows &w, QWidget *page) {
             w.app.messages.answers = {false};
             press(page, u"Button1"_s);
         },
         exam::submitQuestion(2)},
        {"exam: second submit question", Asker::Exam, false,
         [](Windows &w, QWidget *page) {
             w.app.messages.answers = {true, false};
             press(page, u"Button1"_s);
         },
         QString::fromUtf16(exam::submitAgainText)},
        {"exam: forced submission", Asker::Exam, true,
         [](Windows &, QWidget *page) {
             for (int i = 0; i < 60; ++i)
                 static_cast<exam::Tex_page *>(page)->on_Timer1_timeout();
         },
         QString::fromUtf16(exam::forcedText)},
        {"exam: an answer not saved", Asker::Exam, false,
         [](Windows &w, QWidget *page) {
             press(page, u"cb2"_s);
             w.lockBank();
             press(page, u"Button6"_s);
         },
         busyText},
        {"exam: its clock not kept", Asker::Exam, true,
         [](Windows &w, QWidget *page) {
             w.lockBank();
             for (int i = 0; i < 30; ++i)
                 static_cast<exam::Tex_page *>(page)->on_Timer2_timeout();
         },
         busyText},
        {"main window: a practice of no questions", Asker::Main, false,
         [](Windows &w, QWidget *) {
             press(w.main.get(), u"SpeedButton3"_s);
             press(w.main.get(), u"sC1"_s);
             w.find<QSpinBox>(u"Edit1"_s)->setValue(0);
             w.find<QSpinBox>(u"Edit2"_s)->setValue(0);
             w.find<QSpinBox>(u"Edit9"_s)->setValue(0);
             press(w.main.get(), u"sd1"_s);
         },
         QString::fromUtf16(practice::allZeroText)},
        {"main window: an exam of no minutes", Asker::Main, false,
         [](Windows &w, QWidget *) {
             press(w.main.get(), u"SpeedButton4"_s);
             press(w.main.get(), u"tP1"_s);
             w.find<QLineEdit>(u"Edit11"_s)->setText(u"0"_s);
             press(w.main.get(), u"SpeedButton32"_s);
         },
         QString::fromUtf16(exam::badMinutesText)},
    };
    return list;
}

// Which of the windows a pointer is, without touching it (it may be gone).
QString whose(const QWidget *window, const Windows &w, const QWidget *practice, const QWidget *exam)
{
    if (!window)
        return u"no window"_s;
    if (window == w.main.get())
        return u"main window"_s;
    if (window == practice)
        return u"practice window"_s;
    if (window == exam)
        return u"exam window"_s;
    return u"another window"_s;
}

// A plain window with a line edit and a button, for the real boxes.
struct PlainWindow
{
    explicit PlainWindow(const QString &title)
    {
        window.setWindowTitle(title);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit = new QLineEdit(&window));
        layout->addWidget(button = new QPushButton(u"确定"_s, &window));
        window.resize(300, 120);
    }
    QWidget window;
    QLineEdit *edit;
    QPushButton *button;
};

} // namespace

class MessageOwnersTest : public QObject
{
    Q_OBJECT

private slots:
    // A table over the messages the windows show: each belongs to the
    // window that asks it, whichever window is in front when it comes.
    void eachMessageBelongsToTheWindowThatAsks_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < cases().size(); ++i)
            QTest::newRow(cases()[i].name) << i;
    }
    void eachMessageBelongsToTheWindowThatAsks()
    {
        QFETCH(int, index);
        const Case &c = cases()[index];
        Windows w;
        QWidget *practice = c.asker == Asker::Practice ? w.startPractice() : nullptr;
        QWidget *exam = c.asker == Asker::Exam ? w.startExam() : nullptr;
        QWidget *asker = practice ? practice : exam ? exam : w.main.get();
        QVERIFY(asker && asker->isVisible());
        QWidget *front = c.mainInFront ? w.main.get() : asker;
        front->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(front));
        w.app.messages.shown.clear();

        c.act(w, asker);

        QStringList seen;
        for (const test::FakeMessageBoxes::Shown &shown : std::as_const(w.app.messages.shown)) {
            seen.append(shown.text);
            if (shown.text == c.text) {
                QCOMPARE(whose(shown.owner, w, practice, exam), whose(asker, w, practice, exam));
                return;
            }
        }
        QFAIL(qPrintable(u"not shown: "_s + c.text + u"; shown: "_s + seen.join(u" | "_s)));
    }

    // The modal windows of the main window (the resume offer, the restore
    // list, the login) are its children, so that it stays in front of them.
    void modalWindowsBelongToTheMainWindow_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("resume offer") << u"ResumeDialog"_s;
        QTest::newRow("restore list") << u"RestoreDialog"_s;
        QTest::newRow("login") << u"Tuser_lo"_s;
    }
    void modalWindowsBelongToTheMainWindow()
    {
        QFETCH(QString, dialog);
        Windows w;
        if (dialog == u"ResumeDialog"_s) {
            const platform::Database &db = w.app.bank.db();
            exam::ExamClock clock;
            clock.pageId = exam::buildFixedExam(db, u"P1"_s, w.app.clock.now()).pageId;
            clock.pageTitle = u"模拟考试"_s;
            clock.minutesLeft = 10;
            exam::recordExamClock(db, clock);
        }
        // Made afresh: the login is asked while the main window starts.
        w.main.reset();
        w.app.ctx.db.reset();
        w.app.ctx.settings.user_logon = dialog == u"Tuser_lo"_s ? u"T"_s : u"F"_s;
        QList<const QWidget *> owners;
        QStringList kinds;
        w.app.messages.onDialog = [&](QDialog &shown) {
            kinds.append(QString::fromLatin1(shown.metaObject()->className()).section(u"::"_s, -1));
            owners.append(shown.parentWidget() ? shown.parentWidget()->window() : nullptr);
            return 0;
        };
        w.main = std::make_unique<shell::Tedu_main>(w.app.ctx);
        w.main->startUp();
        if (dialog != u"Tuser_lo"_s) {
            w.main->show();
            if (dialog == u"ResumeDialog"_s) {
                press(w.main.get(), u"SpeedButton4"_s);
            } else {
                press(w.main.get(), u"SpeedButton7"_s);
                press(w.main.get(), u"restoreRecords"_s);
            }
        }
        QVERIFY2(kinds.contains(dialog), qPrintable(kinds.join(u", "_s)));
        QCOMPARE(owners.value(kinds.indexOf(dialog)), w.main.get());
    }

    // A real box is shown over the window it belongs to; once it closes,
    // that window is the active one and the control that had the keyboard
    // there has it again.
    void aRealBoxSitsOverItsOwnerAndGivesTheKeyboardBack_data()
    {
        QTest::addColumn<bool>("nameTheAsker");
        QTest::addColumn<bool>("question");
        QTest::newRow("message, the active window asks") << false << false;
        QTest::newRow("question, the active window asks") << false << true;
        QTest::newRow("message, a window behind asks") << true << false;
        QTest::newRow("question, a window behind asks") << true << true;
    }
    void aRealBoxSitsOverItsOwnerAndGivesTheKeyboardBack()
    {
        QFETCH(bool, nameTheAsker);
        QFETCH(bool, question);
        PlainWindow behind(u"后面的窗口"_s);
        PlainWindow front(u"前面的窗口"_s);
        behind.window.show();
        behind.button->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&behind.window));
        front.window.show();
        front.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&front.window));
        front.button->setFocus();
        QCOMPARE(QApplication::focusWidget(), front.button);
        PlainWindow &asker = nameTheAsker ? behind : front;

        QPointer<QWidget> boxOwner;
        bool boxWasShown = false;
        whenModalShows([&](QWidget *box) {
            boxWasShown = true;
            boxOwner = box->parentWidget();
            // The learner moves the keyboard inside the box before closing it.
            auto *answer = static_cast<QMessageBox *>(box)->buttons().constLast();
            answer->setFocus();
            answer->click();
        });
        platform::QtMessageBoxes boxes;
        QWidget *named = nameTheAsker ? behind.edit : nullptr;
        if (question)
            boxes.confirm(u"确定吗?"_s, u"提示信息"_s, named);
        else
            boxes.inform(u"提示"_s, u"提示信息"_s, named);

        QVERIFY(boxWasShown);
        QCOMPARE(boxOwner.data(), &asker.window);
        QTRY_COMPARE(QApplication::activeWindow(), &asker.window);
        QTRY_COMPARE(QApplication::focusWidget(), asker.button);
    }
};

CORVASSE_TEST_CLASS(MessageOwnersTest)
#include "tst_message_owners.moc"
