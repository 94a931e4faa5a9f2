#pragma once

#include "platform/error.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QSqlQuery;

namespace corvasse::platform {

// A failure of the database. message() is a short Chinese text for the user
// (which kind of failure, and that the action was not saved); detail() holds
// the engine's own text and the statement, for the log.
class DbError : public Error
{
public:
    using Error::Error;

    // The usual message: the action stopped and nothing of it was kept.
    static constexpr char16_t notSavedText[] = u"题库操作失败,本次操作没有保存。";
    static constexpr char16_t busyText[] = u"题库正被其他程序使用,本次操作没有保存,请稍后再试。";
    static constexpr char16_t diskFullText[] = u"磁盘空间不足,本次操作没有保存。";
    static constexpr char16_t readOnlyText[] = u"题库文件不能写入,本次操作没有保存。";
    static constexpr char16_t fileErrorText[] = u"读写题库文件出错,本次操作没有保存。";
    static constexpr char16_t notABankText[] = u"题库文件已损坏或不是题库,无法使用。";
    static constexpr char16_t missingText[] = u"找不到题库文件或无法读取。";

    // A failure with the usual message and the given detail.
    static DbError notSaved(const QString &detail)
    {
        return DbError(QString::fromUtf16(notSavedText), detail);
    }
};

using Params = QVariantList;

// The rows of one query, read into memory: record count, position by record
// number (1-based, like the original static cursor) and fields by name or by
// position. Names are matched without regard to case.
class RowSet
{
public:
    RowSet() = default;
    RowSet(QStringList columns, QList<QVariantList> rows);

    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const QStringList &columns() const { return m_columns; }
    int fieldIndex(const QString &name) const; // -1 when absent

    // Current record, 1-based; 0 means before the first row (empty set).
    int recNo() const { return m_pos + 1; }
    bool eof() const { return m_pos >= m_rows.size(); }
    void first() { m_pos = 0; }
    void next() { ++m_pos; }
    void moveTo(int recNo); // throws DbError when out of range

    QVariant field(int column) const;
    QVariant field(const QString &name) const;
    QString text(int column) const { return field(column).toString(); }
    QString text(const QString &name) const { return field(name).toString(); }

    const QList<QVariantList> &rows() const & { return m_rows; }
    // The rows of a temporary set are moved out, so that a loop over
    // db.query(...).rows() reads rows that still exist.
    QList<QVariantList> rows() && { return std::move(m_rows); }

private:
    QStringList m_columns;
    QList<QVariantList> m_rows;
    qsizetype m_pos = 0;
};

// The one connection to the question bank. Statements are written in the
// bank's original dialect (see toSqlite) with "?" for every value; values are
// always bound, never pasted into the text. Errors throw DbError.
class Database
{
public:
    // Opens an existing bank. Never creates a file: a missing or unreadable
    // file, or one that is not a database, throws DbError.
    static Database open(const QString &path);
    // Creates a new, empty bank file (for the bank tool and test fixtures).
    static Database create(const QString &path);
    // A private database in memory, gone with the object (to compare against).
    static Database createInMemory();
    // Opens a bank only to read it (a backup being listed or checked): the
    // file is never written, not even its journal mode, and nothing is left
    // beside it. A file without a -wal beside it is read as one that nothing
    // changes meanwhile.
    static Database openReadOnly(const QString &path);

    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;
    ~Database();

    QString path() const { return m_path; }
    // Names this connection among all the program opens, never reused.
    QString connectionId() const { return m_connection; }

    RowSet query(const QString &statement, const Params &params = {}) const;
    // A query over a list of values: statement holds "in (%1)", which takes
    // a bound value for each of values, in pieces well below the engine's
    // limit on bound values; the rows of every piece, in turn. No values, no
    // rows.
    RowSet queryIn(const QString &statement, const Params &values) const;
    // Runs a statement that returns no rows; gives the number of rows changed.
    int exec(const QString &statement, const Params &params = {}) const;
    // The first field of the first row, or an invalid QVariant when no row.
    QVariant scalar(const QString &statement, const Params &params = {}) const;
    // Runs one statement once per set of values, prepared once.
    void execMany(const QString &statement, const QList<Params> &rows) const;
    // Runs every statement of a script (";"-separated) in one transaction.
    void execScript(const QString &script) const;

    // Runs work in one write transaction (BEGIN IMMEDIATE): all of it is
    // committed, or on any exception none of it, and the exception goes on.
    // A nested call joins the outer transaction as one unit of it: when the
    // unit fails, the whole transaction can only be rolled back, so the outer
    // call throws DbError at its end even if the outer code caught the
    // unit's exception and went on.
    void transaction(const std::function<void()> &work) const;
    bool inTransaction() const { return m_depth > 0; }

    // Writes a consistent copy of the whole database to a new file at path
    // (the engine's VACUUM INTO, never a copy of the live files). The copy
    // keeps its journal inside the file, so it stands alone and may be copied
    // or opened as it is. A failure throws DbError and leaves no file behind.
    // Not inside a transaction.
    void copyTo(const QString &path) const;
    // Rows this connection has written since it opened (the engine's count).
    qint64 changesMade() const;

private:
    explicit Database(QString connectionName, QString path, bool readOnly = false);
    void execRaw(const QString &sql) const;
    // The statement prepared (kept prepared from an earlier run when it
    // can be: see Statements), its values bound, run.
    struct Statements;
    std::shared_ptr<QSqlQuery> run(const QString &statement, const Params &params) const;
    std::shared_ptr<QSqlQuery> prepared(const QString &statement) const;

    QString m_connection;
    QString m_path;
    std::unique_ptr<Statements> m_statements;
    mutable int m_depth = 0;
    mutable bool m_rollbackOnly = false;
};

} // namespace corvasse::platform
