// An exam in progress in a process of its own, for the test that kills it:
// opens the bank of the program folder given, starts an exam on paper P1 in
// the real exam window, answers the first two questions, lets two and a half
// minutes pass, prints the page id and waits to be killed.

#include "exam/exam_builder.h"
#include "exam/tex_page.h"
#include "platform/database.h"
#include "shell/startup.h"
#include "support/app_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QToolButton>

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace corvasse;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    test::FakeMessageBoxes messages;
    test::FakeClock clock;
    shell::AppContext ctx;
    ctx.services.messages = &messages;
    ctx.services.clock = &clock;
    ctx.services.files = store::Locations::portable(app.arguments().value(1));
    if (!shell::openBank(ctx))
        return 2;
    test::FakeShell shell(ctx);

    const exam::ExamPage page = exam::buildFixedExam(*ctx.db, u"P1"_s, clock.now());
    exam::ExamOpening opening;
    opening.pageId = page.pageId;
    opening.pageTitle = u"模拟考试"_s;
    opening.startTime = u"2026/3/14 9:26:53"_s;
    opening.scoreText = u"2.5"_s;
    opening.minutes = 30;
    opening.resumable = true;
    auto *window = new exam::Tex_page(shell, opening);
    window->show();
    window->findChild<QCheckBox *>(u"cb2"_s)->click(); // q1: A
    window->on_Button6_clicked();
    window->findChild<QCheckBox *>(u"cb2"_s)->click(); // q4: A
    window->findChild<QCheckBox *>(u"cb3"_s)->click(); // single choice: B
    window->on_Button6_clicked();
    for (int i = 0; i < 150; ++i) {
        window->on_Timer1_timeout();
        window->on_Timer2_timeout();
    }
    std::printf("%s\n", qPrintable(page.pageId));
    std::fflush(stdout);
    for (;;)
        pause();
}
