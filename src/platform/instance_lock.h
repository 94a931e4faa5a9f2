#pragma once

#include <QString>
#include <QStringList>

namespace corvasse::platform {

// The name of the program's lock for one set of records (its records
// folder): the program holds it while it runs, the updater while it
// changes the bank.
QString programLockName(const QString &recordsFolder);

// Keeps a second copy of the program from starting. The lock is an advisory
// lock on a file in the user's runtime folder, which the system releases
// when the process ends in any way, so an instance that was killed leaves
// nothing behind that refuses the next start. When the runtime folder cannot
// hold the file, the lock is taken in the fallback folder (beside the bank).
class InstanceLock
{
public:
    // name identifies the program; folder defaults to the runtime folder.
    explicit InstanceLock(const QString &name, const QString &folder = {},
                          const QString &fallbackFolder = {});
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // False when another process holds the lock. True when this process now
    // holds it (or already held it), and also when no folder could hold a
    // lock file at all: then problem() says why, for the log.
    bool tryLock();
    void unlock();
    // The lock file held, or the first one tried.
    QString path() const { return m_path; }
    QString problem() const { return m_problem; }

private:
    QStringList m_paths;
    QString m_path;
    QString m_problem;
    int m_fd = -1;
};

} // namespace corvasse::platform
