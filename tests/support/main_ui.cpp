#include "support/test_main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return corvasse::test::runTestClasses(argc, argv);
}
