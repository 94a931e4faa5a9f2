#pragma once

#include <QObject>

class QSocketNotifier;

namespace corvasse::platform {

// The signals that end a desktop program from outside (SIGTERM: logging out
// or shutting down; SIGINT: Ctrl+C in a terminal; SIGHUP: the terminal
// closed), delivered as an ordinary event of the event loop, so that they can
// take the road of a normal close. The handler itself only writes a byte to a
// socket pair; the notifier reads it on the event loop. One instance at a
// time; while it lives it owns the three handlers.
class QuitSignals final : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals &) = delete;
    QuitSignals &operator=(const QuitSignals &) = delete;

signals:
    void received(int signal);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace corvasse::platform
