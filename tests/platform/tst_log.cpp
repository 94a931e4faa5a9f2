#include "platform/log.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // The log turns over at its limit and keeps three files; an entry of a
    // megabyte (a server's answer) is cut short and says how long it was.
    void theLogStaysSmall()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"corvasse.log"_s);
        platform::setLogFile(path);
        const QString megabyte(1 << 20, u'x');
        platform::logError(u"答复: "_s + megabyte);
        QFile first(path);
        QVERIFY(first.open(QIODevice::ReadOnly));
        const QByteArray entry = first.readAll();
        first.close();
        QVERIFY(entry.size() < platform::logEntryLimit + 100);
        QVERIFY(entry.contains(QString(u"共%1个字符"_s).arg(megabyte.size() + 4).toUtf8()));

        // Five limits' worth of entries, each numbered.
        const QString text(1000, u'y');
        const int entries = int(5 * platform::logFileLimit / 1024);
        for (int i = 0; i < entries; ++i)
            platform::logError(u"第%1条 "_s.arg(i) + text);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{u"corvasse.log"_s, u"corvasse.log.1"_s, u"corvasse.log.2"_s}));
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
            QVERIFY(QFileInfo(dir.filePath(name)).size() <= platform::logFileLimit);
        QFile newest(path);
        QVERIFY(newest.open(QIODevice::ReadOnly));
        QVERIFY(newest.readAll().contains(QString(u"第%1条 "_s).arg(entries - 1).toUtf8()));
        QFile older(path + u".1"_s);
        QVERIFY(older.open(QIODevice::ReadOnly));
        QVERIFY(!older.readAll().contains(QString(u"第%1条 "_s).arg(entries - 1).toUtf8()));
    }

    void valuesFromOutsideAreCutShort_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("logged");
        QTest::newRow("short") << u"2025-01-01"_s << u"2025-01-01"_s;
        QTest::newRow("at the limit") << QString(200, u'a') << QString(200, u'a');
        QTest::newRow("beyond") << QString(201, u'a') << QString(200, u'a') + u"...(共201个字符)"_s;
    }
    void valuesFromOutsideAreCutShort()
    {
        QFETCH(QString, value);
        QFETCH(QString, logged);
        QCOMPARE(platform::logValue(value), logged);
    }
};

CORVASSE_TEST_CLASS(LogTest)
#include "tst_log.moc"
