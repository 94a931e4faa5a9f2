#pragma once

#include "shell/section.h"

namespace corvasse::shell {

// A section whose own controls are still to come: its panel says so
// plainly, with the section's glyph and title, and offers nothing that does
// not work.
std::unique_ptr<Section> makeComingSection(ShellApi &shell, const QString &button,
                                           const QString &panelName, const QString &title,
                                           const QString &glyph);

} // namespace corvasse::shell
