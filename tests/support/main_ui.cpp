#include "support/test_main.h"
#include "ui/style.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Where the program's modules come from, loaded on first use as in the program.
    QCoreApplication::addLibraryPath(QStringLiteral(CORVASSE_MODULE_DIR));
    corvasse::ui::installStyle(); // the windows as the program shows them
    return corvasse::test::runTestClasses(argc, argv);
}
