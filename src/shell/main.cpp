#include "platform/clock.h"
#include "platform/display_qt.h"
#include "platform/http_client.h"
#include "platform/instance_lock.h"
#include "platform/launcher_qt.h"
#include "platform/log.h"
#include "platform/message_box_qt.h"
#include "platform/online_test.h"
#include "shell/app_context.h"
#include "shell/settings.h"
#include "shell/tedu_main.h"
#include "shell/tflash.h"
#include "store/bank.h"
#include "ui/skin.h"
#include "ui/style.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;
using namespace corvasse;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Corvasse"_s);
    ui::installStyle();

    // Standard buttons (是/否, 确定/取消) in Chinese.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Chinese, QLocale::China), u"qtbase"_s, u"_"_s,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    platform::QtMessageBoxes messages;

    // One running copy per user.
    platform::InstanceLock instance(u"rain fodfjdrest exerghd4268 "_s);
    if (!instance.tryLock()) {
        messages.inform(u"提示：本程序已在运行中..."_s, QString(), platform::MessageBoxes::Icon::None);
        return 0;
    }

    platform::SystemClock clock;
    platform::InterfaceOnlineTest online;
    platform::QtDisplay display;
    platform::DesktopLauncher launcher;
    platform::HttpClient http;
    shell::AppContext ctx;
    ctx.services = {&messages, &clock, &online, &display, QApplication::applicationDirPath(),
                    &launcher, &http};
    platform::setLogFile(store::logPath(ctx.services.programFolder));

    shell::Tflash splash{ui::Skin(ctx.services.programFolder)};
    splash.show();
    splash.setProgress(u"请稍等,程序正在构建环境需求...."_s);

    try {
        ctx.settings = shell::readSettings(ctx.iniPath(), clock.now().date());
    } catch (const shell::ConfigError &error) {
        splash.close();
        messages.inform(error.userMessage(), u"配置错误"_s, platform::MessageBoxes::Icon::Error);
        return 1;
    }
    ctx.connection_string =
        store::connectionString(ctx.services.programFolder, ctx.settings.user_pid);

    shell::Tedu_main window(ctx);
    messages.setParent(&window);
    window.setSplash(&splash);
    splash.setProgress(u"请稍等,正在初始化数据及调整屏幕尺寸...."_s);

    if (!window.startUp())
        return ctx.db ? 0 : 1; // a cancelled login ends normally, a missing bank not
    window.show();
    return QApplication::exec();
}
