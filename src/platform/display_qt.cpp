/*
 * Reports the primary screen's size through the toolkit and switches the display mode by running
 * the xrandr program, but only in an X11 session where that program is on the search path.
 */
#include "platform/display_qt.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace corvasse::platform {

QSize QtDisplay::screenSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

QSize QtDisplay::modeSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Window pixels are scaled by the screen's pixel ratio. For example, 1280x720 at a ratio of
    // 1.5 gives a mode of 1920x1080.
    return screen ? (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize() : QSize();
}

bool QtDisplay::setScreenSize(const QSize &size)
{
    // On any other platform the screen is left untouched and false is returned.
    if (QGuiApplication::platformName() != u"xcb"_s)
        return false;
    const QString xrandr = QStandardPaths::findExecutable(u"xrandr"_s);
    if (xrandr.isEmpty())
        return false;
    QProcess process;
    process.start(xrandr, {u"--size"_s, u"%1x%2"_s.arg(size.width()).arg(size.height())});
    return process.waitForFinished(5000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace corvasse::platform
