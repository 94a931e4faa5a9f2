#include "platform/database.h"
#include "platform/profile.h"
#include "support/files.h"
#include "support/fixture_bank.h"
#include "support/hostile_text.h"
#include "support/test_main.h"
#include "users/login.h"
#include "store/password_hash.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {
// A row as an older version of the program left it: the password in plain.
void addPlainUser(const test::FixtureBank &bank, const QString &name, const QString &password)
{
    bank.db().exec(u"insert into user_logon values (?, ?)"_s, {name, password});
}

// A row with a hash of the earlier form (cheap, so the tests run quickly).
void addHashedUser(const test::FixtureBank &bank, const QString &name, const QString &password)
{
    bank.db().exec(u"insert into user_logon values (?, ?)"_s,
                   {name, store::pbkdf2PasswordHash(password, 1000)});
}

int userRows(const test::FixtureBank &bank)
{
    return bank.db().scalar(u"select count(*) from user_logon"_s).toInt();
}

QStringList storedPasswords(const test::FixtureBank &bank)
{
    QStringList texts;
    const platform::RowSet rows =
        bank.db().query(u"select user_pass from user_logon order by rowid"_s);
    for (const QVariantList &row : rows.rows())
        texts.append(row[0].toString());
    return texts;
}

// Moves everything in the write-ahead log into the bank file and empties the
// log, as closing the program does.
void checkpoint(const test::FixtureBank &bank)
{
    bank.db().exec(u"pragma wal_checkpoint(TRUNCATE)"_s);
}

// Every byte the bank keeps on disk: the file and its write-ahead log.
QByteArray bankBytes(const test::FixtureBank &bank)
{
    QByteArray bytes;
    for (const QString &suffix : {QString(), u"-wal"_s}) {
        QFile file(bank.path() + suffix);
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll();
    }
    return bytes;
}

bool bankHolds(const test::FixtureBank &bank, const QString &text)
{
    const QByteArray bytes = bankBytes(bank);
    const QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes.contains(text.toUtf8()) || bytes.contains(utf16);
}
} // namespace

class LoginTest : public QObject
{
    Q_OBJECT

private slots:
    void hashTextsVerifyOnlyTheirPassword()
    {
        const QString hash = store::hashPassword(u"密码 pw'1"_s);
        QVERIFY2(hash.startsWith(u"$argon2id$v=19$m=65536,t=4,p=1$"_s), qPrintable(hash));
        QVERIFY(!store::passwordNeedsRehash(hash));
        QVERIFY(store::isPasswordHash(hash));
        QVERIFY(store::verifyPassword(u"密码 pw'1"_s, hash));
        QVERIFY(!store::verifyPassword(u"密码 pw'2"_s, hash));
        QVERIFY(!store::verifyPassword(QString(), hash));
        // A fresh salt every time: equal passwords do not give equal texts.
        QVERIFY(store::hashPassword(u"密码 pw'1"_s) != hash);
        // The costs are read from the text, so older and newer settings and
        // the earlier form verify side by side; all but today's are replaced.
        const QString older = store::pbkdf2PasswordHash(u"x"_s, 7);
        QVERIFY(store::verifyPassword(u"x"_s, older));
        QVERIFY(store::passwordNeedsRehash(older));
        const QString cheaper = u"$argon2id$v=19$m=8192,t=1,p=1$DLKcFwMK7cGV8Ui27e2mLA$"
                                u"O7LIHgT3p6ozHh/4B64bUT3+FF886kTWVwBpwZyVauw"_s;
        QVERIFY(store::verifyPassword(u"x"_s, cheaper));
        QVERIFY(store::passwordNeedsRehash(cheaper));
        QVERIFY(!store::passwordNeedsRehash(hash));
    }

