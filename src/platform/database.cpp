#include "platform/database.h"

#include "platform/sql_dialect.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace corvasse::platform {

RowSet::RowSet(QStringList columns, QList<QVariantList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
}

int RowSet::fieldIndex(const QString &name) const
{
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

void RowSet::moveTo(int recNo)
{
    if (recNo < 1 || recNo > m_rows.size())
        throw DbError(u"记录号 %1 超出范围 (共 %2 条记录)"_s.arg(recNo).arg(m_rows.size()));
    m_pos = recNo - 1;
}

QVariant RowSet::field(int column) const
{
    if (eof())
        throw DbError(u"没有当前记录"_s);
    if (column < 0 || column >= m_columns.size())
        throw DbError(u"字段序号 %1 不存在"_s.arg(column));
    return m_rows[m_pos][column];
}

QVariant RowSet::field(const QString &name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw DbError(u"字段 %1 不存在"_s.arg(name));
    return field(index);
}

namespace {

QString nextConnectionName()
{
    static QAtomicInteger<int> counter;
    return u"corvasse-db-%1"_s.arg(counter.fetchAndAddRelaxed(1));
}

QString engineMessage(const QSqlError &error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.trimmed();
}

// A text value is always a text: an empty one, even a null QString, is
// stored as '' (as a typed empty box is), never as NULL. Only an invalid
// QVariant stands for NULL.
QVariant bindable(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QVariant(QString::fromUtf8(""));
    return value;
}

QSqlQuery prepared(const QSqlDatabase &db, const QString &statement, const Params &params)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString sql = toSqlite(statement);
    if (!q.prepare(sql))
        throw DbError(engineMessage(q.lastError()) + u"\n"_s + statement);
    for (const QVariant &value : params)
        q.addBindValue(bindable(value));
    if (!q.exec())
        throw DbError(engineMessage(q.lastError()) + u"\n"_s + statement);
    return q;
}

// Opens the connection named name on the file at path; mode is the SQLite URI
// open mode ("rw" never creates the file, "rwc" does).
QSqlDatabase connect(const QString &name, const QString &path, const QString &mode)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
    db.setConnectOptions(u"QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"_s);
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    url.setQuery(u"mode="_s + mode);
    db.setDatabaseName(url.toString(QUrl::FullyEncoded));
    if (!db.open()) {
        const QString message = engineMessage(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw DbError(u"无法打开题库 %1: %2"_s.arg(path, message));
    }
    return db;
}

} // namespace

Database::Database(QString connectionName, QString path)
    : m_connection(std::move(connectionName)), m_path(std::move(path))
{
    try {
        // Reading the schema makes a file that is not a database fail here.
        execRaw(u"select count(*) from sqlite_master"_s);
        execRaw(u"pragma journal_mode=wal"_s);
        execRaw(u"pragma synchronous=full"_s);
    } catch (...) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
        throw;
    }
}

Database Database::open(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw DbError(u"题库文件不存在: %1"_s.arg(path));
    if (!info.isReadable())
        throw DbError(u"题库文件无法读取: %1"_s.arg(path));
    const QString name = nextConnectionName();
    connect(name, path, u"rw"_s);
    return Database(name, path);
}

Database Database::create(const QString &path)
{
    if (QFileInfo::exists(path))
        throw DbError(u"文件已存在: %1"_s.arg(path));
    const QString name = nextConnectionName();
    connect(name, path, u"rwc"_s);
    return Database(name, path);
}

Database::Database(Database &&other) noexcept
    : m_connection(std::exchange(other.m_connection, QString())),
      m_path(std::move(other.m_path)), m_depth(other.m_depth)
{
}

Database &Database::operator=(Database &&other) noexcept
{
    std::swap(m_connection, other.m_connection);
    std::swap(m_path, other.m_path);
    std::swap(m_depth, other.m_depth);
    return *this;
}

Database::~Database()
{
    if (m_connection.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

void Database::execRaw(const QString &sql) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(sql))
        throw DbError(engineMessage(q.lastError()) + u"\n"_s + sql);
}

RowSet Database::query(const QString &statement, const Params &params) const
{
    QSqlQuery q = prepared(QSqlDatabase::database(m_connection, false), statement, params);
    const QSqlRecord record = q.record();
    QStringList columns;
    columns.reserve(record.count());
    for (int i = 0; i < record.count(); ++i)
        columns.append(record.fieldName(i));
    QList<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row.append(q.value(i));
        rows.append(std::move(row));
    }
    if (q.lastError().isValid())
        throw DbError(engineMessage(q.lastError()) + u"\n"_s + statement);
    return RowSet(std::move(columns), std::move(rows));
}

int Database::exec(const QString &statement, const Params &params) const
{
    QSqlQuery q = prepared(QSqlDatabase::database(m_connection, false), statement, params);
    return q.numRowsAffected();
}

QVariant Database::scalar(const QString &statement, const Params &params) const
{
    QSqlQuery q = prepared(QSqlDatabase::database(m_connection, false), statement, params);
    if (!q.next())
        return {};
    return q.value(0);
}

void Database::execMany(const QString &statement, const QList<Params> &rows) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.prepare(toSqlite(statement)))
        throw DbError(engineMessage(q.lastError()) + u"\n"_s + statement);
    for (const Params &params : rows) {
        for (qsizetype i = 0; i < params.size(); ++i)
            q.bindValue(int(i), bindable(params[i]));
        if (!q.exec())
            throw DbError(engineMessage(q.lastError()) + u"\n"_s + statement);
    }
}

void Database::execScript(const QString &script) const
{
    transaction([&] {
        for (const QString &statement : splitScript(script))
            execRaw(statement);
    });
}

void Database::transaction(const std::function<void()> &work) const
{
    if (m_depth > 0) {
        work();
        return;
    }
    execRaw(u"begin immediate"_s);
    m_depth = 1;
    try {
        work();
        m_depth = 0;
        execRaw(u"commit"_s);
    } catch (...) {
        m_depth = 0;
        try {
            execRaw(u"rollback"_s);
        } catch (const DbError &) {
            // The engine may already have rolled back; the first error matters.
        }
        throw;
    }
}

} // namespace corvasse::platform
