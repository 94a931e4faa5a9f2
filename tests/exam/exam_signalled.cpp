// An exam in the main window of a process of its own, for the test that ends
// it with a signal: opens the program folder given, starts an exam on paper
// P1, ticks the first question's answer without moving on, lets seven seconds
// pass, prints the page id and runs, ending on a signal as the program does.

#include "exam/exam_panel.h"
#include "exam/tex_page.h"
#include "platform/http_client.h"
#include "platform/quit_signals.h"
#include "shell/app_context.h"
#include "shell/tedu_main.h"
#include "support/fake_clock.h"
#include "support/fake_launcher.h"
#include "support/fake_message_boxes.h"
#include "support/fake_platform.h"

#include <QAbstractButton>
#include <QApplication>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace corvasse;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    test::FakeMessageBoxes messages;
    test::FakeClock clock;
    test::FakeOnlineTest online(false);
    test::FakeDisplay display;
    test::FakeLauncher launcher;
    platform::HttpClient http;
    shell::AppContext ctx;
    ctx.services = {&messages, &clock,  &online, &display, store::Locations::portable(app.arguments().value(1)),
                    &launcher, &http};
    shell::Tedu_main window(ctx);
    platform::QuitSignals quitSignals;
    // Time has passed since the start-up's backup, so the one written on the
    // way out is a file of its own.
    QObject::connect(&quitSignals, &platform::QuitSignals::received, &window, [&clock] { clock.advance(60); });
    QObject::connect(&quitSignals, &platform::QuitSignals::received, &window, &shell::Tedu_main::endProgram);
    if (!window.startUp())
        return 2;
    window.show();
    const auto press = [](const QWidget *in, const QString &name) {
        in->findChild<QAbstractButton *>(name)->click();
    };
    press(&window, u"SpeedButton4"_s);
    press(&window, u"tP1"_s);
    press(&window, u"SpeedButton32"_s);
    exam::Tex_page *exam = window.findChild<exam::ExamPanel *>()->examWindow();
    if (!exam)
        return 3;
    press(exam, u"cb3"_s); // the first question: B, not moved from
    for (int i = 0; i < 7; ++i)
        exam->on_Timer2_timeout();
    std::printf("%s\n", qPrintable(exam->session().pageId()));
    std::fflush(stdout);
    return QApplication::exec();
}
