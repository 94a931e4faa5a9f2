/*
 * Shows the backups it is given as a read-only table with one row per backup: the time, the page
 * count and a note. The learner picks one row to restore. The constructor copies the list into
 * m_backups and fills the rows in the same order, so a row number indexes m_backups directly.
 * chosen() is the single test of a valid pick; the button's enabled state, the button click and a
 * double-click all go through it. The dialog restores nothing itself: it only accepts, and the
 * caller then reads chosen().
 */
#include "safety/restore_dialog.h"

#include "ui/controls.h"
#include "ui/style.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::safety {

RestoreDialog::RestoreDialog(const QList<store::BackupEntry> &backups, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_backups(backups)
{
    setObjectName(u"RestoreDialog"_s);
    setWindowTitle(u"恢复学习记录"_s);
    setModal(true);
    setFont(ui::sansFont(13));
    resize(600, 420);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(10);
    QLabel *hint = ui::namedLabel(
        u"restoreHint"_s,
        u"选择一个备份,用它恢复学习记录。现在的题库会先保留在备份文件夹中,不会删除。"_s, this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    // One row per backup in the order handed in. No sorting is enabled, so row i keeps matching
    // m_backups[i], which chosen() relies on.
    m_list = new QTableWidget(int(backups.size()), 3, this);
    m_list->setObjectName(u"backupList"_s);
    m_list->setAccessibleName(u"备份列表"_s);
    m_list->setHorizontalHeaderLabels({u"备份时间"_s, u"答卷数"_s, u"说明"_s});
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_list->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < backups.size(); ++row) {
        const store::BackupEntry &b = backups[row];
        // A damaged backup is labelled damaged even when kept is set. Among usable backups, kept
        // picks the note for a bank set aside before a restore; any other usable backup is an
        // automatic one.
        const QString note = !b.usable ? u"已损坏,不能使用"_s
                             : b.kept  ? u"恢复前保留的题库"_s
                                       : u"自动备份"_s;
        // An unusable backup shows a dash instead of its page count, and all three of its cells
        // are drawn in the muted colour.
        const QString cells[] = {b.time.toString(u"yyyy年M月d日 H:mm:ss"_s),
                                 b.usable ? QString::number(b.pages) : u"-"_s, note};
        for (int column = 0; column < 3; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (!b.usable)
                item->setForeground(ui::palette::muted);
            m_list->setItem(row, column, item);
        }
    }
    layout->addWidget(m_list, 1);
    if (backups.isEmpty()) {
        QLabel *none = ui::namedLabel(u"noBackups"_s, u"还没有备份。程序在启动和退出时会自动备份学习记录。"_s, this);
        none->setWordWrap(true);
        layout->addWidget(none);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_restore = ui::makeButton(u"restoreChosen"_s, u"恢复所选备份"_s, this);
    m_restore->setMinimumSize(120, 36);
    QToolButton *close = ui::makeButton(u"restoreClose"_s, u"关闭"_s, this);
    close->setMinimumSize(88, 36);
    buttons->addWidget(m_restore);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(m_restore, &QToolButton::clicked, this, &RestoreDialog::on_restoreChosen_clicked);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &RestoreDialog::updateButton);
    // A double-click goes through the same slot as the button, so a double-click on a damaged row
    // is ignored there.
    connect(m_list, &QTableWidget::cellDoubleClicked, this, &RestoreDialog::on_restoreChosen_clicked);
    // The newest usable backup is chosen to start with.
    for (int row = 0; row < backups.size(); ++row) {
        if (backups[row].usable) {
            m_list->selectRow(row);
            break;
        }
    }
    // Called once here because, when no backup is usable, no row is selected and
    // itemSelectionChanged never fires; the restore button then starts disabled.
    updateButton();
}

std::optional<store::BackupEntry> RestoreDialog::chosen() const
{
    // currentRow can stay set after the selection is cleared, so the row must also be selected.
    // For rows [damaged, usable] with row 1 selected, this returns m_backups[1]; with row 0
    // selected, or nothing selected, it returns nullopt.
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_backups.size() || !m_list->selectionModel()->isRowSelected(row) ||
        !m_backups[row].usable)
        return std::nullopt;
    return m_backups[row];
}

void RestoreDialog::updateButton()
{
    m_restore->setEnabled(chosen().has_value());
}

void RestoreDialog::on_restoreChosen_clicked()
{
    // This is re-checked because a double-click on an unusable or unselected row also arrives
    // here. The dialog is accepted only with a valid pick.
    if (chosen())
        accept();
}

} // namespace corvasse::safety
