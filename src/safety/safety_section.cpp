/*
 * Runs the automatic backups and the two help-centre actions that check and restore the learner's
 * records. BackupRunner::run skips the copy when the same connection has written nothing since its
 * last successful look and the backup folder still exists. SafetySection calls run after the first
 * paint and again on aboutToQuit, and shows any failure in the status bar. checkRecords and
 * chooseBackup both end, after a confirmation, in restore. restore closes open windows, drops the
 * connection, puts the backup in the bank's place and reopens it, all inside the shell's guard.
 */
#include "safety/safety_section.h"

#include "platform/clock.h"
#include "platform/database.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "safety/restore_dialog.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"
#include "shell/startup.h"
#include "store/records_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace corvasse::safety {

namespace {

// A minute-precision date for messages; the dialog's table shows seconds as well.
QString backupDate(const store::BackupEntry &backup)
{
    return backup.time.toString(u"yyyy年M月d日 H:mm"_s);
}

} // namespace

store::BackupOutcome BackupRunner::run()
{
    // Without an open bank there is nothing to copy, so a default-constructed outcome is returned.
    if (!m_ctx.db)
        return {};
    const platform::Database &db = *m_ctx.db;
    // Once a run: backups an older version wrote with a plain password in
    // them get its hash, as the bank got it when it was opened.
    if (!m_backupsScrubbed) {
        m_backupsScrubbed = true;
        store::hashPlainPasswordsOfBackups(m_ctx.services.files);
    }
    // A restore opens another connection, which is looked at afresh.
    if (m_lookedAt == db.connectionId() && db.changesMade() == m_changesSeen &&
        QFileInfo::exists(m_ctx.services.files.backupFolder()))
        return {};
    // Reached when the connection id, its write count or the backup folder differ from the last
    // successful look. A deleted backup folder therefore leads to a new backup attempt even
    // without any writes.
    const store::BackupOutcome outcome =
        store::backupIfChanged(db, m_ctx.services.files, m_ctx.services.clock->now());
    if (outcome.kind == store::BackupOutcome::Kind::Failed) {
        platform::logError(outcome.message + u'\n' + outcome.detail);
        emit backupFailed(outcome.message);
        m_lookedAt.clear(); // look again next time
    } else {
        // Any outcome other than Failed counts as a look. A bank that is then left unwritten is
        // not read again at quit.
        m_lookedAt = db.connectionId();
        m_changesSeen = db.changesMade();
    }
    return outcome;
}

// m_runner is the context object of both connections, so they are dropped when the section, and
// the runner it owns, are destroyed.
SafetySection::SafetySection(shell::ShellApi &shell) : m_shell(shell), m_runner(shell.context())
{
    // The end of the program: the event loop has ended, the bank is still open.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &m_runner,
                     [this] { m_runner.run(); });
    // A failed backup says so in one line of the status bar (the log has the detail).
    QObject::connect(&m_runner, &BackupRunner::backupFailed, &m_runner,
                     [this](const QString &text) { m_shell.showStatus(1, text); });
}

SafetySection::~SafetySection() = default;

bool SafetySection::admit()
{
    // The start-up backup is deferred until after the first paint, so reading the bank does not
    // delay the window's first appearance. admit returns true in every case.
    m_shell.afterFirstPaint([this] { m_runner.run(); });
    return true;
}

std::vector<shell::HelpButton> SafetySection::helpButtons()
{
    // Two help-centre buttons, one for the check and one for the restore list. Their handlers
    // ignore the widget argument.
    return {{u"checkRecords"_s, u"检查学习记录"_s, u"检查学习记录是否完好,有问题时可以用备份恢复"_s,
             [this](QWidget *) { checkRecords(m_shell); }},
            {u"restoreRecords"_s, u"恢复学习记录"_s, u"从自动备份中选择一个恢复学习记录"_s,
             [this](QWidget *) { chooseBackup(m_shell); }}};
}

std::unique_ptr<shell::Section> makeSafetySection(shell::ShellApi &shell)
{
    return std::make_unique<SafetySection>(shell);
}

