#include "platform/database.h"

#include "platform/sql_dialect.h"

#include <QAtomicInteger>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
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
        throw DbError::notSaved(
            u"记录号 %1 超出范围 (共 %2 条记录)"_s.arg(recNo).arg(m_rows.size()));
    m_pos = recNo - 1;
}

QVariant RowSet::field(int column) const
{
    if (eof())
        throw DbError::notSaved(u"没有当前记录"_s);
    if (column < 0 || column >= m_columns.size())
        throw DbError::notSaved(u"字段序号 %1 不存在"_s.arg(column));
    return m_rows[m_pos][column];
}

QVariant RowSet::field(const QString &name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw DbError::notSaved(u"字段 %1 不存在"_s.arg(name));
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

// The user's message for an engine failure, by the engine's primary result
// code; the engine's text and the statement go into the detail.
DbError engineError(const QSqlError &error, const QString &statement)
{
    const char16_t *message = DbError::notSavedText;
    switch (error.nativeErrorCode().toInt() & 0xff) { // 0 when the engine gave none
    case 5:                                           // SQLITE_BUSY
    case 6:                                           // SQLITE_LOCKED
        message = DbError::busyText;
        break;
    case 8: // SQLITE_READONLY
        message = DbError::readOnlyText;
        break;
    case 10: // SQLITE_IOERR
    case 14: // SQLITE_CANTOPEN
        message = DbError::fileErrorText;
        break;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        message = DbError::notABankText;
        break;
    case 13: // SQLITE_FULL
        message = DbError::diskFullText;
        break;
    default:
        break;
    }
    return DbError(QString::fromUtf16(message), engineMessage(error) + u'\n' + statement);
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
        const DbError error = engineError(db.lastError(), path);
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw error;
    }
    return db;
}

} // namespace

// Writes kept prepared, by their text, for the next run: the engine parses
// a statement (and compiles every trigger it fires) at each prepare, which
// costs more than running a small one, and an answer runs the same few
// writes every time. Each is reset after its run; at most `capacity` are
// kept (all are let go when one more comes), as some statements are made
// anew each time. Only writes that return no rows are kept: the driver
// keeps a read's columns from its first run, and a read kept across a table
// made anew with other columns would be read wrong.
struct Database::Statements
{
    static constexpr qsizetype capacity = 64;
    QHash<QString, std::shared_ptr<QSqlQuery>> byText;
};

namespace {
bool keptPrepared(const QString &statement)
{
    static const QRegularExpression write(u"^\\s*(insert|update|delete|replace)\\s"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    return write.match(statement).hasMatch() &&
           !statement.contains(u"returning"_s, Qt::CaseInsensitive);
}
} // namespace

std::shared_ptr<QSqlQuery> Database::prepared(const QString &statement) const
{
    auto &byText = m_statements->byText;
    if (const auto kept = byText.constFind(statement); kept != byText.cend())
        return *kept;
    auto q = std::make_shared<QSqlQuery>(QSqlDatabase::database(m_connection, false));
    q->setForwardOnly(true);
    if (!q->prepare(toSqlite(statement)))
        throw engineError(q->lastError(), statement);
    if (keptPrepared(statement)) {
        if (byText.size() >= Statements::capacity)
            byText.clear();
        byText.insert(statement, q);
    }
    return q;
}

std::shared_ptr<QSqlQuery> Database::run(const QString &statement, const Params &params) const
{
    std::shared_ptr<QSqlQuery> q = prepared(statement);
    for (qsizetype i = 0; i < params.size(); ++i)
        q->bindValue(int(i), bindable(params[i]));
    if (!q->exec()) {
        const DbError error = engineError(q->lastError(), statement);
        // Prepared anew next time, in case the failure lies with it.
        m_statements->byText.remove(statement);
        throw error;
    }
    return q;
}

Database::Database(QString connectionName, QString path, bool readOnly)
    : m_connection(std::move(connectionName)), m_path(std::move(path)),
      m_statements(std::make_unique<Statements>())
{
    try {
        // Reading the schema makes a file that is not a database fail here.
        execRaw(u"select count(*) from sqlite_master"_s);
        if (!readOnly) {
            execRaw(u"pragma journal_mode=wal"_s);
            execRaw(u"pragma synchronous=full"_s);
        }
    } catch (const DbError &error) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
        throw DbError(error.message(), m_path + u": "_s + error.detail());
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
        throw DbError(QString::fromUtf16(DbError::missingText), u"题库文件不存在: %1"_s.arg(path));
    if (!info.isReadable())
        throw DbError(QString::fromUtf16(DbError::missingText),
                      u"题库文件无法读取: %1"_s.arg(path));
    const QString name = nextConnectionName();
    connect(name, path, u"rw"_s);
    return Database(name, path);
}

Database Database::create(const QString &path)
{
    if (QFileInfo::exists(path))
        throw DbError::notSaved(u"文件已存在: %1"_s.arg(path));
    const QString name = nextConnectionName();
    connect(name, path, u"rwc"_s);
    return Database(name, path);
}

Database Database::createInMemory()
{
    const QString name = nextConnectionName();
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
    db.setDatabaseName(u":memory:"_s);
    if (!db.open()) {
        const DbError error = engineError(db.lastError(), u":memory:"_s);
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw error;
    }
    return Database(name, u":memory:"_s);
}

Database Database::openReadOnly(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || !info.isReadable())
        throw DbError(QString::fromUtf16(DbError::missingText),
                      u"文件不存在或无法读取: %1"_s.arg(path));
    const QString name = nextConnectionName();
    // Without a journal beside it the file holds everything committed, and a
    // reader of a file in WAL mode would otherwise leave an empty -wal and
    // -shm behind: read it as a file nothing changes (a backup, a bank not
    // open elsewhere). With a -wal its answers are read through it.
    const bool journal = QFileInfo::exists(path + u"-wal"_s);
    connect(name, path, journal ? u"ro"_s : u"ro&immutable=1"_s);
    return Database(name, path, true);
}

