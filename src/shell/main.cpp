#include "platform/asking_window.h"
#include "platform/clock.h"
#include "platform/display_qt.h"
#include "platform/fonts_ahead.h"
#include "platform/http_client.h"
#include "platform/instance_lock.h"
#include "platform/launcher_qt.h"
#include "platform/log.h"
#include "platform/message_box_qt.h"
#include "platform/online_test.h"
#include "platform/quit_signals.h"
#include "shell/app_context.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/tedu_main.h"
#include "shell/tflash.h"
#include "store/bank.h"
#include "ui/palette.h"
#include "ui/skin.h"
#include "ui/style.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

void say(const QString &text)
{
    std::fputs(qPrintable(text + u'\n'), stdout);
    std::fflush(stdout);
}

// With --self-test nobody is there to answer a box: its text goes to the
// output and every question is answered No.
class WrittenMessageBoxes final : public platform::MessageBoxes
{
protected:
    void showMessage(const QString &text, const QString &caption, Icon) override
    {
        say(caption + u": "_s + text);
    }
    bool askQuestion(const QString &text, const QString &caption) override
    {
        showMessage(text, caption, Icon::Question);
        return false;
    }
    int runDialog(QDialog &) override { return 0; }
};

} // namespace

int main(int argc, char *argv[])
{
    // Made before the application and ended after it; the fonts are read
    // ahead meanwhile, and their reading ends before the application does.
    std::optional<QApplication> application;
    platform::FontsAhead fonts;
    // Beside the program, or in the user's own folders for an installed copy.
    const store::Locations files =
        store::Locations::forProgram(store::executableFolder(argv[0]), store::Locations::UserFolders::standard());
    // The learner's size and look: the size is the toolkit's scale factor,
    // which it reads when the application is made.
    const shell::Comfort comfort = shell::readComfort(files.iniPath(), files.shippedIniPath());
    // The first pictures, in the look's colours, are read on another core
    // while the application connects to the display and the windows are made.
    ui::palette::use(comfort.look);
    const ui::Skin skin(files.shippedFolder());
    skin.preload(QStringList{shell::Tflash::picture} + shell::Tedu_main::startPictures());
    const QByteArray desktopScale = qgetenv("QT_SCALE_FACTOR");
    const auto desktopScaleBack = [&desktopScale] {
        if (desktopScale.isNull())
            qunsetenv("QT_SCALE_FACTOR");
        else
            qputenv("QT_SCALE_FACTOR", desktopScale);
    };
    ui::setInterfaceSize(comfort.size);
    application.emplace(argc, argv);
    // A size the screen cannot hold (175 % of a 1366x768 screen leaves the
    // windows 780x439 of their pixels) gives way to the largest that it can:
    // the application is made again at that size, before any window.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const int fitting = ui::fittingSize(comfort.size, screen->size() * comfort.size / 100);
        if (fitting != comfort.size) {
            application.reset();
            desktopScaleBack();
            ui::setInterfaceSize(fitting);
            application.emplace(argc, argv);
        }
    }
    fonts.applicationMade();
    // The programs started from here (the browser, the updater) get the
    // desktop's own scale back.
    desktopScaleBack();
    QApplication::setApplicationName(u"Corvasse"_s);
    // --self-test: start as usual, end right after the main window's first
    // paint (exit code 0), or with 1 when it does not come up; boxes are
    // written to the output instead of waiting for an answer. It checks that
    // a copy has every file it needs, for example a freshly installed one.
    const bool selfTest = QApplication::arguments().contains(u"--self-test"_s);
    // The style sheet is read once the main window is up: the splash and the
    // main window's first screen are drawn without it.
    ui::installStyle(comfort.look, ui::StyleSheet::WhenNeeded);

    // Standard buttons (是/否, 确定/取消) in Chinese.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Chinese, QLocale::China), u"qtbase"_s, u"_"_s,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    // Each message belongs to the window that asks it.
    platform::installAskingWindow();
    platform::QtMessageBoxes shownMessages;
    WrittenMessageBoxes writtenMessages;
    platform::MessageBoxes &messages =
        selfTest ? static_cast<platform::MessageBoxes &>(writtenMessages) : shownMessages;

    if (selfTest) {
        say(u"shipped files: "_s + files.shippedFolder());
        say(u"bank: "_s + files.bankPath());
        say(u"main.ini: "_s + files.iniPath());
    }

    // One running copy per user and set of records; beside the bank when the
    // runtime folder cannot hold the lock.
    platform::InstanceLock instance(platform::programLockName(files.recordsFolder()), QString(),
                                    QFileInfo(files.bankPath()).path());
    if (!instance.tryLock()) {
        messages.inform(u"提示：本程序已在运行中..."_s, QString(), platform::MessageBoxes::Icon::None);
        return selfTest ? 1 : 0;
    }
    // The learner's first start of an installed copy: his bank and main.ini.
    const QStringList problems = files.prepare();
    // The bank is checked on another core while the windows are made.
    shell::checkBankAhead(files.bankPath());
    platform::setLogFile(files.logPath());
    for (const QString &problem : problems)
        platform::logError(problem);
    if (!instance.problem().isEmpty())
        platform::logError(instance.problem());

    platform::SystemClock clock;
    platform::InterfaceOnlineTest online;
    platform::QtDisplay display;
    platform::DesktopLauncher launcher;
    platform::HttpClient http;
    shell::AppContext ctx;
    ctx.services = {&messages, &clock, &online, &display, files, &launcher, &http};

    shell::Tflash splash{skin};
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
        store::connectionString(files.recordsFolder(), ctx.settings.user_pid);

    shell::Tedu_main window(ctx);
    // A signal to end (logging out, shutting down, Ctrl+C) takes the road of
    // the close button: what is on screen is saved, the backup written.
    platform::QuitSignals quitSignals;
    QObject::connect(&quitSignals, &platform::QuitSignals::received, &window, &shell::Tedu_main::endProgram);
    window.setSplash(&splash);
    splash.setProgress(u"请稍等,正在初始化数据及调整屏幕尺寸...."_s);

    // Asked before the start-up asks for its own work after the first paint.
    if (selfTest) {
        window.afterFirstPaint([] {
            say(u"corvasse: the main window is up"_s);
            QCoreApplication::exit(0);
        });
    }
    window.afterFirstPaint(ui::installStyleSheet);
    if (!window.startUp())
        return ctx.db && !selfTest ? 0 : 1; // a cancelled login ends normally, a missing bank not
    window.show();
    return QApplication::exec();
}
