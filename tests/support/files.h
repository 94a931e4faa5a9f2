#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

namespace corvasse::test {

// Writes bytes to a file of a test's own folder, making the folder when
// missing; a file that cannot be written fails the running test.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path + QStringLiteral(": ") + file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The bytes of a file; "<missing>" when it cannot be read, which no content
// a test expects is.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Puts a plain file where a folder of that path is wanted, so that nothing
// can be made inside it: a write refused whoever runs the test, root
// included, which permission bits do not do.
inline void blockFolder(const QString &folder)
{
    QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder + QStringLiteral(" exists already")));
    writeFile(folder, "a file, not a folder");
}

} // namespace corvasse::test
