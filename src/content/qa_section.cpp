#include "content/qa_section.h"

#include "platform/message_box.h"
#include "platform/online_test.h"
#include "shell/app_context.h"
#include "shell/shell_api.h"

using namespace Qt::StringLiterals;

namespace corvasse::content {

namespace {

class QaSection final : public shell::Section
{
public:
    explicit QaSection(shell::ShellApi &shell) : m_shell(shell) {}

    QString button() const override { return u"SpeedButton8"_s; }
    QWidget *panel() const override { return nullptr; } // the board shows on the welcome panel

    void open() override
    {
        shell::AppContext &ctx = m_shell.context();
        if (!ctx.services.online->isOnline()) {
            ctx.services.messages->inform(u"当前没有联网,无法进行互联网帮助....."_s, u"信息提醒"_s);
            return;
        }
        if (ctx.settings.anwser_url == u"no"_s) {
            // No board is set up in main.ini: say so rather than open a page "no".
            ctx.services.messages->inform(u"当前没有设置答疑板的网址,无法打开答疑板....."_s,
                                          u"信息提醒"_s);
            return;
        }
        m_shell.showWelcomePage(ctx.settings.anwser_url, button());
    }

private:
    shell::ShellApi &m_shell;
};

} // namespace

std::unique_ptr<shell::Section> makeQaSection(shell::ShellApi &shell)
{
    return std::make_unique<QaSection>(shell);
}

} // namespace corvasse::content
