#pragma once

#include "shell/app_context.h"
#include "shell/shell_api.h"

#include <QStringList>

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
    void showPanel(QWidget *, const QString &button) override { buttons.append(button); }
    void showWelcomePage(const QString &url, const QString &button) override
    {
        pages.append(url);
        buttons.append(button);
    }
    QWidget *mainWindow() override { return nullptr; }
    void showMainWindow() override {}

    QString busyBox;     // the box in front, empty when none
    QStringList buttons; // navigation buttons lit, in order
    QStringList pages;   // addresses shown on the welcome panel

private:
    shell::AppContext &m_ctx;
};

} // namespace corvasse::test
