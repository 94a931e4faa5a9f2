#pragma once

#include <QString>

namespace corvasse::platform {

// Keeps a second copy of the program from starting. The lock is an advisory
// lock on a file in the user's runtime folder, which the system releases
// when the process ends in any way, so an instance that was killed leaves
// nothing behind that refuses the next start.
class InstanceLock
{
public:
    // name identifies the program; folder defaults to the runtime folder.
    explicit InstanceLock(const QString &name, const QString &folder = {});
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // True when this process now holds the lock (or already held it).
    bool tryLock();
    void unlock();
    QString path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace corvasse::platform
