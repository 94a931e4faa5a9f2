#pragma once

#include "store/notes.h"

#include <QDialog>
#include <QList>
#include <QPair>

class QComboBox;
class QTableWidget;

namespace corvasse::platform {
class Database;
}

namespace corvasse::practice {

// The learner's notes, a course at a time: the question's chapter, type and
// start beside the note. 练习此题 (or a double click on a row)
// closes it accepted, with the chosen course and question, for the practice panel
// to open that question in a practice page.
class NotesWindow : public QDialog
{
    Q_OBJECT

public:
    using Course = QPair<QString, QString>; // m_id, name
    NotesWindow(const platform::Database &db, const QList<Course> &courses, int current,
                QWidget *parent = nullptr);

    QString courseId() const;
    int chosenRow() const; // in the order of store::courseNotes
    QString chosenId() const; // the question of the chosen note

private:
    void showCourse();

    const platform::Database &m_db;
    QList<Course> m_courses;
    QComboBox *m_course;
    QTableWidget *m_table;
    QList<store::NoteEntry> m_notes;
};

} // namespace corvasse::practice
