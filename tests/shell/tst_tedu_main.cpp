// The main window driven through its named controls, with fakes for the
// display, the online test, the message boxes and the clock.

#include "platform/database.h"
#include "platform/log.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/status_bar.h"
#include "shell/tedu_main.h"
#include "shell/tflash.h"
#include "support/app_fixture.h"
#include "support/look_rows.h"
#include "support/shown_window.h"
#include "support/test_main.h"
#include "ui/bar_button.h"
#include "ui/controls.h"
#include "ui/skin.h"
#include "ui/style.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace corvasse;
using shell::Tedu_main;

namespace {

// Finds a timer by object name. findChild returns null when there is none, and the tests
// dereference the result straight away.
QTimer *timer(const Tedu_main &w, const QString &name)
{
    return w.findChild<QTimer *>(name);
}

// Panel 0 of sb1 holds the network text and panel 2 the update text, as the tests below read them.
QString status(const Tedu_main &w, int panel)
{
    return w.findChild<shell::StatusBar *>(u"sb1"_s)->panelText(panel);
}

// QVERIFY2 here returns only from this helper. The calling test records the failure and runs on to
// its next line.
void click(const Tedu_main &w, const QString &button)
{
    QToolButton *b = w.findChild<QToolButton *>(button);
    QVERIFY2(b, qPrintable(button));
    b->click();
}

// How many times a control is painted.
struct PaintCount final : QObject
{
    // The filter is installed on the widget itself, so only that widget's own events are counted,
    // not those of its children.
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for each Paint event. Returning false passes the event on, so the
        // widget still paints.
        count += event->type() == QEvent::Paint;
        return false;
    }
    int count = 0;
};

// Answers the login window when the main window runs it: fills the boxes
// and clicks a button.
void answerLogin(test::AppFixture &app, const QString &name, const QString &password,
                 const QString &button)
{
    // The lambda captures name, password and button by copy, so it still holds them when the main
    // window runs the dialog long after this call. Returning dialog.result() after the click lets
    // the clicked button's own accept or reject decide what the main window sees.
    app.messages.onDialog = [=](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(u"Edit1"_s)->setText(name);
        dialog.findChild<QLineEdit *>(u"Edit2"_s)->setText(password);
        dialog.findChild<QToolButton *>(button)->click();
        return dialog.result();
    };
}

} // namespace

class TeduMainTest : public QObject
{
    Q_OBJECT

private slots:
    // An empty portable folder makes opening the bank fail. user_logon is "T" to show that the
    // failure comes before any login: one error message, both timers idle, an empty status bar, no
    // welcome labels and no dialog run.
    void bankThatCannotBeOpenedStopsEverything()
    {
        test::AppFixture app;
        QTemporaryDir empty;
        app.ctx.services.files = store::Locations::portable(empty.path());
        app.ctx.settings.user_logon = u"T"_s;
        Tedu_main w(app.ctx);
        QVERIFY(!w.startUp());
        QCOMPARE(app.messages.shown.size(), 1);
        QCOMPARE(app.messages.shown[0].text, u"连接题库严重出错,请重新启动计算机再次尝试本程序......"_s);
        QCOMPARE(app.messages.shown[0].caption, u"错误警告提示"_s);
        QVERIFY(!timer(w, u"Timer1"_s)->isActive());
        QVERIFY(!timer(w, u"Timer2"_s)->isActive());
        QVERIFY(status(w, 0).isEmpty());
        QVERIFY(!w.findChild<QLabel *>(u"sla0"_s));
        QCOMPARE(app.messages.dialogsRun, 0); // no login asked
    }

    // The address "no" gives the online start without a page: texts and timers are set, no view is
    // made, and Panel2 stays in front.
    void onlineWithoutWelcomePage()
    {
        test::AppFixture app;
        app.ctx.settings.news_url = u"no"_s;
        Tedu_main w(app.ctx);
        QVERIFY(w.startUp());
        QCOMPARE(status(w, 0), u"已联网...."_s);
        QCOMPARE(status(w, 2), u"正在检查更新状态...."_s);
        QVERIFY(timer(w, u"Timer1"_s)->isActive());
        QVERIFY(timer(w, u"Timer2"_s)->isActive());
        QVERIFY(!w.welcomeView()); // navigates nowhere
        QCOMPARE(w.currentPanel(), u"Panel2"_s);
        QVERIFY(app.messages.shown.isEmpty());
    }

