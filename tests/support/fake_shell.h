#pragma once

#include "shell/app_context.h"
#include "shell/section.h"
#include "shell/shell_api.h"

#include <QMap>
#include <QStringList>
#include <QTimer>

namespace corvasse::test {

// The main window as a window of a subsystem sees it, for testing that
// window alone: the shared context, and a record of the busy boxes and the
// panels asked for. The guard is the real one.
class FakeShell final : public shell::ShellApi
{
public:
    explicit FakeShell(shell::AppContext &ctx) : m_ctx(ctx) {}

    shell::AppContext &context() override { return m_ctx; }
    void showBusyBox(const QString &name) override { busyBox = name; }
    void hideBusyBoxes() override { busyBox.clear(); }
    void addPanel(QWidget *) override {}
    void showPanel(QWidget *, const QString &button) override { buttons.append(button); }
    void showWelcomePage(const QString &url, const QString &button) override
    {
        pages.append(url);
        buttons.append(button);
    }
    QWidget *mainWindow() override { return nullptr; }
    void showMainWindow() override {}
    void showStatus(int panel, const QString &text) override { statuses[panel].append(text); }
    // No window is painted here: the work runs once the event loop does.
    void afterFirstPaint(std::function<void()> work) override { QTimer::singleShot(0, std::move(work)); }
    // No other section holds a window here.
    bool releaseWork(const QString &) override { return true; }
    bool workOpen() override { return false; }
    // The help centre's buttons: those the program's sections add, as the
    // main window gives them, where a test links the windows (programSections
    // is set there); none for the logic tests.
    std::vector<shell::HelpButton> helpButtons() override
    {
        if (m_sections.empty() && programSections)
            m_sections = programSections(*this);
        return shell::helpButtonsOf(m_sections);
    }
    static inline shell::Sections (*programSections)(shell::ShellApi &) = nullptr;
    // The last text of a status panel, empty when none was set.
    QString status(int panel) const
    {
        return statuses.value(panel).isEmpty() ? QString() : statuses.value(panel).last();
    }

    QString busyBox;     // the box in front, empty when none
    QStringList buttons; // navigation buttons lit, in order
    QStringList pages;   // addresses shown on the welcome panel
    QMap<int, QStringList> statuses; // every text of each status panel, in order

private:
    shell::AppContext &m_ctx;
    shell::Sections m_sections; // the program's, made when first asked for
};

} // namespace corvasse::test
