#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <functional>

namespace corvasse::test {

// Test classes of one executable register themselves; main runs them all.
void registerTestClass(std::function<QObject *()> make);
int runTestClasses(int argc, char *argv[]);

// Deletes the objects whose deletion was deferred (a window closed with
// WA_DeleteOnClose), without waiting for an event loop.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace corvasse::test

#define CORVASSE_TEST_CLASS(Class)                                                                 \
    static const bool Class##Registered = [] {                                                     \
        corvasse::test::registerTestClass([] { return new Class; });                               \
        return true;                                                                               \
    }();
