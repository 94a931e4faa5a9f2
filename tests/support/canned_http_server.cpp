/*
 * Serves canned HTTP answers on a loopback port: each connection's bytes are gathered until the
 * head ends, then its request line is recorded and the answer registered for its path is written
 * once before the connection closes.
 */
#include "support/canned_http_server.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace corvasse::test {

CannedHttpServer::CannedHttpServer() : m_server(new QTcpServer(this))
{
    // Listens on any free port; base() reads the port that was chosen.
    m_server->listen(QHostAddress::LocalHost);
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

CannedHttpServer::~CannedHttpServer() = default;

QString CannedHttpServer::base() const
{
    return u"http://127.0.0.1:%1/"_s.arg(m_server->serverPort());
}

void CannedHttpServer::serve(QTcpSocket *socket)
{
    // A head may arrive over several reads, so the bytes gather in a property of the socket until
    // a blank line ends them.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    // Set before answering, so later bytes on the same socket are ignored, a silent answer's
    // included.
    socket->setProperty("answered", true);
    heads.append(head);
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QString method = QString::fromLatin1(requestLine.value(0));
    const QString path = QString::fromLatin1(requestLine.value(1));
    requests.append(method + u' ' + path);

    const Answer answer = m_answers.value(path, Answer{404, "not here", {}, Answer::Delivery::Whole});
    if (answer.delivery == Answer::Delivery::Silent)
        return;
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Canned\r\n";
    reply += "Content-Type: text/plain\r\n";
    // Content-Length is always the whole body, so with Cut a 10-byte body announces 10 and sends
    // 5.
    reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    if (!answer.location.isEmpty())
        reply += "Location: " + answer.location + "\r\n";
    reply += "Connection: close\r\n\r\n";
    if (method != u"HEAD"_s) {
        reply += answer.delivery == Answer::Delivery::Cut ? answer.body.left(answer.body.size() / 2)
                                                          : answer.body;
    }
    socket->write(reply);
    socket->disconnectFromHost();
}

} // namespace corvasse::test
