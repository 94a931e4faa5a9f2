#pragma once

#include "store/backups.h"

#include <QDialog>
#include <QList>

class QTableWidget;
class QToolButton;

namespace corvasse::safety {

// The list of backups with their date and how many answer pages each holds;
// 恢复所选备份 accepts the dialog with the chosen one.
class RestoreDialog : public QDialog
{
    Q_OBJECT

public:
    RestoreDialog(const QList<store::BackupEntry> &backups, QWidget *parent = nullptr);

    // The backup chosen, or none.
    std::optional<store::BackupEntry> chosen() const;

    void on_restoreChosen_clicked();

private:
    void updateButton();

    QList<store::BackupEntry> m_backups;
    QTableWidget *m_list = nullptr;  // backupList
    QToolButton *m_restore = nullptr; // restoreChosen
};

} // namespace corvasse::safety
