#pragma once

namespace corvasse::shell {

class ShellApi;

// Opens the bank as the program starts. A bank held by another program is
// told as such; a bank that cannot be opened may be replaced by its newest
// good backup, when the learner agrees. False, after telling the learner,
// when the program cannot go on.
bool openBankAtStart(ShellApi &shell);

} // namespace corvasse::shell
