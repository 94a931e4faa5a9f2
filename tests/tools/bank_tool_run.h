#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <utility>

namespace corvasse::test {

// Runs the bank tool to its end: its exit status (-1 when it did not end
// normally) and what it printed.
inline std::pair<int, QString> bankTool(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QString::fromUtf8(CORVASSE_BANK_TOOL), arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {-1, QString()};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

// A file in folder named after the data row being run (blanks as
// underscores), for the output of that row.
inline QString fileOfRow(const QDir &folder, const QString &suffix)
{
    return folder.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') + suffix);
}

} // namespace corvasse::test
