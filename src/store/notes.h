#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace corvasse::platform {
class Database;
}

namespace corvasse::store {

// The learner's own notes on questions (question_note), one a question, kept
// by the question's id: a new text of the question, a bank update or a
// re-import of the questions leaves them as they are.

// The note of a question; empty when it has none.
QString noteOf(const platform::Database &db, const QString &pId);
// The notes of these questions by id; a question without a note is absent.
QHash<QString, QString> notesOf(const platform::Database &db, const QStringList &pIds);

// Keeps text as the question's note, with the time it was written; a note of
// nothing but blanks removes it.
void setNote(const platform::Database &db, const QString &pId, const QString &text, const QDateTime &now);

// A note as the list of notes shows it, with its question.
struct NoteEntry
{
    QString pId;
    QString chapterName; // of the question's chapter or paper
    QString typeName;
    QString stem;
    QString note;
    QString changed; // "yyyy-MM-dd HH:mm"
};

// The notes on the questions of a course (m_id), in the order of the
// questions' chapters and of the questions in them.
QList<NoteEntry> courseNotes(const platform::Database &db, const QString &courseId);

// The condition that a question (column, such as "bb.p_id") has a note
// holding the LIKE pattern bound in its place ("\" escapes).
QString noteMatchCondition(const QString &column);

} // namespace corvasse::store
