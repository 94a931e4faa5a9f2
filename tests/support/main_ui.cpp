#include "support/test_main.h"
#include "ui/style.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    corvasse::ui::installStyle(); // the windows as the program shows them
    return corvasse::test::runTestClasses(argc, argv);
}
