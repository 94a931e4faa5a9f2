#pragma once

#include <QString>

class QDialog;

namespace corvasse::platform {

// Modal message boxes with the program's fixed texts and captions, and the
// modal windows. Windows call these; tests script the answers.
class MessageBoxes
{
public:
    enum class Icon { None, Information, Warning, Error, Question };

    virtual ~MessageBoxes() = default;
    // A message with an OK button.
    virtual void inform(const QString &text, const QString &caption, Icon icon = Icon::Information) = 0;
    // A Yes/No question; true only for Yes.
    virtual bool confirm(const QString &text, const QString &caption) = 0;
    // Runs a modal window (the login) and gives its result, as QDialog::exec.
    virtual int exec(QDialog &dialog) = 0;
    // An error that stopped what the learner asked for.
    void showError(const QString &text) { inform(text, QStringLiteral("错误信息"), Icon::Error); }
};

} // namespace corvasse::platform
