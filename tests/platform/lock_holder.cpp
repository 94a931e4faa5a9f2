// Takes the instance lock in the folder given and holds it until killed.
#include "platform/instance_lock.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    corvasse::platform::InstanceLock lock(QStringLiteral("test instance"), app.arguments().value(1));
    std::puts(lock.tryLock() ? "locked" : "refused");
    std::fflush(stdout);
    for (;;)
        pause();
}
