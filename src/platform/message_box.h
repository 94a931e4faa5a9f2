#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace corvasse::platform {

// Modal message boxes with the program's fixed texts and captions, and the
// modal windows. Windows call these; tests script the answers. While one is
// open, isShowing() says so, so that clocks can hold still behind it.
//
// A message belongs to the window that asks, so that the window manager keeps
// that window in front of the others: the caller may name the asking widget;
// when it does not, the owner finder (platform/asking_window.h) takes the
// window the learner is working in. A modal window belongs to its parent.
class MessageBoxes
{
public:
    enum class Icon { None, Information, Warning, Error, Question };

    // The window a message asked by this widget (null: by nobody named)
    // belongs to. One for the whole program, as the toolkit's active window is.
    using OwnerFinder = QWidget *(*)(QWidget *asking);
    static void setOwnerFinder(OwnerFinder finder) { s_findOwner = finder; }
    static QWidget *ownerOf(QWidget *asking) { return s_findOwner ? s_findOwner(asking) : asking; }

    virtual ~MessageBoxes() = default;

    // A message with an OK button.
    void inform(const QString &text, const QString &caption, Icon icon = Icon::Information,
                QWidget *asking = nullptr)
    {
        const Showing showing(*this, ownerOf(asking));
        showMessage(text, caption, icon);
    }
    void inform(const QString &text, const QString &caption, QWidget *asking)
    {
        inform(text, caption, Icon::Information, asking);
    }
    // A Yes/No question; true only for Yes.
    bool confirm(const QString &text, const QString &caption, QWidget *asking = nullptr)
    {
        const Showing showing(*this, ownerOf(asking));
        return askQuestion(text, caption);
    }
    // An OK/Cancel question; true only for OK.
    bool confirmOk(const QString &text, const QString &caption, QWidget *asking = nullptr)
    {
        const Showing showing(*this, ownerOf(asking));
        return askOkCancel(text, caption);
    }
    // Runs a modal window (the login) and gives its result, as QDialog::exec.
    // The window belongs to the parent it was made with.
    int exec(QDialog &dialog)
    {
        const Showing showing(*this, nullptr);
        return runDialog(dialog);
    }
    // An error that stopped what the learner asked for.
    void showError(const QString &text, QWidget *asking = nullptr)
    {
        inform(text, QStringLiteral("错误信息"), Icon::Error, asking);
    }

    bool isShowing() const { return m_showing > 0; }

protected:
    // The window the message or question being shown belongs to (null: none).
    QWidget *owner() const { return m_owner; }

    virtual void showMessage(const QString &text, const QString &caption, Icon icon) = 0;
    virtual bool askQuestion(const QString &text, const QString &caption) = 0;
    virtual bool askOkCancel(const QString &text, const QString &caption)
    {
        return askQuestion(text, caption);
    }
    virtual int runDialog(QDialog &dialog) = 0;

private:
    // Counts the open boxes and holds the owner of the innermost one.
    struct Showing
    {
        Showing(MessageBoxes &boxes, QWidget *owner) : m_boxes(boxes), m_outer(boxes.m_owner)
        {
            ++m_boxes.m_showing;
            m_boxes.m_owner = owner;
        }
        ~Showing()
        {
            --m_boxes.m_showing;
            m_boxes.m_owner = m_outer;
        }
        Showing(const Showing &) = delete;
        Showing &operator=(const Showing &) = delete;
        MessageBoxes &m_boxes;
        QWidget *m_outer;
    };
    int m_showing = 0;
    QWidget *m_owner = nullptr;
    inline static OwnerFinder s_findOwner = nullptr;
};

} // namespace corvasse::platform
