// The HTTP client against a server of the test's own on 127.0.0.1: whole or
// nothing downloads, redirects, timeouts, the address check and the
// transfer signals.

#include "platform/http_client.h"
#include "support/http_server.h"
#include "support/files.h"
#include "support/test_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;
using Delivery = test::HttpServer::Answer::Delivery;

// These declarations let Answer and Delivery serve as QTest data columns and be read with QFETCH.
Q_DECLARE_METATYPE(corvasse::test::HttpServer::Answer)
Q_DECLARE_METATYPE(Delivery)

namespace {

// Where a request's end is announced, so a test can wait for it.
class Outcome : public QObject
{
    Q_OBJECT

public:
    // This field is filled by the download callback. The answers field below is filled by the
    // address-check callback.
    platform::HttpResult result;
    bool answers = false;

signals:
    // arrived is emitted only after the field has been set, so a test that wakes on it reads the
    // final value.
    void arrived();
};

} // namespace

class HttpClientTest : public QObject
{
    Q_OBJECT

private:
    // Downloads path of the server into target and waits for the end.
    platform::HttpResult download(platform::HttpClient &client, const QString &url, const QString &target)
    {
        Outcome outcome;
        QSignalSpy arrived(&outcome, &Outcome::arrived);
        // outcome is passed as the context object of the callback, and the helper blocks until the
        // callback has run, so the stack object outlives the call.
        client.download(QUrl(url), target, &outcome, [&outcome](const platform::HttpResult &r) {
            outcome.result = r;
            emit outcome.arrived();
        });
        // QVERIFY returns from the function it is in, which cannot be done in a function that
        // returns a value. Wrapping it in a lambda that returns void marks the test failed on
        // timeout, and the default result is still returned.
        [&] { QVERIFY(arrived.wait(5000)); }();
        return outcome.result;
    }

    bool check(platform::HttpClient &client, const QString &url)
    {
        Outcome outcome;
        QSignalSpy arrived(&outcome, &Outcome::arrived);
        client.checkAddress(QUrl(url), &outcome, [&outcome](bool answers) {
            outcome.answers = answers;
            emit outcome.arrived();
        });
        // This uses the same lambda wrapping for the address check. On timeout, false is returned.
        [&] { QVERIFY(arrived.wait(5000)); }();
        return outcome.answers;
    }

private slots:
    void downloadIsWholeOrNothing_data()
    {
        QTest::addColumn<test::HttpServer::Answer>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("after"); // what the file holds afterwards
        // This body begins with a date line like an update list, but the client only copies it and
        // does not read it.
        const QByteArray list = "2012-03-06\nthe rest of the list\n";
        QTest::newRow("whole") << test::HttpServer::Answer{200, list, {}, Delivery::Whole} << true << list;
        QTest::newRow("404 keeps the old file")
            << test::HttpServer::Answer{404, "not found", {}, Delivery::Whole} << false << QByteArray("old");
        QTest::newRow("500 keeps the old file")
            << test::HttpServer::Answer{500, "broken", {}, Delivery::Whole} << false << QByteArray("old");
        QTest::newRow("cut body keeps the old file")
            << test::HttpServer::Answer{200, list, {}, Delivery::Cut} << false << QByteArray("old");
        // With the 300 ms timeout set below, a server that never answers fails quickly.
        QTest::newRow("silent server times out, old file kept")
            << test::HttpServer::Answer{200, list, {}, Delivery::Silent} << false << QByteArray("old");
        QTest::newRow("headers then silence time out, old file kept")
            << test::HttpServer::Answer{200, list, {}, Delivery::HeadersOnly} << false << QByteArray("old");
        // The timeout counts silence: a slow server that keeps sending is
        // waited for, longer than the timeout in all.
        QTest::newRow("a trickle longer than the timeout in all is taken")
            << test::HttpServer::Answer{200, list, {}, Delivery::Trickle} << true << list;
        QTest::newRow("an endless body stops at the cap, old file kept")
            << test::HttpServer::Answer{200, {}, {}, Delivery::Endless} << false << QByteArray("old");
        // A body one byte over defaultMaxBytes is refused from its announced length.
        QTest::newRow("an announced body over the cap, old file kept")
            << test::HttpServer::Answer{200, QByteArray(platform::HttpClient::defaultMaxBytes + 1, 'x'), {},
                                        Delivery::Whole}
            << false << QByteArray("old");
        // Exactly defaultMaxBytes is the largest body accepted, so the cap is inclusive.
        QTest::newRow("a body of the cap exactly is taken")
            << test::HttpServer::Answer{200, QByteArray(platform::HttpClient::defaultMaxBytes, 'x'), {},
                                        Delivery::Whole}
            << true << QByteArray(platform::HttpClient::defaultMaxBytes, 'x');
        // Without an announced length, a body cut short must still be detected and the old file
        // kept.
        QTest::newRow("a cut body of no announced length, old file kept")
            << test::HttpServer::Answer{200, list, {}, Delivery::CutUnannounced} << false << QByteArray("old");
        // The redirect leads to /moved.txt, which the test answers with its own body.
        QTest::newRow("302 is followed")
            << test::HttpServer::Answer{302, {}, "/moved.txt", Delivery::Whole} << true
            << QByteArray("moved here\n");
    }
    void downloadIsWholeOrNothing()
    {
        QFETCH(test::HttpServer::Answer, answer);
        QFETCH(bool, ok);
        QFETCH(QByteArray, after);
        test::HttpServer server;
        // Each row's answer is set on /up.txt, while /moved.txt always answers for the redirect
        // row.
        server.answer(u"/up.txt"_s, answer);
        server.answer(u"/moved.txt"_s, 200, "moved here\n");
        QTemporaryDir dir;
        const QString target = dir.filePath(u"update/up.txt"_s); // the folder is made
        QDir().mkpath(dir.filePath(u"update"_s));
        // The target already holds "old", so every failing row can show that the file was left as
        // it was.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();

        platform::HttpClient client;
        // The short timeout keeps the Silent and HeadersOnly rows under a second.
        client.setTimeout(std::chrono::milliseconds(300));
        const platform::HttpResult result = download(client, server.base() + u"up.txt"_s, target);
        QCOMPARE(result.ok, ok);
        // detail is empty exactly when the download succeeded.
        QCOMPARE(result.detail.isEmpty(), ok);
        QCOMPARE(test::readFile(target), after);
        // No temporary file is left beside it.
        QCOMPARE(QDir(dir.filePath(u"update"_s)).entryList(QDir::Files), QStringList{u"up.txt"_s});
    }

