/*
 * Locates the updater, launches it without waiting, and passes it the update area, the installed
 * bank's date and the course ids. It looks first in the shipped files folder, then in the library
 * folder relative to the executable. Every failure shows a warning box and returns false.
 */
#include "online/updater.h"

#include "online/update_check.h"
#include "platform/launcher.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"
#include "store/catalog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace corvasse::online {

bool startUpdater(shell::ShellApi &shell)
{
    shell::AppContext &ctx = shell.context();
    QString program = updaterPath(ctx.services.files.shippedFolder());
    // An installed copy keeps it with its modules.
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).filePath(u"../lib/corvasse/updater"_s);
    // The installed copy is taken only when the shipped one is not executable and the installed
    // one is.
    if (!QFileInfo(program).isExecutable() && QFileInfo(installed).isExecutable())
        program = QDir::cleanPath(installed);
    const QFileInfo info(program);
    // isFile is checked as well as isExecutable, so a directory of that name does not pass.
    if (!info.isFile() || !info.isExecutable()) {
        ctx.services.messages->inform(
            u"没有找到题库升级程序,无法升级题库.\n升级程序应在程序文件夹中:\n"_s + program,
            u"题库升级"_s, platform::MessageBoxes::Icon::Warning);
        return false;
    }
    QStringList courseIds;
    // The course ids follow the order of loadCourses and are later joined by "_".
    for (const store::Course &course : store::loadCourses(*ctx.db))
        courseIds.append(course.id);
    const QStringList arguments =
        updaterArguments(ctx.settings.ftp_url, ctx.settings.update_before_time, courseIds);
    if (!ctx.services.launcher->startProgram(program, arguments)) {
        platform::logError(u"The updater did not start: "_s + program);
        ctx.services.messages->inform(u"题库升级程序无法启动,无法升级题库:\n"_s + program,
                                      u"题库升级"_s, platform::MessageBoxes::Icon::Warning);
        return false;
    }
    return true;
}

} // namespace corvasse::online
