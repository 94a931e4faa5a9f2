#include "records/records_section.h"

#include "records/records_panel.h"
#include "shell/shell_api.h"

using namespace Qt::StringLiterals;

namespace corvasse::records {

namespace {

class RecordsSection final : public shell::Section
{
public:
    explicit RecordsSection(shell::ShellApi &shell) : m_shell(shell), m_panel(new RecordsPanel(shell))
    {
    }

    QString button() const override { return u"SpeedButton9"_s; }
    QWidget *panel() const override { return m_panel; }

    void open() override
    {
        m_shell.showPanel(m_panel, button());
        m_panel->open();
    }

private:
    shell::ShellApi &m_shell;
    RecordsPanel *m_panel; // owned by the main window once placed there
};

} // namespace

std::unique_ptr<shell::Section> makeRecordsSection(shell::ShellApi &shell)
{
    return std::make_unique<RecordsSection>(shell);
}

} // namespace corvasse::records