    // Unlike the test above, the update folder is not created here, so the download itself must
    // make it.
    void downloadSendsTheHeadersAndMakesTheFolder()
    {
        test::HttpServer server;
        server.answer(u"/up.txt"_s, 200, "2012-03-06\n");
        QTemporaryDir dir;
        const QString target = dir.filePath(u"update/up.txt"_s);
        platform::HttpClient client;
        QVERIFY(download(client, server.base() + u"up.txt"_s, target).ok);
        QCOMPARE(test::readFile(target), QByteArray("2012-03-06\n"));
        QCOMPARE(server.requests, QStringList{u"GET /up.txt"_s});
        // Headers are lowercased before searching, so the test does not depend on the case of
        // header names.
        const QByteArray head = server.heads.value(0).toLower();
        QVERIFY(head.contains("\r\naccept: text/html, */*\r\n"));
        QVERIFY(head.contains("\r\nuser-agent: mozilla/3.0 (compatible; indy library)\r\n"));
    }

    // The server has no answer set for /up.txt, so it gives 404.
    void failedFirstDownloadWritesNoFile()
    {
        test::HttpServer server;
        QTemporaryDir dir;
        const QString target = dir.filePath(u"up.txt"_s);
        platform::HttpClient client;
        const platform::HttpResult result = download(client, server.base() + u"up.txt"_s, target);
        QVERIFY(!result.ok);
        QCOMPARE(result.status, 404);
        // With no earlier file to keep, a failure must leave no file at all, not an empty one.
        QVERIFY(!QFile::exists(target));
    }

    void fileAddressIsCopiedToo()
    {
        QTemporaryDir dir;
        QFile list(dir.filePath(u"area/up.txt"_s));
        QDir().mkpath(dir.filePath(u"area"_s));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("2012-03-06\n");
        list.close();
        platform::HttpClient client;
        const QString area = QUrl::fromLocalFile(dir.filePath(u"area/"_s)).toString();
        // A file: URL is copied like a web download, with the same whole-or-nothing rule.
        QVERIFY(download(client, area + u"up.txt"_s, dir.filePath(u"up.txt"_s)).ok);
        QCOMPARE(test::readFile(dir.filePath(u"up.txt"_s)), QByteArray("2012-03-06\n"));
        QVERIFY(!download(client, area + u"missing.txt"_s, dir.filePath(u"missing.txt"_s)).ok);
        QVERIFY(!QFile::exists(dir.filePath(u"missing.txt"_s)));
    }

