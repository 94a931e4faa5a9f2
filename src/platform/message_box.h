#pragma once

#include <QString>

class QDialog;

namespace corvasse::platform {

// Modal message boxes with the program's fixed texts and captions, and the
// modal windows. Windows call these; tests script the answers. While one is
// open, isShowing() says so, so that clocks can hold still behind it.
class MessageBoxes
{
public:
    enum class Icon { None, Information, Warning, Error, Question };

    virtual ~MessageBoxes() = default;

    // A message with an OK button.
    void inform(const QString &text, const QString &caption, Icon icon = Icon::Information)
    {
        const Showing showing(*this);
        showMessage(text, caption, icon);
    }
    // A Yes/No question; true only for Yes.
    bool confirm(const QString &text, const QString &caption)
    {
        const Showing showing(*this);
        return askQuestion(text, caption);
    }
    // An OK/Cancel question; true only for OK.
    bool confirmOk(const QString &text, const QString &caption)
    {
        const Showing showing(*this);
        return askOkCancel(text, caption);
    }
    // Runs a modal window (the login) and gives its result, as QDialog::exec.
    int exec(QDialog &dialog)
    {
        const Showing showing(*this);
        return runDialog(dialog);
    }
    // An error that stopped what the learner asked for.
    void showError(const QString &text) { inform(text, QStringLiteral("错误信息"), Icon::Error); }

    bool isShowing() const { return m_showing > 0; }

protected:
    virtual void showMessage(const QString &text, const QString &caption, Icon icon) = 0;
    virtual bool askQuestion(const QString &text, const QString &caption) = 0;
    virtual bool askOkCancel(const QString &text, const QString &caption)
    {
        return askQuestion(text, caption);
    }
    virtual int runDialog(QDialog &dialog) = 0;

private:
    struct Showing
    {
        explicit Showing(MessageBoxes &boxes) : m_boxes(boxes) { ++m_boxes.m_showing; }
        ~Showing() { --m_boxes.m_showing; }
        Showing(const Showing &) = delete;
        Showing &operator=(const Showing &) = delete;
        MessageBoxes &m_boxes;
    };
    int m_showing = 0;
};

} // namespace corvasse::platform
