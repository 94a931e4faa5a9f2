/*
 * Writes timestamped entries to stderr and, once a path is set, appends them to a file that is
 * turned over before it would grow past the size limit. One mutex guards the path and the whole
 * write, so entries from different threads do not interleave and two turnovers never run at once.
 */
#include "platform/log.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace corvasse::platform {

namespace {
QMutex &logMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &logPath()
{
    static QString path;
    return path;
}
} // namespace

void setLogFile(const QString &path)
{
    const QMutexLocker lock(&logMutex());
    logPath() = path;
}

QString logFile()
{
    const QMutexLocker lock(&logMutex());
    return logPath();
}

QString logValue(const QString &value, qsizetype max)
{
    if (value.size() <= max)
        return value;
    // For example, a 250-character value with max 200 gives its first 200 characters followed by
    // the note naming 250.
    return value.left(max) + u"...(共%1个字符)"_s.arg(value.size());
}

namespace {

// Turns the log over when adding bytes would take it past the limit.
void turnOver(const QString &path, qint64 adding)
{
    const QFileInfo info(path);
    if (!info.exists() || info.size() + adding <= logFileLimit)
        return;
    const auto numbered = [&path](int n) { return u"%1.%2"_s.arg(path).arg(n); };
    QFile::remove(numbered(logFilesKept - 1));
    for (int n = logFilesKept - 2; n >= 1; --n)
        QFile::rename(numbered(n), numbered(n + 1));
    QFile::rename(path, numbered(1));
}

} // namespace

void logError(const QString &text)
{
    QString entry = QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss "_s);
    QString body = logValue(text, logEntryLimit);
    body.replace(u'\n', u"\n    "_s);
    entry += body;
    entry += u'\n';
    const QByteArray bytes = entry.toUtf8();

    const QMutexLocker lock(&logMutex());
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
    if (logPath().isEmpty())
        return;
    turnOver(logPath(), bytes.size());
    QFile file(logPath());
    // A new log is readable by its owner only: it holds what the bank said.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        file.write(bytes);
}

} // namespace corvasse::platform