    // The view is only made once the window has painted. After the first paint it exists, is
    // visible and holds the configured address.
    void welcomePageOnceTheWindowIsUp()
    {
        test::AppFixture app;
        app.ctx.settings.news_url = u"http://127.0.0.1:9/welcome.htm"_s;
        Tedu_main w(app.ctx);
        QVERIFY(w.startUp());
        QVERIFY(!w.welcomeView()); // nothing of the web engine before the first paint
        QVERIFY(test::showUntilPainted(w));
        QVERIFY(w.welcomeView());
        QCOMPARE(w.welcomeView()->property("url").toUrl(), QUrl(u"http://127.0.0.1:9/welcome.htm"_s));
        QVERIFY(w.welcomeView()->isVisible());
    }

    // Offline starts nothing even with an address set: the offline text, an empty update panel,
    // both timers idle and no view.
    void offlineStartsNothing()
    {
        test::AppFixture app;
        app.online.online = false;
        app.ctx.settings.news_url = u"http://127.0.0.1:9/"_s;
        Tedu_main w(app.ctx);
        QVERIFY(w.startUp());
        QCOMPARE(status(w, 0), QString::fromUtf16(shell::offlineText));
        QVERIFY(status(w, 2).isEmpty());
        QVERIFY(!timer(w, u"Timer1"_s)->isActive());
        QVERIFY(!timer(w, u"Timer2"_s)->isActive());
        QVERIFY(!w.welcomeView());
    }

    // The slots are called directly, so no real timer interval is waited for. Timer2 emits
    // updateCheckDue once and stops itself. Timer1 counts its ticks: the first five emit nothing
    // and leave it running, and the sixth emits noticeDue and stops it.
    void timersTickOnceForTheirWork()
    {
        test::AppFixture app;
        Tedu_main w(app.ctx);
        QVERIFY(w.startUp());
        QSignalSpy notices(&w, &Tedu_main::noticeDue);
        QSignalSpy updates(&w, &Tedu_main::updateCheckDue);
        w.on_Timer2_timeout();
        QCOMPARE(updates.size(), 1);
        QVERIFY(!timer(w, u"Timer2"_s)->isActive());
        for (int tick = 1; tick <= 5; ++tick)
            w.on_Timer1_timeout();
        QCOMPARE(notices.size(), 0);
        QVERIFY(timer(w, u"Timer1"_s)->isActive());
        w.on_Timer1_timeout(); // the sixth
        QCOMPARE(notices.size(), 1);
        QVERIFY(!timer(w, u"Timer1"_s)->isActive());
    }

    void welcomeLabelsFromSoftText()
    {
        test::AppFixture app;
        const QStringList texts = {u"欢迎使用"_s, u"第一步"_s, u"第二步"_s};
        // Row i has left 40+i and top 360+40i, so the labels are expected at (40,360), (41,400)
        // and (42,440).
        for (int i = 0; i < texts.size(); ++i)
            app.bank.db().exec(u"insert into soft_text values (?, ?, ?)"_s, {texts[i], 40 + i, 360 + 40 * i});
        Tedu_main w(app.ctx);
        QVERIFY(w.startUp());
        QWidget *panel2 = w.panel(u"Panel2"_s);
        for (int i = 0; i < texts.size(); ++i) {
            auto *label = panel2->findChild<QLabel *>(u"sla%1"_s.arg(i));
            QVERIFY(label);
            QCOMPARE(label->text(), texts[i]);
            QCOMPARE(label->pos(), QPoint(40 + i, 360 + 40 * i));
        }
        // Three rows give exactly three labels, and no sla3 is made.
        QVERIFY(!panel2->findChild<QLabel *>(u"sla3"_s));
    }