Database::Database(Database &&other) noexcept
    : m_connection(std::exchange(other.m_connection, QString())), m_path(std::move(other.m_path)),
      m_statements(std::move(other.m_statements)), m_depth(other.m_depth),
      m_rollbackOnly(other.m_rollbackOnly)
{
}

Database &Database::operator=(Database &&other) noexcept
{
    std::swap(m_connection, other.m_connection);
    std::swap(m_path, other.m_path);
    std::swap(m_statements, other.m_statements);
    std::swap(m_depth, other.m_depth);
    std::swap(m_rollbackOnly, other.m_rollbackOnly);
    return *this;
}

Database::~Database()
{
    if (m_connection.isEmpty())
        return;
    // Every statement goes before its connection.
    m_statements.reset();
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
        throw engineError(q.lastError(), sql);
}

RowSet Database::query(const QString &statement, const Params &params) const
{
    const std::shared_ptr<QSqlQuery> run = this->run(statement, params);
    QSqlQuery &q = *run;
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
    const QSqlError error = q.lastError();
    q.finish();
    if (error.isValid()) {
        m_statements->byText.remove(statement);
        throw engineError(error, statement);
    }
    return RowSet(std::move(columns), std::move(rows));
}

RowSet Database::queryIn(const QString &statement, const Params &values) const
{
    constexpr qsizetype piece = 500;
    QStringList columns;
    QList<QVariantList> rows;
    for (qsizetype from = 0; from < values.size(); from += piece) {
        const Params part = values.mid(from, piece);
        RowSet found =
            query(statement.arg(QString(u"?,"_s).repeated(part.size()).chopped(1)), part);
        columns = found.columns();
        rows.append(std::move(found).rows());
    }
    return RowSet(std::move(columns), std::move(rows));
}

int Database::exec(const QString &statement, const Params &params) const
{
    const std::shared_ptr<QSqlQuery> q = run(statement, params);
    const int changed = q->numRowsAffected();
    q->finish();
    return changed;
}

QVariant Database::scalar(const QString &statement, const Params &params) const
{
    const std::shared_ptr<QSqlQuery> q = run(statement, params);
    const QVariant value = q->next() ? q->value(0) : QVariant();
    q->finish();
    return value;
}

void Database::execMany(const QString &statement, const QList<Params> &rows) const
{
    for (const Params &params : rows)
        run(statement, params)->finish();
}

void Database::execScript(const QString &script) const
{
    transaction([&] {
        for (const QString &statement : splitScript(script))
            execRaw(statement);
    });
}

void Database::copyTo(const QString &path) const
{
    if (QFileInfo::exists(path))
        throw DbError::notSaved(u"文件已存在: %1"_s.arg(path));
    const auto removeCopy = [&path] {
        QFile::remove(path);
        QFile::remove(path + u"-journal"_s);
    };
    try {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        if (!q.prepare(u"vacuum into ?"_s))
            throw engineError(q.lastError(), u"vacuum into "_s + path);
        q.addBindValue(QFileInfo(path).absoluteFilePath());
        if (!q.exec())
            throw engineError(q.lastError(), u"vacuum into "_s + path);
        // The copy carries the bank's WAL mode in its header; a rollback
        // journal lets it stand alone as one file.
        const QString name = nextConnectionName();
        {
            QSqlDatabase copy = connect(name, path, u"rw"_s);
            QSqlQuery mode(copy);
            const bool switched = mode.exec(u"pragma journal_mode=delete"_s);
            const DbError error = engineError(mode.lastError(), u"pragma journal_mode=delete"_s);
            mode = QSqlQuery();
            copy.close();
            copy = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            if (!switched)
                throw error;
        }
    } catch (...) {
        removeCopy();
        throw;
    }
}

qint64 Database::changesMade() const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(u"select total_changes()"_s) || !q.next())
        throw engineError(q.lastError(), u"select total_changes()"_s);
    return q.value(0).toLongLong();
}

void Database::transaction(const std::function<void()> &work) const
{
    if (m_depth > 0) {
        // A unit inside the outer transaction: its failure spoils the whole,
        // whatever the outer code does with the exception.
        ++m_depth;
        try {
            work();
        } catch (...) {
            --m_depth;
            m_rollbackOnly = true;
            throw;
        }
        --m_depth;
        return;
    }
    execRaw(u"begin immediate"_s);
    m_depth = 1;
    m_rollbackOnly = false;
    try {
        work();
        if (m_rollbackOnly)
            throw DbError::notSaved(u"一个事务内的操作失败,整个事务已回滚"_s);
        m_depth = 0;
        execRaw(u"commit"_s);
    } catch (...) {
        m_depth = 0;
        m_rollbackOnly = false;
        try {
            execRaw(u"rollback"_s);
        } catch (const DbError &) {
            // The engine may already have rolled back; the first error matters.
        }
        throw;
    }
}

} // namespace corvasse::platform
