#pragma once

#include "shell/section.h"

namespace corvasse::online {

// The online services: no panel and no navigation button; the main window's
// one-shot timers run the notice fetch and the update check.
std::unique_ptr<shell::Section> makeOnlineSection(shell::ShellApi &shell);

} // namespace corvasse::online