    // A file: area answers the address check when its file is there, and a
    // file over the cap is refused as a web answer is.
    void fileAddressIsCheckedAndCapped()
    {
        QTemporaryDir dir;
        // The trailing slash makes the folder URL a base that file names can be appended to.
        const QString area = QUrl::fromLocalFile(dir.path() + u'/').toString();
        test::writeFile(dir.filePath(u"alter.ini"_s), "[main]\nalter_con=x\n");
        test::writeFile(dir.filePath(u"big.txt"_s), QByteArray(platform::HttpClient::defaultMaxBytes + 1, 'x'));
        platform::HttpClient client;
        QVERIFY(check(client, area + u"alter.ini"_s));
        QVERIFY(!check(client, area + u"missing.ini"_s));
        // The over-cap file is refused like an over-cap web body, and no copy is written.
        QVERIFY(!download(client, area + u"big.txt"_s, dir.filePath(u"copy.txt"_s)).ok);
        QVERIFY(!QFile::exists(dir.filePath(u"copy.txt"_s)));
    }

    // Behind a proxy (http_proxy), requests go through it; addresses of this
    // computer go directly.
    void theSystemProxyIsUsed()
    {
        test::HttpServer proxy;
        // A proxy gets the absolute URL as its request target, so that is the key the proxy server
        // answers on. The reserved .invalid name can never resolve, so this download can only
        // succeed through the proxy.
        proxy.answer(u"http://updates.invalid/up.txt"_s, 200, "2012-03-06\n");
        test::HttpServer direct;
        direct.answer(u"/up.txt"_s, 200, "direct\n");
        // The variable is restored before any check, so a failing check cannot leave the proxy set
        // for the tests that follow.
        const QByteArray saved = qgetenv("http_proxy");
        qputenv("http_proxy", proxy.base().toUtf8());
        QTemporaryDir dir;
        platform::HttpClient client;
        const platform::HttpResult viaProxy =
            download(client, u"http://updates.invalid/up.txt"_s, dir.filePath(u"up.txt"_s));
        const platform::HttpResult local = download(client, direct.base() + u"up.txt"_s, dir.filePath(u"local.txt"_s));
        if (saved.isEmpty())
            qunsetenv("http_proxy");
        else
            qputenv("http_proxy", saved);
        QVERIFY2(viaProxy.ok, qPrintable(viaProxy.detail));
        QCOMPARE(test::readFile(dir.filePath(u"up.txt"_s)), QByteArray("2012-03-06\n"));
        // The request line carries the absolute URL, which shows it was sent in proxy form.
        QCOMPARE(proxy.requests, QStringList{u"GET http://updates.invalid/up.txt"_s});
        QVERIFY(local.ok);
        QCOMPARE(direct.requests, QStringList{u"GET /up.txt"_s});
    }

    void refusedConnectionFails()
    {
        // Listening and then closing at once yields a local port with nothing behind it, so
        // connecting there is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        QTemporaryDir dir;
        platform::HttpClient client;
        QVERIFY(!download(client, u"http://127.0.0.1:%1/up.txt"_s.arg(port), dir.filePath(u"up.txt"_s)).ok);
        QVERIFY(!check(client, u"http://127.0.0.1:%1/alter.ini"_s.arg(port)));
        // A string that is not a usable URL fails like a refused connection.
        QVERIFY(!download(client, u"no"_s, dir.filePath(u"up.txt"_s)).ok);
    }

