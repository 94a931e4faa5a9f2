/*
 * Checks the start-up helpers of shell one at a time: the screen switch and its restore against a
 * fake display, the texts, page and timers chosen from the online flag and news address, the
 * welcome labels read from soft_text, the exact-"T" login rule, and openBank on refused, missing,
 * pre-checked, per-user and plain-password banks. Each test builds its own AppFixture or
 * FixtureBank, so no change to a bank, setting or location reaches another test. The openBank
 * tests start from a fixture bank that openBank accepts, then break it or point ctx.services.files
 * elsewhere, and expect refusal with ctx.db left empty.
 */
#include "platform/database.h"
#include "shell/startup.h"
#include "support/app_fixture.h"
#include "support/test_main.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows expect a screen at least 1024 wide and 768 high to be left alone, while 1280x720,
    // short in height only, is still switched to 1024x768 and then back. When the platform
    // refuses, the attempted 1024x768 is still recorded, but no restore follows.
    void screenSize_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("canSwitch");
        QTest::addColumn<QList<QSize>>("switches");
        QTest::newRow("1024x768 left alone") << QSize(1024, 768) << true << QList<QSize>{};
        QTest::newRow("large left alone") << QSize(1920, 1080) << true << QList<QSize>{};
        QTest::newRow("1280x720 switched and restored")
            << QSize(1280, 720) << true << QList<QSize>{{1024, 768}, {1280, 720}};
        QTest::newRow("800x600 switched and restored")
            << QSize(800, 600) << true << QList<QSize>{{1024, 768}, {800, 600}};
        QTest::newRow("platform refuses: nothing to restore")
            << QSize(800, 600) << false << QList<QSize>{{1024, 768}};
    }
    // The saved width and height must be the screen's size from before any switch. After
    // restoreScreen the fake's size equals the starting screen in every row, including the refused
    // one, where it never changed.
    void screenSize()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, canSwitch);
        QFETCH(QList<QSize>, switches);
        test::AppFixture app;
        // The fake display is put in place before adjustScreen runs, because adjustScreen reads
        // the display it finds in the fixture.
        app.display = test::FakeDisplay(screen, canSwitch);
        shell::adjustScreen(app.ctx);
        QCOMPARE(app.ctx.state.saved_screen_width, screen.width());
        QCOMPARE(app.ctx.state.saved_screen_height, screen.height());
        shell::restoreScreen(app.ctx);
        QCOMPARE(app.display.switches, switches);
        QCOMPARE(app.display.size, screen);
    }

    // Online, the network text, the update text and the timers are set whatever the address is. A
    // page is given only for an address that is not "no", empty or blank. Offline gives
    // offlineText, no update text, no page and no timers, even with a usable address.
    void network_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("newsUrl");
        QTest::addColumn<QString>("networkText");
        QTest::addColumn<QString>("updateText");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("timers");
        QTest::newRow("online, no page") << true << u"no"_s << u"已联网...."_s << u"正在检查更新状态...."_s
                                         << QString() << true;
        QTest::newRow("online with page") << true << u"http://127.0.0.1/welcome.htm"_s << u"已联网...."_s
                                          << u"正在检查更新状态...."_s << u"http://127.0.0.1/welcome.htm"_s
                                          << true;
        QTest::newRow("online, empty address: no page")
            << true << QString() << u"已联网...."_s << u"正在检查更新状态...."_s << QString() << true;
        QTest::newRow("online, blank address: no page")
            << true << u"  "_s << u"已联网...."_s << u"正在检查更新状态...."_s << QString() << true;
        QTest::newRow("offline") << false << u"http://127.0.0.1/welcome.htm"_s
                                 << QString::fromUtf16(shell::offlineText) << QString() << QString() << false;
    }
    void network()
    {
        QFETCH(bool, online);
        QFETCH(QString, newsUrl);
        QFETCH(QString, networkText);
        QFETCH(QString, updateText);
        QFETCH(QString, page);
        QFETCH(bool, timers);
        shell::Settings settings;
        settings.news_url = newsUrl;
        const shell::NetworkStart start = shell::networkStart(online, settings);
        QCOMPARE(start.networkText, networkText);
        QCOMPARE(start.updateText, updateText);
        // An empty page in the row means the optional must be unset, not set to an empty string;
        // both checks together hold it to that.
        QCOMPARE(start.page.has_value(), !page.isEmpty());
        QCOMPARE(start.page.value_or(QString()), page);
        QCOMPARE(start.startTimers, timers);
    }

    void welcomeLabels()
    {
        test::FixtureBank bank;
        // A bank with no soft_text rows gives no labels at all.
        QVERIFY(shell::welcomeLabels(bank.db()).isEmpty());
        bank.db().exec(u"insert into soft_text values (?, ?, ?)"_s, {u"欢迎"_s, 40, 360});
        bank.db().exec(u"insert into soft_text values (?, ?, ?)"_s, {u"第一步"_s, 40, 400});
        bank.db().exec(u"insert into soft_text values (?, ?, ?)"_s, {u"第二步"_s, 60, 440});
        // The third inserted row comes back as sla2, with its text, its left of 60 and its top of
        // 440 taken from the row's three columns.
        const QList<shell::WelcomeLabel> labels = shell::welcomeLabels(bank.db());
        QCOMPARE(labels.size(), 3);
        QCOMPARE(labels[0].name, u"sla0"_s);
        QCOMPARE(labels[2].name, u"sla2"_s);
        QCOMPARE(labels[2].text, u"第二步"_s);
        QCOMPARE(labels[2].left, 60);
        QCOMPARE(labels[2].top, 440);
    }

    // Only the exact upper-case "T" asks for a login; lower case, the whole word and an empty
    // value do not.
    void loginRequired_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("required");
        QTest::newRow("T") << u"T"_s << true;
        QTest::newRow("t") << u"t"_s << false;
        QTest::newRow("True") << u"True"_s << false;
        QTest::newRow("F") << u"F"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void loginRequired()
    {
        QFETCH(QString, value);
        QFETCH(bool, required);
        shell::Settings settings;
        settings.user_logon = value;
        QCOMPARE(shell::loginRequired(settings), required);
    }

    // A file that is not a bank of ours is refused as a missing one is: the
    // start-up then shows its message and stops.
    void openBankRefusesAFileThatIsNotOurBank_data()
    {
        // An empty script selects the second row: the fixture's own bank is damaged in place, and
        // no foreign file is written.
        QTest::addColumn<QString>("script");
        QTest::newRow("database of another program") << u"create table foo (x integer)"_s;
        QTest::newRow("our bank missing a column") << QString();
    }
    void openBankRefusesAFileThatIsNotOurBank()
    {
        QFETCH(QString, script);
        test::AppFixture app;
        QTemporaryDir other;
        if (script.isEmpty()) {
            // Dropping p_time from page_total leaves a bank that is otherwise the fixture's own,
            // at the same location.
            app.bank.db().exec(u"alter table page_total drop column p_time"_s);
        } else {
            // The foreign database goes at data/sys.htm under a portable root, the same place
            // where the next test puts the bank it expects openBank to find.
            QDir(other.path()).mkpath(u"data"_s);
            platform::Database::create(other.filePath(u"data/sys.htm"_s)).exec(script);
            app.ctx.services.files = store::Locations::portable(other.path());
        }
        QVERIFY(!shell::openBank(app.ctx));
        QVERIFY(!app.ctx.db);
    }

    // A refused file is only read: not a byte of it changes, no journal is
    // left beside it.
    void refusedFilesAreLeftAsTheyWere_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: a database of another program
        // "sqlite" is a marker: the branch below builds a real foreign database instead of writing
        // these bytes.
        QTest::newRow("text") << QByteArray("这不是题库\n");
        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("another program's database") << QByteArray("sqlite");
    }
    void refusedFilesAreLeftAsTheyWere()
    {
        QFETCH(QByteArray, content);
        test::AppFixture app;
        QTemporaryDir other;
        QDir(other.path()).mkpath(u"data"_s);
        const QString bank = other.filePath(u"data/sys.htm"_s);
        // The inner block closes the foreign database before its bytes are read. The delete
        // journal mode leaves no -wal file from its creation, so the check at the end can only
        // catch one that openBank leaves.
        if (content == "sqlite") {
            {
                platform::Database foreign = platform::Database::create(bank);
                foreign.exec(u"pragma journal_mode=delete"_s);
                foreign.exec(u"create table foo (x integer)"_s);
            }
        } else {
            QFile file(bank);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // The file is read in full before openBank runs, so that any change it makes, even in a
        // single byte, fails the comparison below.
        QFile before(bank);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();
        app.ctx.services.files = store::Locations::portable(other.path());
        QVERIFY(!shell::openBank(app.ctx));
        QFile after(bank);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
        QVERIFY(!QFile::exists(bank + u"-wal"_s));
    }

    // The check made ahead on another thread is taken by the next opening
    // only: a later one checks the file again.
    void bankCheckedAheadIsTakenOnce()
    {
        test::AppFixture app;
        // The check made ahead is for the fixture's bank path, so the first openBank takes that
        // result and succeeds.
        shell::checkBankAhead(app.ctx.services.files.bankPath());
        QVERIFY(shell::openBank(app.ctx));
        app.ctx.db.reset();
        // The bank is broken after the first opening. The second openBank must check the file
        // again, find the missing column and refuse.
        app.bank.db().exec(u"alter table page_total drop column p_time"_s);
        QVERIFY(!shell::openBank(app.ctx));
        QVERIFY(!app.ctx.db);
    }

    void openBankNeverCreatesOne()
    {
        test::AppFixture app;
        QVERIFY(shell::openBank(app.ctx));
        QVERIFY(app.ctx.db);
        QTemporaryDir empty;
        app.ctx.services.files = store::Locations::portable(empty.path());
        // An empty portable folder holds no bank, so openBank refuses, drops the bank it had open
        // and creates neither a folder nor a file there.
        QVERIFY(!shell::openBank(app.ctx));
        QVERIFY(!app.ctx.db);
        QVERIFY(QDir(empty.path()).isEmpty());
    }

    // An installed copy opens the learner's own copy of the shipped bank, and
    // his answers go there, never into the shipped one.
    void openBankOpensTheLearnersCopy()
    {
        test::AppFixture app;
        app.writeIni("[config]\nbeep=1\n");
        // The shipped bank is a closed file: nothing of it waits in a journal.
        app.bank.db().query(u"pragma wal_checkpoint(truncate)"_s);
        QTemporaryDir home;
        // The shipped folder is the fixture's bank folder, while the data and config folders lie
        // under a temporary home.
        const store::Locations files = store::Locations::perUser(
            app.bank.folder(), {home.filePath(u"data"_s), home.filePath(u"config"_s)});
        app.ctx.services.files = files;
        // Before prepare copies anything there is no learner's bank under home, and openBank does
        // not fall back to the shipped one.
        QVERIFY(!shell::openBank(app.ctx)); // not yet copied
        QCOMPARE(files.prepare(), QStringList());
        // After prepare, ctx.iniPath follows the per-user locations and no longer points at the
        // shipped folder.
        QCOMPARE(app.ctx.iniPath(), files.iniPath());
        QVERIFY(shell::openBank(app.ctx));
        // A row written through ctx.db counts 1 there and 0 in the shipped bank, so the two are
        // different files.
        app.ctx.db->exec(u"insert into ma_id (m_id, m_name) values (?, ?)"_s, {u"Y"_s, u"课程二"_s});
        QCOMPARE(app.ctx.db->query(u"select count(*) from ma_id"_s).text(0).toInt(), 1);
        QCOMPARE(app.bank.db().query(u"select count(*) from ma_id"_s).text(0).toInt(), 0);
        QVERIFY(QFileInfo(files.bankPath()).absoluteFilePath().startsWith(home.path()));
    }
    // A plain password an older version left is hashed as the bank opens,
    // before the first backup copies it, whether or not a login is asked for.
    void openBankHashesAPlainPassword()
    {
        test::AppFixture app;
        app.bank.db().exec(u"insert into user_logon values (?, ?)"_s, {u"学员"_s, u"明文密码xyz"_s});
        // The checkpoint moves the plain password out of the WAL into the main file, so the byte
        // check below reads the bank file itself.
        app.bank.db().query(u"pragma wal_checkpoint(truncate)"_s);
        QVERIFY(shell::openBank(app.ctx));
        const QString stored = app.ctx.db->scalar(u"select user_pass from user_logon"_s).toString();
        // "$argon2id$" is how an Argon2id hash string begins.
        QVERIFY2(stored.startsWith(u"$argon2id$"_s), qPrintable(stored));
        QFile file(app.ctx.services.files.bankPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The plain text's UTF-8 bytes must appear nowhere in the learner's bank file. A hash
        // written only alongside the old text would not pass.
        QVERIFY(!file.readAll().contains(QString(u"明文密码xyz"_s).toUtf8()));
    }
};

CORVASSE_TEST_CLASS(StartupTest)
#include "tst_startup.moc"
