#pragma once

#include "shell/section.h"

namespace corvasse::users {

// The login settings (登陆设置, a window of its own) and the login asked at
// start-up when main.ini says so.
std::unique_ptr<shell::Section> makeUsersSection(shell::ShellApi &shell);

} // namespace corvasse::users
