#include "platform/clock.h"
#include "platform/database.h"
#include "platform/message_box_qt.h"
#include "shell/settings.h"
#include "store/bank.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;
using namespace corvasse;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Corvasse"_s);

    // Standard buttons (是/否, 确定/取消) in Chinese.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Chinese, QLocale::China), u"qtbase"_s, u"_"_s,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    platform::QtMessageBoxes messages;
    platform::SystemClock clock;
    const QString folder = QApplication::applicationDirPath();

    shell::Settings settings;
    try {
        settings = shell::readSettings(QDir(folder).filePath(u"main.ini"_s), clock.now().date());
    } catch (const shell::ConfigError &error) {
        messages.inform(error.userMessage(), u"配置错误"_s, platform::MessageBoxes::Icon::Error);
        return 1;
    }

    try {
        platform::Database bank = platform::Database::open(store::bankPath(folder));
    } catch (const platform::DbError &) {
        messages.inform(u"连接题库严重出错,请重新启动计算机再次尝试本程序......"_s,
                        u"错误警告提示"_s, platform::MessageBoxes::Icon::Error);
        return 1;
    }
    return 0;
}
