#include "platform/log.h"

#include <QDateTime>
#include <QFile>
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

void logError(const QString &text)
{
    QString entry = QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss "_s);
    entry += QString(text).replace(u'\n', u"\n    "_s);
    entry += u'\n';
    const QByteArray bytes = entry.toUtf8();

    const QMutexLocker lock(&logMutex());
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
    if (logPath().isEmpty())
        return;
    QFile file(logPath());
    // A new log is readable by its owner only: it holds what the bank said.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        file.write(bytes);
}

} // namespace corvasse::platform
