/*
 * Builds and reads bank packages, which are standalone SQLite files holding the bank's content
 * tables and a key/value manifest. writePackage creates the package tables from the schema script,
 * attaches the master bank read-only, copies every package table with the learner columns set to
 * 0, and records a SHA-256 content digest in the manifest. readManifest checks a package's columns
 * against a fresh in-memory copy of the same tables, then reads and validates the manifest. The
 * update-list helpers write and parse the small text file that names a package with its size and
 * hash.
 */
#include "store/bank_package.h"

#include "platform/database.h"
#include "platform/sql_dialect.h"
#include "store/schema.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <optional>

using namespace Qt::StringLiterals;

namespace corvasse::store {

namespace {

// The learner's marks travel in no package.
const QStringList learnerColumns = {u"p_mask"_s, u"p_ok_mask"_s};

// The schema's "create table" statements of the package tables.
QStringList packageTableStatements()
{
    QStringList statements;
    const QStringList tables = packageTables();
    // Only "create table" statements of package tables are kept; indexes, views and other tables
    // in the schema script are dropped.
    for (const QString &statement : platform::splitScript(schemaSql())) {
        const QString text = statement.trimmed();
        if (!text.startsWith(u"create table "_s, Qt::CaseInsensitive))
            continue;
        // Thirteen is the length of "create table ", so for "create table ks_dg (id ...)" the
        // first word after it, "ks_dg", is the name.
        const QString name = text.mid(13).section(u' ', 0, 0).trimmed();
        if (tables.contains(name))
            statements.append(text);
    }
    return statements;
}

QStringList columnsOf(const platform::Database &db, const QString &table, const QString &schema)
{
    QStringList columns;
    for (const QVariantList &row :
         db.query(u"select name from pragma_table_info(?, ?) order by cid"_s, {table, schema}).rows())
        columns.append(row.value(0).toString());
    return columns;
}

void hashValue(QCryptographicHash &hash, const QVariant &value)
{
    // Null, text and other values get different tags, and each value ends in 0x1f, so null hashes
    // as "N\x1f" and an empty string as "T\x1f", integer 5 as "V5" and text "5" as "T5".
    if (value.isNull()) {
        hash.addData("N\x1f");
        return;
    }
    const QByteArray type = value.typeId() == QMetaType::QString ? "T" : "V";
    hash.addData(type);
    hash.addData(value.toString().toUtf8());
    hash.addData("\x1f");
}

} // namespace

QStringList packageTables()
{
    return QStringList{u"ma_id"_s, u"cap_id"_s, u"ex_page_id"_s} + contentTables();
}

QStringList contentTables()
{
    return {u"ks_dg"_s, u"ks_ad"_s, u"ks_jy"_s, u"ks_net"_s, u"soft_text"_s};
}

QString readOnlyUri(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const bool journal = QFileInfo::exists(absolute + u"-wal"_s);
    // SQLite's immutable=1 skips locking and change detection, so it is added only when no -wal
    // file sits beside the database; with one, plain mode=ro lets SQLite read the journal too.
    return QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded) +
           (journal ? u"?mode=ro"_s : u"?mode=ro&immutable=1"_s);
}

QString contentDigest(const platform::Database &db, const QString &schema)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &table : packageTables()) {
        // The learner columns are left out of the digest, so two packages with the same content
        // but different marks hash alike.
        QStringList columns = columnsOf(db, table, schema);
        for (const QString &column : learnerColumns)
            columns.removeAll(column);
        hash.addData(table.toUtf8());
        // Table names end in 0x1d and rows in 0x1e, so values cannot shift between rows or tables
        // without changing the digest; ordering by rowid fixes the row order.
        hash.addData("\x1d");
        const platform::RowSet rows =
            db.query(u"select "_s + columns.join(u", "_s) + u" from "_s + schema + u'.' + table + u" order by rowid"_s);
        for (const QVariantList &row : rows.rows()) {
            for (const QVariant &value : row)
                hashValue(hash, value);
            hash.addData("\x1e");
        }
    }
    return QString::fromLatin1(hash.result().toHex());
}

