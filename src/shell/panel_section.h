#pragma once

#include "shell/section.h"
#include "shell/shell_api.h"

namespace corvasse::shell {

// The section of a panel that is set up from its start state at every
// opening (the panel's open()), and again when the main window changes size
// if the panel asks for it.
template <typename Panel>
class PanelSection final : public Section
{
public:
    enum class OnResize { Keep, Reopen };

    PanelSection(ShellApi &shell, QString button, OnResize onResize = OnResize::Keep)
        : m_shell(shell), m_button(std::move(button)), m_panel(new Panel(shell)), m_onResize(onResize)
    {
    }

    QString button() const override { return m_button; }
    QWidget *panel() const override { return m_panel; }
    void open() override
    {
        m_shell.showPanel(m_panel, m_button);
        m_panel->open();
    }
    void resized() override
    {
        if (m_onResize == OnResize::Reopen)
            open();
    }
    // A panel that opens practice or exam windows answers for them.
    bool release(Release how) override
    {
        if constexpr (requires { m_panel->release(how); })
            return m_panel->release(how);
        return true;
    }
    bool holdsWork() const override
    {
        if constexpr (requires { m_panel->holdsWork(); })
            return m_panel->holdsWork();
        return false;
    }

private:
    ShellApi &m_shell;
    QString m_button;
    Panel *m_panel; // owned by the main window once placed there
    OnResize m_onResize;
};

} // namespace corvasse::shell
