#pragma once

#include <QObject>

#include <functional>

namespace corvasse::test {

// Test classes of one executable register themselves; main runs them all.
void registerTestClass(std::function<QObject *()> make);
int runTestClasses(int argc, char *argv[]);

} // namespace corvasse::test

#define CORVASSE_TEST_CLASS(Class)                                                                 \
    static const bool Class##Registered = [] {                                                     \
        corvasse::test::registerTestClass([] { return new Class; });                               \
        return true;                                                                               \
    }();
