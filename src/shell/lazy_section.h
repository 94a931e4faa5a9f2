#pragma once

#include "shell/section.h"
#include "shell/shell_api.h"

#include <functional>

namespace corvasse::shell {

// A section made when its button is first pressed, so that its panel and
// everything behind it cost nothing before the main window first shows. It
// is made at start-up, after the first paint, only when neededAtStart says so
// (its admit() then runs there, so it cannot keep the learner out); its timer
// hooks reach it only once it is made, and it adds no help centre buttons.
class LazySection final : public Section
{
public:
    using Make = std::function<std::unique_ptr<Section>()>;
    using Needed = std::function<bool()>;

    LazySection(ShellApi &shell, QString button, Make make, Needed neededAtStart = {})
        : m_shell(shell), m_button(std::move(button)), m_make(std::move(make)),
          m_neededAtStart(std::move(neededAtStart))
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
        if (m_neededAtStart) {
            m_shell.afterFirstPaint([this] {
                if (m_neededAtStart())
                    made().admit();
            });
        }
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

    bool release(Release how) override { return !m_section || m_section->release(how); }
    bool holdsWork() const override { return m_section && m_section->holdsWork(); }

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
    Needed m_neededAtStart;
    std::unique_ptr<Section> m_section;
};

} // namespace corvasse::shell
