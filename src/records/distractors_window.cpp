/*
 * Shows the repeated distractors in a modal dialog. The dialog holds a note, a read-only table
 * with one row per distractor in the given order, and a close button. The table has six columns:
 * course, chapter or page, type, a shortened stem, the option with its text, and the count. Row
 * heights follow the wrapped text whenever a column is resized.
 */
#include "records/distractors_window.h"

#include "ui/controls.h"
#include "ui/style.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::records {

DistractorsWindow::DistractorsWindow(const QList<RepeatedDistractor> &distractors, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"DistractorsWindow"_s);
    setWindowTitle(u"易错选项"_s);
    setModal(true);
    setFont(ui::sansFont(13));
    resize(860, 520);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(10);
    // Only the emptiness of the list chooses the note; an empty list also leaves the table with no
    // rows.
    QLabel *about = ui::namedLabel(
        u"distractorsAbout"_s,
        distractors.isEmpty() ? u"还没有被错选两次以上的选项。"_s
                              : u"下面的选项您不止一次错选过(练习和考试都算),做题时请特别留意。"_s,
        this);
    about->setWordWrap(true);
    layout->addWidget(about);

    const QStringList titles = {u"课程"_s, u"章节或试卷"_s, u"题型"_s, u"题目"_s, u"错选的选项"_s, u"错选次数"_s};
    auto *table = new QTableWidget(int(distractors.size()), int(titles.size()), this);
    table->setObjectName(u"distractorsTable"_s);
    table->setAccessibleName(u"易错选项"_s);
    table->setHorizontalHeaderLabels(titles);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(true);
    table->verticalHeader()->hide();
    // Rows as high as their wrapped texts at the columns' widths of the moment.
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, table, &QTableView::resizeRowsToContents);
    // The question takes what the others leave; long names wrap.
    for (int column : {2, 5})
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // Type and count fit their contents, the stem stretches, and columns 0, 1 and 4 start at fixed
    // widths.
    table->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    table->setColumnWidth(0, 120);
    table->setColumnWidth(1, 160);
    table->setColumnWidth(4, 170);
    for (int row = 0; row < distractors.size(); ++row) {
        const RepeatedDistractor &d = distractors[row];
        // simplified() folds line breaks and runs of spaces into single spaces. A stem longer than
        // 80 characters is cut to 80, so a 120-character stem shows its first 80 plus an ellipsis.
        const QString stem = d.stem.simplified();
        const QStringList cells = {d.courseName, d.chapterName, d.typeName,
                                   stem.size() > 80 ? stem.left(80) + u"…"_s : stem,
                                   QString(d.option) + u"、"_s + d.optionText, QString::number(d.times)};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            // The tooltip carries the full, unsimplified stem that the cell may have cut.
            if (column == 3)
                item->setToolTip(d.stem);
            table->setItem(row, column, item);
        }
    }
    // Fits the rows once after filling, since no resize signal has fired yet.
    table->resizeRowsToContents();
    layout->addWidget(table, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QToolButton *close = ui::makeButton(u"distractorsClose"_s, u"关闭"_s, this, {88, 34});
    // Closing accepts the dialog; there is nothing to choose.
    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

} // namespace corvasse::records
