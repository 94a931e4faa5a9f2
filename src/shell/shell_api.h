#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace corvasse::shell {

struct AppContext;
struct HelpButton;

// What the sections and windows of the subsystems may ask of the main window.
class ShellApi
{
public:
    virtual ~ShellApi() = default;
    virtual AppContext &context() = 0;
    // The busy boxes "Panel3" and "Panel7", shown in front during long work.
    virtual void showBusyBox(const QString &name) = 0;
    virtual void hideBusyBoxes() = 0;
    // Places a section's content panel among the main window's, behind the
    // one in front; the main window owns it from then on.
    virtual void addPanel(QWidget *panel) = 0;
    // Brings a section's content panel to the front with its navigation
    // button lit.
    virtual void showPanel(QWidget *panel, const QString &button) = 0;
    // Shows an address on the welcome panel, in front, with button lit.
    virtual void showWelcomePage(const QString &url, const QString &button) = 0;
    // The main window, owner of the secondary windows.
    virtual QWidget *mainWindow() = 0;
    // Brings the main window back in front of the secondary windows.
    virtual void showMainWindow() = 0;
    // Sets the text of a panel of the status bar: 0 the network state, 2 the
    // update state.
    virtual void showStatus(int panel, const QString &text) = 0;
    // Runs work once the main window has been painted for the first time,
    // in the order asked: what the learner need not wait for at start-up.
    virtual void afterFirstPaint(std::function<void()> work) = 0;
    // Before a start: the open practice and exam windows of the sections
    // other than the one answering to exceptButton end, each after asking the
    // learner and saving what is on screen. False when he stays in one.
    virtual bool releaseWork(const QString &exceptButton) = 0;
    // Whether any section has a practice or exam window open.
    virtual bool workOpen() = 0;
    // The buttons the sections add to the help centre's column, in order.
    virtual std::vector<HelpButton> helpButtons() = 0;
    // Work on all the records (clearing, restoring) waits until no practice
    // or exam window is open: true, after telling the learner so, while one is.
    bool refuseWhileWorking(const QString &what);

    // Runs an event handler of any window. A failure (the platform's error
    // or any other exception) ends the handler: the busy boxes are hidden,
    // the learner is told in a short message and the details are logged.
    // True when the handler ran to its end. The message belongs to the window
    // of asking, or to the window the learner is working in.
    bool guard(const std::function<void()> &handler, QWidget *asking = nullptr);
};

} // namespace corvasse::shell
