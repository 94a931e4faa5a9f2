#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

namespace corvasse::test {

// A web server on 127.0.0.1 with canned answers, for talking HTTP to the
// program without a publisher. A path without an answer gets 404.
class CannedHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        enum class Delivery {
            Whole,  // the body as announced
            Cut,    // half the announced body, then the connection closes
            Silent, // the connection is accepted and never answered
        };
        int status = 200;
        QByteArray body;
        QByteArray location; // for a redirect
        Delivery delivery = Delivery::Whole;
    };

    CannedHttpServer();
    ~CannedHttpServer() override;

    // "http://127.0.0.1:PORT/"
    QString base() const;
    void answer(const QString &path, const Answer &answer) { m_answers.insert(path, answer); }
    void answer(const QString &path, int status, const QByteArray &body = {})
    {
        answer(path, Answer{status, body, {}, Answer::Delivery::Whole});
    }

    // Every request as "METHOD /path", in order, and each one's head whole.
    QStringList requests;
    QList<QByteArray> heads;

private:
    void serve(QTcpSocket *socket);

    QTcpServer *m_server;
    QHash<QString, Answer> m_answers;
};

} // namespace corvasse::test
