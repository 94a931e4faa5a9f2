#include "shell/bank_at_start.h"

#include "platform/clock.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"
#include "shell/startup.h"
#include "store/backups.h"

using namespace Qt::StringLiterals;

namespace corvasse::shell {

bool openBankAtStart(ShellApi &shell)
{
    AppContext &ctx = shell.context();
    // A bank that cannot be opened may be replaced by its newest good backup.
    const auto restoreAtStart = [&] {
        const std::optional<store::BackupEntry> backup = store::newestUsableBackup(ctx.services.files);
        if (!backup ||
            !ctx.services.messages->confirm(restoreAtStartQuestion(backup->time, backup->pages), u"错误警告提示"_s))
            return false;
        return shell.guard([&] {
            store::restoreBackup(ctx.services.files, backup->path, ctx.services.clock->now());
        }) && openBank(ctx);
    };
    QString failure;
    const bool opened = openBank(ctx, &failure);
    if (!opened && failure == QString::fromUtf16(platform::DbError::busyText)) {
        // Held by another program: not broken, so no backup is put in its place.
        ctx.services.messages->inform(QString::fromUtf16(bankBusyAtStartText), u"错误警告提示"_s,
                                      platform::MessageBoxes::Icon::Error);
        return false;
    }
    if (!opened && !restoreAtStart()) {
        ctx.services.messages->inform(u"连接题库严重出错,请重新启动计算机再次尝试本程序......"_s,
                                      u"错误警告提示"_s, platform::MessageBoxes::Icon::Error);
        return false;
    }
    return true;
}

} // namespace corvasse::shell