PackageManifest writePackage(const QString &masterPath, const QString &packagePath, const QString &date)
{
    {
        // The master is opened in its own scope so that handle is closed before the package
        // attaches the same file.
        const platform::Database master = platform::Database::openReadOnly(masterPath);
        const QStringList mismatches = schemaMismatches(master);
        if (!mismatches.isEmpty())
            throw platform::Error(u"%1 不是题库"_s.arg(masterPath), mismatches.join(u'\n'));
    }
    // On any failure the package file and its journal files are deleted, so no half-written
    // package is left behind.
    const auto removePackage = [&packagePath] {
        for (const QString &suffix : {QString(), u"-wal"_s, u"-shm"_s, u"-journal"_s})
            QFile::remove(packagePath + suffix);
    };
    PackageManifest manifest;
    try {
        const platform::Database package = platform::Database::create(packagePath);
        package.execScript(packageTableStatements().join(u";\n"_s) +
                           u";\ncreate table manifest (key text not null primary key, value text)"_s);
        package.exec(u"attach database ? as master"_s, {readOnlyUri(masterPath)});
        try {
            package.transaction([&] {
                for (const QString &table : packageTables()) {
                    // Columns are read from the new package table and selected by name from the
                    // master, which the schema check above makes sure has the same tables.
                    const QStringList columns = columnsOf(package, table, u"main"_s);
                    QStringList taken = columns;
                    // A learner column is replaced by the literal 0 in the select list, so the
                    // package holds 0 there whatever the master holds.
                    for (QString &column : taken) {
                        if (learnerColumns.contains(column))
                            column = u"0"_s;
                    }
                    package.exec(u"insert into main.%1 (%2) select %3 from master.%1 order by rowid"_s.arg(
                        table, columns.join(u", "_s), taken.join(u", "_s)));
                }
                QStringList courses;
                // The bank name joins the course ids in rowid order, so ids "3" and "7" give
                // "3_7".
                for (const QVariantList &row : package.query(u"select m_id from main.ma_id order by rowid"_s).rows())
                    courses.append(row.value(0).toString());
                manifest.format = QString::fromUtf16(packageFormat);
                manifest.date = date;
                manifest.bank = courses.join(u'_');
                manifest.questions = package.scalar(u"select count(*) from main.ex_page_id"_s).toInt();
                // The digest is taken from the package after copying, so it covers exactly what
                // the package holds.
                manifest.content = contentDigest(package);
                const QList<platform::Params> rows = {{u"format"_s, manifest.format},
                                                      {u"date"_s, manifest.date},
                                                      {u"bank"_s, manifest.bank},
                                                      {u"questions"_s, QString::number(manifest.questions)},
                                                      {u"content"_s, manifest.content}};
                package.execMany(u"insert into manifest (key, value) values (?, ?)"_s, rows);
            });
        } catch (...) {
            package.exec(u"detach database master"_s);
            // The master is detached before rethrowing so the package handle is no longer attached
            // when the outer handler deletes the files.
            throw;
        }
        package.exec(u"detach database master"_s);
        // One file that stands alone, as it travels.
        package.exec(u"pragma journal_mode=delete"_s);
    } catch (...) {
        removePackage();
        throw;
    }
    // With the journal back in delete mode, any leftover -wal and -shm files are removed so only
    // the single package file remains.
    QFile::remove(packagePath + u"-wal"_s);
    QFile::remove(packagePath + u"-shm"_s);
    return manifest;
}

PackageManifest readManifest(const platform::Database &package)
{
    // Each failure, including any platform::Error raised while reading, becomes a PackageError
    // with the same broken-package message and its own detail.
    const auto broken = [](const QString &detail) {
        return PackageError(QString::fromUtf16(packageBrokenText), detail);
    };
    try {
        // The package's tables must be the bank's, column for column.
        const platform::Database reference = platform::Database::createInMemory();
        reference.execScript(packageTableStatements().join(u";\n"_s));
        // A package with a missing table yields an empty column list, which fails the comparison
        // the same way as a wrong column would.
        for (const QString &table : packageTables()) {
            const QStringList expected = columnsOf(reference, table, u"main"_s);
            const QStringList found = columnsOf(package, table, u"main"_s);
            if (found != expected)
                throw broken(u"表 %1 的列应为 (%2), 实为 (%3)"_s.arg(table, expected.join(u", "_s),
                                                                    found.join(u", "_s)));
        }
        PackageManifest manifest;
        // Unknown keys are ignored and a missing key keeps the field's default; a questions value
        // that is not a number becomes 0.
        for (const QVariantList &row : package.query(u"select key, value from manifest"_s).rows()) {
            const QString key = row.value(0).toString();
            const QString value = row.value(1).toString();
            if (key == u"format"_s)
                manifest.format = value;
            else if (key == u"date"_s)
                manifest.date = value;
            else if (key == u"bank"_s)
                manifest.bank = value;
            else if (key == u"questions"_s)
                manifest.questions = value.toInt();
            else if (key == u"content"_s)
                manifest.content = value;
        }
        if (manifest.format != QString::fromUtf16(packageFormat))
            throw broken(u"升级包格式 \"%1\" 不是本程序能读的 \"%2\""_s.arg(manifest.format,
                                                                          QString::fromUtf16(packageFormat)));
        if (manifest.date.isEmpty())
            throw broken(u"升级包没有日期"_s);
        return manifest;
    } catch (const PackageError &) {
        throw;
    } catch (const platform::Error &error) {
        throw broken(error.message() + u'\n' + error.detail());
    }
}

QString fileSha256(const QString &path)
{
    QFile file(path);
    // An empty string stands for any open or read failure; on success the hex is lowercase,
    // matching how parseUpdateList stores sha256.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

QByteArray updateListText(const UpdateList &list)
{
    // The first line is the date alone; the key=value lines follow, with bank written only when
    // set, and the text ends in a newline.
    QStringList lines{list.date};
    lines.append(u"package="_s + list.package);
    lines.append(u"size="_s + QString::number(list.size));
    lines.append(u"sha256="_s + list.sha256);
    if (!list.bank.isEmpty())
        lines.append(u"bank="_s + list.bank);
    return (lines.join(u'\n') + u'\n').toUtf8();
}

UpdateList parseUpdateList(const QByteArray &content)
{
    QByteArray bytes = content;
    // A leading UTF-8 byte order mark is dropped so it does not end up in the date.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    UpdateList list;
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    list.date = lines.value(0).trimmed();
    for (const QString &raw : lines.mid(1)) {
        // Trimming each line also removes the CR of CRLF line ends.
        const QString line = raw.trimmed();
        const qsizetype eq = line.indexOf(u'=');
        // Lines without '=' or starting with it are skipped; keys are matched case-insensitively,
        // and a repeated key keeps its last value.
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == u"package"_s) {
            list.package = value;
        } else if (key == u"size"_s) {
            bool ok = false;
            const qint64 size = value.toLongLong(&ok);
            // A size that is not a number or is negative, such as "size=abc", is stored as -1.
            list.size = ok && size >= 0 ? size : -1;
        } else if (key == u"sha256"_s) {
            list.sha256 = value.toLower();
        } else if (key == u"bank"_s) {
            list.bank = value;
        }
    }
    return list;
}

QString packageFileName(const QString &date)
{
    // The date string goes into the name as given, so date D gives "bank-D.cvb".
    return u"bank-"_s + date + u".cvb"_s;
}

} // namespace corvasse::store
