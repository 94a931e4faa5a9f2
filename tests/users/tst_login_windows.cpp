/*
 * Drives the login dialog Tuser_lo and the login settings window Tm_config through their child
 * widgets, found by object name, on top of an AppFixture that opens a bank and owns main.ini. Each
 * test seeds user_logon rows or main.ini text, shows a window, then clicks buttons or types keys.
 * It then checks the dialog result, the messages recorded in app.messages, the stored row, and the
 * user_logon key read back from main.ini. Questions the windows ask are answered from
 * app.messages.answers, in order.
 */
#include "platform/database.h"
#include "platform/profile.h"
#include "support/app_fixture.h"
#include "support/test_main.h"
#include "users/login.h"
#include "store/password_hash.h"
#include "users/tm_config.h"
#include "users/tuser_lo.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace corvasse;

class LoginWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void loginRetriesUntilTheRightEntries()
    {
        test::AppFixture app;
        app.openBank();
        // The row holds a plain password, so the right entry later in this test is checked against
        // that plain text.
        app.ctx.db->exec(u"insert into user_logon values (?, ?)"_s, {u"学员"_s, u"pw"_s});
        users::Tuser_lo login(app.shell);
        login.setTitle(u"Corvasse"_s);
        login.show();
        auto *name = login.findChild<QLineEdit *>(u"Edit1"_s);
        auto *password = login.findChild<QLineEdit *>(u"Edit2"_s);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(login.findChild<QLabel *>(u"Label1"_s)->text(), u"Corvasse"_s);

        // Each wrong try, the quote injection included, must leave the dialog open and Rejected,
        // show the failure warning, and select the name so the learner can type over it.
        for (const QString &wrong : {u"PW"_s, u"' or '1'='1"_s}) {
            name->setText(u"学员"_s);
            password->setText(wrong);
            login.findChild<QToolButton *>(u"SpeedButton1"_s)->click();
            QVERIFY(login.isVisible());
            QCOMPARE(login.result(), int(QDialog::Rejected));
            QCOMPARE(app.messages.shown.last().text, QString::fromUtf16(users::loginFailedText));
            QCOMPARE(app.messages.shown.last().caption, u"警告信息"_s);
            QCOMPARE(name->selectedText(), u"学员"_s);
        }
        // The failure text must keep its line break sequence of CR LF followed by a bare LF.
        QVERIFY(app.messages.shown.last().text.contains(u"...\r\n\n如果"_s));

        password->setText(u"pw"_s);
        // Return in the password box submits the entries just as SpeedButton1 does.
        QTest::keyClick(password, Qt::Key_Return);
        QVERIFY(!login.isVisible());
        QCOMPARE(login.result(), int(QDialog::Accepted));
    }

    void cancelAsksAndNoKeepsTheWindow()
    {
        test::AppFixture app;
        app.openBank();
        users::Tuser_lo login(app.shell);
        login.show();
        // The answers are used in order: "no" to the question from SpeedButton2, which keeps the
        // window open, then "yes" to the same question from Escape, which closes it as Rejected.
        app.messages.answers = {false, true};
        login.findChild<QToolButton *>(u"SpeedButton2"_s)->click();
        QVERIFY(login.isVisible());
        QTest::keyClick(&login, Qt::Key_Escape); // Escape asks the same question
        QVERIFY(!login.isVisible());
        QCOMPARE(login.result(), int(QDialog::Rejected));
        QCOMPARE(app.messages.texts(),
                 (QStringList{u"确定退出程序吗..."_s, u"确定退出程序吗..."_s}));
    }

    void settingsWindowAppliesTheSwitchAndTheRow()
    {
        test::AppFixture app;
        app.openBank();
        // The switch starts off both in main.ini and in the settings the program read at start.
        app.writeIni("[config]\r\nuser_logon=F\r\n");
        app.ctx.settings.user_logon = u"F"_s;
        QPointer<users::Tm_config> window = new users::Tm_config(app.shell);
        window->show();
        auto *tick = window->findChild<QCheckBox *>(u"CheckBox1"_s);
        auto *name = window->findChild<QLineEdit *>(u"Edit1"_s);
        auto *password = window->findChild<QLineEdit *>(u"Edit2"_s);
        QVERIFY(!tick->isChecked());
        QVERIFY(!name->isEnabled());
        QCOMPARE(password->echoMode(), QLineEdit::Normal);

        tick->click();
        QVERIFY(name->isEnabled() && password->isEnabled());
        name->setText(u"学员"_s);
        password->setText(u"pa'ss"_s);
        window->findChild<QPushButton *>(u"Button2"_s)->click();
        // The blanks around the success text are part of it and must match exactly.
        QCOMPARE(app.messages.shown.last().text, u"            成功修改...             "_s);
        QCOMPARE(app.messages.shown.last().caption, u"信息提示"_s);
        QCOMPARE(platform::ProfileFile::load(app.ctx.iniPath()).read(u"config"_s, u"user_logon"_s),
                 u"T"_s);
        QVERIFY(users::checkLogin(*app.ctx.db, u"学员"_s, u"pa'ss"_s));
        QVERIFY(store::isPasswordHash(
            app.ctx.db->scalar(u"select user_pass from user_logon"_s).toString()));
        // Applying writes main.ini and the row but leaves the settings read at start as they were.
        QCOMPARE(app.ctx.settings.user_logon, u"F"_s); // takes effect at the next start

        // Switching off and applying rewrites only the switch in main.ini; the row stays, so the
        // same login still checks true.
        tick->click(); // off: boxes disabled, their text stays
        QVERIFY(!name->isEnabled());
        QCOMPARE(name->text(), u"学员"_s);
        window->findChild<QPushButton *>(u"Button2"_s)->click();
        QCOMPARE(platform::ProfileFile::load(app.ctx.iniPath()).read(u"config"_s, u"user_logon"_s),
                 u"F"_s);
        QVERIFY(users::checkLogin(*app.ctx.db, u"学员"_s, u"pa'ss"_s));

        window->findChild<QPushButton *>(u"Button1"_s)->click();
        // Pending deferred deletes are run here, so the QPointer is null only if closing the
        // window destroyed it.
        test::flushDeletes();
        QVERIFY(window.isNull()); // destroyed when closed
    }

    void settingsWindowNeverShowsNorRehashesTheStoredPassword()
    {
        test::AppFixture app;
        app.openBank();
        app.writeIni("[config]\r\nuser_logon=T\r\n");
        // The row is stored with a fresh hash before the window opens, and that hash is what the
        // later comparisons expect to survive.
        users::applyLoginSettings(*app.ctx.db, app.ctx.iniPath(), true, u"老用户"_s, u"旧密码"_s);
        const auto stored = [&] {
            return app.ctx.db->scalar(u"select user_pass from user_logon"_s).toString();
        };
        const QString hash = stored();
        // A lowercase "t" is not "F", so the switch must still show as on.
        app.ctx.settings.user_logon = u"t"_s; // anything but "F" shows the switch on
        users::Tm_config window(app.shell);
        window.show();
        auto *name = window.findChild<QLineEdit *>(u"Edit1"_s);
        auto *password = window.findChild<QLineEdit *>(u"Edit2"_s);
        auto *apply = window.findChild<QPushButton *>(u"Button2"_s);
        QVERIFY(window.findChild<QCheckBox *>(u"CheckBox1"_s)->isChecked());
        QCOMPARE(name->text(), u"老用户"_s);
        QVERIFY(name->isEnabled() && password->isEnabled());
        // The box shows neither the password nor its hash; it says one is set.
        QVERIFY(password->text().isEmpty());
        // A placeholder tells the user a password is set, without putting the password or its hash
        // into the box.
        QVERIFY(!password->placeholderText().isEmpty());

        // 应用 with the box untouched keeps the stored hash as it is.
        name->setText(u"新名字"_s);
        // Only the name changed here, so the stored hash must stay unchanged while the name is
        // replaced.
        apply->click();
        QCOMPARE(app.messages.shown.last().text, u"            成功修改...             "_s);
        QCOMPARE(stored(), hash);
        QVERIFY(users::checkLogin(*app.ctx.db, u"新名字"_s, u"旧密码"_s));

        // A typed password replaces it, and the box is emptied again.
        QTest::keyClicks(password, u"secret9"_s);
        apply->click();
        QVERIFY(password->text().isEmpty());
        QVERIFY(users::checkLogin(*app.ctx.db, u"新名字"_s, u"secret9"_s));
        QVERIFY(!users::checkLogin(*app.ctx.db, u"新名字"_s, u"旧密码"_s));
        const QString second = stored();
        // The box was emptied by the previous apply, so applying again must not be taken as a
        // request for an empty password.
        apply->click();
        QCOMPARE(stored(), second);

        // Typing and then emptying the box asks for an empty password.
        QTest::keyClick(password, Qt::Key_A);
        QTest::keyClick(password, Qt::Key_Backspace);
        apply->click();
        QVERIFY(users::checkLogin(*app.ctx.db, u"新名字"_s, QString()));
    }

    void settingsWindowShowsWhatMainIniHoldsNow()
    {
        // Switched off earlier in this run: the window shows it off, though
        // the program started with the login on, and 应用 keeps it off.
        test::AppFixture app;
        app.openBank();
        app.ctx.db->exec(u"insert into user_logon values (?, ?)"_s, {u"学员"_s, u"pw"_s});
        // The program started with the switch on, but main.ini now says off. The window must
        // follow main.ini.
        app.ctx.settings.user_logon = u"T"_s;
        app.writeIni("[config]\r\nuser_logon=F\r\n");
        users::Tm_config window(app.shell);
        window.show();
        QVERIFY(!window.findChild<QCheckBox *>(u"CheckBox1"_s)->isChecked());
        QVERIFY(!window.findChild<QLineEdit *>(u"Edit1"_s)->isEnabled());
        window.findChild<QPushButton *>(u"Button2"_s)->click();
        QCOMPARE(platform::ProfileFile::load(app.ctx.iniPath()).read(u"config"_s, u"user_logon"_s),
                 u"F"_s);
    }

    // The settings file cannot be written: marked read-only, or (for
    // everyone, root included) a folder in its place.
    void failedWriteShowsNoSuccess_data()
    {
        // With "folder" set, a folder sits at the main.ini path, so writing it as a file fails for
        // any user.
        QTest::addColumn<bool>("folder");
        QTest::newRow("marked read-only") << false;
        QTest::newRow("a folder in its place") << true;
    }
    void failedWriteShowsNoSuccess()
    {
        QFETCH(bool, folder);
        test::AppFixture app;
        app.openBank();
        app.ctx.db->exec(u"insert into user_logon values (?, ?)"_s, {u"老用户"_s, u"旧密码"_s});
        if (folder) {
            QVERIFY(QDir().mkpath(app.ctx.iniPath()));
        } else {
            app.writeIni("[config]\r\nuser_logon=F\r\n");
            QFile::setPermissions(app.ctx.iniPath(), QFileDevice::ReadOwner);
        }
        users::Tm_config window(app.shell);
        window.show();
        window.findChild<QCheckBox *>(u"CheckBox1"_s)->click();
        window.findChild<QPushButton *>(u"Button2"_s)->click();
        // Exactly one message is shown: the error naming main.ini, with no success text.
        QCOMPARE(app.messages.shown.size(), 1);
        QCOMPARE(app.messages.shown[0].caption, u"错误信息"_s);
        QVERIFY(app.messages.shown[0].text.contains(u"main.ini"_s));
        // The old plain row still lets the old user in, so the failed apply changed neither
        // main.ini nor the row.
        QVERIFY(users::checkLogin(*app.ctx.db, u"老用户"_s, u"旧密码"_s)); // the row as it was
    }
};

CORVASSE_TEST_CLASS(LoginWindowsTest)
#include "tst_login_windows.moc"
