/*
 * Builds the question list shown in a floating box: a table with one row per question, a stem
 * preview and a back button, arranged side by side or stacked. setRows fills the table without
 * emitting anything. Moving the current row later emits chosen with that row, and a double-click
 * or 返回 emits closing. open, shut and isOpen act on the parent widget, the floating box itself, so
 * the list must sit directly inside it.
 */
#include "ui/question_list.h"

#include "store/bank.h"
#include "ui/controls.h"
#include "ui/palette.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::ui {

QuestionList::QuestionList(const QuestionListNames &names, QWidget *parent)
    : QWidget(parent), m_typeColumn(names.typeColumn)
{
    QStringList headings{u"序号"_s, u"题型"_s, u"做题状态"_s, u"标记状态"_s};
    // Without a type column the headings drop 题型, and setRows inserts the type cell only when the
    // column exists, so cells and headings stay aligned.
    if (!m_typeColumn)
        headings.removeAt(1);
    m_grid = new QTableWidget(0, int(headings.size()), this);
    m_grid->setObjectName(u"DBGrid1"_s);
    m_grid->setAccessibleName(u"题目列表"_s);
    m_grid->setHorizontalHeaderLabels(headings);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    const bool beside = names.arrangement == QuestionListNames::Arrangement::Beside;
    if (beside) {
        m_grid->setColumnWidth(0, 60);
        m_grid->setColumnWidth(1, 80);
        m_grid->setMinimumWidth(250);
        m_stem = textBox(names.stem, this);
    } else {
        m_stem = new QTextBrowser(this);
        m_stem->setObjectName(names.stem);
        m_stem->setMaximumHeight(80);
        m_stem->setFocusPolicy(Qt::NoFocus);
    }
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_back = makeButton(names.back, u"返回"_s, this);
    if (beside) {
        auto *layout = new QGridLayout(this);
        layout->setContentsMargins(10, 6, 10, 0);
        layout->addWidget(m_grid, 0, 0, 2, 1);
        layout->addWidget(m_stem, 0, 1);
        layout->addWidget(m_back, 1, 1, Qt::AlignRight | Qt::AlignBottom);
        layout->setColumnStretch(1, 1);
    } else {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_grid, 1);
        layout->addWidget(m_stem);
        layout->addWidget(m_back, 0, Qt::AlignRight);
    }
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        // Row -1 comes when the table empties or loses its current cell; it is not a question.
        if (row >= 0)
            emit chosen(row);
    });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &QuestionList::closing);
    connect(m_back, &QToolButton::clicked, this, &QuestionList::closing);
}

void QuestionList::setRows(const QList<QuestionListRow> &rows, int current)
{
    // Blocked so that rebuilding the table and setting the current cell do not emit chosen.
    const QSignalBlocker block(m_grid);
    // Answered rows are red; on the dark looks' lists the lighter red of
    // their palette, which reads there.
    const QColor answeredColour =
        palette::currentLook == Look::Standard ? QColor(Qt::red) : palette::alert;
    m_grid->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const QuestionListRow &r = rows[row];
        QStringList cells{QString::number(row + 1), store::doneText(r.done), store::markText(r.marked)};
        if (m_typeColumn)
            cells.insert(1, r.typeName);
        // Each cell reads as the whole row would be said.
        const QString spoken = u"第%1题, "_s.arg(cells[0]) + cells.mid(1).join(u", "_s);
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (r.done)
                item->setForeground(answeredColour);
            item->setData(Qt::AccessibleTextRole, spoken);
            m_grid->setItem(row, column, item);
        }
    }
    m_grid->setCurrentCell(current, 0);
}

void QuestionList::open()
{
    // The parent is the floating box, and showCentred puts it in the middle of its area before
    // focus goes to the table.
    showCentred(parentWidget());
    m_grid->setFocus();
}

void QuestionList::shut(QWidget *next)
{
    // Focus is handed to next explicitly, so keyboard work carries on there.
    parentWidget()->hide();
    next->setFocus();
}

bool QuestionList::isOpen() const
{
    return parentWidget()->isVisible();
}

void QuestionList::setStem(const QString &text)
{
    m_stem->setPlainText(text);
}

} // namespace corvasse::ui
