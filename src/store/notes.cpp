/*
 * Keeps one free-text note per question in question_note, keyed by p_id. Notes are read singly, in
 * bulk for a list of ids, or per course joined to chapter and question data. setNote stores a
 * note, or deletes it when the text is blank. noteMatchCondition gives a subquery that search
 * statements use to filter by note text.
 */
#include "store/notes.h"

#include "platform/database.h"
#include "store/bank.h"

using namespace Qt::StringLiterals;

namespace corvasse::store {

QString noteOf(const platform::Database &db, const QString &pId)
{
    return db.scalar(u"select note from question_note where p_id=?"_s, {pId}).toString();
}

QHash<QString, QString> notesOf(const platform::Database &db, const QStringList &pIds)
{
    QHash<QString, QString> notes;
    // Ids that have no note are simply absent from the returned hash.
    const platform::RowSet rows =
        db.queryIn(u"select p_id, note from question_note where p_id in (%1)"_s,
                   platform::Params(pIds.cbegin(), pIds.cend()));
    for (const QVariantList &row : rows.rows())
        notes.insert(row[0].toString(), row[1].toString());
    return notes;
}

void setNote(const platform::Database &db, const QString &pId, const QString &text,
             const QDateTime &now)
{
    // A blank or whitespace-only text removes the note; any other text is stored untrimmed.
    if (text.trimmed().isEmpty()) {
        db.exec(u"delete from question_note where p_id=?"_s, {pId});
        return;
    }
    // The upsert relies on p_id being unique in question_note and stamps the change with the local
    // time.
    db.exec(u"insert into question_note (p_id, note, changed) values (?, ?, ?)"
            " on conflict (p_id) do update set note=excluded.note, changed=excluded.changed"_s,
            {pId, text, now.toString(u"yyyy-MM-dd HH:mm:ss"_s)});
}

QList<NoteEntry> courseNotes(const platform::Database &db, const QString &courseId)
{
    // Inner joins drop notes whose question or chapter is no longer in the bank; rows are ordered
    // by chapter, then by question, in table order.
    const platform::RowSet rows = db.query(
        u"select n.p_id, b.c_name, c.p_type, c.p_subject_name, n.note, n.changed"
        " from question_note n join ex_page_id c on c.p_id=n.p_id join cap_id b on b.c_id=c.c_id"
        " where b.m_id=? order by b.rowid, c.rowid"_s,
        {courseId});
    QList<NoteEntry> notes;
    for (const QVariantList &row : rows.rows())
        notes.append({row[0].toString(), row[1].toString(), typeName(row[2].toString()),
                      row[3].toString(), row[4].toString(), row[5].toString().left(16)});
    return notes;
}

QString noteMatchCondition(const QString &column)
{
    // The bound pattern must carry its own wildcards and escape %, _ and backslash with a
    // backslash.
    return column + u" in (select p_id from question_note where note like ? escape '\\')"_s;
}

} // namespace corvasse::store
