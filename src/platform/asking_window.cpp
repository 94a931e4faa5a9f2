/*
 * Finds the window a message box should belong to and follows the active window so one raised
 * while the program is in the background still has an owner. installAskingWindow hands
 * askingWindow to MessageBoxes on every call and hooks focus changes only once.
 */
#include "platform/asking_window.h"

#include "platform/message_box.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace corvasse::platform {

namespace {
// The window that was active last; kept while the program is in the background.
QPointer<QWidget> &lastActive()
{
    static QPointer<QWidget> window;
    return window;
}

void noteActiveWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        lastActive() = active;
}
} // namespace

QWidget *askingWindow(QWidget *asking)
{
    if (asking)
        return asking->window();
    if (QWidget *active = QApplication::activeWindow())
        return active;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    QWidget *last = lastActive();
    // The window remembered last may since be hidden, or deleted, which nulls the QPointer; either
    // way no owner is given.
    return last && last->isVisible() ? last : nullptr;
}

void installAskingWindow()
{
    static bool installed = false;
    // The finder is set on every call; only the focus hookup below is guarded by installed.
    MessageBoxes::setOwnerFinder(&askingWindow);
    if (std::exchange(installed, true))
        return;
    noteActiveWindow();
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qApp,
                     [] { noteActiveWindow(); });
}

} // namespace corvasse::platform
