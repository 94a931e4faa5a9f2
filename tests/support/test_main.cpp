/*
 * Runs every registered test class of one executable with QTest::qExec, one after another. The
 * registration macro calls registerTestClass from a static initializer, which appends a factory to
 * a shared list; runTestClasses then splits the command line into options and test function names,
 * makes each class once, keeps the classes that have a named function (or all when none is named),
 * gives each its own -o file when several run, and returns the sum of their failures.
 */
#include "support/test_main.h"

#include <QFileInfo>
#include <QList>
#include <QMetaMethod>
#include <QTest>

#include <memory>
#include <vector>

namespace corvasse::test {

namespace {

QList<std::function<QObject *()>> &classes()
{
    // A function-local static is built on first use, so registrations from static initializers in
    // other files find the list ready whatever their initialization order.
    static QList<std::function<QObject *()>> list;
    return list;
}

// Qt Test options that take the next argument as their value.
bool takesValue(const QString &option)
{
    static const QStringList withValue = {
        QStringLiteral("-o"),          QStringLiteral("-maxwarnings"), QStringLiteral("-eventdelay"),
        QStringLiteral("-keydelay"),   QStringLiteral("-mousedelay"),  QStringLiteral("-iterations"),
        QStringLiteral("-median"),     QStringLiteral("-minimumvalue"), QStringLiteral("-minimumtotal"),
        QStringLiteral("-repeat"),     QStringLiteral("-seed")};
    // The following argument is consumed as the value even when it begins with "-".
    return withValue.contains(option);
}

bool hasTestFunction(const QObject &test, const QString &name)
{
    // "function" or "function:data tag"
    const QByteArray function = name.section(QLatin1Char(':'), 0, 0).toUtf8();
    // "learnersBank:records: kept" is matched as "learnersBank". Starting at methodOffset looks
    // only at slots the class itself declares, so QObject's own slots such as deleteLater never
    // count.
    const QMetaObject *meta = test.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Slot && method.name() == function)
            return true;
    }
    return false;
}

// "out.xml,xml" becomes "out-Class.xml,xml", so that every class of the
// executable writes a file of its own; "-" (the terminal) stays.
QString ownOutput(const QString &value, const QString &className)
{
    const QString file = value.section(QLatin1Char(','), 0, 0);
    if (file == QStringLiteral("-"))
        return value;
    const QFileInfo info(file);
    // "out.xml,xml" for class LayoutAppTest: path ".", base "out", suffix ".xml", giving
    // "./out-LayoutAppTest.xml,xml". "log" has no suffix and gives "./log-LayoutAppTest".
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString renamed = info.path() + QLatin1Char('/') + info.completeBaseName() +
                            QLatin1Char('-') + className + suffix;
    return value.contains(QLatin1Char(',')) ? renamed + QLatin1Char(',') + value.section(QLatin1Char(','), 1)
                                            : renamed;
}

} // namespace

void registerTestClass(std::function<QObject *()> make)
{
    classes().append(std::move(make));
}

int runTestClasses(int argc, char *argv[])
{
    QStringList options;
    QStringList functions;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1Char('-'))) {
            options.append(arg);
            // Arguments without a leading "-" are taken as test function names.
            if (takesValue(arg) && i + 1 < argc)
                options.append(QString::fromLocal8Bit(argv[++i]));
        } else {
            functions.append(arg);
        }
    }

    // Each class gets the options and only the test functions it has; a
    // class with none of the named functions does not run.
    std::vector<std::pair<std::unique_ptr<QObject>, QStringList>> runs;
    QStringList unknown = functions;
    for (const auto &make : classes()) {
        // Each class is made once; its instance is either moved into runs or destroyed at the end
        // of this iteration.
        std::unique_ptr<QObject> test(make());
        QStringList own;
        for (const QString &function : std::as_const(functions)) {
            if (hasTestFunction(*test, function)) {
                own.append(function);
                unknown.removeAll(function);
            }
        }
        // A name several classes have goes to each of them.
        if (functions.isEmpty() || !own.isEmpty())
            runs.emplace_back(std::move(test), own);
    }
    // A name that no class has stops everything before any test runs.
    if (!unknown.isEmpty()) {
        qWarning("Unknown test function: %s", qPrintable(unknown.join(QStringLiteral(", "))));
        return 1;
    }

    int failed = 0;
    for (auto &[test, own] : runs) {
        QStringList args = {QString::fromLocal8Bit(argv[0])};
        for (qsizetype i = 0; i < options.size(); ++i) {
            args.append(options[i]);
            if (options[i] == QStringLiteral("-o") && i + 1 < options.size()) {
                const QString value = options[++i];
                // With a single class the file name stays as given; every other option is copied
                // unchanged.
                args.append(runs.size() > 1 ? ownOutput(value, QString::fromLatin1(test->metaObject()->className()))
                                            : value);
            }
        }
        args.append(own);
        // qExec needs the program name first; each class's failure count is added to the exit
        // status.
        failed += QTest::qExec(test.get(), args);
    }
    return failed;
}

} // namespace corvasse::test
