#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace corvasse::test {

// A small web server on 127.0.0.1 for tests: answers GET requests with the
// pages it was given (text/html, UTF-8) and 404 for anything else.
class HttpServer : public QTcpServer
{
public:
    HttpServer()
    {
        connect(this, &QTcpServer::newConnection, this, &HttpServer::answerNew);
        listen(QHostAddress::LocalHost);
    }

    void addPage(const QString &path, const QByteArray &html) { m_pages.insert(path, html); }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
    }
    QStringList requested; // paths asked for, in order

private:
    void answerNew()
    {
        while (QTcpSocket *socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        }
    }

    void answer(QTcpSocket *socket)
    {
        QByteArray &request = m_partial[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
        m_partial.remove(socket);
        const QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
        requested.append(path);
        const auto page = m_pages.constFind(path);
        const QByteArray body = page != m_pages.constEnd() ? *page : QByteArray("not found");
        QByteArray reply =
            page != m_pages.constEnd() ? "HTTP/1.0 200 OK\r\n" : "HTTP/1.0 404 Not Found\r\n";
        reply += "Content-Type: text/html; charset=utf-8\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        socket->write(reply);
        socket->disconnectFromHost();
    }

    QHash<QString, QByteArray> m_pages;
    QHash<QTcpSocket *, QByteArray> m_partial;
};

} // namespace corvasse::test
