#pragma once

#include "shell/section.h"
#include "store/backups.h"

#include <QObject>

namespace corvasse::shell {
struct AppContext;
}

namespace corvasse::safety {

// The automatic backups: one after the main window has shown (never before
// its first paint) and one when the program ends, each only when the records
// changed. A failure never stops the program: it is logged and reported
// through backupFailed, for the status bar.
class BackupRunner : public QObject
{
    Q_OBJECT

public:
    explicit BackupRunner(shell::AppContext &ctx) : m_ctx(ctx) {}

    // Backs up now (when there is a bank and the records changed). After a
    // first look at the records, a bank this run has not written to since
    // is not read again: the end of a run without changes costs nothing.
    store::BackupOutcome run();

signals:
    void backupFailed(const QString &text);

private:
    shell::AppContext &m_ctx;
    QString m_lookedAt;        // the connection last looked at
    qint64 m_changesSeen = -1; // its writes then
    bool m_backupsScrubbed = false;
};

// The section of the backups; it has no button and no panel. Its runner is
// reachable for the status bar.
class SafetySection final : public shell::Section
{
public:
    explicit SafetySection(shell::ShellApi &shell);
    ~SafetySection() override;

    QString button() const override { return {}; }
    QWidget *panel() const override { return nullptr; }
    void open() override {}
    // Schedules the start-up backup for after the first paint.
    bool admit() override;
    // 检查学习记录 and 恢复学习记录.
    std::vector<shell::HelpButton> helpButtons() override;

    BackupRunner &runner() { return m_runner; }

private:
    shell::ShellApi &m_shell;
    BackupRunner m_runner;
};

std::unique_ptr<shell::Section> makeSafetySection(shell::ShellApi &shell);

// The help centre's check: looks the records over, says what it found in
// plain words and, when something is wrong, offers the newest good backup.
void checkRecords(shell::ShellApi &shell);
// The restore list: a backup chosen there is restored after one question.
void chooseBackup(shell::ShellApi &shell);
// Restores the backup: open windows are closed, the bank is kept in the
// backup folder, the copy put in its place and opened. Runs in a guard.
void restore(shell::ShellApi &shell, const store::BackupEntry &backup);

inline constexpr char16_t checkCaption[] = u"检查学习记录";

} // namespace corvasse::safety
