/*
 * Implements ShellApi's two shared helpers over its virtual members: guard turns a thrown
 * exception into a log entry, hidden busy boxes and an error box, and refuseWhileWorking warns the
 * learner while workOpen is true.
 */
#include "shell/shell_api.h"

#include "platform/error.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "shell/app_context.h"

using namespace Qt::StringLiterals;

namespace corvasse::shell {

bool ShellApi::guard(const std::function<void()> &handler, QWidget *asking)
{
    QString message;
    try {
        handler();
        return true;
    } catch (const platform::Error &e) {
        message = e.message();
        // The log gets the detail after the message when there is one; the learner is shown only
        // the message.
        platform::logError(e.detail().isEmpty() ? e.message() : e.message() + u'\n' + e.detail());
    } catch (const std::exception &e) {
        message = u"程序内部错误,本次操作没有完成。"_s;
        platform::logError(message + u'\n' + QString::fromLocal8Bit(e.what()));
    }
    hideBusyBoxes();
    context().services.messages->showError(message, asking);
    return false;
}

bool ShellApi::refuseWhileWorking(const QString &what)
{
    if (!workOpen())
        return false;
    context().services.messages->inform(u"练习或考试窗口还没有关闭。请先结束练习或考试,再%1。"_s.arg(what),
                                        u"提示信息"_s);
    return true;
}

} // namespace corvasse::shell