    void loginAskedOnlyForExactlyT_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("asked");
        QTest::newRow("T") << u"T"_s << true;
        QTest::newRow("t") << u"t"_s << false;
        QTest::newRow("True") << u"True"_s << false;
    }
    // The fake login is answered in every row. Only a row whose setting asks for a login runs it,
    // and dialogsRun counts that run.
    void loginAskedOnlyForExactlyT()
    {
        QFETCH(QString, setting);
        QFETCH(bool, asked);
        test::AppFixture app;
        app.bank.db().exec(u"insert into user_logon values (?, ?)"_s, {u"学员"_s, u"pw"_s});
        app.ctx.settings.user_logon = setting;
        Tedu_main w(app.ctx);
        answerLogin(app, u"学员"_s, u"pw"_s, u"SpeedButton1"_s);
        QVERIFY(w.startUp());
        QCOMPARE(app.messages.dialogsRun == 1, asked);
    }

    void timersStartOnlyAfterTheLogin()
    {
        test::AppFixture app;
        app.bank.db().exec(u"insert into user_logon values (?, ?)"_s, {u"学员"_s, u"pw"_s});
        app.ctx.settings.user_logon = u"T"_s;
        Tedu_main w(app.ctx);
        answerLogin(app, u"学员"_s, u"pw"_s, u"SpeedButton1"_s);
        bool timersDuringLogin = true;
        // The init-capture copies the answerLogin lambda before onDialog is replaced. Without it
        // the new lambda would call itself. timersDuringLogin starts true, so the check below
        // passes only if the dialog really ran and saw both timers idle.
        app.messages.onDialog = [&, answer = app.messages.onDialog](QDialog &dialog) {
            timersDuringLogin = timer(w, u"Timer1"_s)->isActive() || timer(w, u"Timer2"_s)->isActive();
            return answer(dialog);
        };
        QVERIFY(w.startUp());
        QVERIFY(!timersDuringLogin);
        QVERIFY(timer(w, u"Timer1"_s)->isActive());
        QVERIFY(timer(w, u"Timer2"_s)->isActive());
    }

    void cancelledLoginEndsTheStart()
    {
        test::AppFixture app;
        app.ctx.settings.user_logon = u"T"_s;
        // The queued true answers the exit question that cancelling the login raises. Its text and
        // caption are checked as the last message shown.
        app.messages.answers = {true};
        Tedu_main w(app.ctx);
        answerLogin(app, QString(), QString(), u"SpeedButton2"_s);
        QVERIFY(!w.startUp());
        QCOMPARE(app.messages.shown.last().text, u"确定退出程序吗..."_s);
        QCOMPARE(app.messages.shown.last().caption, u"提示信息"_s);
    }

    void navigationBringsEachPanelToTheFront_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("panel");
        // Each row is named by the button's caption and pairs the button with the panel it must
        // bring to the front.
        QTest::newRow("操作演示") << u"SpeedButton2"_s << u"Panel14"_s;
        QTest::newRow("网络课程") << u"SpeedButton5"_s << u"Panel11"_s;
        QTest::newRow("章节练习") << u"SpeedButton3"_s << u"Panel6"_s;
        QTest::newRow("模拟考场") << u"SpeedButton4"_s << u"Panel9"_s;
        QTest::newRow("考试指南") << u"SpeedButton6"_s << u"Panel10"_s;
        QTest::newRow("学习进阶") << u"SpeedButton9"_s << u"Panel8"_s;
        QTest::newRow("帮助中心") << u"SpeedButton7"_s << u"Panel13"_s;
        QTest::newRow("学习计划") << u"SpeedButton10"_s << u"PlanPanel"_s;
    }
    void navigationBringsEachPanelToTheFront()
    {
        QFETCH(QString, button);
        QFETCH(QString, panel);
        test::AppFixture app;
        // One course with one chapter is put in the bank before the window starts.
        app.bank.addCourse(u"M1"_s, u"计算机基础"_s);
        app.bank.addChapter(u"C1"_s, u"第一章"_s, u"M1"_s);
        Tedu_main w(app.ctx);
        QVERIFY(w.startUp());
        w.show();
        click(w, button);
        QCOMPARE(w.currentPanel(), panel);
        QVERIFY(w.panel(panel)->isVisible());
        QVERIFY(!w.panel(u"Panel2"_s)->isVisible());
        // The "current" property moves to the clicked button and leaves SpeedButton1, which was
        // current at start.
        QVERIFY(w.findChild<QToolButton *>(button)->property("current").toBool());
        QVERIFY(!w.findChild<QToolButton *>(u"SpeedButton1"_s)->property("current").toBool());
    }

    void questionBoardNeedsNetworkAndAnAddress()
    {
        test::AppFixture app;
        app.online.online = false;
        Tedu_main w(app.ctx);
        QVERIFY(w.startUp());
        click(w, u"SpeedButton8"_s);
        QCOMPARE(app.messages.texts(), QStringList{u"当前没有联网,无法进行互联网帮助....."_s});
        QVERIFY(!w.welcomeView());
    }

    void maximiseRebuildsOnlyTheSetupPanels()
    {
        test::AppFixture app;
        app.bank.addCourse(u"M1"_s, u"计算机基础"_s);
        app.bank.addChapter(u"C1"_s, u"第一章"_s, u"M1"_s);
        Tedu_main w(app.ctx);
        QVERIFY(w.startUp());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // SpeedButton46 toggles maximise. With Panel6 in front, the first toggle rebuilds it and
        // emits panelOpened once, with the name Panel6.
        click(w, u"SpeedButton3"_s);
        QSignalSpy opened(&w, &Tedu_main::panelOpened);
        click(w, u"SpeedButton46"_s);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0][0].toString(), u"Panel6"_s);

        click(w, u"SpeedButton9"_s); // history panel in front
        opened.clear();
        click(w, u"SpeedButton46"_s); // back to normal size
        // With the history panel Panel8 in front, toggling back emits nothing and Panel8 stays in
        // front.
        QCOMPARE(opened.size(), 0);
        QCOMPARE(w.currentPanel(), u"Panel8"_s);
        // The design's size, as far as the screen holds it.
        QTRY_COMPARE(w.size(), QSize(994, 721).boundedTo(w.screen()->availableGeometry().size()));
        QWidget *titleBar = w.findChild<QWidget *>(u"Panel4"_s);
        // The three buttons are laid out from the title bar's right edge in steps of 57 after a
        // margin of 5. For a title bar 994 wide that gives x values of 932, 875 and 818.
        QTRY_COMPARE(w.findChild<QToolButton *>(u"SpeedButton11"_s)->x(), titleBar->width() - 57 - 5);
        QCOMPARE(w.findChild<QToolButton *>(u"SpeedButton46"_s)->x(), titleBar->width() - 2 * 57 - 5);
        QCOMPARE(w.findChild<QToolButton *>(u"SpeedButton12"_s)->x(), titleBar->width() - 3 * 57 - 5);
        QCOMPARE(w.findChild<QLabel *>(u"Label3"_s)->width(), w.panel(u"Panel2"_s)->width());
    }

    // 设置 from the help centre's column and from the keyboard: it shows the
    // size and look main.ini holds and stores what the learner chose there,
    // for the next start; 取消 stores nothing.
    void settingsWindowStoresSizeAndLook()
    {
        test::AppFixture app;
        // main.ini holds a size of 125 and no look, so the dialog is expected to show "125%" with
        // the default look.
        app.writeIni("[config]\nui_size=125\n");
        Tedu_main w(app.ctx);
        QVERIFY(w.startUp());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList shownAs;
        bool accept = true;
        app.messages.onDialog = [&](QDialog &dialog) {
            auto *size = dialog.findChild<QComboBox *>(u"uiSize"_s);
            auto *look = dialog.findChild<QComboBox *>(u"uiLook"_s);
            shownAs.append(size->currentText() + u' ' + look->currentText());
            size->setCurrentIndex(size->findText(u"175%"_s));
            look->setCurrentIndex(look->findText(u"高对比度"_s));
            // The same handler serves both openings. Each time it records what the dialog shows
            // and picks 175% with high contrast; accept decides whether the choice is stored.
            return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        click(w, u"SpeedButton7"_s);
        click(w, u"SpeedButton_settings"_s);
        QCOMPARE(shownAs, QStringList{u"125% 默认"_s});
        // The accepted choice is read back from main.ini as ui_size 175 and the HighContrast look.
        const shell::Settings stored = shell::readSettings(app.ctx.iniPath(), QDate(2026, 1, 1));
        QCOMPARE(stored.ui_size, 175);
        QCOMPARE(stored.ui_look, ui::Look::HighContrast);

        // main.ini is rewritten with a dark look and no size. The second opening must show 100%
        // for the missing size together with the dark look.
        app.writeIni("[config]\nui_look=dark\n");
        accept = false;
        w.activateWindow();
        // The shortcut is only delivered to the active window, so the test waits for activation
        // before pressing Ctrl+Comma.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_Comma, Qt::ControlModifier);
        QCOMPARE(shownAs.size(), 2);
        QCOMPARE(shownAs.last(), u"100% 深色"_s);
        // The rejected dialog leaves main.ini as it was rewritten: still dark, with a size of 100.
        QCOMPARE(shell::readComfort(app.ctx.iniPath(), QString()).look, ui::Look::Dark);
        QCOMPARE(shell::readComfort(app.ctx.iniPath(), QString()).size, 100);
    }

    void busyBoxesCountAsTheFrontPanel()
    {
        test::AppFixture app;
        Tedu_main w(app.ctx);
        QVERIFY(w.startUp());
        w.show();
        // A busy box counts as the front panel and shows its Animate2 with it.
        w.showBusyBox(u"Panel7"_s);
        QCOMPARE(w.currentPanel(), u"Panel7"_s);
        QVERIFY(w.panel(u"Panel7"_s)->isVisible());
        QVERIFY(w.findChild<QWidget *>(u"Animate2"_s)->isVisible());
        // An error in a handler hides the busy box and is shown briefly in
        // Chinese; the engine's text and the statement go to the log only.
        QTemporaryDir logFolder;
        const QString log = logFolder.filePath(u"corvasse.log"_s);
        platform::setLogFile(log);
        // guard returns false when the handler throws. The statement is run through the fixture's
        // bank, so the failing query is a real database error.
        QVERIFY(!w.guard([&] { app.bank.db().query(u"select * from missing_table"_s); }));
        // Logging is switched off before the temporary folder is removed at the end of the test.
        platform::setLogFile(QString());
        QVERIFY(!w.panel(u"Panel7"_s)->isVisible());
        QCOMPARE(w.currentPanel(), u"Panel2"_s); // hidden, the panel behind it is in front again
        QCOMPARE(app.messages.shown.size(), 1);
        QCOMPARE(app.messages.shown[0].text, QString::fromUtf16(platform::DbError::notSavedText));
        QCOMPARE(app.messages.shown[0].caption, u"错误信息"_s);
        QFile logged(log);
        QVERIFY(logged.open(QIODevice::ReadOnly));
        QVERIFY(logged.readAll().contains("select * from missing_table"));

        // Any other exception ends the handler the same way.
        w.showBusyBox(u"Panel3"_s);
        // A plain std::runtime_error also returns false, hides the busy box and shows the generic
        // internal-error text.
        QVERIFY(!w.guard([] { throw std::runtime_error("boom"); }));
        QVERIFY(!w.panel(u"Panel3"_s)->isVisible());
        QCOMPARE(app.messages.shown.last().text, u"程序内部错误,本次操作没有完成。"_s);
        // A handler that throws nothing returns true and adds no message, so the count stays at
        // two.
        QVERIFY(w.guard([] {}));
        QCOMPARE(app.messages.shown.size(), 2);
    }

    void screenRestoredWhenTheWindowGoes()
    {
        test::AppFixture app;
        // A 1280x720 display is below the 1024x768 mark in height, so the start switches it.
        app.display = test::FakeDisplay(QSize(1280, 720));
        {
            Tedu_main w(app.ctx);
            QVERIFY(w.startUp());
            QCOMPARE(app.display.switches, QList<QSize>{QSize(1024, 768)});
        }
        QCOMPARE(app.display.switches, (QList<QSize>{QSize(1024, 768), QSize(1280, 720)}));
    }

    // The splash and the main window's first screen are drawn without the
    // style sheet, which is read once the window is up: the sheet changes
    // nothing of what they show, in any look.
    void firstScreenLooksTheSameBeforeTheStyleSheet_data()
    {
        test::addLookRows();
    }
    void firstScreenLooksTheSameBeforeTheStyleSheet()
    {
        QFETCH(int, look);
        // The guard reinstalls the look that was current when the test began, even if the test
        // fails, so later tests keep their style.
        const auto restore =
            qScopeGuard([before = ui::palette::currentLook] { ui::installStyle(before); });
        // With WhenNeeded no style sheet is applied yet, which the empty-sheet check below relies
        // on.
        ui::installStyle(ui::Look(look), ui::StyleSheet::WhenNeeded);
        test::AppFixture app;
        // The start pictures and the splash picture are supplied so that both screens draw their
        // images, and those images are part of the comparison.
        app.addPictures(Tedu_main::startPictures() << shell::Tflash::picture);
        shell::Tflash splash{ui::Skin(app.ctx.services.files.shippedFolder())};
        splash.setProgress(u"请稍等,正在启动程序..."_s);
        Tedu_main w(app.ctx);
        QVERIFY(w.startUp());
        QVERIFY(test::showUntilPainted(w));
        // Marking a button current brings its current look into the images being compared.
        w.findChild<ui::BarButton *>(u"SpeedButton3"_s)->setCurrent(true);
        const QImage splashBefore = splash.grab().toImage();
        const QImage windowBefore = w.grab().toImage();
        QVERIFY(qApp->styleSheet().isEmpty()); // nothing on the first screen called for it

        ui::installStyleSheet();
        QVERIFY(!qApp->styleSheet().isEmpty());
        QCOMPARE(splash.grab().toImage(), splashBefore);
        QCOMPARE(w.grab().toImage(), windowBefore);
    }

    // No event is handled while the main window is built: each progress
    // line of the splash is on screen once it is set, and the rest of the
    // splash is painted once, not again with each line.
    void splashShowsEachProgressLineAtOnce()
    {
        test::AppFixture app;
        app.addPictures({shell::Tflash::picture});
        shell::Tflash splash{ui::Skin(app.ctx.services.files.shippedFolder())};
        auto *title = splash.findChild<QLabel *>(u"Label1"_s);
        QVERIFY(title);
        PaintCount titlePaints(title);
        const auto onScreen = [&splash] {
            // Grabs what the platform actually shows for the splash window. When it equals what
            // the widget renders, the progress line has reached the screen without any event loop
            // running.
            return splash.screen()->grabWindow(splash.winId()).toImage();
        };
        splash.show();
        splash.setProgress(u"请稍等,程序正在构建环境需求...."_s);
        // Showing the splash and its first line paint the title exactly once.
        QCOMPARE(titlePaints.count, 1);
        QCOMPARE(onScreen(), splash.grab().toImage());

        titlePaints.count = 0;
        splash.setProgress(u"请稍等,正在初始化数据及调整屏幕尺寸...."_s);
        // A later progress line repaints only itself and leaves the title unpainted.
        QCOMPARE(titlePaints.count, 0);
        QCOMPARE(onScreen(), splash.grab().toImage());
    }

    // A window manager puts a window on screen in its own time: the wait for
    // it ends when the window is there, or after the longest wait when it
    // does not come; a hidden window is not waited for.
    void waitUntilOnScreen()
    {
        // Shown: on screen once the platform's events have been handled.
        QWidget shown;
        shown.resize(200, 100);
        shown.show();
        // Right after show the platform has not yet handled the window's events, so the window is
        // not yet exposed.
        QVERIFY(!shown.windowHandle()->isExposed());
        QVERIFY(ui::waitUntilExposed(&shown, std::chrono::seconds(20)));
        QVERIFY(shown.windowHandle()->isExposed());

        // Shown, but never on screen: given up after the longest wait.
        QWidget never;
        // This attribute gives a widget that is visible and has a window handle but never reaches
        // the screen, so only the 50 ms limit can end the wait.
        never.setAttribute(Qt::WA_DontShowOnScreen);
        never.show();
        QVERIFY(never.isVisible() && never.windowHandle());
        QVERIFY(!ui::waitUntilExposed(&never, std::chrono::milliseconds(50)));

        QWidget hidden;
        // winId() creates a native window without showing it. Even with a 20 second limit the wait
        // must report false for it.
        hidden.winId();
        QVERIFY(!ui::waitUntilExposed(&hidden, std::chrono::seconds(20)));
    }

    void coloursFromTheSettings()
    {
        test::AppFixture app;
        // Both colours are set before the window is built, and no startUp is needed for them to
        // apply. "255" is read as red, so the value's low byte holds red; "$00FF00" is read as
        // green.
        app.ctx.settings.program_frame = u"255"_s;
        app.ctx.settings.static_bar_color = u"$00FF00"_s;
        Tedu_main w(app.ctx);
        QCOMPARE(w.findChild<QWidget *>(u"back_border"_s)->palette().color(QPalette::Window), QColor(Qt::red));
        QCOMPARE(w.findChild<shell::StatusBar *>(u"sb1"_s)->color(), QColor(Qt::green));
    }
};

CORVASSE_TEST_CLASS(TeduMainTest)
#include "tst_tedu_main.moc"
