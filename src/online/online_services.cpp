/*
 * Runs the main window's two online tasks through the shell's HTTP client. The update check
 * downloads up.txt, compares its first line's date with update_before_time and may offer to start
 * the updater. The notice fetch first checks that the notice address answers, then downloads
 * alter.ini and shows its text in a Tad_page pop-up. Each task emits its ended signal on every
 * path, and the update check reports its progress on one status-bar panel. m_popup is a QPointer,
 * so a pop-up deleted elsewhere leaves it null.
 */
#include "online/online_services.h"

#include "online/tad_page.h"
#include "online/update_check.h"
#include "online/updater.h"
#include "platform/http_client.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "shell/app_context.h"
#include "shell/settings.h"
#include "shell/shell_api.h"

#include <QFile>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace corvasse::online {

namespace {
// The third panel, counted from zero.
constexpr int updatePanel = 2; // the status bar's panel of the update state
} // namespace

OnlineServices::OnlineServices(shell::ShellApi &shell, QObject *parent)
    : QObject(parent), m_shell(shell)
{
    setObjectName(u"OnlineServices"_s);
}

// Deleting a null QPointer does nothing, so this also holds when no pop-up was shown or it is
// already gone.
OnlineServices::~OnlineServices()
{
    // The pop-up has no owner window: it goes with the program.
    delete m_popup;
}

Tad_page *OnlineServices::popup() const
{
    return m_popup;
}

void OnlineServices::status(const QString &text)
{
    m_shell.showStatus(updatePanel, text);
}

// --- update check --------------------------------------------------------------

void OnlineServices::checkForUpdate()
{
    const shell::AppContext &ctx = m_shell.context();
    // Without an address or an HTTP client the check ends at once, still emitting
    // updateCheckEnded.
    if (!shell::hasAddress(ctx.settings.ftp_url) || !ctx.services.http) {
        status(QString::fromUtf16(updateStatus::noAddress));
        emit updateCheckEnded();
        return;
    }
    const QString path = ctx.services.files.updatePath(u"up.txt"_s);
    const QUrl address(updateListAddress(ctx.settings.ftp_url));
    // updateCheckEnded is emitted whether the download and analysis succeed or not; only the
    // analysis runs inside the shell's guard.
    ctx.services.http->download(address, path, this, [this, path](const platform::HttpResult &result) {
        if (result.ok) {
            m_shell.guard([&] { analyseList(path); });
        } else {
            platform::logError(u"The update list could not be fetched: "_s + result.detail);
            status(QString::fromUtf16(updateStatus::downloadFailed));
        }
        emit updateCheckEnded();
    });
}

void OnlineServices::analyseList(const QString &path)
{
    status(QString::fromUtf16(updateStatus::listDownloaded));
    status(QString::fromUtf16(updateStatus::analysing));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        platform::logError(u"The update list could not be read: "_s + path + u": "_s + file.errorString());
        status(QString::fromUtf16(updateStatus::downloadFailed));
        return;
    }
    // Only the list's first line is compared here; the updater reads the whole list itself.
    const QString line = firstLine(file.readLine());
    const QString installed = m_shell.context().settings.update_before_time;
    // Only the Newer verdict leads to the offer; the other three verdicts only set the status, and
    // the two unreadable cases are also logged.
    switch (compareBankDates(line, installed)) {
    case UpdateVerdict::UpToDate:
        status(QString::fromUtf16(updateStatus::upToDatePrefix) + installed);
        break;
    case UpdateVerdict::Newer:
        status(QString::fromUtf16(updateStatus::newer));
        offerUpgrade(line);
        break;
    case UpdateVerdict::ListUnreadable:
        platform::logError(u"The update list does not start with a date: "_s + platform::logValue(line));
        status(QString::fromUtf16(updateStatus::listUnreadable));
        break;
    case UpdateVerdict::SettingUnreadable:
        platform::logError(u"update_before_time in main.ini is not a date: "_s + installed);
        status(QString::fromUtf16(updateStatus::settingUnreadable));
        break;
    }
}

void OnlineServices::offerUpgrade(const QString &listLine)
{
    platform::MessageBoxes &messages = *m_shell.context().services.messages;
    // Declining leaves the bank as it is and is only noted in the status bar.
    if (!messages.confirmOk(u"题库有更新，是否现在进行升级?"_s, u"题库升级"_s)) {
        status(QString::fromUtf16(updateStatus::declined));
        return;
    }
    // When the updater starts, the status names the list's date line.
    if (startUpdater(m_shell))
        status(QString::fromUtf16(updateStatus::updatingToPrefix) + listLine);
    else
        status(QString::fromUtf16(updateStatus::updaterNotStarted));
}

// --- notices -------------------------------------------------------------------

void OnlineServices::fetchNotice()
{
    const shell::AppContext &ctx = m_shell.context();
    if (!shell::hasAddress(ctx.settings.po_url1) || !ctx.services.http) {
        emit noticeFetchEnded();
        return;
    }
    const QUrl address(checkedAddress(noticeFileAddress(ctx.settings.po_url1)));
    // A notice address that does not answer ends the fetch quietly, without a download.
    ctx.services.http->checkAddress(address, this, [this, address](bool answers) {
        if (!answers) {
            emit noticeFetchEnded();
            return;
        }
        const QString path = m_shell.context().services.files.updatePath(u"alter.ini"_s);
        m_shell.context().services.http->download(
            address, path, this, [this, path](const platform::HttpResult &result) {
                // A notice nobody asked for is not worth an error box: a
                // failure is only logged.
                if (result.ok) {
                    m_shell.guard([&] {
                        // readNotice gives nothing when the file holds no text, so no pop-up
                        // appears.
                        if (const std::optional<Notice> notice = readNotice(path))
                            showNotice(*notice);
                    });
                } else {
                    platform::logError(u"The notice could not be fetched: "_s + result.detail);
                }
                emit noticeFetchEnded();
            });
    });
}

void OnlineServices::showNotice(const Notice &notice)
{
    // The old pop-up is closed before m_popup is pointed at the new one.
    if (m_popup)
        m_popup->close();
    m_popup = new Tad_page(m_shell, notice);
    m_popup->show();
}

} // namespace corvasse::online
