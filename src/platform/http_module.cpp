// The network module: the one part of the program linked with the toolkit's
// network library, loaded when the program first makes a request.

#include "platform/http_transport.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QSaveFile>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace corvasse::platform {

namespace {

QNetworkRequest request(const QUrl &url, const QByteArray &agent,
                        QNetworkRequest::RedirectPolicy redirects)
{
    QNetworkRequest req(url);
    req.setRawHeader("Accept", "text/html, */*");
    req.setHeader(QNetworkRequest::UserAgentHeader, agent);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, redirects);
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return req;
}

int statusOf(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Runs done later, from the event loop, so that every outcome reaches the
// caller the same way.
template <typename F> void later(QObject *context, F done)
{
    QTimer::singleShot(0, context, std::move(done));
}

class Transport final : public QObject, public HttpTransport
{
public:
    explicit Transport(QObject *parent)
        : QObject(parent), m_network(new QNetworkAccessManager(this))
    {
        // Requests go straight to the server: a proxy variable of the session
        // would otherwise take even 127.0.0.1.
        m_network->setProxy(QNetworkProxy::NoProxy);
    }

    void download(const QUrl &url, const QString &path, std::chrono::milliseconds timeout,
                  std::function<void(const HttpResult &)> finish, TransferEvents events) override;
    void checkAddress(const QUrl &url, std::chrono::milliseconds timeout,
                      std::function<void(bool)> finish) override;

private:
    QNetworkAccessManager *m_network;
};

void Transport::download(const QUrl &url, const QString &path, std::chrono::milliseconds timeout,
                         std::function<void(const HttpResult &)> finish, TransferEvents events)
{
    if (!url.isValid() || url.scheme().isEmpty()) {
        later(this, [finish, url] { finish({false, 0, u"not an address: "_s + url.toString()}); });
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto file = std::make_shared<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        later(this, [finish, path, why = file->errorString()] {
            finish({false, 0, path + u": "_s + why});
        });
        return;
    }

    QNetworkReply *reply = m_network->get(request(url, "Mozilla/3.0 (compatible; Indy Library)",
                                                  QNetworkRequest::NoLessSafeRedirectPolicy));
    auto timer = new QTimer(reply);
    timer->setSingleShot(true);
    auto timedOut = std::make_shared<bool>(false);
    auto began = std::make_shared<bool>(false);
    auto received = std::make_shared<qint64>(0);

    connect(timer, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, began, events] {
        // A redirect's headers come first; the transfer begins with the answer taken.
        if (*began || reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid())
            return;
        *began = true;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        events.began(length.isValid() ? length.toLongLong() : -1);
    });
    connect(reply, &QNetworkReply::readyRead, this, [reply, file, received] {
        const QByteArray chunk = reply->readAll();
        *received += chunk.size();
        if (file->write(chunk) != chunk.size())
            reply->abort(); // the disk refused: the file is dropped below
    });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [began, events](qint64 bytes, qint64 total) {
                if (*began)
                    events.progressed(bytes, total);
            });
    connect(reply, &QNetworkReply::finished, this,
            [reply, file, timedOut, began, received, finish, events, timeout] {
                reply->deleteLater();
                if (reply->bytesAvailable() > 0) {
                    const QByteArray rest = reply->readAll();
                    *received += rest.size();
                    file->write(rest);
                }
                HttpResult result;
                result.status = statusOf(reply);
                const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
                if (*timedOut) {
                    result.detail = u"no answer within %1 ms"_s.arg(timeout.count());
                } else if (reply->error() != QNetworkReply::NoError) {
                    result.detail = reply->errorString();
                } else if (reply->url().scheme().startsWith(u"http"_s) &&
                           (result.status < 200 || result.status > 299)) {
                    result.detail = u"HTTP status %1"_s.arg(result.status);
                } else if (length.isValid() && length.toLongLong() != *received) {
                    result.detail =
                        u"cut off after %1 of %2 bytes"_s.arg(*received).arg(length.toLongLong());
                } else if (!file->commit()) {
                    result.detail = file->fileName() + u": "_s + file->errorString();
                } else {
                    result.ok = true;
                }
                if (!result.ok) {
                    file->cancelWriting();
                    result.detail = reply->url().toString() + u": "_s + result.detail;
                }
                if (*began)
                    events.ended();
                finish(result);
            });
    timer->start(timeout);
}

void Transport::checkAddress(const QUrl &url, std::chrono::milliseconds timeout,
                             std::function<void(bool)> finish)
{
    if (!url.isValid() || url.scheme().isEmpty()) {
        later(this, [finish] { finish(false); });
        return;
    }
    QNetworkReply *reply =
        m_network->get(request(url, "InetURL:/1.0", QNetworkRequest::ManualRedirectPolicy));
    auto timer = new QTimer(reply);
    timer->setSingleShot(true);
    auto status = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, status] {
        // The status is all that is asked; the body is not fetched.
        *status = statusOf(reply);
        if (*status != 0)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, status, finish] {
        reply->deleteLater();
        if (*status == 0)
            *status = statusOf(reply);
        finish(*status == 200 || *status == 302);
    });
    timer->start(timeout);
}

} // namespace

class NetworkModule final : public QObject, public HttpTransportMaker
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVASSE_HTTP_TRANSPORT_MAKER_IID)
    Q_INTERFACES(corvasse::platform::HttpTransportMaker)

public:
    HttpTransport *makeTransport(QObject *parent) override { return new Transport(parent); }
};

} // namespace corvasse::platform

#include "http_module.moc"
