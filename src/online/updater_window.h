#pragma once

#include "online/bank_updater.h"

#include <QWidget>

#include <array>

class QCloseEvent;
class QLabel;
class QProgressBar;
class QToolButton;

namespace corvasse::online {

// The updater's window: each step of the update with its state, a progress
// bar (the download's bytes and speed, the application's share), what the
// updater waits for, and the outcome in one line. 取消 stops the update while
// nothing of the bank has changed; 启动程序 starts the program once the bank
// is updated.
class UpdaterWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int stepCount = 7;

    UpdaterWindow(BankUpdater &updater, QString programPath, QWidget *parent = nullptr);

    // The step texts, in the order of UpdateStep.
    static QString stepText(UpdateStep step);

public slots:
    void on_Button_cancel_clicked();
    void on_Button_start_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showStep(UpdateStep step);
    void showDownload(qint64 received, qint64 total, double bytesPerSecond);
    void showEnd(BankUpdater::Outcome outcome, const QString &message);

    BankUpdater &m_updater;
    QString m_programPath;
    bool m_ended = false;
    int m_current = -1;
    std::array<QLabel *, stepCount> m_marks{};
    std::array<QLabel *, stepCount> m_names{};
    QLabel *m_heading = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_detail = nullptr;
    QLabel *m_result = nullptr;
    QToolButton *m_cancel = nullptr;
    QToolButton *m_start = nullptr;
    QToolButton *m_close = nullptr;
};

// "1.5 MB" and the like.
QString byteText(qint64 bytes);

} // namespace corvasse::online
