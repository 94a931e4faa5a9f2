#include "platform/database.h"
#include "platform/profile.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"
#include "users/login.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {
void addUser(const test::FixtureBank &bank, const QString &name, const QString &password)
{
    bank.db().exec(u"insert into user_logon values (?, ?)"_s, {name, password});
}

int userRows(const test::FixtureBank &bank)
{
    return bank.db().scalar(u"select count(*) from user_logon"_s).toInt();
}
} // namespace

class LoginTest : public QObject
{
    Q_OBJECT

private slots:
    void checksExactlyOneMatchingRow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("passes");
        QTest::newRow("stored name and password") << u"学员"_s << u"p'w"_s << true;
        QTest::newRow("other password") << u"学员"_s << u"pw"_s << false;
        QTest::newRow("case matters") << u"学员"_s << u"P'W"_s << false;
        QTest::newRow("trailing blank") << u"学员 "_s << u"p'w"_s << false;
        QTest::newRow("quote injection in password") << u"学员"_s << u"' or '1'='1"_s << false;
        QTest::newRow("quote injection in name") << u"' or 1=1 --"_s << QString() << false;
        QTest::newRow("unknown user") << u"别人"_s << u"p'w"_s << false;
    }
    void checksExactlyOneMatchingRow()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, passes);
        test::FixtureBank bank;
        addUser(bank, u"学员"_s, u"p'w"_s);
        QCOMPARE(users::checkLogin(bank.db(), name, password), passes);
    }

    void twoMatchingRowsAreRefused()
    {
        test::FixtureBank bank;
        addUser(bank, u"a"_s, u"b"_s);
        addUser(bank, u"a"_s, u"b"_s);
        QVERIFY(!users::checkLogin(bank.db(), u"a"_s, u"b"_s));
    }

    void switchingOnStoresTheFirstRow()
    {
        test::FixtureBank bank;
        const QString ini = QDir(bank.folder()).filePath(u"main.ini"_s);
        users::applyLoginSettings(bank.db(), ini, true, QString(), QString());
        QCOMPARE(platform::ProfileFile::load(ini).read(u"config"_s, u"user_logon"_s), u"T"_s);
        QCOMPARE(userRows(bank), 1);
        // Empty name and password are stored and then accepted.
        QVERIFY(users::checkLogin(bank.db(), QString(), QString()));

        addUser(bank, u"second"_s, u"row"_s);
        users::applyLoginSettings(bank.db(), ini, true, u"学员"_s, u"新密码"_s);
        QCOMPARE(userRows(bank), 2);
        QCOMPARE(users::firstLogin(bank.db()).name, u"学员"_s);
        QCOMPARE(users::firstLogin(bank.db()).password, u"新密码"_s);

        // Switching off keeps the row.
        users::applyLoginSettings(bank.db(), ini, false, u"ignored"_s, u"ignored"_s);
        QCOMPARE(platform::ProfileFile::load(ini).read(u"config"_s, u"user_logon"_s), u"F"_s);
        QCOMPARE(users::firstLogin(bank.db()).name, u"学员"_s);
    }

    void unwritableSettingsFileFailsWithoutSwitching()
    {
        test::FixtureBank bank;
        addUser(bank, u"老用户"_s, u"旧密码"_s);
        const QString ini = QDir(bank.folder()).filePath(u"main.ini"_s);
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[config]\r\nuser_logon=F\r\n");
        file.close();
        QFile::setPermissions(ini, QFileDevice::ReadOwner);
        QVERIFY_THROWS_EXCEPTION(platform::ProfileError,
                                 users::applyLoginSettings(bank.db(), ini, true, u"a"_s, u"b"_s));
        QCOMPARE(platform::ProfileFile::load(ini).read(u"config"_s, u"user_logon"_s), u"F"_s);
        // Neither half happened: the stored login is the old one.
        QCOMPARE(userRows(bank), 1);
        QVERIFY(users::checkLogin(bank.db(), u"老用户"_s, u"旧密码"_s));
        QVERIFY(!users::checkLogin(bank.db(), u"a"_s, u"b"_s));
    }

    void switchShownOnForAnythingButF_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("on");
        QTest::newRow("T") << u"T"_s << true;
        QTest::newRow("t") << u"t"_s << true;
        QTest::newRow("F") << u"F"_s << false;
        QTest::newRow("f") << u"f"_s << true;
    }
    void switchShownOnForAnythingButF()
    {
        QFETCH(QString, value);
        QFETCH(bool, on);
        QCOMPARE(users::loginSwitchShownOn(value), on);
    }
};

CORVASSE_TEST_CLASS(LoginTest)
#include "tst_login.moc"
