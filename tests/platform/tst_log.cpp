#include "platform/log.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

class LogTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { platform::setLogFile(QString()); }

    // Each entry is a stamped line; a text of several lines continues on
    // indented lines, so an entry is told from the next one at a glance.
    void entriesAreAppendedWithATimeStamp()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"data/corvasse.log"_s);
        QDir(dir.path()).mkpath(u"data"_s);
        platform::setLogFile(path);
        QCOMPARE(platform::logFile(), path);
        platform::logError(u"题库操作失败\nno such table: x\nselect * from x"_s);
        platform::logError(u"second"_s);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        QCOMPARE(lines.size(), 5); // four lines and the end of the last
        const QRegularExpression stamped(u"^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d (.*)$"_s);
        const QRegularExpressionMatch first = stamped.match(lines[0]);
        QVERIFY2(first.hasMatch(), qPrintable(lines[0]));
        QCOMPARE(first.captured(1), u"题库操作失败"_s);
        QCOMPARE(lines[1], u"    no such table: x"_s);
        QCOMPARE(lines[2], u"    select * from x"_s);
        QCOMPARE(stamped.match(lines[3]).captured(1), u"second"_s);
        QCOMPARE(lines[4], QString());
        // What the bank said is for its owner's eyes only.
        QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
};

CORVASSE_TEST_CLASS(LogTest)
#include "tst_log.moc"
