/*
 * Hands downloads and address checks to a transport made by a plugin module, which is loaded on
 * the first request and kept as a child for every later one. Each callback is wrapped so that it
 * runs only while the caller's context object still exists. When the module cannot be loaded, the
 * failure is still delivered later from the event loop, never inside the call, so callers are told
 * in one way only.
 */
#include "platform/http_client.h"

#include "platform/http_transport.h"
#include "platform/module.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace corvasse::platform {

HttpClient::HttpClient(QObject *parent) : QObject(parent) {}

HttpClient::~HttpClient() = default;

// The network module, loaded with the first request: the start does not pay
// for the toolkit's network library.
HttpTransport *HttpClient::transport(QString *failure)
{
    // A failed load leaves m_transport null, so the next request tries to load the module again.
    if (!m_transport) {
        try {
            // Both the user's message and the loader's detail go into failure, because the caller
            // only ever gets this string back.
            m_transport = loadModule<HttpTransportMaker>(u"corvasse-net"_s, u"网络组件无法载入。"_s)
                              ->makeTransport(this);
        } catch (const Error &error) {
            *failure = error.message() + u'\n' + error.detail();
        }
    }
    return m_transport;
}

void HttpClient::download(const QUrl &url, const QString &path, QObject *context,
                          std::function<void(const HttpResult &)> done, qint64 maxBytes)
{
    QPointer<QObject> receiver(context);
    auto finish = [receiver, done](const HttpResult &result) {
        if (receiver)
            done(result);
    };
    QString failure;
    HttpTransport *requests = transport(&failure);
    if (!requests) {
        // The zero delay makes done run after download has returned, the same as for a request
        // that really ran.
        QTimer::singleShot(0, this, [finish, failure] { finish({false, 0, failure}); });
        return;
    }
    // The transport's events are re-emitted as this client's signals, so one progress bar can
    // follow every download.
    requests->download(
        url, path, {m_timeout, maxBytes}, finish,
        {[this](qint64 expected) { emit transferBegan(expected); },
         [this](qint64 received, qint64 expected) { emit transferProgressed(received, expected); },
         [this] { emit transferEnded(); }});
}

void HttpClient::checkAddress(const QUrl &url, QObject *context, std::function<void(bool)> done)
{
    QPointer<QObject> receiver(context);
    auto finish = [receiver, done](bool answers) {
        if (receiver)
            done(answers);
    };
    QString failure;
    HttpTransport *requests = transport(&failure);
    if (!requests) {
        QTimer::singleShot(0, this, [finish] { finish(false); });
        return;
    }
    requests->checkAddress(url, m_timeout, finish);
}

} // namespace corvasse::platform
