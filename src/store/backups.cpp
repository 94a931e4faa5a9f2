/*
 * Writes consistent copies of the bank into the backup folder, prunes them, lists them for the
 * restore list, and puts one back in place of the bank. writeBackup fingerprints the records,
 * skips an automatic backup whose fingerprint matches the stored one, copies the bank under a
 * fresh stamped name, then orders the folder's backups by the order file and the times in their
 * names. It deletes those backupsToRemove picks and rewrites the order file. listBackups opens
 * each stamped file read-only to judge it usable. restoreBackup swaps files only by renames,
 * undoing them when the last one fails.
 */
#include "store/backups.h"

#include "platform/database.h"
#include "store/bank.h"
#include "store/password_hash.h"
#include "store/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace corvasse::store {

namespace {

// Fourteen digits, zero-padded, so a stamp has one fixed length and text order equals time order.
const QString stampFormat = u"yyyyMMddHHmmss"_s;

// Gives a time only for prefix, exactly 14 stamp characters and ".htm": "sys-x.htm" leaves the
// stamp "x", which is refused by length, and a name of another prefix or ending is refused
// outright.
std::optional<QDateTime> stampedTime(const QString &fileName, const QString &prefix)
{
    if (!fileName.startsWith(prefix) || !fileName.endsWith(u".htm"_s))
        return std::nullopt;
    // The 4 is the length of ".htm".
    const QString stamp = fileName.mid(prefix.size(), fileName.size() - prefix.size() - 4);
    if (stamp.size() != 14)
        return std::nullopt;
    const QDateTime time = QDateTime::fromString(stamp, stampFormat);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

// Banks moved aside by restoreBackup are named with this prefix, and rotation never looks at them.
const QString keptPrefix = u"kept-"_s;
const QString backupPrefix = u"sys-"_s;

// A fresh name in folder for a file made at now: the next free second.
QString freshPath(const QDir &folder, const QString &prefix, QDateTime time)
{
    for (;;) {
        const QString path = folder.filePath(prefix + time.toString(stampFormat) + u".htm"_s);
        if (!QFileInfo::exists(path))
            return path;
        // If the name stamped with now is taken, the next second is tried, and so on until a free
        // one is found.
        time = time.addSecs(1);
    }
}

// The SQLite write-ahead log and shared-memory files that belong to a bank file; they are renamed
// with it on restore.
const char16_t *const sideFiles[] = {u"-wal", u"-shm"};

// Backups and the order file are readable only by their owner; the folder adds ExeOwner so it can
// still be entered.
constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QStringList readBackupOrder(const QDir &folder)
{
    QFile file(folder.filePath(QString::fromUtf16(backupOrderFile)));
    // No order file, or one that cannot be opened, gives an empty list, so every backup is then
    // ordered by the time in its name.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Written whole or not at all; a failure only loses the order of the
// backups made so far, which then go by their names.
void writeBackupOrder(const QDir &folder, const QStringList &order)
{
    QSaveFile file(folder.filePath(QString::fromUtf16(backupOrderFile)));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(ownerOnly);
    // The trailing newline is harmless because the reader drops empty parts.
    file.write((order.join(u'\n') + u'\n').toUtf8());
    file.commit();
}

} // namespace

QString backupFileName(const QDateTime &time)
{
    return backupPrefix + time.toString(stampFormat) + u".htm"_s;
}

std::optional<QDateTime> backupTime(const QString &fileName)
{
    return stampedTime(fileName, backupPrefix);
}

// With fileNames {A, B, C, "notes.txt"}, where A and B are unrecorded and recorded is {C, X, C},
// the result is A and B by time, then C once. X is left out because it is not in the folder, and
// the second C because it is listed already.
QStringList backupsInOrder(const QStringList &fileNames, const QStringList &recorded)
{
    QList<std::pair<QDateTime, QString>> unrecorded;
    QSet<QString> present;
    for (const QString &name : fileNames) {
        if (const std::optional<QDateTime> time = backupTime(name)) {
            present.insert(name);
            if (!recorded.contains(name))
                unrecorded.append({*time, name});
        }
    }
    // Pairs sort by time first, and by name where two times are equal.
    std::sort(unrecorded.begin(), unrecorded.end());
    QStringList order;
    for (const auto &[time, name] : unrecorded)
        order.append(name);
    QSet<QString> listed;
    for (const QString &name : recorded) {
        if (present.contains(name) && !listed.contains(name)) {
            order.append(name);
            listed.insert(name);
        }
    }
    return order;
}

// Walks the backups from newest to oldest. The first ten by position are kept whatever their date.
// Past them, one within 30 days is kept only if no kept backup has its day yet, and one within a
// year only if none has its month. An older one is removed. With twelve backups all made today,
// the newest ten are kept and the other two are removed, because today is already among the kept
// days.
QStringList backupsToRemove(const QStringList &madeInOrder, const QDateTime &now)
{
    // Whole calendar days are compared, so a backup exactly 30 days old still counts as daily.
    const QDate dailyFrom = now.date().addDays(-dailyBackupDays);
    const QDate monthlyFrom = now.date().addDays(-monthlyBackupDays);
    QStringList removed;
    QSet<QDate> daysKept;
    QSet<int> monthsKept;
    // year*12+month gives each month its own number across years.
    const auto monthOf = [](QDate day) { return day.year() * 12 + day.month(); };
    // Newest first: the first one met of a day or month is its newest.
    for (qsizetype rank = 0; rank < madeInOrder.size(); ++rank) {
        const QString &name = madeInOrder[madeInOrder.size() - 1 - rank];
        const std::optional<QDateTime> time = backupTime(name);
        // A name with no backup time is neither kept nor removed.
        if (!time)
            continue;
        const QDate day = time->date();
        bool keep = rank < keptBackups;
        if (!keep && day >= dailyFrom)
            keep = !daysKept.contains(day);
        else if (!keep && day >= monthlyFrom)
            keep = !monthsKept.contains(monthOf(day));
        // Any backup that is kept also claims its day and its month, so a daily keeper stops an
        // older backup of the same month from being kept as a monthly one.
        if (keep) {
            daysKept.insert(day);
            monthsKept.insert(monthOf(day));
        } else {
            removed.append(name);
        }
    }
    return removed;
}

QString recordsFingerprint(const platform::Database &db)
{
    const platform::RowSet rows = db.query(u"select (select n from records_changes),"
                                           " (select count(*) from test_page), (select count(*) from page_total)"_s);
    // With no row, value(0) gives an empty list and the fingerprint is empty.
    const QVariantList &row = rows.rows().value(0);
    QStringList parts;
    for (const QVariant &value : row)
        parts.append(value.toString());
    return parts.join(u'|');
}

namespace {

// Writes a backup and rotates the folder; an automatic backup keeps the
// records' fingerprint, a backup asked for leaves the bank untouched.
BackupOutcome writeBackup(const platform::Database &db, const Locations &files, const QDateTime &now,
                          bool onlyWhenChanged)
{
    // Kind starts as Unchanged, which is what the early return below reports.
    BackupOutcome outcome;
    const QDir folder(files.backupFolder());
    try {
        const QString fingerprint = recordsFingerprint(db);
        const QStringList names = folder.entryList({backupPrefix + u"*.htm"_s}, QDir::Files);
        const bool anyBackup = std::any_of(names.cbegin(), names.cend(),
                                           [](const QString &name) { return backupTime(name).has_value(); });
        const QVariant last = db.scalar(u"select records from backup_state"_s);
        // An automatic backup is still written when no stamped backup is left in the folder, even
        // if the records are unchanged.
        if (onlyWhenChanged && anyBackup && last.toString() == fingerprint)
            return outcome;
        if (!QFileInfo(folder.path()).isDir()) {
            if (!QDir().mkpath(folder.path()))
                throw platform::Error(QString::fromUtf16(backupFailedText),
                                      u"无法建立备份文件夹: %1"_s.arg(folder.path()));
            QFile::setPermissions(folder.path(), ownerOnly | QFileDevice::ExeOwner);
        }
        const QString path = freshPath(folder, backupPrefix, now);
        // The order they were made in, before this one is among them.
        QStringList order = backupsInOrder(folder.entryList({backupPrefix + u"*.htm"_s}, QDir::Files),
                                           readBackupOrder(folder));
        // If the copy throws, neither the order file nor any backup is touched.
        db.copyTo(path);
        QFile::setPermissions(path, ownerOnly);
        order.append(QFileInfo(path).fileName());
        // The new backup is last in the order, so it has rank 0 and is always kept.
        const QStringList removed = backupsToRemove(order, now);
        for (const QString &name : removed) {
            // A failed delete still drops the name from the order, so the file comes back next
            // time as an unrecorded backup, sorted by its name before the recorded ones.
            QFile::remove(folder.filePath(name));
            order.removeOne(name);
        }
        writeBackupOrder(folder, order);
        if (onlyWhenChanged) {
            // The old fingerprint is replaced in one transaction, so backup_state holds at most
            // one row afterwards.
            db.transaction([&] {
                db.exec(u"delete from backup_state"_s);
                db.exec(u"insert into backup_state (records) values (?)"_s, {fingerprint});
            });
        }
        outcome.kind = BackupOutcome::Kind::Written;
        outcome.path = path;
    } catch (const platform::Error &error) {
        outcome.kind = BackupOutcome::Kind::Failed;
        outcome.message = QString::fromUtf16(backupFailedText);
        outcome.detail = error.message() + u'\n' + error.detail();
    }
    return outcome;
}

} // namespace

BackupOutcome backupIfChanged(const platform::Database &db, const Locations &files,
                              const QDateTime &now)
{
    return writeBackup(db, files, now, true);
}

BackupOutcome backupNow(const platform::Database &db, const Locations &files, const QDateTime &now)
{
    return writeBackup(db, files, now, false);
}

int hashPlainPasswordsOfBackups(const Locations &files)
{
    int changed = 0;
    const QDir folder(files.backupFolder());
    for (const QString &name : folder.entryList({u"*.htm"_s}, QDir::Files)) {
        // Only stamped "sys-" and "kept-" files are looked at; other .htm files in the folder are
        // left alone.
        if (!backupTime(name) && !stampedTime(name, keptPrefix))
            continue;
        const QString path = folder.filePath(name);
        try {
            bool plain = false;
            {
                // The read-only connection lives in this block, so it is closed before the file is
                // opened for writing.
                const platform::Database copy = platform::Database::openReadOnly(path);
                for (const QVariantList &row : copy.query(u"select user_pass from user_logon"_s).rows())
                    plain = plain || (!row[0].isNull() && !isPasswordHash(row[0].toString()));
            }
            if (!plain)
                continue;
            // Opened for writing only when a stored password is not a hash.
            const platform::Database copy = platform::Database::open(path);
            hashPlainPasswords(copy);
            // Back to one file that stands alone, as it was written.
            copy.exec(u"pragma journal_mode=delete"_s);
            ++changed;
        } catch (const platform::Error &) {
            // Not a bank, or damaged: the restore list says so.
        }
    }
    return changed;
}

QList<BackupEntry> listBackups(const Locations &files)
{
    QList<BackupEntry> entries;
    const QDir folder(files.backupFolder());
    // A name that is not a "sys-" backup is tried as a "kept-" one; kept stays set only for
    // entries that pass that test.
    for (const QString &name : folder.entryList({u"*.htm"_s}, QDir::Files)) {
        BackupEntry entry;
        std::optional<QDateTime> time = backupTime(name);
        if (!time) {
            time = stampedTime(name, keptPrefix);
            entry.kept = true;
        }
        if (!time)
            continue;
        entry.path = folder.filePath(name);
        entry.time = *time;
        try {
            const platform::Database copy = platform::Database::openReadOnly(entry.path);
            // Usable needs both the expected schema and a quick_check that reports exactly "ok";
            // pages is read only then.
            if (schemaMismatches(copy).isEmpty() &&
                copy.scalar(u"pragma quick_check"_s).toString() == u"ok"_s) {
                entry.pages = copy.scalar(u"select count(*) from page_total"_s).toInt();
                entry.usable = true;
            }
        } catch (const platform::Error &) {
            // Listed as a backup that cannot be used.
        }
        entries.append(entry);
    }
    std::sort(entries.begin(), entries.end(), [](const BackupEntry &a, const BackupEntry &b) {
        // Newest first; at an equal time an automatic backup comes before a kept bank.
        return a.time != b.time ? a.time > b.time : !a.kept && b.kept;
    });
    return entries;
}

std::optional<BackupEntry> newestUsableBackup(const Locations &files)
{
    // Because the list is newest first, the first usable automatic backup met is the newest.
    for (const BackupEntry &entry : listBackups(files)) {
        if (entry.usable && !entry.kept)
            return entry;
    }
    return std::nullopt;
}

QString restoreBackup(const Locations &files, const QString &backupPath, const QDateTime &now)
{
    const QString bank = files.bankPath();
    const QDir folder(files.backupFolder());
    // Builds the error that the checks below throw; its short message promises that the bank is
    // unchanged.
    const auto fail = [](const QString &detail) {
        return platform::Error(u"恢复备份失败,题库保持原样。"_s, detail);
    };
    if (!QFileInfo::exists(backupPath))
        throw fail(u"备份不存在: %1"_s.arg(backupPath));
    if (!QDir().mkpath(folder.path()))
        throw fail(u"无法建立备份文件夹: %1"_s.arg(folder.path()));
    // A copy beside the bank first, so that the bank is replaced in one rename.
    const QString incoming = bank + u".restoring"_s;
    // QFile::copy fails when the target exists, so any leftover from an earlier attempt is cleared
    // first.
    QFile::remove(incoming);
    if (!QFile::copy(backupPath, incoming))
        throw fail(u"无法复制 %1 到 %2"_s.arg(backupPath, incoming));

    const QString kept = freshPath(folder, keptPrefix, now);
    // A missing bank is not an error; the copy then simply takes its place.
    if (QFileInfo::exists(bank) && !QFile::rename(bank, kept)) {
        QFile::remove(incoming);
        throw fail(u"无法把题库移到 %1"_s.arg(kept));
    }
    // The bank's journal goes with it, so the kept bank is whole.
    for (const char16_t *side : sideFiles) {
        const QString suffix = QString::fromUtf16(side);
        if (QFileInfo::exists(bank + suffix))
            QFile::rename(bank + suffix, kept + suffix);
    }
    // On failure each rename is undone in reverse, so the bank and its side files are back under
    // their own names before the throw.
    if (!QFile::rename(incoming, bank)) {
        QFile::rename(kept, bank);
        for (const char16_t *side : sideFiles)
            QFile::rename(kept + QString::fromUtf16(side), bank + QString::fromUtf16(side));
        QFile::remove(incoming);
        throw fail(u"无法把 %1 改名为 %2"_s.arg(incoming, bank));
    }
    return kept;
}

} // namespace corvasse::store
