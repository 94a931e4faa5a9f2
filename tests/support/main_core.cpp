#include "support/test_main.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Where the program's modules come from, loaded on first use as in the program.
    QCoreApplication::addLibraryPath(QStringLiteral(CORVASSE_MODULE_DIR));
    return corvasse::test::runTestClasses(argc, argv);
}
