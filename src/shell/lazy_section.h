#pragma once

#include "shell/section.h"
#include "shell/shell_api.h"

#include <functional>

namespace corvasse::shell {

// A section made when its button is first pressed, so that its panel and
// everything behind it cost nothing before the main window first shows. Its
// admit() runs after the first paint, so it cannot keep the learner out; its
// timer hooks reach it only once it is made.
class LazySection final : public Section
{
public:
    enum class AtStart { Wait, MakeAfterFirstPaint };
    using Make = std::function<std::unique_ptr<Section>()>;

    LazySection(ShellApi &shell, QString button, Make make, AtStart atStart = AtStart::Wait)
        : m_shell(shell), m_button(std::move(button)), m_make(std::move(make)), m_atStart(atStart)
    {
    }

    QString button() const override { return m_button; }
    QWidget *panel() const override { return m_section ? m_section->panel() : nullptr; }
    void open() override { made().open(); }
    void leave() override
    {
        if (m_section)
            m_section->leave();
    }
    void resized() override
    {
        if (m_section)
            m_section->resized();
    }
    bool admit() override
    {
        if (m_atStart == AtStart::MakeAfterFirstPaint)
            m_shell.afterFirstPaint([this] { made().admit(); });
        return true;
    }
    void noticeDue() override
    {
        if (m_section)
            m_section->noticeDue();
    }
    void updateCheckDue() override
    {
        if (m_section)
            m_section->updateCheckDue();
    }

private:
    Section &made()
    {
        if (!m_section) {
            m_section = m_make();
            if (QWidget *panel = m_section->panel())
                m_shell.addPanel(panel);
        }
        return *m_section;
    }

    ShellApi &m_shell;
    QString m_button;
    Make m_make;
    AtStart m_atStart;
    std::unique_ptr<Section> m_section;
};

} // namespace corvasse::shell
