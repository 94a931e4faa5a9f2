#pragma once

#include "platform/http_client.h"

#include <QtPlugin>

namespace corvasse::platform {

// What a download tells HttpClient, which passes it on as its transfer
// signals. Each must be set.
struct TransferEvents
{
    std::function<void(qint64 expected)> began;
    std::function<void(qint64 received, qint64 expected)> progressed;
    std::function<void()> ended;
};

// The limits of a download: the longest silence, the largest answer.
struct DownloadLimits
{
    std::chrono::milliseconds silence;
    qint64 maxBytes;
};

// HttpClient's requests as the network module makes them; each ends as
// HttpClient's own functions promise. finish runs once, later.
class HttpTransport
{
public:
    virtual ~HttpTransport() = default;
    virtual void download(const QUrl &url, const QString &path, DownloadLimits limits,
                          std::function<void(const HttpResult &)> finish,
                          TransferEvents events) = 0;
    virtual void checkAddress(const QUrl &url, std::chrono::milliseconds timeout,
                              std::function<void(bool)> finish) = 0;
};

// What the network module offers.
class HttpTransportMaker
{
public:
    virtual ~HttpTransportMaker() = default;
    // A transport owned by parent.
    virtual HttpTransport *makeTransport(QObject *parent) = 0;
};

} // namespace corvasse::platform

#define CORVASSE_HTTP_TRANSPORT_MAKER_IID "org.corvasse.platform.HttpTransportMaker/2"
Q_DECLARE_INTERFACE(corvasse::platform::HttpTransportMaker, CORVASSE_HTTP_TRANSPORT_MAKER_IID)
