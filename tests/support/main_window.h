#pragma once

#include "shell/tedu_main.h"
#include "support/app_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QTest>

#include <memory>
#include <type_traits>
#include <vector>

namespace corvasse::test {

// The main window over a fixture program folder, driven through its named
// controls. Fill app.bank first, then showWindow().
//
// A control that is not there fails the running test and nothing else: find
// records the failure and hands back a hidden stand-in of the asked type, so
// the test goes on to its end without touching a null pointer and the other
// tests of the program still run.
struct MainWindow
{
    // Starts the window as main() does and shows it, at size when one is given.
    void showWindow(QSize size = {})
    {
        window = std::make_unique<shell::Tedu_main>(app.ctx);
        QVERIFY(window->startUp());
        if (size.isValid())
            window->resize(size);
        window->show();
    }

    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        static_assert(std::is_default_constructible_v<T>, "find needs a type it can stand in for");
        if (T *found = window ? window->findChild<T *>(name) : nullptr)
            return found;
        missing(name, T::staticMetaObject.className());
        auto *standIn = new T;
        m_standIns.emplace_back(standIn);
        return standIn;
    }
    QString text(const QString &label) const { return find<QLabel>(label)->text(); }
    // Clicks a named button of any kind (tool button, push button, check box).
    void click(const QString &button) const
    {
        if (auto *found = window ? window->findChild<QAbstractButton *>(button) : nullptr)
            found->click();
        else
            missing(button, "QAbstractButton");
    }

    AppFixture app;
    std::unique_ptr<shell::Tedu_main> window;

private:
    static void missing(const QString &name, const char *type)
    {
        QTest::qFail(qPrintable(QStringLiteral("no control %1 (%2) in the main window").arg(name, QLatin1String(type))),
                     __FILE__, __LINE__);
    }

    mutable std::vector<std::unique_ptr<QWidget>> m_standIns;
};

} // namespace corvasse::test
