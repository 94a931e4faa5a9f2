// The update check and the notice fetch against a server of the test's own
// on 127.0.0.1, with the shell, the message boxes and the launcher faked;
// then the same through the main window's timers.

#include "online/online_services.h"
#include "online/tad_page.h"
#include "online/update_check.h"
#include "online/updater.h"
#include "platform/database.h"
#include "shell/startup.h"
#include "shell/status_bar.h"
#include "shell/tedu_main.h"
#include "support/app_fixture.h"
#include "support/files.h"
#include "support/http_server.h"
#include "support/shown_window.h"
#include "support/test_main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace corvasse;
using Answer = test::HttpServer::Answer;
namespace status = online::updateStatus;

// This lets Answer be a QTest data column.
Q_DECLARE_METATYPE(corvasse::test::HttpServer::Answer)

namespace {

QString text(const char16_t *s)
{
    // The status constants are null-terminated char16_t strings, and fromUtf16 reads them up to
    // the terminator.
    return QString::fromUtf16(s);
}

// A program folder with a bank of two courses X and Y, settings pointing at
// the test's server, an installed bank of 2012-03-05 and an updater.
struct OnlineFixture
{
    OnlineFixture()
    {
        // The course codes X and Y become the third updater argument, X_Y.
        app.bank.addCourse(u"X"_s, u"课程一"_s);
        app.bank.addCourse(u"Y"_s, u"课程二"_s);
        app.openBank();
        // Both the update list and the notice are fetched from the test's server.
        app.ctx.settings.ftp_url = server.base();
        app.ctx.settings.po_url1 = server.base();
        // This installed date is the one each update list is compared with, and it is passed to
        // the updater as its second argument.
        app.ctx.settings.update_before_time = u"2012-03-05"_s;
        // The 300 ms timeout keeps the silent-server rows short.
        app.http.setTimeout(std::chrono::milliseconds(300));
        app.display.size = QSize(1024, 768);
    }
    void installUpdater() const
    {
        const QString path = online::updaterPath(app.ctx.services.files.shippedFolder());
        // A one-line shell script stands where the updater is expected. Making it owner-executable
        // is enough for a launch to be attempted.
        test::writeFile(path, "#!/bin/sh\n");
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString upTxt() const { return app.ctx.services.files.updatePath(u"up.txt"_s); }
    QString alterIni() const { return app.ctx.services.files.updatePath(u"alter.ini"_s); }

    // Members are built in declaration order. services is initialised from app.shell, so app must
    // be declared before it.
    test::AppFixture app;
    test::HttpServer server;
    online::OnlineServices services{app.shell};
};

void checkForUpdate(OnlineFixture &f)
{
    QSignalSpy ended(&f.services, &online::OnlineServices::updateCheckEnded);
    // The check may end within this call, as it does when there is no address. The spy then
    // already holds the signal, and waiting would only time out.
    f.services.checkForUpdate();
    if (ended.isEmpty())
        QVERIFY(ended.wait(5000));
}

// The same pattern as checkForUpdate, applied to the notice fetch.
void fetchNotice(OnlineFixture &f)
{
    QSignalSpy ended(&f.services, &online::OnlineServices::noticeFetchEnded);
    f.services.fetchNotice();
    if (ended.isEmpty())
        QVERIFY(ended.wait(5000));
}

} // namespace

class OnlineServicesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { test::flushDeletes(); }

