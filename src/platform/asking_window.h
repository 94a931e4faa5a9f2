#pragma once

class QWidget;

namespace corvasse::platform {

// The window a message belongs to, so that the window manager keeps the
// window that asks in front: the window of the widget that asks; when none is
// named, the window the learner is working in as the toolkit knows it (the
// active window, or a modal window in front), and while the program is in the
// background the one he worked in last. Null when no window is up.
QWidget *askingWindow(QWidget *asking);

// Lets every MessageBoxes find its owners with askingWindow and starts
// following which window is active. Once the application object exists.
void installAskingWindow();

} // namespace corvasse::platform
