#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace corvasse::store {

// The folder of the running executable, known before the application is
// made (which the learner's interface size has to be read before).
QString executableFolder(const char *argv0);

// Where the program's files live. The shipped files (pages, pictures, the
// demo bank and the shipped main.ini) are only read. The learner's files (the
// bank with his records, main.ini, the log, the downloads of update/ and the
// backups) are written, and live in the records folder: the program folder
// itself when the user may write there (a portable copy), otherwise
// $XDG_DATA_HOME/corvasse with main.ini in $XDG_CONFIG_HOME/corvasse.
// Inside the records folder the layout is the program folder's: data/sys.htm,
// data/corvasse.log, data/backup/, update/.
class Locations
{
public:
    // The user's own folders, $XDG_DATA_HOME and $XDG_CONFIG_HOME.
    struct UserFolders
    {
        QString data;
        QString config;
        // As QStandardPaths finds them.
        static UserFolders standard();
    };

    Locations() = default;
    // Everything in one folder: a portable copy, and the tests' program folders.
    static Locations portable(const QString &programFolder);
    // Shipped files in shippedFolder, the learner's in his own folders.
    static Locations perUser(const QString &shippedFolder, const UserFolders &user);

    // The rule, for the program started from executableFolder. The shipped
    // files are beside the program (main.ini or data/ there: a program
    // folder) or in ../share/corvasse (an installed copy). A program folder
    // the user may write keeps his files too; an installed copy never does,
    // whoever may write into it, so that no user's records land in a folder
    // every user of the machine starts the program from.
    static Locations forProgram(const QString &executableFolder, const UserFolders &user,
                                const std::function<bool(const QString &)> &writable = folderWritable);
    static bool folderWritable(const QString &folder);

    bool isPortable() const { return m_shipped == m_records; }

    // Read-only files: data/ (pages, media), skin/, the demo bank, main.ini.
    QString shippedFolder() const { return m_shipped; }
    QString shippedPath(const QString &relative) const;
    QString shippedBankPath() const;
    QString shippedIniPath() const;

    // The learner's files.
    QString recordsFolder() const { return m_records; }
    QString bankPath() const;
    QString iniPath() const { return m_ini; }
    QString logPath() const;
    // The downloads (update list, notice).
    QString updateFolder() const;
    QString updatePath(const QString &fileName) const;
    // Copies of the bank: beside it, in data/backup/.
    QString backupFolder() const;

    // Makes the folders of the learner's files and, where he has no bank or
    // no main.ini yet, copies the shipped ones there (each whole or not at
    // all). In his own folders, the folders, the bank, main.ini, the log and
    // the backups are his alone (0700 and 0600). Nothing else of what exists
    // is touched. Returns what
    // could not be done, for the log; an empty list when all is in place.
    QStringList prepare() const;

private:
    QString m_shipped;
    QString m_records;
    QString m_ini;
};

} // namespace corvasse::store
