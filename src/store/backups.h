#pragma once

#include <QDateTime>
#include <QList>
#include "store/locations.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace corvasse::platform {
class Database;
}

namespace corvasse::store {

// Automatic backups of the bank: consistent copies in the backup folder
// beside the bank (Locations::backupFolder(), data/backup/ of a portable copy), named
// "sys-yyyymmddhhnnss.htm" after the moment they were made. The folder's file
// "order.txt" lists them in the order they were written, which a clock set
// back does not change. The newest ten are kept; beyond them one a day for
// 30 days and one a month for a year.

QString backupFileName(const QDateTime &time);
// The moment in a backup's file name; none for any other name.
std::optional<QDateTime> backupTime(const QString &fileName);

inline constexpr int keptBackups = 10;
inline constexpr int dailyBackupDays = 30;    // within these: one a day
inline constexpr int monthlyBackupDays = 365; // within these: one a month
inline constexpr char16_t backupOrderFile[] = u"order.txt";

// The backups among fileNames in the order they were made, oldest first:
// those recorded (the order file's names, oldest first) in that order, after
// the backups it does not name (made before it was kept), which go by the
// time in their names. Names that are not backups are left out.
QStringList backupsInOrder(const QStringList &fileNames, const QStringList &recorded = {});

// Of the backups given in the order they were made (oldest first), those the
// rotation removes at now: all but the newest ten (the one made last always
// among them), the newest of each day within 30 days before now and the
// newest of each month within a year, by the days in their names (a name
// dated after now counts as within 30 days).
QStringList backupsToRemove(const QStringList &madeInOrder, const QDateTime &now);

// A text that changes when the learner's records change: the answer rows,
// the page results and the stars and marks of the questions. It is the count
// of additions and changes the bank's triggers keep (records_changes) with
// the number of rows, which any removal lowers: no record is read.
QString recordsFingerprint(const platform::Database &db);

// What an automatic backup did. A failure never throws: its short message is
// for the status bar, its detail for the log.
struct BackupOutcome
{
    enum class Kind { Written, Unchanged, Failed };
    Kind kind = Kind::Unchanged;
    QString path;    // the backup written
    QString message; // when failed
    QString detail;  // when failed
};

// Writes a backup when the records changed since the last one (or there is
// no backup yet), then rotates the folder. Not inside a transaction.
BackupOutcome backupIfChanged(const platform::Database &db, const Locations &files,
                              const QDateTime &now);

// Writes a backup whether or not the records changed (before the bank is
// changed otherwise, as by an update), then rotates the folder likewise. It
// writes nothing into the bank: the automatic backups' fingerprint stays.
BackupOutcome backupNow(const platform::Database &db, const Locations &files, const QDateTime &now);

inline constexpr char16_t backupFailedText[] = u"学习记录自动备份失败,详情见日志。";

// Backups (and banks kept before a restore) made while the bank still held a
// plain password get its hash in their copy too, as the bank did when it
// was opened; each is first only read. The number of files changed; a file
// that cannot be read or changed is passed over.
int hashPlainPasswordsOfBackups(const Locations &files);

// A backup as the restore list shows it.
struct BackupEntry
{
    QString path;
    QDateTime time;
    bool kept = false;  // the bank as it was before a restore ("kept-...")
    bool usable = false; // opens as a bank of ours and passes the engine's check
    int pages = 0;       // finished answer pages it holds
};

// Every backup of the folder, newest first, each opened only to read.
QList<BackupEntry> listBackups(const Locations &files);
// The newest automatic backup that is usable.
std::optional<BackupEntry> newestUsableBackup(const Locations &files);

// Puts a copy of the backup in place of the bank, whose connection must be
// closed. The bank as it was (with its -wal and -shm files) is kept in the
// backup folder as "kept-yyyymmddhhnnss.htm", never deleted; its path is
// returned. Throws platform::Error when it cannot; the bank is then where
// it was.
QString restoreBackup(const Locations &files, const QString &backupPath, const QDateTime &now);

} // namespace corvasse::store
