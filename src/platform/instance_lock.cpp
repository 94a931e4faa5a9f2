/*
 * Keeps one process per lock name by holding an exclusive, non-blocking flock on a file named from
 * the hash of that name. The constructor fixes the candidate paths once. tryLock tries them in
 * order and keeps the descriptor of the first one it can open and lock. unlock, which the
 * destructor also runs, closes that descriptor and so releases the lock.
 */
#include "platform/instance_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace corvasse::platform {

QString programLockName(const QString &recordsFolder)
{
    // The records folder follows a fixed prefix, so each folder gives its own name and, through
    // the hash, its own lock file.
    return u"rain fodfjdrest exerghd4268 "_s + recordsFolder;
}

InstanceLock::InstanceLock(const QString &name, const QString &folder, const QString &fallbackFolder)
{
    QString dir = folder;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex();
    // Only the first 16 hex digits of the SHA-1 go into the file name.
    const QString file = u"corvasse-"_s + QString::fromLatin1(hash.left(16)) + u".lock"_s;
    m_paths.append(QDir(dir).filePath(file));
    if (!fallbackFolder.isEmpty())
        m_paths.append(QDir(fallbackFolder).filePath(file));
    m_path = m_paths.first();
}

InstanceLock::~InstanceLock()
{
    unlock();
}

bool InstanceLock::tryLock()
{
    if (m_fd >= 0)
        return true;
    QStringList failures;
    // The fallback path is reached only when the file cannot be opened; a file that opens but is
    // already locked ends the search with false.
    for (const QString &candidate : std::as_const(m_paths)) {
        const QByteArray path = QFile::encodeName(candidate);
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            failures.append(candidate + u": "_s + QString::fromLocal8Bit(std::strerror(errno)));
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return false;
        }
        m_fd = fd;
        m_path = candidate;
        m_problem.clear();
        return true;
    }
    // No place for a lock: the program still starts, and says so.
    m_problem = u"单实例锁文件无法建立, 不能阻止本程序同时运行两份:\n"_s + failures.join(u'\n');
    return true;
}

void InstanceLock::unlock()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}

} // namespace corvasse::platform
