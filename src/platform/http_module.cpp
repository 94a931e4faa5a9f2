// The network module: the one part of the program linked with the toolkit's
// network library, loaded when the program first makes a request.

#include "platform/http_transport.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QSaveFile>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace corvasse::platform {

namespace {

// Each request is made to skip the cache and go to the network.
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

// The value is 0 when no HTTP status is known, for example for a file: address or a request that
// failed before any headers came.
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

// The system's proxy (the desktop's setting, or http_proxy and no_proxy),
// except for addresses of this computer, which no proxy can reach.
class SystemProxy final : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        const QString host = query.peerHostName();
        if (host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback())
            return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

// A chunked body ends with a closing chunk, so a cut can be told from a whole answer even without
// Content-Length.
bool announcedLength(const QNetworkReply *reply)
{
    return reply->header(QNetworkRequest::ContentLengthHeader).isValid() ||
           reply->rawHeader("Transfer-Encoding").toLower().contains("chunked");
}

class Transport final : public QObject, public HttpTransport
{
public:
    explicit Transport(QObject *parent)
        : QObject(parent), m_network(new QNetworkAccessManager(this))
    {
        // The network manager takes ownership of the factory.
        m_network->setProxyFactory(new SystemProxy);
    }

    void download(const QUrl &url, const QString &path, DownloadLimits limits,
                  std::function<void(const HttpResult &)> finish, TransferEvents events) override;
    void checkAddress(const QUrl &url, std::chrono::milliseconds timeout,
                      std::function<void(bool)> finish) override;

private:
    QNetworkAccessManager *m_network;
};

void Transport::download(const QUrl &url, const QString &path, DownloadLimits limits,
                         std::function<void(const HttpResult &)> finish, TransferEvents events)
{
    if (!url.isValid() || url.scheme().isEmpty()) {
        later(this, [finish, url] { finish({false, 0, u"not an address: "_s + url.toString()}); });
        return;
    }
    // QSaveFile writes to a temporary file beside path, and path is only replaced on commit, so
    // the folder must exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto file = std::make_shared<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        later(this, [finish, path, why = file->errorString()] {
            finish({false, 0, path + u": "_s + why});
        });
        return;
    }

    // Redirects are followed, except those that would lower security, such as from https to http.
    QNetworkReply *reply = m_network->get(request(url, "Mozilla/3.0 (compatible; Indy Library)",
                                                  QNetworkRequest::NoLessSafeRedirectPolicy));
    // The silence timer starts again whenever something comes.
    auto silence = new QTimer(reply);
    // The timer is a child of the reply, so it goes away with it.
    silence->setSingleShot(true);
    silence->setInterval(limits.silence);
    // The flags are shared because every handler copies them and they must outlive this call.
    // Every handler sees the same state.
    auto timedOut = std::make_shared<bool>(false);
    auto tooLarge = std::make_shared<bool>(false);
    auto began = std::make_shared<bool>(false);
    auto received = std::make_shared<qint64>(0);
    // The flag is set before abort so that finished reports the size rather than the cancel error
    // that abort produces.
    const auto refuseLarge = [reply, tooLarge] {
        *tooLarge = true;
        reply->abort();
    };

    connect(silence, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    // Each batch of headers restarts the silence timer. Only the first answer that is not a
    // redirect begins the transfer. For example, with maxBytes at 65536 and a Content-Length of
    // 100000, the reply is refused before any body arrives, and began is never emitted.
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, began, events, silence, limits, refuseLarge] {
        silence->start();
        // A redirect's headers come first; the transfer begins with the answer taken.
        if (*began || reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid())
            return;
        *began = true;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limits.maxBytes) {
            refuseLarge();
            return;
        }
        events.began(length.isValid() ? length.toLongLong() : -1);
    });
    // The count is checked before writing. For example, with 60000 bytes received and an 8000-byte
    // chunk, the total of 68000 exceeds 65536, and that chunk is never written.
    connect(reply, &QNetworkReply::readyRead, this, [reply, file, received, tooLarge, silence, limits, refuseLarge] {
        if (*tooLarge)
            return;
        silence->start();
        // Read as it comes, so that no more than a chunk is ever held.
        const QByteArray chunk = reply->readAll();
        *received += chunk.size();
        if (*received > limits.maxBytes)
            refuseLarge();
        else if (file->write(chunk) != chunk.size())
            reply->abort(); // the disk refused: the file is dropped below
    });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [began, events](qint64 bytes, qint64 total) {
                // Progress from redirects or refused answers is kept from the progress bar.
                if (*began)
                    events.progressed(bytes, total);
            });
    connect(reply, &QNetworkReply::finished, this,
            [reply, file, timedOut, tooLarge, began, received, finish, events, limits] {
                // The reply is deleted later from the event loop, not inside its own signal.
                reply->deleteLater();
                // Bytes that arrived after the last readyRead are taken here, under the same
                // limit.
                if (reply->bytesAvailable() > 0 && !*tooLarge) {
                    const QByteArray rest = reply->readAll();
                    *received += rest.size();
                    if (*received > limits.maxBytes)
                        *tooLarge = true;
                    else
                        file->write(rest);
                }
                HttpResult result;
                result.status = statusOf(reply);
                const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
                const bool web = reply->url().scheme().startsWith(u"http"_s);
                // The first matching cause wins. Size and silence are checked before
                // reply->error() because their abort also sets an error.
                if (*tooLarge) {
                    result.detail = u"larger than %1 bytes"_s.arg(limits.maxBytes);
                } else if (*timedOut) {
                    result.detail = u"nothing came for %1 ms"_s.arg(limits.silence.count());
                } else if (reply->error() != QNetworkReply::NoError) {
                    result.detail = reply->errorString();
                } else if (web && (result.status < 200 || result.status > 299)) {
                    result.detail = u"HTTP status %1"_s.arg(result.status);
                } else if (length.isValid() && length.toLongLong() != *received) {
                    result.detail =
                        u"cut off after %1 of %2 bytes"_s.arg(*received).arg(length.toLongLong());
                } else if (web && !announcedLength(reply)) {
                    result.detail = u"no length announced: a cut answer could not be told from a whole one"_s;
                } else if (!file->commit()) {
                    result.detail = file->fileName() + u": "_s + file->errorString();
                } else {
                    result.ok = true;
                }
                if (!result.ok) {
                    // The temporary file is dropped, so whatever was at path stays as it was.
                    file->cancelWriting();
                    result.detail = reply->url().toString() + u": "_s + result.detail;
                }
                // ended is emitted only after began, so every began is paired with exactly one
                // ended.
                if (*began)
                    events.ended();
                finish(result);
            });
    // Started here, the timer also covers a server that accepts the connection but never sends
    // headers.
    silence->start();
}

