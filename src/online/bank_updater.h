#pragma once

#include "store/bank_update.h"
#include "store/locations.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

namespace corvasse::platform {
class HttpClient;
struct HttpResult;
class InstanceLock;
} // namespace corvasse::platform

namespace corvasse::online {

// The steps of a bank update, in order.
enum class UpdateStep {
    Listing,     // the update list
    Downloading, // the package
    Checking,    // its size and SHA-256
    Waiting,     // for the program to end
    BackingUp,   // a copy of the bank in the backup folder
    Applying,    // the package into the bank
    Done,
};

// What the updater is given: the update area and the installed bank's date
// (the program's arguments), where the learner's files are, the name of
// the program's lock and the clock.
struct UpdaterSetup
{
    QString area;
    QString installedDate;
    store::Locations files;
    QString lockName;
    std::function<QDateTime()> now;
};

// Texts the updater shows.
namespace updaterText {
inline constexpr char16_t upToDate[] = u"当前已是最新题库";
inline constexpr char16_t cancelled[] = u"已取消升级,题库未改动。";
} // namespace updaterText

// The whole road of an update, step by step, without a window: the list and
// the package through HttpClient, the checks, the wait for the program to
// end (its single-instance lock), the backup and the application on another
// thread, then update_before_time in main.ini. Any failure ends the road
// with one line for the learner (the detail goes to the log) and leaves the
// bank as it was.
class BankUpdater : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Updated, UpToDate, Failed, Cancelled };
    Q_ENUM(Outcome)

    static constexpr std::chrono::milliseconds lockPoll{500};

    explicit BankUpdater(UpdaterSetup setup, QObject *parent = nullptr);
    ~BankUpdater() override;

    void start();
    // Stops the road while it downloads, checks or waits; later the bank
    // is being changed and the road goes on to its end.
    void cancel();
    bool cancellable() const;

    UpdateStep step() const { return m_step; }
    QString listDate() const { return m_listDate; }
    store::UpdateSummary summary() const { return m_summary; }
    // The program's lock is let go (the road ended), so the program may start.
    bool holdsLock() const;

signals:
    void stepStarted(corvasse::online::UpdateStep step);
    void downloadProgressed(qint64 received, qint64 total, double bytesPerSecond);
    void applyProgressed(int percent);
    void finished(corvasse::online::BankUpdater::Outcome outcome, const QString &message);

private:
    void enter(UpdateStep step);
    void listArrived();
    void download();
    void check();
    void waitForProgram();
    void applyOnWorker();
    void end(Outcome outcome, const QString &message, const QString &detail = {});
    QString packagePath() const;
    QString bankDate(QString *failure) const;

    UpdaterSetup m_setup;
    UpdateStep m_step = UpdateStep::Listing;
    bool m_ended = false;
    QString m_listDate;
    QString m_package;
    qint64 m_size = -1;
    QString m_sha256;
    store::UpdateSummary m_summary;
    platform::HttpClient *m_http = nullptr;
    std::unique_ptr<platform::InstanceLock> m_lock;
    QTimer m_lockTimer;
    QElapsedTimer m_downloadClock;
};

// The folder of the program an updater in updaterFolder belongs to: its own
// (a program folder), or bin/ of an installed copy (lib/corvasse/updater).
QString updaterProgramFolder(const QString &updaterFolder);

// A download's failure in one line for the learner, from the client's
// detail: too large, cut, silent, not found, or no connection.
QString downloadFailureText(const platform::HttpResult &result, const QString &what);

} // namespace corvasse::online