    void updateCheck_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("last");
        // Equal dates are not newer, so no offer is made.
        QTest::newRow("equal dates: up to date")
            << QByteArray("2012-03-05\n") << false << text(status::upToDatePrefix) + u"2012-03-05"_s;
        QTest::newRow("older list: up to date")
            << QByteArray("2011-12-31\n") << false << text(status::upToDatePrefix) + u"2012-03-05"_s;
        QTest::newRow("newer, cancelled") << QByteArray("2012-03-06\nbank.zip\n") << true << text(status::declined);
        // A list time of 10:00 on the installed day counts as newer than the installed date alone.
        QTest::newRow("same day at 10:00 is newer")
            << QByteArray("2012-03-05 10:00:00\r\n") << true << text(status::declined);
        // Text that is not a date, and an empty list, both end as unreadable without an offer.
        QTest::newRow("text instead of a date: no offer")
            << QByteArray("abc\n") << false << text(status::listUnreadable);
        QTest::newRow("empty list: no offer") << QByteArray() << false << text(status::listUnreadable);
    }
    void updateCheck()
    {
        QFETCH(QByteArray, list);
        QFETCH(bool, offered);
        QFETCH(QString, last);
        OnlineFixture f;
        f.installUpdater();
        f.server.answer(u"/up.txt"_s, 200, list);
        // The faked message boxes take their answers from this list in order. false stands for
        // Cancel.
        f.app.messages.answers = {false}; // Cancel
        checkForUpdate(f);

        QCOMPARE(f.server.requests, QStringList{u"GET /up.txt"_s});
        // Even when no update is offered, the downloaded list is saved in the update folder.
        QCOMPARE(test::readFile(f.upTxt()), list);
        QStringList expected = {text(status::listDownloaded), text(status::analysing)};
        if (offered)
            expected.append(text(status::newer));
        expected.append(last);
        // Panel 2 records the status texts in order: downloaded, analysing, newer only if offered,
        // then the final status.
        QCOMPARE(f.app.shell.statuses.value(2), expected);
        QCOMPARE(f.app.messages.shown.size(), offered ? 1 : 0);
        if (offered) {
            QCOMPARE(f.app.messages.shown[0].text, u"题库有更新，是否现在进行升级?"_s);
            QCOMPARE(f.app.messages.shown[0].caption, u"题库升级"_s);
            QVERIFY(f.app.messages.shown[0].okCancel);
        }
        QVERIFY(f.app.launcher.started.isEmpty());
    }

    void okStartsTheUpdaterWithItsThreeArguments()
    {
        OnlineFixture f;
        f.installUpdater();
        f.server.answer(u"/up.txt"_s, 200, "2012-03-06\n");
        f.app.messages.answers = {true}; // OK
        checkForUpdate(f);
        QCOMPARE(f.app.launcher.started.size(), 1);
        QCOMPARE(f.app.launcher.started[0].program, online::updaterPath(f.app.ctx.services.files.shippedFolder()));
        // The updater gets the update address, the installed date and the course codes joined with
        // an underscore.
        QCOMPARE(f.app.launcher.started[0].arguments,
                 (QStringList{f.server.base(), u"2012-03-05"_s, u"X_Y"_s}));
        QCOMPARE(f.app.shell.status(2), u"题库更新至 2012-03-06"_s);
        // After OK, no further box is shown.
        QCOMPARE(f.app.messages.shown.size(), 1); // the question only
    }

    void missingOrRefusedUpdaterIsReported_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << false << u"没有找到题库升级程序"_s;
        QTest::newRow("refused by the system") << true << u"题库升级程序无法启动"_s;
    }
    void missingOrRefusedUpdaterIsReported()
    {
        QFETCH(bool, installed);
        QFETCH(QString, message);
        OnlineFixture f;
        if (installed)
            f.installUpdater();
        f.app.launcher.succeeds = false;
        f.server.answer(u"/up.txt"_s, 200, "2012-03-06\n");
        f.app.messages.answers = {true};
        checkForUpdate(f);
        // With the updater file missing, no launch is even tried. With it present, the launch is
        // tried and refused.
        QCOMPARE(f.app.launcher.started.size(), installed ? 1 : 0);
        // The second box is the failure report that follows the question.
        QCOMPARE(f.app.messages.shown.size(), 2);
        QVERIFY2(f.app.messages.shown[1].text.startsWith(message), qPrintable(f.app.messages.shown[1].text));
        QCOMPARE(f.app.messages.shown[1].caption, u"题库升级"_s);
        QCOMPARE(f.app.shell.status(2), text(status::updaterNotStarted));
    }

    void failedDownloadKeepsTheOldListAndSaysSo_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("404") << Answer{404, "not here", {}, Answer::Delivery::Whole};
        QTest::newRow("cut body") << Answer{200, "2099-01-01\nmore and more\n", {}, Answer::Delivery::Cut};
        QTest::newRow("silent server") << Answer{200, {}, {}, Answer::Delivery::Silent};
    }
    void failedDownloadKeepsTheOldListAndSaysSo()
    {
        QFETCH(Answer, answer);
        OnlineFixture f;
        f.installUpdater();
        // An earlier list is on disk. Each failed download must leave it as it was.
        test::writeFile(f.upTxt(), "2012-01-01\n");
        f.server.answer(u"/up.txt"_s, answer);
        checkForUpdate(f);
        QCOMPARE(test::readFile(f.upTxt()), QByteArray("2012-01-01\n"));
        // The only status shown is downloadFailed. No analysing step follows.
        QCOMPARE(f.app.shell.statuses.value(2), QStringList{text(status::downloadFailed)});
        QVERIFY(f.app.messages.shown.isEmpty()); // no box, no raw exception
        QVERIFY(f.app.launcher.started.isEmpty());
    }

    void noUpdateAddressContactsNobody()
    {
        OnlineFixture f;
        // With the address "no", nothing is contacted and nothing is written.
        f.app.ctx.settings.ftp_url = u"no"_s;
        checkForUpdate(f);
        QVERIFY(f.server.requests.isEmpty());
        QVERIFY(!QFile::exists(f.upTxt()));
        QCOMPARE(f.app.shell.status(2), text(status::noAddress));
    }

    void manualUpgradeStartsTheUpdaterAtOnce()
    {
        OnlineFixture f;
        f.installUpdater();
        // startUpdater launches at once, without fetching the list, showing a question, or setting
        // a status.
        QVERIFY(f.app.shell.guard([&] { QVERIFY(online::startUpdater(f.app.shell)); }));
        QCOMPARE(f.app.launcher.started.size(), 1);
        QCOMPARE(f.app.launcher.started[0].arguments,
                 (QStringList{f.server.base(), u"2012-03-05"_s, u"X_Y"_s}));
        QVERIFY(f.server.requests.isEmpty()); // nothing fetched
        QVERIFY(f.app.shell.statuses.isEmpty());
        QVERIFY(f.app.messages.shown.isEmpty());
    }

    // --- notices -----------------------------------------------------------------

    void noNoticeAreaMakesNoRequest()
    {
        OnlineFixture f;
        // An empty notice address means the fetch makes no request at all.
        f.app.ctx.settings.po_url1.clear();
        fetchNotice(f);
        QVERIFY(f.server.requests.isEmpty());
        QVERIFY(!f.services.popup());
        QVERIFY(!QFile::exists(f.alterIni()));
    }

    void noticeThatDoesNotAnswerShowsNothing_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("404") << Answer{404, "no", {}, Answer::Delivery::Whole};
        QTest::newRow("silent") << Answer{200, {}, {}, Answer::Delivery::Silent};
    }
    void noticeThatDoesNotAnswerShowsNothing()
    {
        QFETCH(Answer, answer);
        OnlineFixture f;
        f.server.answer(u"/alter.ini"_s, answer);
        fetchNotice(f);
        // When the address check fails, no download follows, so only one request reaches the
        // server.
        QCOMPARE(f.server.requests, QStringList{u"GET /alter.ini"_s}); // the check only
        QVERIFY(!f.services.popup());
        QVERIFY(!QFile::exists(f.alterIni()));
        QVERIFY(f.app.messages.shown.isEmpty());
    }

    void noticeIsFetchedAndShown()
    {
        OnlineFixture f;
        // The check takes the 302 as there; the download follows it.
        f.server.answer(u"/alter.ini"_s, Answer{302, {}, "/notices/today.ini", Answer::Delivery::Whole});
        f.server.answer(u"/notices/today.ini"_s, 200, u"[main]\nalter_con=新题库已发布\nalter_url=\n"_s.toUtf8());
        fetchNotice(f);
        QCOMPARE(f.server.requests,
                 (QStringList{u"GET /alter.ini"_s, u"GET /alter.ini"_s, u"GET /notices/today.ini"_s}));
        online::Tad_page *popup = f.services.popup();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        // The pop-up has no parent widget and stands alone as a top-level window.
        QVERIFY(!popup->parentWidget()); // owned by no window
        QCOMPARE(popup->findChild<QLabel *>(u"Label1"_s)->text(), u"新题库已发布"_s);
        // With alter_url empty in the served notice, SpeedButton1 is disabled.
        QVERIFY(!popup->findChild<QToolButton *>(u"SpeedButton1"_s)->isEnabled());
        // alter.ini holds the bytes served at the redirect's target.
        QCOMPARE(test::readFile(f.alterIni()), u"[main]\nalter_con=新题库已发布\nalter_url=\n"_s.toUtf8());
    }

    // Update and notice areas on a shared folder (file: addresses) work as
    // a web server's do.
    void fileAreasServeTheListAndTheNotice()
    {
        OnlineFixture f;
        QTemporaryDir area;
        test::writeFile(QDir(area.path()).filePath(u"up.txt"_s), "2012-03-05\n");
        test::writeFile(QDir(area.path()).filePath(u"alter.ini"_s), u"[main]\nalter_con=共享文件夹的通知\n"_s.toUtf8());
        // The same file: address serves both the list and the notice. The web server gets no
        // request.
        const QString address = QUrl::fromLocalFile(area.path() + u'/').toString();
        f.app.ctx.settings.ftp_url = address;
        f.app.ctx.settings.po_url1 = address;
        checkForUpdate(f);
        QCOMPARE(f.app.shell.status(2), text(online::updateStatus::upToDatePrefix) + u"2012-03-05"_s);
        fetchNotice(f);
        QVERIFY(f.services.popup());
        QCOMPARE(f.services.popup()->findChild<QLabel *>(u"Label1"_s)->text(), u"共享文件夹的通知"_s);
        QVERIFY(f.server.requests.isEmpty());
    }

    void noticeWithoutTextShowsNothing()
    {
        OnlineFixture f;
        f.server.answer(u"/alter.ini"_s, 200, "[main]\nalter_con=\nalter_url=http://h/\n");
        fetchNotice(f);
        // The notice file is still saved, but a notice without text opens no pop-up.
        QVERIFY(QFile::exists(f.alterIni()));
        QVERIFY(!f.services.popup());
    }

    void secondNoticeReplacesTheFirst()
    {
        OnlineFixture f;
        f.services.showNotice({u"第一条"_s, QString()});
        QPointer<online::Tad_page> first = f.services.popup();
        f.services.showNotice({u"第二条"_s, u"http://h/2.htm"_s});
        // The first pop-up is removed by deferred deletion, so the deletions are flushed before
        // checking it.
        test::flushDeletes();
        QVERIFY(!first);
        const QWidgetList windows = QApplication::topLevelWidgets();
        // Exactly one pop-up window remains among the top-level widgets.
        QCOMPARE(std::count_if(windows.cbegin(), windows.cend(),
                               [](QWidget *w) { return qobject_cast<online::Tad_page *>(w) != nullptr; }),
                 1);
        QCOMPARE(f.services.popup()->findChild<QLabel *>(u"Label1"_s)->text(), u"第二条"_s);
    }

    // --- through the main window -----------------------------------------------------

    void mainWindowTimersRunTheCheckAndTheNotice()
    {
        OnlineFixture f;
        f.server.answer(u"/up.txt"_s, 200, "2012-03-05\n");
        f.server.answer(u"/alter.ini"_s, 200, "[main]\nalter_con=通知\n");
        // The fixture's database is released so that the main window can open the bank itself.
        f.app.ctx.db.reset(); // the main window opens the bank itself
        auto w = std::make_unique<shell::Tedu_main>(f.app.ctx);
        QVERIFY(w->startUp());
        auto *services = w->findChild<online::OnlineServices *>();
        QVERIFY(services);
        QSignalSpy updated(services, &online::OnlineServices::updateCheckEnded);
        // The slot is called directly, standing in for the timer, and it starts the update check.
        w->on_Timer2_timeout();
        QVERIFY(updated.wait(5000));
        QCOMPARE(w->findChild<shell::StatusBar *>(u"sb1"_s)->panelText(2),
                 text(status::upToDatePrefix) + u"2012-03-05"_s);

        QSignalSpy noticed(services, &online::OnlineServices::noticeFetchEnded);
        // The notice fetch has started after six calls of the notice timer's slot.
        for (int tick = 0; tick < 6; ++tick)
            w->on_Timer1_timeout();
        QVERIFY(noticed.wait(5000));
        QPointer<online::Tad_page> popup = services->popup();
        QVERIFY(popup);
        // WA_QuitOnClose is off, so closing the pop-up cannot end the program.
        QVERIFY(!popup->testAttribute(Qt::WA_QuitOnClose));
        // The notice goes with the main window.
        w.reset();
        QVERIFY(!popup);
    }

    // Offline, the start fetches nothing, at once, after the first paint or
    // when its timers would have run out: a request of the test's own, sent
    // after all that through the same client, is the first the server gets.
    void offlineStartFetchesNothing()
    {
        OnlineFixture f;
        f.server.answer(u"/up.txt"_s, 200, "2099-01-01\n");
        f.server.answer(u"/alter.ini"_s, 200, "[main]\nalter_con=通知\n");
        f.server.answer(u"/last"_s, 200, "x");
        // With the fixture reported offline, startUp must not start either timer.
        f.app.online.online = false;
        f.app.ctx.db.reset();
        shell::Tedu_main w(f.app.ctx);
        QVERIFY(w.startUp());
        auto *noticeTimer = w.findChild<QTimer *>(u"Timer1"_s);
        auto *updateTimer = w.findChild<QTimer *>(u"Timer2"_s);
        QVERIFY(!noticeTimer->isActive());
        QVERIFY(!updateTimer->isActive());
        QVERIFY(w.findChild<shell::StatusBar *>(u"sb1"_s)->panelText(2).isEmpty());
        // The first paint must not start a fetch either.
        QVERIFY(test::showUntilPainted(w));
        // What the timers would do, had they been started.
        if (updateTimer->isActive())
            w.on_Timer2_timeout();
        for (int tick = 0; tick < 6 && noticeTimer->isActive(); ++tick)
            w.on_Timer1_timeout();

        QSignalSpy requested(&f.server, &test::HttpServer::requested);
        // This download goes through the same client as any fetch at start-up would, so an earlier
        // fetch would reach the server before it.
        f.app.http.download(f.server.url(u"/last"_s), QDir(f.app.bank.folder()).filePath(u"last"_s), &w,
                            [](const platform::HttpResult &) {});
        // The loop waits on each incoming request until /last appears, then checks that /last is
        // the only request the server has seen.
        while (!f.server.requests.contains(u"GET /last"_s))
            QVERIFY(requested.wait(5000));
        QCOMPARE(f.server.requests, QStringList{u"GET /last"_s});
        QVERIFY(!QFile::exists(f.upTxt()));
        QVERIFY(!QFile::exists(f.alterIni()));
    }
};

CORVASSE_TEST_CLASS(OnlineServicesTest)
#include "tst_online_services.moc"
