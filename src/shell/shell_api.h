#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace corvasse::shell {

struct AppContext;

// What the panels of the subsystems may ask of the main window.
class ShellApi
{
public:
    virtual ~ShellApi() = default;
    virtual AppContext &context() = 0;
    // The busy boxes "Panel3" and "Panel7", shown in front during long work.
    virtual void showBusyBox(const QString &name) = 0;
    virtual void hideBusyBoxes() = 0;
    // Runs an event handler; an error is shown and any busy box hidden.
    virtual void guard(const std::function<void()> &handler) = 0;
    // The main window, owner of the secondary windows.
    virtual QWidget *mainWindow() = 0;
    // Brings the main window back in front of the secondary windows.
    virtual void showMainWindow() = 0;
};

} // namespace corvasse::shell
