#include "shell/shell_api.h"

#include "platform/error.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "shell/app_context.h"

using namespace Qt::StringLiterals;

namespace corvasse::shell {

bool ShellApi::guard(const std::function<void()> &handler)
{
    QString message;
    try {
        handler();
        return true;
    } catch (const platform::Error &e) {
        message = e.message();
        platform::logError(e.detail().isEmpty() ? e.message() : e.message() + u'\n' + e.detail());
    } catch (const std::exception &e) {
        message = u"程序内部错误,本次操作没有完成。"_s;
        platform::logError(message + u'\n' + QString::fromLocal8Bit(e.what()));
    }
    hideBusyBoxes();
    context().services.messages->showError(message);
    return false;
}

} // namespace corvasse::shell
