#include "platform/launcher_qt.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace corvasse::platform {

bool DesktopLauncher::openAddress(const QString &address)
{
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool DesktopLauncher::startProgram(const QString &program, const QStringList &arguments)
{
    // The program runs in its own folder, as a program started from there would.
    return QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath());
}

} // namespace corvasse::platform
