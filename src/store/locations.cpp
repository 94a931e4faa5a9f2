#include "store/locations.h"

#include "store/bank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace corvasse::store {

namespace {

const QString ownFolder = u"corvasse"_s;

// The learner's files in his own folders are his alone (0600, folders 0700).
constexpr QFileDevice::Permissions ownerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions ownerFolder = ownerFile | QFileDevice::ExeOwner;
const QString iniName = u"main.ini"_s;

// Copies a shipped file to where the learner's copy belongs, under a
// temporary name first, so that a copy cut short is never taken for his file.
QString copyShipped(const QString &from, const QString &to)
{
    if (QFileInfo::exists(to))
        return {};
    if (!QFileInfo::exists(from))
        return u"%1 is not there, so %2 cannot be made from it"_s.arg(from, to);
    const QString partial = to + u".new"_s;
    QFile::remove(partial);
    if (!QFile::copy(from, partial))
        return u"%1 could not be copied to %2"_s.arg(from, partial);
    // The copy is his alone, whatever the installed file allowed.
    QFile::setPermissions(partial, ownerFile);
    // A journal without its bank would be read as the new bank's.
    QFile::remove(to + u"-wal"_s);
    QFile::remove(to + u"-shm"_s);
    if (!QFile::rename(partial, to)) {
        QFile::remove(partial);
        return u"%1 could not be renamed to %2"_s.arg(partial, to);
    }
    return {};
}

} // namespace

QString executableFolder(const char *argv0)
{
    const QFileInfo self(u"/proc/self/exe"_s);
    if (self.exists())
        return self.canonicalPath();
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

Locations::UserFolders Locations::UserFolders::standard()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
}

Locations Locations::portable(const QString &programFolder)
{
    Locations l;
    l.m_shipped = QDir::cleanPath(programFolder);
    l.m_records = l.m_shipped;
    l.m_ini = QDir(l.m_records).filePath(iniName);
    return l;
}

Locations Locations::perUser(const QString &shippedFolder, const UserFolders &user)
{
    Locations l;
    l.m_shipped = QDir::cleanPath(shippedFolder);
    l.m_records = QDir::cleanPath(QDir(user.data).filePath(ownFolder));
    l.m_ini = QDir::cleanPath(QDir(user.config).filePath(ownFolder + u'/' + iniName));
    return l;
}

Locations Locations::forProgram(const QString &executableFolder, const UserFolders &user,
                                const std::function<bool(const QString &)> &writable)
{
    const QDir beside(executableFolder);
    const bool programFolder = beside.exists(iniName) || beside.exists(u"data"_s);
    if (!programFolder) {
        const QString installed = beside.filePath(u"../share/"_s + ownFolder);
        if (QFileInfo(installed).isDir())
            return perUser(installed, user);
    }
    // A program folder (or, with nothing found anywhere, the folder itself:
    // the start-up then reports the missing bank there).
    const QString data = beside.filePath(u"data"_s);
    const bool mayWrite = writable(executableFolder) && (!QFileInfo(data).isDir() || writable(data));
    return mayWrite ? portable(executableFolder) : perUser(executableFolder, user);
}

bool Locations::folderWritable(const QString &folder)
{
    // access(2) underneath: permissions, read-only mounts and root alike.
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

QString Locations::shippedPath(const QString &relative) const
{
    return QDir(m_shipped).filePath(relative);
}

QString Locations::shippedBankPath() const
{
    return store::bankPath(m_shipped);
}

QString Locations::shippedIniPath() const
{
    return shippedPath(iniName);
}

QString Locations::bankPath() const
{
    return store::bankPath(m_records);
}

QString Locations::logPath() const
{
    return store::logPath(m_records);
}

QString Locations::updateFolder() const
{
    return QDir(m_records).filePath(u"update"_s);
}

QString Locations::updatePath(const QString &fileName) const
{
    return QDir(updateFolder()).filePath(fileName);
}

QString Locations::backupFolder() const
{
    return QDir(QFileInfo(bankPath()).path()).filePath(u"backup"_s);
}

QStringList Locations::prepare() const
{
    QStringList problems;
    for (const QString &folder : {QFileInfo(bankPath()).path(), updateFolder(), QFileInfo(m_ini).path()}) {
        if (!QDir().mkpath(folder))
            problems.append(u"The folder %1 could not be made"_s.arg(folder));
    }
    if (isPortable())
        return problems;
    for (const auto &[from, to] : {std::pair{shippedBankPath(), bankPath()}, std::pair{shippedIniPath(), m_ini}}) {
        const QString problem = copyShipped(from, to);
        if (!problem.isEmpty())
            problems.append(problem);
    }
    // Folders and files an older version made readable by others are
    // closed too.
    const QString data = QFileInfo(bankPath()).path();
    for (const QString &folder : {m_records, data, backupFolder(), updateFolder(), QFileInfo(m_ini).path()}) {
        if (QFileInfo(folder).isDir())
            QFile::setPermissions(folder, ownerFolder);
    }
    QStringList own = {bankPath(), bankPath() + u"-wal"_s, bankPath() + u"-shm"_s, m_ini, logPath()};
    for (const QString &name : QDir(backupFolder()).entryList(QDir::Files))
        own.append(QDir(backupFolder()).filePath(name));
    for (const QString &file : std::as_const(own)) {
        if (QFileInfo(file).isFile())
            QFile::setPermissions(file, ownerFile);
    }
    return problems;
}

} // namespace corvasse::store
