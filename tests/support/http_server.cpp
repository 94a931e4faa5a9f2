/*
 * Serves canned HTTP answers on the loopback interface: the constructor accepts each connection
 * and sends every readyRead of its socket to serve, which gathers the request head across reads,
 * records it, looks up the answer by path and writes it in the answer's delivery. The head read so
 * far and whether the socket was answered live as dynamic properties on the socket itself, so
 * several connections can be in progress at once. Trickle and Endless bodies go out through
 * writeSlowly, whose timer is the socket's child.
 */
#include "support/http_server.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace corvasse::test {

namespace {

// Writes a little of the body at a time on a timer of the socket's own, so
// that the transfer goes on for as long as the client keeps listening.
void writeSlowly(QTcpSocket *socket, int intervalMs, std::function<QByteArray()> next)
{
    auto *timer = new QTimer(socket);
    // The timer is the socket's child and the lambda's context is the socket, so no tick fires
    // once the socket is deleted after its disconnect. An empty part ends the body: Trickle's
    // generator gives one once its copy of the body is used up, Endless's never does.
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, next = std::move(next)] {
        const QByteArray part = next();
        if (part.isEmpty()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(part);
    });
    timer->start(intervalMs);
}

} // namespace

HttpServer::HttpServer() : m_server(new QTcpServer(this))
{
    m_server->listen(QHostAddress::LocalHost);
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            // Parented to the server as a fallback; deleteLater on disconnect normally frees the
            // socket sooner.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

HttpServer::~HttpServer() = default;

QString HttpServer::base() const
{
    return u"http://127.0.0.1:%1/"_s.arg(m_server->serverPort());
}

QUrl HttpServer::url(const QString &path) const
{
    return QUrl(base() + path.mid(1));
}

void HttpServer::serve(QTcpSocket *socket)
{
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    // The head grows until the blank line arrives; the "answered" flag keeps later bytes on the
    // same socket, such as a request body, from drawing a second reply.
    if (!head.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    heads.append(head);
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QString method = QString::fromLatin1(requestLine.value(0));
    const QString path = QString::fromLatin1(requestLine.value(1));
    requests.append(method + u' ' + path);
    emit requested(requests.last());

    using Delivery = Answer::Delivery;
    // The key is the request target exactly as sent, query string included; an unknown one gets
    // 404 with the body "not here".
    const Answer answer = m_answers.value(path, Answer{404, "not here", {}, Delivery::Whole});
    if (answer.delivery == Delivery::Silent)
        return;
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Canned\r\n";
    reply += "Content-Type: " + answer.contentType + "\r\n";
    // Without a Content-Length the client can find the end only by the close (CutUnannounced) or
    // never (Endless). Cut still announces the whole length: a 10-byte body announces 10 and sends
    // 5.
    if (answer.delivery != Delivery::Endless && answer.delivery != Delivery::CutUnannounced)
        reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    if (!answer.location.isEmpty())
        reply += "Location: " + answer.location + "\r\n";
    reply += "Connection: close\r\n\r\n";
    // HEAD gets the same headers, Content-Length of the full body included, but no body bytes.
    const bool withBody = method != u"HEAD"_s;
    switch (answer.delivery) {
    case Delivery::Whole:
        socket->write(withBody ? reply + answer.body : reply);
        socket->disconnectFromHost();
        break;
    case Delivery::Cut:
    case Delivery::CutUnannounced:
        socket->write(withBody ? reply + answer.body.left(answer.body.size() / 2) : reply);
        socket->disconnectFromHost();
        break;
    case Delivery::Silent:
        break;
    // Nothing closes the connection here; it stays open until the client gives up.
    case Delivery::HeadersOnly:
        socket->write(reply);
        break;
    case Delivery::Trickle:
        socket->write(reply);
        if (withBody) {
            writeSlowly(socket, 50, [rest = answer.body]() mutable {
                const QByteArray part = rest.left(1);
                rest.remove(0, 1);
                return part;
            });
        }
        break;
    case Delivery::Endless:
        socket->write(reply);
        if (withBody)
            writeSlowly(socket, 10, [] { return QByteArray(1024, 'x'); });
        break;
    }
}

} // namespace corvasse::test
