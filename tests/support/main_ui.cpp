#include "platform/asking_window.h"
#include "shell/section.h"
#include "support/fake_shell.h"
#include "support/test_main.h"
#include "ui/style.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Where the program's modules come from, loaded on first use as in the program.
    QCoreApplication::addLibraryPath(QStringLiteral(CORVASSE_MODULE_DIR));
    // The windows as the program shows them, in the look CORVASSE_TEST_LOOK
    // names (standard when none).
    corvasse::ui::installStyle(
        corvasse::ui::lookOfKey(qEnvironmentVariable("CORVASSE_TEST_LOOK")).value_or(corvasse::ui::Look::Standard));
    corvasse::platform::installAskingWindow(); // messages belong to the windows that ask them
    // The stand-in main window has the program's sections behind it.
    corvasse::test::FakeShell::programSections = &corvasse::shell::composeSections;
    return corvasse::test::runTestClasses(argc, argv);
}
