/*
 * Hands the URL to QDesktopServices and returns its success flag.
 */
#include "platform/shell_open_qt.h"

#include <QDesktopServices>

namespace corvasse::platform {

bool DesktopShellOpen::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace corvasse::platform
