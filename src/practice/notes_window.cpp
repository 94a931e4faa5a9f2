/*
 * Shows the learner's notes one course at a time in a modal dialog and lets them pick a note's
 * question to practise. Choosing a course in the combo runs showCourse, which reloads m_notes and
 * rebuilds the table in the same order, so a table row index is also an index into m_notes. After
 * the dialog is accepted, the caller reads courseId and chosenId; chosenRow is -1 while no row is
 * selected.
 */
#include "practice/notes_window.h"

#include "ui/controls.h"
#include "ui/style.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::practice {

NotesWindow::NotesWindow(const platform::Database &db, const QList<Course> &courses, int current, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_db(db), m_courses(courses)
{
    setObjectName(u"NotesWindow"_s);
    setWindowTitle(u"我的笔记"_s);
    setModal(true);
    setFont(ui::sansFont(13));
    resize(820, 520);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(10);

    auto *courseRow = new QHBoxLayout;
    QLabel *courseLabel = ui::namedLabel(u"notesCourseLabel"_s, u"课程:"_s, this);
    m_course = new QComboBox(this);
    m_course->setObjectName(u"notesCourse"_s);
    // Combo entries follow the order of courses, so courseId can use currentIndex directly as an
    // index into m_courses.
    for (const Course &course : courses)
        m_course->addItem(course.second);
    courseLabel->setBuddy(m_course);
    courseRow->addWidget(courseLabel);
    courseRow->addWidget(m_course, 1);
    layout->addLayout(courseRow);

    // The four columns match the four cells that showCourse builds for each note.
    m_table = new QTableWidget(0, 4, this);
    m_table->setObjectName(u"notesTable"_s);
    m_table->setAccessibleName(u"我的笔记"_s);
    m_table->setHorizontalHeaderLabels({u"章节或试卷"_s, u"题型"_s, u"题目"_s, u"笔记"_s});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(true);
    m_table->verticalHeader()->hide();
    // Rows as high as their wrapped texts at the columns' widths of the moment.
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, m_table, &QTableView::resizeRowsToContents);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    layout->addWidget(m_table, 1);
    // accept() ends the dialog as Accepted, after which the caller reads the chosen course and
    // note.
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });

    auto *buttons = new QHBoxLayout;
    QLabel *count = ui::namedLabel(u"notesCount"_s, QString(), this);
    count->setProperty("role", u"muted"_s);
    buttons->addWidget(count);
    buttons->addStretch(1);
    QToolButton *go = ui::makeButton(u"notesPractise"_s, u"练习此题"_s, this, {96, 34});
    go->setToolTip(u"在练习窗口中打开这道题 (本课程有笔记的题目一起打开)"_s);
    QToolButton *close = ui::makeButton(u"notesClose"_s, u"关闭"_s, this, {88, 34});
    // Accepts only while a row is selected; the button is also kept disabled otherwise.
    connect(go, &QToolButton::clicked, this, [this] {
        if (chosenRow() >= 0)
            accept();
    });
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    buttons->addWidget(go);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            [this, go] { go->setEnabled(chosenRow() >= 0); });
    // Connected before the index is set, so the initial setCurrentIndex calls below already fill
    // the table and the count.
    connect(m_course, &QComboBox::currentIndexChanged, this, [this, count] {
        showCourse();
        count->setText(u"共 %1 条笔记"_s.arg(m_table->rowCount()));
    });
    // The first addItem made index 0 current, so resetting to -1 makes the next call a real change
    // that emits currentIndexChanged even when current is 0; this -1 step itself runs showCourse
    // with an empty course id.
    m_course->setCurrentIndex(-1);
    // Clamps current to the course list, so with 3 courses a current of 7 becomes 2 and -1 becomes
    // 0.
    m_course->setCurrentIndex(qBound(0, current, int(courses.size()) - 1));
    // Sets the button from the selection as it stands after the first course is shown.
    go->setEnabled(chosenRow() >= 0);
}

void NotesWindow::showCourse()
{
    // Kept as a member so that chosenId can map a table row to its question by the same index.
    m_notes = store::courseNotes(m_db, courseId());
    const QList<store::NoteEntry> &notes = m_notes;
    m_table->setRowCount(int(notes.size()));
    for (int row = 0; row < notes.size(); ++row) {
        const store::NoteEntry &note = notes[row];
        const QString stem = note.stem.simplified();
        // The stem is flattened to one line and cut at 80 characters plus "…", so a 100-character
        // stem shows its first 80; the full text goes into the tooltip.
        const QStringList cells = {note.chapterName, note.typeName, stem.size() > 80 ? stem.left(80) + u"…"_s : stem,
                                   note.note};
        for (int column = 0; column < 4; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setToolTip(column == 2 ? note.stem : column == 3 ? note.note : QString());
            m_table->setItem(row, column, item);
        }
    }
    // Fits the rows once after filling; later width changes refit them through the sectionResized
    // connection.
    m_table->resizeRowsToContents();
    // Selecting the first row emits itemSelectionChanged, which enables the practise button.
    if (!notes.isEmpty())
        m_table->selectRow(0);
}

QString NotesWindow::courseId() const
{
    const int index = m_course->currentIndex();
    // Gives an empty id while no course is current.
    return index >= 0 && index < m_courses.size() ? m_courses[index].first : QString();
}

int NotesWindow::chosenRow() const
{
    const QList<QTableWidgetItem *> chosen = m_table->selectedItems();
    // With whole-row single selection, every selected item belongs to one row, so the first item's
    // row is that row.
    return chosen.isEmpty() ? -1 : chosen.first()->row();
}

QString NotesWindow::chosenId() const
{
    const int row = chosenRow();
    // Gives an empty id when no row is selected or the row lies outside m_notes.
    return row >= 0 && row < m_notes.size() ? m_notes[row].pId : QString();
}

} // namespace corvasse::practice
