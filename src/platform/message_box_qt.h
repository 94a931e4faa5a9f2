#pragma once

#include "platform/message_box.h"

namespace corvasse::platform {

// Message boxes shown with the toolkit's own dialogs, each over the window it
// belongs to; once one closes, the control that had the keyboard in that
// window has it again.
class QtMessageBoxes final : public MessageBoxes
{
protected:
    void showMessage(const QString &text, const QString &caption, Icon icon) override;
    bool askQuestion(const QString &text, const QString &caption) override;
    bool askOkCancel(const QString &text, const QString &caption) override;
    int runDialog(QDialog &dialog) override;
};

} // namespace corvasse::platform