    // A copy without its network module (a broken install) keeps running:
    // each request ends, later, as failed, and writes nothing.
    void withoutTheNetworkModuleRequestsFail()
    {
        test::HttpServer server;
        server.answer(u"/up.txt"_s, 200, "2012-03-06\n");
        const QStringList paths = QCoreApplication::libraryPaths();
        // Emptying the library paths keeps the network module from loading. The paths are restored
        // below, before any check can return early.
        QCoreApplication::setLibraryPaths({});
        QTemporaryDir dir;
        platform::HttpClient client;
        QSignalSpy began(&client, &platform::HttpClient::transferBegan);
        const platform::HttpResult result = download(client, server.base() + u"up.txt"_s, dir.filePath(u"up.txt"_s));
        const bool answers = check(client, server.base() + u"up.txt"_s);
        QCoreApplication::setLibraryPaths(paths);
        QVERIFY(!result.ok);
        // The detail starts with the message that the network component cannot load, and it names
        // corvasse-net.
        QVERIFY(result.detail.startsWith(u"网络组件无法载入。"_s));
        QVERIFY(result.detail.contains(u"corvasse-net"_s));
        QVERIFY(!answers);
        QVERIFY(!QFile::exists(dir.filePath(u"up.txt"_s)));
        // Nothing reached the server, and transferBegan never fired.
        QVERIFY(server.requests.isEmpty());
        QCOMPARE(began.size(), 0);
    }

    void transferSignalsPairUp_data()
    {
        QTest::addColumn<Delivery>("delivery");
        QTest::addColumn<bool>("ok");
        QTest::newRow("whole") << Delivery::Whole << true;
        QTest::newRow("cut") << Delivery::Cut << false;
    }
    void transferSignalsPairUp()
    {
        QFETCH(Delivery, delivery);
        QFETCH(bool, ok);
        // A 5000-byte body is used, so the announced length can be checked in transferBegan.
        const QByteArray body(5000, 'x');
        test::HttpServer server;
        server.answer(u"/f"_s, test::HttpServer::Answer{200, body, {}, delivery});
        QTemporaryDir dir;
        platform::HttpClient client;
        QSignalSpy began(&client, &platform::HttpClient::transferBegan);
        QSignalSpy progressed(&client, &platform::HttpClient::transferProgressed);
        QSignalSpy ended(&client, &platform::HttpClient::transferEnded);
        QCOMPARE(download(client, server.base() + u"f"_s, dir.filePath(u"f"_s)).ok, ok);
        // began and ended are each emitted once, whether the body arrives whole or cut, so a
        // progress display opened on began is always closed.
        QCOMPARE(began.size(), 1);
        // transferBegan carries the announced length, 5000 here.
        QCOMPARE(began.at(0).at(0).toLongLong(), qint64(body.size()));
        QCOMPARE(ended.size(), 1);
        QVERIFY(!progressed.isEmpty());
        // Only a whole transfer is sure to report the full size as its last progress.
        if (ok)
            QCOMPARE(progressed.last().at(0).toLongLong(), qint64(body.size()));
    }

    void addressCheck_data()
    {
        QTest::addColumn<test::HttpServer::Answer>("answer");
        QTest::addColumn<bool>("answers");
        QTest::newRow("200") << test::HttpServer::Answer{200, "[main]\n", {}, Delivery::Whole} << true;
        // A 302 counts as an answer without being followed. A 301 counts as no answer.
        QTest::newRow("302, not followed")
            << test::HttpServer::Answer{302, {}, "/elsewhere", Delivery::Whole} << true;
        QTest::newRow("301") << test::HttpServer::Answer{301, {}, "/elsewhere", Delivery::Whole} << false;
        QTest::newRow("404") << test::HttpServer::Answer{404, "no", {}, Delivery::Whole} << false;
        // Silent fails through the 300 ms timeout set below.
        QTest::newRow("silent") << test::HttpServer::Answer{200, {}, {}, Delivery::Silent} << false;
    }
    void addressCheck()
    {
        QFETCH(test::HttpServer::Answer, answer);
        QFETCH(bool, answers);
        test::HttpServer server;
        server.answer(u"/alter.ini"_s, answer);
        server.answer(u"/elsewhere"_s, 200, "x");
        platform::HttpClient client;
        client.setTimeout(std::chrono::milliseconds(300));
        QCOMPARE(check(client, server.base() + u"alter.ini"_s), answers);
        // Only one request was made, so no redirect was followed.
        QCOMPARE(server.requests, QStringList{u"GET /alter.ini"_s}); // no redirect followed
        // The check sends its own user-agent, which differs from the one used for downloads.
        QVERIFY(server.heads.value(0).toLower().contains("\r\nuser-agent: ineturl:/1.0\r\n"));
    }
};

CORVASSE_TEST_CLASS(HttpClientTest)
#include "tst_http_client.moc"
