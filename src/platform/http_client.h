#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

namespace corvasse::platform {

class HttpTransport;

// How a request ended. detail says what went wrong, for the log.
struct HttpResult
{
    bool ok = false;
    int status = 0; // the HTTP status of the last answer; 0 when none came
    QString detail;
};

// The program's HTTP client. Requests run while the window goes on: the
// caller is told at the end through a function. A request is given up when
// nothing comes for the timeout (a server that accepts and never answers, or
// stops half-way); a slow one that keeps sending goes on. Requests go through
// the system's proxy, addresses of this computer directly.
//
// The transfer signals let a progress bar follow a download: began when the
// answer's headers have come (expected is the announced length, -1 when the
// server does not say), progressed as the body comes in, ended once the
// download is over, whatever its outcome. Every began is followed by one ended.
class HttpClient : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultTimeout{10'000};
    // The most a download takes unless told otherwise: the program's lists
    // and notices are a few lines.
    static constexpr qint64 defaultMaxBytes = 64 * 1024;

    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    std::chrono::milliseconds timeout() const { return m_timeout; }

    // GETs url into the file at path (its folder is made when missing),
    // written as it arrives through a temporary file beside it. The file is
    // written whole or not at all: a refused, failed, cut or timed out
    // transfer, an answer larger than maxBytes, one of no announced length
    // (whose cut could not be told from its end), or an HTTP answer other
    // than 2xx, leaves whatever was at path untouched. Redirects are followed.
    // A file: address (an update area on a shared folder) is copied the same
    // way. done runs once, later, unless context is gone by then.
    void download(const QUrl &url, const QString &path, QObject *context,
                  std::function<void(const HttpResult &)> done, qint64 maxBytes = defaultMaxBytes);

    // Whether the address answers 200 or 302 at once: redirects are not
    // followed, nothing is taken from a cache and the body is not read. A
    // file: address answers when its file is there.
    void checkAddress(const QUrl &url, QObject *context, std::function<void(bool)> done);

signals:
    void transferBegan(qint64 expected);
    void transferProgressed(qint64 received, qint64 expected);
    void transferEnded();

private:
    HttpTransport *transport(QString *failure);

    HttpTransport *m_transport = nullptr; // a child, made with the first request
    std::chrono::milliseconds m_timeout = defaultTimeout;
};

} // namespace corvasse::platform