void Transport::checkAddress(const QUrl &url, std::chrono::milliseconds timeout,
                             std::function<void(bool)> finish)
{
    if (!url.isValid() || url.scheme().isEmpty()) {
        later(this, [finish] { finish(false); });
        return;
    }
    if (url.isLocalFile()) {
        // isFile makes a folder, or a missing path, answer false.
        later(this, [finish, there = QFileInfo(url.toLocalFile()).isFile()] { finish(there); });
        return;
    }
    QNetworkReply *reply =
        m_network->get(request(url, "InetURL:/1.0", QNetworkRequest::ManualRedirectPolicy));
    auto timer = new QTimer(reply);
    timer->setSingleShot(true);
    auto status = std::make_shared<int>(0);
    // Unlike the download's silence timer, this one is never restarted. It limits the whole check.
    connect(timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, status] {
        // The status is all that is asked; the body is not fetched.
        *status = statusOf(reply);
        // Once a status is known the reply is aborted, and the status saved here is what finished
        // uses.
        if (*status != 0)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, status, finish] {
        reply->deleteLater();
        // When no headers ever came, for instance after a refusal or the timeout, the status stays
        // 0 and the check answers false.
        if (*status == 0)
            *status = statusOf(reply);
        finish(*status == 200 || *status == 302);
    });
    timer->start(timeout);
}

} // namespace

// Exported as a plugin under the transport-maker interface. Each call makes a new Transport owned
// by parent.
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
