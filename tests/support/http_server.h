#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

namespace corvasse::test {

// A web server on 127.0.0.1 for talking HTTP to the program without a
// publisher: pages and canned answers by path, delivered whole or in the
// broken ways a real network delivers them. A path without an answer gets
// 404.
class HttpServer : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        enum class Delivery {
            Whole,       // the body as announced
            Cut,         // half the announced body, then the connection closes
            CutUnannounced, // half the body, no length announced, then the connection closes
            Silent,      // the connection is accepted and never answered
            HeadersOnly, // the headers, then nothing more on an open connection
            Trickle,     // the announced body a byte at a time, one each 50 ms
            Endless,     // a body of no announced length that never ends
        };
        int status = 200;
        QByteArray body;
        QByteArray location; // for a redirect
        Delivery delivery = Delivery::Whole;
        QByteArray contentType = "text/plain";
    };

    HttpServer();
    ~HttpServer() override;

    // "http://127.0.0.1:PORT/"
    QString base() const;
    // base() with the path, which starts with "/".
    QUrl url(const QString &path) const;

    void answer(const QString &path, const Answer &answer) { m_answers.insert(path, answer); }
    void answer(const QString &path, int status, const QByteArray &body = {})
    {
        answer(path, Answer{status, body, {}, Answer::Delivery::Whole});
    }
    // A web page (UTF-8 HTML).
    void addPage(const QString &path, const QByteArray &html)
    {
        answer(path, Answer{200, html, {}, Answer::Delivery::Whole, "text/html; charset=utf-8"});
    }

    // Every request as "METHOD /path", in order, and each one's head whole.
    QStringList requests;
    QList<QByteArray> heads;

signals:
    // A request's head has come in whole (after it is added to requests).
    void requested(const QString &request);

private:
    void serve(QTcpSocket *socket);

    QTcpServer *m_server;
    QHash<QString, Answer> m_answers;
};

} // namespace corvasse::test
