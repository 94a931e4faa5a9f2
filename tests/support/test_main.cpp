#include "support/test_main.h"

#include <QList>
#include <QTest>

#include <memory>

namespace corvasse::test {

namespace {
QList<std::function<QObject *()>> &classes()
{
    static QList<std::function<QObject *()>> list;
    return list;
}
} // namespace

void registerTestClass(std::function<QObject *()> make)
{
    classes().append(std::move(make));
}

int runTestClasses(int argc, char *argv[])
{
    int failed = 0;
    for (const auto &make : classes()) {
        std::unique_ptr<QObject> test(make());
        failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed;
}

} // namespace corvasse::test
