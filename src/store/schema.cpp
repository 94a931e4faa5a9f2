#include "store/schema.h"

#include "platform/database.h"
#include "platform/sql_dialect.h"
#include "store/review_schedule.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <utility>

using namespace Qt::StringLiterals;

namespace corvasse::store {

QStringList tableNames()
{
    return {u"ma_id"_s,      u"cap_id"_s, u"ex_page_id"_s, u"test_page"_s, u"page_total"_s,
            u"tmp"_s,        u"tmp_id"_s, u"user_logon"_s, u"ks_dg"_s,     u"ks_ad"_s,
            u"ks_jy"_s,      u"ks_net"_s, u"soft_text"_s, u"exam_clock"_s, u"backup_state"_s,
            u"records_changes"_s, u"question_changes"_s, u"bank_retired"_s, u"bank_updates"_s,
            u"review_schedule"_s, u"study_goal"_s, u"answer_confidence"_s, u"question_time"_s,
            u"exam_plan"_s, u"question_note"_s, u"question_report"_s};
}

QStringList addedTableNames()
{
    return {u"exam_clock"_s,        u"backup_state"_s,      u"records_changes"_s,
            u"question_changes"_s,  u"bank_retired"_s,      u"bank_updates"_s,
            u"review_schedule"_s,   u"study_goal"_s,        u"answer_confidence"_s,
            u"question_time"_s,     u"exam_plan"_s,         u"question_note"_s,
            u"question_report"_s};
}

QStringList addedIndexNames()
{
    return {u"test_page_wrong"_s, u"test_page_starred"_s, u"review_schedule_due"_s,
            u"answer_confidence_page"_s, u"test_page_answered"_s, u"question_report_question"_s};
}

QStringList addedTriggerNames()
{
    return {u"test_page_added"_s, u"test_page_changed"_s, u"page_total_added"_s, u"page_total_changed"_s,
            u"question_marks_changed"_s, u"answer_confidence_added"_s, u"answer_confidence_changed"_s,
            u"question_time_added"_s, u"question_time_changed"_s, u"question_note_added"_s,
            u"question_note_changed"_s, u"question_note_removed"_s, u"question_report_added"_s};
}

void addMissingTables(const platform::Database &db)
{
    // The schema's text from the added tables on; each table and index there
    // is made "if not exists".
    static const QString marker = u"-- Tables the program keeps for itself"_s;
    const QString schema = schemaSql();
    const qsizetype from = schema.indexOf(marker);
    if (from < 0)
        return;
    // What the bank holds, read in one statement: this runs at every start.
    QSet<std::pair<QString, QString>> present;
    for (const QVariantList &row : db.query(u"select type, name from sqlite_master"_s).rows())
        present.insert({row.value(0).toString(), row.value(1).toString()});
    const auto missing = [&present](const QString &type, const QString &name) {
        return !present.contains({type, name});
    };
    bool complete = true;
    for (const QString &table : addedTableNames())
        complete = complete && !missing(u"table"_s, table);
    for (const QString &index : addedIndexNames())
        complete = complete && !missing(u"index"_s, index);
    for (const QString &trigger : addedTriggerNames())
        complete = complete && !missing(u"trigger"_s, trigger);
    // The count's one row, which the triggers update.
    complete = complete && db.scalar(u"select count(*) from records_changes"_s).toInt() == 1;
    if (complete)
        return;
    // A bank with records made before the review schedule gets it filled
    // from them once, with the table.
    const bool scheduleMissing = missing(u"table"_s, u"review_schedule"_s);
    db.transaction([&] {
        db.execScript(schema.mid(from));
        if (scheduleMissing)
            fillScheduleFromRecords(db);
    });
}

namespace {

using Columns = QList<std::pair<QString, QStringList>>;

// Every table of db with its columns, in the order the tables were made:
// one statement, as the check runs at every start.
Columns tablesOf(const platform::Database &db)
{
    Columns tables;
    const platform::RowSet rows = db.query(
        u"select m.name, c.name from sqlite_master m join pragma_table_info(m.name) c "
        u"where m.type = 'table' order by m.rowid, c.cid"_s);
    for (const QVariantList &row : rows.rows()) {
        const QString table = row[0].toString();
        if (tables.isEmpty() || tables.last().first != table)
            tables.append({table, {}});
        tables.last().second.append(row[1].toString());
    }
    return tables;
}

// Every table of the schema with its columns, read from a bank made from the
// schema text itself, so that the check never drifts from it. Only its
// tables are made: indexes and triggers add no columns.
const Columns &schemaColumns()
{
    static const Columns columns = [] {
        const platform::Database reference = platform::Database::createInMemory();
        QStringList tables;
        for (const QString &statement : platform::splitScript(schemaSql())) {
            if (statement.trimmed().startsWith(u"create table"_s, Qt::CaseInsensitive))
                tables.append(statement);
        }
        reference.execScript(tables.join(u";\n"_s));
        return tablesOf(reference);
    }();
    return columns;
}

} // namespace

QStringList schemaMismatches(const platform::Database &db)
{
    QHash<QString, QStringList> found;
    for (const auto &[table, columns] : tablesOf(db))
        found.insert(table, columns);
    QStringList mismatches;
    for (const auto &[table, expected] : schemaColumns()) {
        const QStringList columns = found.value(table);
        if (columns.isEmpty() && addedTableNames().contains(table))
            continue;
        if (columns.isEmpty())
            mismatches.append(u"缺少表 %1"_s.arg(table));
        else if (columns != expected)
            mismatches.append(u"表 %1 的列应为 (%2), 实为 (%3)"_s.arg(
                table, expected.join(u", "_s), columns.join(u", "_s)));
    }
    return mismatches;
}

} // namespace corvasse::store