void restore(shell::ShellApi &shell, const store::BackupEntry &backup)
{
    // A practice or exam window would lose its page with the connection.
    if (shell.refuseWhileWorking(u"恢复学习记录"_s))
        return;
    // Anything thrown inside, including the rethrown copy failure and the Error raised when
    // reopening fails, leaves through shell.guard.
    shell.guard([&] {
        shell::AppContext &ctx = shell.context();
        // Windows that read the bank go first: the connection is replaced.
        if (QWidget *main = shell.mainWindow()) {
            // Only visible top-level children of the main window are closed; hidden windows and
            // the main window itself stay as they are.
            const QList<QWidget *> children = main->findChildren<QWidget *>();
            for (QWidget *w : children) {
                if (w->isWindow() && w->isVisible())
                    w->close();
            }
        }
        // From here until openBank succeeds, ctx.db is empty.
        ctx.db.reset();
        QString kept;
        // If the copy throws, the previous bank is reopened before the exception is rethrown, so
        // the program gets a connection again. kept holds the path where the old bank was set
        // aside.
        try {
            kept = store::restoreBackup(ctx.services.files, backup.path, ctx.services.clock->now());
        } catch (...) {
            shell::openBank(ctx); // the bank as it was
            throw;
        }
        // A copied backup that will not open is reported with the file name of the kept bank, so
        // the learner knows where the old data went.
        if (!shell::openBank(ctx))
            throw platform::Error(u"恢复后的题库无法打开,原来的题库保留为 %1。"_s.arg(QFileInfo(kept).fileName()),
                                  backup.path);
        ctx.services.messages->inform(
            u"学习记录已恢复为 %1 的备份。\n原来的题库保留在备份文件夹中: %2"_s.arg(
                backupDate(backup), QDir::toNativeSeparators(QFileInfo(kept).fileName())),
            QString::fromUtf16(checkCaption));
    });
}

void checkRecords(shell::ShellApi &shell)
{
    shell::AppContext &ctx = shell.context();
    std::optional<store::BackupEntry> offer;
    QString report;
    // The busy box Panel3 is shown while the check runs and hidden before any message. checked is
    // false when the guard caught an exception, and then nothing more happens.
    const bool checked = shell.guard([&] {
        shell.showBusyBox(u"Panel3"_s);
        const store::RecordsCheck check = store::checkRecords(*ctx.db);
        report = store::checkReport(check);
        // A backup is looked up only when the check failed, so offer stays empty for a sound bank
        // and the question below is skipped.
        if (!check.ok())
            offer = store::newestUsableBackup(ctx.services.files);
        shell.hideBusyBoxes();
        // Three outcomes: a sound bank gets the plain report, and a damaged bank with no backup
        // gets a warning. A damaged bank with a backup gets no message here, because the question
        // below carries the report.
        if (check.ok()) {
            ctx.services.messages->inform(report, QString::fromUtf16(checkCaption));
        } else if (!offer) {
            ctx.services.messages->inform(report + u"\n\n没有可以用来恢复的备份。"_s, QString::fromUtf16(checkCaption),
                                          platform::MessageBoxes::Icon::Warning);
        }
    });
    if (!checked || !offer)
        return;
    // The arg calls fill %1 with the backup's date and %2 with its page count, in that order.
    const QString question =
        report + u"\n\n可以用最近一次完好的备份 (%1,共 %2 次练习和考试的记录) 恢复。\n"
                 u"现在的题库会保留在备份文件夹中,不会删除。要恢复吗?"_s.arg(backupDate(*offer))
                     .arg(offer->pages);
    if (ctx.services.messages->confirm(question, QString::fromUtf16(checkCaption)))
        restore(shell, *offer);
}

void chooseBackup(shell::ShellApi &shell)
{
    shell::AppContext &ctx = shell.context();
    QList<store::BackupEntry> backups;
    // Only listing the backups runs in the guard. An empty list still opens the dialog, which then
    // shows its no-backups note.
    if (!shell.guard([&] { backups = store::listBackups(ctx.services.files); }))
        return;
    RestoreDialog dialog(backups, shell.mainWindow());
    if (ctx.services.messages->exec(dialog) != QDialog::Accepted)
        return;
    // Accepting needs a usable selection, yet the pick is read and checked again before asking.
    // The learner is asked once more before restore runs.
    const std::optional<store::BackupEntry> backup = dialog.chosen();
    if (!backup)
        return;
    if (ctx.services.messages->confirm(u"确定用 %1 的备份 (%2 次练习和考试的记录) 恢复学习记录吗?\n"
                                       u"现在的题库会保留在备份文件夹中,不会删除。"_s.arg(backupDate(*backup))
                                           .arg(backup->pages),
                                       u"恢复学习记录"_s))
        restore(shell, *backup);
}

} // namespace corvasse::safety
