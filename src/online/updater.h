#pragma once

namespace corvasse::shell {
class ShellApi;
}

namespace corvasse::online {

// Starts the updater of the program folder with the update area, the
// installed bank's date and the course ids, and does not wait for it. When
// it is missing or cannot start, the learner is told so in a message box.
// True when it started. It reads the courses of the bank: call it inside the
// shell's guard. This is also the manual upgrade of the help centre.
bool startUpdater(shell::ShellApi &shell);

} // namespace corvasse::online