    // Texts made by other implementations of the same derivations verify:
    // the RFC 7914 vectors, a Chinese password, an Argon2id text of other
    // costs made by the library itself.
    void standardTextsVerify_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("stored");
        QTest::newRow("RFC 7914, 1 iteration")
            << u"passwd"_s << u"pbkdf2-sha256$1$c2FsdA==$VawEblbjCJ/sFpHCJUS2BflBhSFt3gRl5oudV8INrLw="_s;
        QTest::newRow("RFC 7914, 80000 iterations")
            << u"Password"_s << u"pbkdf2-sha256$80000$TmFDbA==$TdzY9guYviGDDO5e8icB+WQaRBjQTAQUrv8Ih2s0q1Y="_s;
        QTest::newRow("Chinese, 1000 iterations")
            << u"密码 pw'1"_s
            << u"pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw==$4fYj4Tv3A0AcbIBtpircbhQNYFH0ef985peXIM6WVA4="_s;
        QTest::newRow("Argon2id of other costs, Chinese")
            << u"密码 pw'1"_s
            << u"$argon2id$v=19$m=32768,t=3,p=1$xJgUzbX+6Cjc5CU3biiQMw$EWkqXdExfpbVXvFU1N9a+CNG4J92RrxEBSzYggqMyYE"_s;
    }
    void standardTextsVerify()
    {
        QFETCH(QString, password);
        QFETCH(QString, stored);
        QVERIFY(store::verifyPassword(password, stored));
        QVERIFY(!store::verifyPassword(password + u'x', stored));
    }

    void malformedHashTextsVerifyNothing_data()
    {
        QTest::addColumn<QString>("stored");
        const QString good = store::pbkdf2PasswordHash(u"pw"_s, 10);
        const QStringList parts = good.split(u'$');
        QVERIFY(store::verifyPassword(u"pw"_s, good));
        QTest::newRow("part missing") << QStringList(parts.mid(0, 3)).join(u'$');
        QTest::newRow("part added") << good + u"$x"_s;
        QTest::newRow("zero iterations")
            << QStringList{parts[0], u"0"_s, parts[2], parts[3]}.join(u'$');
        QTest::newRow("absurd iterations")
            << QStringList{parts[0], u"2000000000"_s, parts[2], parts[3]}.join(u'$');
        QTest::newRow("iterations not a number")
            << QStringList{parts[0], u"ten"_s, parts[2], parts[3]}.join(u'$');
        QTest::newRow("salt not base64")
            << QStringList{parts[0], parts[1], u"!!"_s, parts[3]}.join(u'$');
        QTest::newRow("empty salt")
            << QStringList{parts[0], parts[1], QString(), parts[3]}.join(u'$');
        QTest::newRow("key cut short")
            << QStringList{parts[0], parts[1], parts[2], parts[3].left(20)}.join(u'$');
        QTest::newRow("other method") << u"pbkdf2-md5$"_s + QStringList(parts.mid(1)).join(u'$');
        // A hostile bank must not make a login take seconds: 10 million
        // rounds took 18 s.
        QTest::newRow("iterations above the maximum")
            << QStringList{parts[0], QString::number(store::maxPbkdf2Iterations + 1), parts[2], parts[3]}.join(u'$');
        const QString argon2 = store::hashPassword(u"pw"_s);
        QVERIFY(store::verifyPassword(u"pw"_s, argon2));
        const auto withCosts = [&argon2](const QString &costs) {
            QStringList p = argon2.split(u'$');
            p[3] = costs;
            return p.join(u'$');
        };
        QTest::newRow("argon2id memory above the maximum") << withCosts(u"m=262144,t=4,p=1"_s);
        QTest::newRow("argon2id passes above the maximum") << withCosts(u"m=65536,t=1000,p=1"_s);
        QTest::newRow("argon2id two lanes") << withCosts(u"m=65536,t=4,p=2"_s);
        QTest::newRow("argon2id costs unreadable") << withCosts(u"m=lots,t=4,p=1"_s);
        QTest::newRow("argon2i") << QString(argon2).replace(u"$argon2id$"_s, u"$argon2i$"_s);
        QTest::newRow("argon2id cut short") << argon2.left(argon2.size() - 10);
        QTest::newRow("argon2id hash changed") << argon2.left(argon2.size() - 2) + (argon2.endsWith(u"AA"_s) ? u"BB"_s : u"AA"_s);
    }
    void malformedHashTextsVerifyNothing()
    {
        QFETCH(QString, stored);
        QVERIFY(!store::verifyPassword(u"pw"_s, stored));
    }

    void checksExactlyOneMatchingRow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("passes");
        QTest::newRow("stored name and password") << u"学员"_s << u"p'w"_s << true;
        QTest::newRow("other password") << u"学员"_s << u"pw"_s << false;
        QTest::newRow("case matters") << u"学员"_s << u"P'W"_s << false;
        QTest::newRow("trailing blank") << u"学员 "_s << u"p'w"_s << false;
        QTest::newRow("empty password") << u"学员"_s << QString() << false;
        QTest::newRow("quote injection in password") << u"学员"_s << u"' or '1'='1"_s << false;
        QTest::newRow("quote injection in name") << u"' or 1=1 --"_s << u"p'w"_s << false;
        QTest::newRow("stored hash typed as password") << u"学员"_s << u"<hash>"_s << false;
        QTest::newRow("unknown user") << u"别人"_s << u"p'w"_s << false;
    }
    void checksExactlyOneMatchingRow()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, passes);
        test::FixtureBank bank;
        const QString ini = QDir(bank.folder()).filePath(u"main.ini"_s);
        users::applyLoginSettings(bank.db(), ini, true, u"学员"_s, u"p'w"_s);
        if (password == u"<hash>"_s)
            password = storedPasswords(bank).value(0);
        QCOMPARE(users::checkLogin(bank.db(), name, password), passes);
    }

    void storedPasswordIsAHashNeverTheTypedText()
    {
        test::FixtureBank bank;
        const QString ini = QDir(bank.folder()).filePath(u"main.ini"_s);
        const QString password = u"青山Xq7!独行"_s;
        users::applyLoginSettings(bank.db(), ini, true, u"学员甲乙"_s, password);
        checkpoint(bank);
        users::applyLoginSettings(bank.db(), ini, true, u"学员甲乙"_s, password); // and in the log

        const QString stored = storedPasswords(bank).value(0);
        QVERIFY(store::isPasswordHash(stored));
        QVERIFY(store::verifyPassword(password, stored));
        QVERIFY(bankHolds(bank, u"学员甲乙"_s)); // the search finds what is there...
        QVERIFY(bankHolds(bank, stored));
        QVERIFY(!bankHolds(bank, password)); // ...and the password is not
        QVERIFY(users::checkLogin(bank.db(), u"学员甲乙"_s, password));
    }

    // A hash of the earlier form lets the learner in once more and is then
    // replaced by today's.
    void earlierHashIsReplacedAtLogin()
    {
        test::FixtureBank bank;
        addHashedUser(bank, u"老用户"_s, u"旧密码abc"_s);
        const QString before = storedPasswords(bank).value(0);
        QVERIFY(!users::checkLogin(bank.db(), u"老用户"_s, u"别的"_s));
        QCOMPARE(storedPasswords(bank).value(0), before);
        QVERIFY(users::checkLogin(bank.db(), u"老用户"_s, u"旧密码abc"_s));
        const QString after = storedPasswords(bank).value(0);
        QVERIFY2(after.startsWith(u"$argon2id$"_s), qPrintable(after));
        QVERIFY(users::checkLogin(bank.db(), u"老用户"_s, u"旧密码abc"_s));
        QCOMPARE(storedPasswords(bank).value(0), after);
    }

    // A bank of an older version with a plain password gets its hash when
    // it is opened, login or not: in the table and in the file.
    void plainPasswordsAreHashedWhenTheBankOpens()
    {
        test::FixtureBank bank;
        addPlainUser(bank, u"老用户"_s, u"旧密码abc"_s);
        addHashedUser(bank, u"别人"_s, u"other"_s);
        bank.db().exec(u"insert into user_logon values ('没有密码', null)"_s);
        checkpoint(bank);
        const QString other = storedPasswords(bank).value(1);
        QCOMPARE(store::hashPlainPasswords(bank.db()), 1);
        const QStringList stored = storedPasswords(bank);
        QVERIFY(store::verifyPassword(u"旧密码abc"_s, stored[0]));
        QCOMPARE(stored[1], other); // a hash stays as it is until a login
        QVERIFY(bank.db().scalar(u"select user_pass from user_logon where user_name='没有密码'"_s).isNull());
        QVERIFY(!bankHolds(bank, u"旧密码abc"_s));
        QCOMPARE(store::hashPlainPasswords(bank.db()), 0);
        QVERIFY(users::checkLogin(bank.db(), u"老用户"_s, u"旧密码abc"_s));
    }

    void plainRowIsAcceptedOnceAndRehashed()
    {
        test::FixtureBank bank;
        addPlainUser(bank, u"老用户"_s, u"旧密码abc"_s);
        addPlainUser(bank, u"别人"_s, u"other"_s);
        checkpoint(bank); // a bank of an older version, as it lies on disk
        QVERIFY(bankHolds(bank, u"旧密码abc"_s));

        QVERIFY(!users::checkLogin(bank.db(), u"老用户"_s, u"旧密码"_s));
        QCOMPARE(storedPasswords(bank),
                 (QStringList{u"旧密码abc"_s, u"other"_s})); // a wrong try changes nothing

        QVERIFY(users::checkLogin(bank.db(), u"老用户"_s, u"旧密码abc"_s));
        const QString stored = storedPasswords(bank).value(0);
        QVERIFY(store::isPasswordHash(stored));
        QCOMPARE(userRows(bank), 2);
        // From now on the hash lets the learner in, and nothing else does.
        QVERIFY(users::checkLogin(bank.db(), u"老用户"_s, u"旧密码abc"_s));
        QCOMPARE(storedPasswords(bank), (QStringList{stored, u"other"_s})); // not hashed again
        QVERIFY(!users::checkLogin(bank.db(), u"老用户"_s, stored));
        // The plain text is gone from the file, not only from the row.
        checkpoint(bank);
        QVERIFY(!bankHolds(bank, u"旧密码abc"_s));
    }

    void rowsWithTheSameName_data()
    {
        // Rows of one name: "h:" a hashed password, "p:" a plain one.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("passes");
        QTest::newRow("wrong password, two hashes")
            << QStringList{u"h:x"_s, u"h:y"_s} << u"z"_s << false;
        QTest::newRow("wrong password, hash and plain")
            << QStringList{u"h:x"_s, u"p:y"_s} << u"z"_s << false;
        QTest::newRow("one of two verifies") << QStringList{u"h:x"_s, u"h:y"_s} << u"y"_s << true;
        QTest::newRow("both verify") << QStringList{u"h:x"_s, u"h:x"_s} << u"x"_s << false;
        QTest::newRow("hash and plain both match")
            << QStringList{u"h:x"_s, u"p:x"_s} << u"x"_s << false;
        QTest::newRow("two plain match") << QStringList{u"p:x"_s, u"p:x"_s} << u"x"_s << false;
        QTest::newRow("the plain one matches") << QStringList{u"h:x"_s, u"p:y"_s} << u"y"_s << true;
    }
    void rowsWithTheSameName()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, typed);
        QFETCH(bool, passes);
        test::FixtureBank bank;
        for (const QString &row : rows) {
            if (row.startsWith(u"h:"_s))
                addHashedUser(bank, u"a"_s, row.mid(2));
            else
                addPlainUser(bank, u"a"_s, row.mid(2));
        }
        const QStringList before = storedPasswords(bank);
        QCOMPARE(users::checkLogin(bank.db(), u"a"_s, typed), passes);
        // Only the row that let the learner in is rewritten (its password
        // plain, or hashed in the earlier form as addHashedUser does).
        const QStringList after = storedPasswords(bank);
        for (int i = 0; i < rows.size(); ++i) {
            const bool rewritten = passes && rows[i].mid(2) == typed;
            QCOMPARE(after[i] != before[i], rewritten);
            if (rewritten)
                QVERIFY(store::verifyPassword(typed, after[i]));
        }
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
        QVERIFY(users::firstLogin(bank.db()).hasPassword);

        addPlainUser(bank, u"second"_s, u"row"_s);
        users::applyLoginSettings(bank.db(), ini, true, u"学员"_s, u"新密码"_s);
        QCOMPARE(userRows(bank), 2);
        QCOMPARE(users::firstLogin(bank.db()).name, u"学员"_s);
        QVERIFY(users::checkLogin(bank.db(), u"学员"_s, u"新密码"_s));
        QVERIFY(!users::checkLogin(bank.db(), QString(), QString()));

        // Without a new password the stored hash stays exactly as it was.
        const QString hash = storedPasswords(bank).value(0);
        users::applyLoginSettings(bank.db(), ini, true, u"学员乙"_s, std::nullopt);
        QCOMPARE(storedPasswords(bank).value(0), hash);
        QVERIFY(users::checkLogin(bank.db(), u"学员乙"_s, u"新密码"_s));

        // Switching off keeps the row.
        users::applyLoginSettings(bank.db(), ini, false, u"ignored"_s, u"ignored"_s);
        QCOMPARE(platform::ProfileFile::load(ini).read(u"config"_s, u"user_logon"_s), u"F"_s);
        QCOMPARE(users::firstLogin(bank.db()).name, u"学员乙"_s);
        QCOMPARE(storedPasswords(bank).value(0), hash);
    }

    void keepingAPlainPasswordHashesIt()
    {
        test::FixtureBank bank;
        const QString ini = QDir(bank.folder()).filePath(u"main.ini"_s);
        addPlainUser(bank, u"老用户"_s, u"旧密码"_s);
        users::applyLoginSettings(bank.db(), ini, true, u"老用户"_s, std::nullopt);
        QVERIFY(store::isPasswordHash(storedPasswords(bank).value(0)));
        QVERIFY(users::checkLogin(bank.db(), u"老用户"_s, u"旧密码"_s));

        // No row yet and nothing typed: the empty password, as before.
        test::FixtureBank empty;
        users::applyLoginSettings(empty.db(), ini, true, u"新"_s, std::nullopt);
        QVERIFY(users::checkLogin(empty.db(), u"新"_s, QString()));
    }

    void rowWithoutPasswordAcceptsNothing()
    {
        test::FixtureBank bank;
        const QString ini = QDir(bank.folder()).filePath(u"main.ini"_s);
        bank.db().exec(u"insert into user_logon values (?, ?)"_s, {u"学员"_s, QVariant()});
        QVERIFY(!users::firstLogin(bank.db()).hasPassword);
        QVERIFY(!users::checkLogin(bank.db(), u"学员"_s, QString()));
        users::applyLoginSettings(bank.db(), ini, true, u"学员"_s, std::nullopt);
        QVERIFY(bank.db().scalar(u"select user_pass from user_logon"_s).isNull());
    }

    // The settings file cannot be written: marked read-only, or (for
    // everyone, root included) a file where its folder should be.
    void unwritableSettingsFileFailsWithoutSwitching_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::newRow("marked read-only") << false;
        QTest::newRow("a file where its folder should be") << true;
    }
    void unwritableSettingsFileFailsWithoutSwitching()
    {
        QFETCH(bool, blocked);
        test::FixtureBank bank;
        addPlainUser(bank, u"老用户"_s, u"旧密码"_s);
        QString ini = QDir(bank.folder()).filePath(u"main.ini"_s);
        if (blocked) {
            test::blockFolder(QDir(bank.folder()).filePath(u"settings"_s));
            ini = QDir(bank.folder()).filePath(u"settings/main.ini"_s);
        } else {
            test::writeFile(ini, "[config]\r\nuser_logon=F\r\n");
            QFile::setPermissions(ini, QFileDevice::ReadOwner);
        }
        QVERIFY_THROWS_EXCEPTION(platform::ProfileError,
                                 users::applyLoginSettings(bank.db(), ini, true, u"a"_s, u"b"_s));
        if (!blocked)
            QCOMPARE(platform::ProfileFile::load(ini).read(u"config"_s, u"user_logon"_s), u"F"_s);
        // Neither half happened: the stored login is the old one.
        QCOMPARE(userRows(bank), 1);
        QCOMPARE(storedPasswords(bank), QStringList{u"旧密码"_s});
        QVERIFY(!users::checkLogin(bank.db(), u"a"_s, u"b"_s));
        QVERIFY(users::checkLogin(bank.db(), u"老用户"_s, u"旧密码"_s));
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

    // Hostile text typed as the name or the password, at the login and in
    // the login settings: never part of a statement nor a pattern. It lets
    // nobody in against another row, is stored and read back as typed, lets
    // in only with itself, and the bank's tables stay as they were.
    void hostileTextIsMatchedLiterally_data()
    {
        QTest::addColumn<QString>("text");
        for (const test::HostileText &hostile : test::hostileTexts())
            QTest::newRow(hostile.name) << hostile.text;
    }
    void hostileTextIsMatchedLiterally()
    {
        QFETCH(QString, text);
        test::FixtureBank bank;
        QTemporaryDir dir;
        const QString ini = dir.filePath(u"main.ini"_s);
        const QStringList schema = test::schemaOf(bank.db());
        addHashedUser(bank, u"admin"_s, u"secret"_s);
        addPlainUser(bank, u"old"_s, u"plain"_s);
        for (const QString &name : {u"admin"_s, u"old"_s})
            QVERIFY(!users::checkLogin(bank.db(), name, text));
        QVERIFY(!users::checkLogin(bank.db(), text, u"secret"_s));
        QVERIFY(!users::checkLogin(bank.db(), text, text));

        users::applyLoginSettings(bank.db(), ini, true, text, text);
        QCOMPARE(users::firstLogin(bank.db()).name, text);
        QCOMPARE(bank.db().scalar(u"select user_name from user_logon where user_name=?"_s, {text}).toString(),
                 text);
        QVERIFY(users::checkLogin(bank.db(), text, text));
        QVERIFY(!users::checkLogin(bank.db(), text, text + u'x'));
        QVERIFY(!users::checkLogin(bank.db(), text, text.chopped(1)));
        QVERIFY(!users::checkLogin(bank.db(), text, u"secret"_s));
        QVERIFY(!users::checkLogin(bank.db(), u"admin"_s, u"secret"_s)); // the first row was replaced
        QVERIFY(users::checkLogin(bank.db(), u"old"_s, u"plain"_s));
        QCOMPARE(userRows(bank), 2);
        QCOMPARE(test::schemaOf(bank.db()), schema);
        QCOMPARE(platform::ProfileFile::load(ini).read(u"config"_s, u"user_logon"_s), u"T"_s);
    }
};

CORVASSE_TEST_CLASS(LoginTest)
#include "tst_login.moc"
